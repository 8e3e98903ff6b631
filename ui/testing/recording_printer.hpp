#pragma once
// Prints on a recording device in place of the printer for the life of the
// object, so that a test can read back every operation of the job.

#include "ui/print_job.hpp"
#include "ui/recording_print_device.hpp"
#include "ui/testing/print_ops.hpp"

namespace morvane::ui::fake {

class RecordingPrinter {
 public:
  explicit RecordingPrinter(RecordingPrintDevice::Failures failures = {}) : device(std::move(failures)) {
    setPrintDeviceOverride(&device);
  }
  ~RecordingPrinter() { setPrintDeviceOverride(nullptr); }
  RecordingPrinter(const RecordingPrinter&) = delete;
  RecordingPrinter& operator=(const RecordingPrinter&) = delete;

  const std::vector<PrintOp>& ops() const { return device.ops(); }
  const PrintOp* text(std::string_view utf8) const { return textOp(ops(), utf8); }
  const PrintOp* textAt(double x, double y) const { return textOpAt(ops(), x, y); }

  RecordingPrintDevice device;
};

}  // namespace morvane::ui::fake
