#pragma once
// The last-folder file of a program: record 1 (of 2000 bytes) holds the
// folder of the data file last saved or chosen for opening, ending with "/"
// and blank-padded, in the file system's own encoding. The save and open
// dialogs start there.

#include <filesystem>

namespace morvane::suite {

// The remembered folder, or the data folder while the file is empty or
// cannot be read. The file is created empty when it is missing. A folder
// that cannot be written is not remembered, without a word.
std::filesystem::path readLastFolder(const std::filesystem::path& file, const std::filesystem::path& dataFolder);
void writeLastFolder(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace morvane::suite
