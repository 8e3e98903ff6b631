#pragma once
// The printer the user chose in the print dialog (a real printer or a PDF
// file), drawn on through Qt. Positions in 0.1 mm become device dots here;
// fonts keep their point sizes, which Qt sets at the printer's own
// resolution, so that no size is scaled twice.

#include <memory>

#include "ui/print_device.hpp"

class QPrinter;

namespace morvane::ui {

class QtPrintDevice : public PrintDevice {
 public:
  explicit QtPrintDevice(QPrinter& printer);
  ~QtPrintDevice() override;

 protected:
  void beginJob(const Sjis& documentName) override;
  void beginPage(int page) override;
  void finishPage(int page) override;
  void finishJob() override;
  void abandon() noexcept override;
  double drawText(double x, double y, const Sjis& t) override;
  void drawTurnedText(double x, double y, const Sjis& t) override;
  void drawLine(double x1, double y1, double x2, double y2, Rgb color) override;
  void drawBox(double x1, double y1, double x2, double y2, Rgb color) override;
  void drawFilledBox(double x1, double y1, double x2, double y2, Rgb fill, Rgb outline) override;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace morvane::ui
