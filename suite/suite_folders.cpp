/*
 * Creates the suite's missing folders, skipping one that is left out, and reads and writes the
 * suite version as record 1 of a file of fixed-length records.
 */
#include "suite/suite_folders.hpp"

#include "suite/texts.hpp"
#include "ui/record_file.hpp"

namespace morvane::suite {
namespace {
constexpr std::size_t versionRecordLength = 256;
constexpr std::size_t versionFieldLength = 50;
}  // namespace

void makeFolderWhenMissing(const char* name) {
  if (!ui::folderExists(name)) ui::makeFolder(name);
}

void makeSuiteFolders(std::string_view leftOut) {
  for (const char* folder : texts::suiteFolders) {
    if (folder != leftOut) makeFolderWhenMissing(folder);
  }
}

text::Sjis readSuiteVersion() {
  const auto start = ui::readFileStart(texts::versionFile, versionFieldLength);
  if (!start || start->empty()) return texts::defaultVersion;
  return text::trim(*start);
}

text::Sjis versionRecord(const text::Sjis& version) {
  text::Sjis record = text::fitBytes(version, versionFieldLength);
  // fitBytes gives the 50-byte field, and zero bytes fill the rest: a 4-byte version gives 50 +
  // 206 bytes, always one 256-byte record.
  record.resize(versionRecordLength, '\0');
  return record;
}

void writeVersionFile(const text::Sjis& version) {
  ui::RecordFile file(texts::versionFile, versionRecordLength);
  file.write(1, versionRecord(version));
}

}  // namespace morvane::suite
