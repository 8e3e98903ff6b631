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

PrintOutcome runPrintJob(const Sjis& documentName, const std::function<void(PrintDevice&)>& drawPages);

// For tests: print on this device in place of the printer confirmed in the
// dialog (the dialog is still asked). Null restores the printer.
void setPrintDeviceOverride(PrintDevice* device);

}  // namespace morvane::ui
