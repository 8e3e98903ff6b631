#pragma once
// A whole file as bytes, read apart from the program's own file code, so
// that a test can check what was written. A missing file reads as empty.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace morvane::ui::fake {

inline std::string fileContent(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace morvane::ui::fake
