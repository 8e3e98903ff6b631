#pragma once
// Whole files as bytes: read with a limit, and replaced in one step so that
// a failed write never leaves a damaged file. Failures become the numbered
// run-time errors: a missing file or folder 63, no access (a folder in the
// file's place, a file that is not a plain file, write protection) 75, a
// full disk 61, any other failure 27.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace morvane::ui {

// Up to maxBytes from the start of a plain file (0 only checks that it can
// be opened for reading).
std::string readFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// Writes the bytes to a new file in the same folder, which then takes the
// place of the file (its permissions kept). On any failure the file stays as
// it was, or absent when it was absent.
void replaceFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Whether the file exists as a plain file that cannot be opened for writing
// (write-protected, or kept from writes by the program that holds it); a
// missing file, a folder, or a file whose folder alone refuses new files
// does not count.
bool fileRefusesWrites(const std::filesystem::path& path);

}  // namespace morvane::ui
