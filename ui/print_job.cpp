/*
 * Runs one print job. It sets the paper, asks the dialog service to confirm the printer, then
 * drives either the test override or a QtPrintDevice on that printer through printOn. printOn
 * starts the job and first page, lets the caller draw, then ends the page and the job. Any
 * exception abandons the job; a printer error becomes false and is reported with one message box,
 * and any other error is raised on.
 */
#include "ui/print_job.hpp"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "ui/print_texts.hpp"
#include "ui/qt_print_device.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::ui {

namespace {
// Set only through setPrintDeviceOverride and not owned here, so the caller must keep the device
// alive while it is set.
PrintDevice* deviceOverride = nullptr;

// Runs the job on the device; false when the printer failed it.
bool printOn(PrintDevice& device, const Sjis& documentName, const std::function<void(PrintDevice&)>& drawPages) {
  BusyScope busy;
  Runtime::instance().setBusyPointer(true);
  try {
    device.startJob(documentName);
    device.startPage();
    drawPages(device);
    device.endPage();
    device.endJob();
    return true;
  } catch (const RunError& e) {
    // abandonJob is noexcept, so it cannot replace the exception being handled.
    device.abandonJob();
    // Only the printer's own error counts as a failed print; any other RunError goes on with the
    // job already abandoned.
    if (e.number() != error::PrinterError) throw;
    return false;
  } catch (...) {
    device.abandonJob();
    throw;
  }
}

void setPaper(QPrinter& printer, Paper paper) {
  // PaperSize has only A4, so paper.size is not read.
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(paper.orientation == PaperOrientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
}
}  // namespace

void setPrintDeviceOverride(PrintDevice* device) { deviceOverride = device; }

PrintOutcome runPrintJob(const Sjis& documentName, Paper paper, const std::function<void(PrintDevice&)>& drawPages) {
  QPrinter printer(QPrinter::HighResolution);
  setPaper(printer, paper);
  // A cancelled dialog returns before any device is used, so nothing is started or abandoned.
  if (!services().printDialogs->confirm(printer, Runtime::instance().mainWindow())) return PrintOutcome::Cancelled;
  bool printed = false;
  if (deviceOverride != nullptr) {
    printed = printOn(*deviceOverride, documentName, drawPages);
  } else {
    // Its destructor calls abandon, which does nothing here once finishJob has ended the painter.
    QtPrintDevice device(printer);
    printed = printOn(device, documentName, drawPages);
  }
  if (printed) return PrintOutcome::Printed;
  messageBox(text::toSjis(texts::printFailed), text::toSjis(texts::printCaption));
  return PrintOutcome::Failed;
}

}  // namespace morvane::ui
