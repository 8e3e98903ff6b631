/*
 * Ends an export: asks whether to export, builds an absolute path under the export folder from a
 * prefix and either the trimmed data-file name or a local time stamp, then writes the bytes with
 * any final end-of-file byte dropped and opens the file with the desktop's associated program. A
 * failed write or open clears the busy pointer, tells the user and returns false before the window
 * is touched; only a success minimises or restores the window.
 */
#include "suite/spreadsheet_export.hpp"

#include <ctime>

#include "suite/eof_marker.hpp"
#include "suite/file_names.hpp"
#include "suite/texts.hpp"
#include "ui/file_bytes.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::suite {
namespace {

void tell(const char* caption, const Sjis& message) { ui::messageBox(message, text::toSjis(caption)); }

// Reads the clock once and converts it to local time, so every field of the stamp comes from one
// moment; timeStamp turns 17 May 2014 09:05:03 into "20140517090503".
std::string localTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return timeStamp(local);
}

}  // namespace

bool askExport() {
  return ui::messageBox(text::toSjis(texts::exportQuestion), text::toSjis(texts::exportCaption), ui::Buttons::YesNo,
                        ui::Icon::Question) == ui::Answer::Yes;
}

std::filesystem::path exportFileName(const Sjis& prefix, const Sjis& baseName) {
  return std::filesystem::absolute(exportFilePath(texts::exportFolder, prefix, text::trim(baseName), localTimeStamp()));
}

bool writeAndOpenExport(ui::Form& form, const std::filesystem::path& path, Sjis bytes, bool minimizeAfter) {
  auto& runtime = ui::Runtime::instance();
  EofMarkerStrip(bytes);
  try {
    ui::replaceFileBytes(path, bytes);
  } catch (const ui::RunError&) {
    runtime.setBusyPointer(false);
    // Only an export file that refuses the write can be one the spreadsheet
    // still holds open; a folder that refuses it is another failure.
    if (ui::fileRefusesWrites(path)) {
      tell(texts::exportFileOpenCaption, text::toSjis(texts::exportFileOpen));
    } else {
      tell(texts::exportCaption, text::toSjis(texts::exportFailed));
    }
    return false;
  }
  // The file is opened only after the write succeeded, so a file that failed to be written is
  // never opened.
  try {
    ui::openDocument(path);
  } catch (const ui::RunError&) {
    runtime.setBusyPointer(false);
    tell(texts::exportCaption, text::toSjis(texts::exportNotOpened) + displayPath(path));
    return false;
  }
  if (minimizeAfter) {
    form.minimize();
  } else {
    form.restore();
  }
  runtime.setBusyPointer(false);
  return true;
}

}  // namespace morvane::suite
