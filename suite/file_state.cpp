#include "suite/file_state.hpp"

#include <cctype>

#include "suite/file_names.hpp"
#include "suite/texts.hpp"

namespace morvane::suite {
namespace {

bool isCsvExtension(std::string extension) {
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".csv";
}

}  // namespace

void FileState::remember(const std::filesystem::path& path) {
  const auto withoutExtension = path.parent_path() / nameWithoutExtension(path);
  baseName = displayPath(withoutExtension.filename());
  basePath = text::trim(displayPath(withoutExtension));
  modifiedCount.reset();
  dataFile = path;
}

std::filesystem::path FileState::overwritePath() const {
  if (!dataFile.empty() && isCsvExtension(extensionOf(dataFile)) &&
      text::trim(displayPath(dataFile.parent_path() / nameWithoutExtension(dataFile))) == basePath) {
    return dataFile;
  }
  return nativePath(basePath + texts::dataFileExtension);
}

}  // namespace morvane::suite
