#pragma once
// A printer that records every operation instead of printing, for tests:
// kind, page, position, text, font, colours and pen width. It can be told to
// fail at the start or end of the job, at the start of a page, or at a
// chosen text, to show how a print command copes.

#include <vector>

#include "ui/print_device.hpp"

namespace morvane::ui {

struct PrintOp {
  enum class Kind { StartJob, StartPage, EndPage, EndJob, Abandon, Text, TurnedText, Line, Box, FilledBox };
  Kind kind;
  int page = 0;  // the page the operation belongs to; 0 before the first
  // Text: the cell from (x1, y1) to (x2, y2), x2 - x1 its measured width.
  // Lines and boxes: their corners.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Sjis text;            // Text, TurnedText; the document name for StartJob
  FontSpec font;        // Text, TurnedText
  Rgb color;            // text colour, line colour or outline
  Rgb fill;             // FilledBox
  double penWidth = 0;  // Line, Box, FilledBox
};

class RecordingPrintDevice : public PrintDevice {
 public:
  struct Failures {
    bool jobStart = false;
    bool jobEnd = false;
    int pageStart = 0;  // starting this page fails (0: none)
    Sjis text;          // a text statement with exactly this text fails
  };

  RecordingPrintDevice() = default;
  explicit RecordingPrintDevice(Failures failures) : failures_(std::move(failures)) {}

  const std::vector<PrintOp>& ops() const { return ops_; }
  void clear() { ops_.clear(); }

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
  void record(PrintOp op);
  PrintOp shape(PrintOp::Kind kind, double x1, double y1, double x2, double y2, Rgb color) const;

  Failures failures_;
  std::vector<PrintOp> ops_;
};

// The width and height in 0.1 mm units of a text in a font of `font.size`
// points, as a printer sets it.
double printedTextWidth(const FontSpec& font, const Sjis& text);
double printedTextHeight(const FontSpec& font);

}  // namespace morvane::ui
