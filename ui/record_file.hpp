#pragma once
// Random-access record files (the version file, the last-folder files) and
// the folder operations of start-up. Failures become the numbered run-time
// errors: a missing file or folder 63, a file where a folder should be 64,
// no access 75, short content 54, any other failure 27.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace morvane::ui {

class RecordFile {
 public:
  // Opens the file for reading and writing, creating it empty when missing.
  RecordFile(const std::filesystem::path& path, std::size_t recordLength);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  std::size_t length() const;
  // Record n (from 1), whole; a record the file does not fully hold raises 54.
  std::string read(std::size_t record) const;
  // The bytes, blank-padded or cut to the record length, as record n.
  void write(std::size_t record, const std::string& bytes);

 private:
  int fd_ = -1;
  std::size_t recordLength_;
};

// Up to n bytes from the start of a file, read only; none when the file
// cannot be opened.
std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t n);

// True when a folder (not a file) of this name exists.
bool folderExists(const std::filesystem::path& path);
// Makes the folder (not its parents); raises the error of its cause.
void makeFolder(const std::filesystem::path& path);

}  // namespace morvane::ui
