#pragma once
// One print job the way every program prints: the print dialog first, then
// the job under its document name with its first page started, the pages
// drawn by the program, the last page and the job ended. The busy pointer
// and the holding back of input last from the dialog's confirmation to the
// end of the job, and are restored on every way out.
//
// A job that cannot start, cannot turn to a new page or cannot end is
// abandoned and reported with one message; it never counts as printed. A
// failing drawing statement is only skipped (PrintDevice). Any other error
// raised while the pages are drawn abandons the job and goes on to the
// program's error handler.

#include <functional>
#include <memory>

#include "ui/print_device.hpp"

namespace morvane::ui {

enum class PrintOutcome { Cancelled, Printed, Failed };

// The paper a job is laid out for. The printer is set to it before the
// dialog, so that a printer whose default is another paper does not shift
// the page.
enum class PaperSize { A4 };
enum class PaperOrientation { Portrait, Landscape };
struct Paper {
  PaperSize size;
  PaperOrientation orientation;
};
inline constexpr Paper a4Portrait{PaperSize::A4, PaperOrientation::Portrait};
inline constexpr Paper a4Landscape{PaperSize::A4, PaperOrientation::Landscape};

PrintOutcome runPrintJob(const Sjis& documentName, Paper paper, const std::function<void(PrintDevice&)>& drawPages);

// For tests: print on this device in place of the printer confirmed in the
// dialog (the dialog is still asked). Null restores the printer.
void setPrintDeviceOverride(PrintDevice* device);

}  // namespace morvane::ui
