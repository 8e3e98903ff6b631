#pragma once
// The end of an export to a spreadsheet, the same in every calculating
// program: the question, the file under EXPORT_F named after the current
// data file or the time, written in one step and opened with the program the
// desktop associates with it.

#include <filesystem>

#include "ui/form.hpp"

namespace morvane::suite {

using text::Sjis;

// The question before an export; true on Yes.
bool askExport();

// EXPORT_F/ + prefix + the current file's name, or the local date and time
// when there is none, + ".CSV", made absolute.
std::filesystem::path exportFileName(const Sjis& prefix, const Sjis& baseName);

// Writes the bytes (without a final end-of-file byte) to the path and opens
// the file; then the window is minimised, or shown again. A file that cannot
// be written (usually held open by the spreadsheet) or opened is told, with
// the normal pointer; false then.
bool writeAndOpenExport(ui::Form& form, const std::filesystem::path& path, Sjis bytes, bool minimizeAfter);

}  // namespace morvane::suite
