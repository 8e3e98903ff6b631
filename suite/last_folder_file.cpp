#include "suite/last_folder_file.hpp"

#include "ui/record_file.hpp"
#include "ui/run_error.hpp"

namespace morvane::suite {
namespace {
constexpr std::size_t recordLength = 2000;

std::string trimBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
}  // namespace

std::filesystem::path readLastFolder(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
  // The remembered folder is a convenience: a file that cannot be read or
  // made (a folder in its place, no access) leaves the dialogs in the data
  // folder.
  try {
    {
      const ui::RecordFile created(file, recordLength);
      if (created.length() == 0) return dataFolder;
    }
    // A record cut short by another program still names its folder.
    const std::string folder = trimBlanks(ui::readFileStart(file, recordLength).value_or(""));
    return folder.empty() ? dataFolder : std::filesystem::path(folder);
  } catch (const ui::RunError&) {
    return dataFolder;
  }
}

void writeLastFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  try {
    ui::RecordFile(file, recordLength).write(1, text);
  } catch (const ui::RunError&) {
    // Not remembered: the next dialog starts elsewhere, nothing is lost.
  }
}

}  // namespace morvane::suite
