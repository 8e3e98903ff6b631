/*
 * Reads and writes fixed-length records numbered from 1 at offsets computed from the record
 * length, using pread and pwrite so no file position carries between calls. Failures become
 * numbered run-time errors through errorFromErrno and raiseError. readFileStart reports failure as
 * an empty optional instead of raising.
 */
#include "ui/record_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ui/run_error.hpp"

namespace morvane::ui {

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength) : recordLength_(recordLength) {
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // The read-write open also fails on a read-only file or folder, so only a failure of both opens
  // raises, with the second open's errno.
  if (fd_ < 0) {
    // A file that may be read but not written still serves its readers.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) raiseError(errorFromErrno(errno));
  }
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t RecordFile::length() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) raiseError(errorFromErrno(errno));
  return static_cast<std::size_t>(st.st_size);
}

std::string RecordFile::read(std::size_t record) const {
  std::string bytes(recordLength_, '\0');
  // With a record length of 20, record 1 starts at byte 0 and record 3 at byte 40.
  const auto offset = static_cast<off_t>((record - 1) * recordLength_);
  const ssize_t got = ::pread(fd_, bytes.data(), recordLength_, offset);
  if (got < 0) raiseError(errorFromErrno(errno));
  // A read past the end or a partial last record gives fewer bytes, which counts as bad content
  // rather than an empty record.
  if (static_cast<std::size_t>(got) < recordLength_) raiseError(error::BadFileContent);
  return bytes;
}

void RecordFile::write(std::size_t record, const std::string& bytes) {
  std::string padded = bytes.substr(0, recordLength_);
  // With a record length of 5, "ab" is written as "ab" and three blanks, and "abcdefg" as "abcde".
  padded.resize(recordLength_, ' ');
  const auto offset = static_cast<off_t>((record - 1) * recordLength_);
  if (::pwrite(fd_, padded.data(), padded.size(), offset) != static_cast<ssize_t>(padded.size())) {
    raiseError(errorFromErrno(errno));
  }
}

std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t n) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes(n, '\0');
  const ssize_t got = ::pread(fd, bytes.data(), n, 0);
  ::close(fd);
  if (got < 0) return std::nullopt;
  // An empty file gives an empty string, not an empty optional.
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

bool folderExists(const std::filesystem::path& path) {
  std::error_code ec;
  // With an error code, a missing path gives false instead of an exception.
  return std::filesystem::is_directory(path, ec);
}

void makeFolder(const std::filesystem::path& path) {
  if (::mkdir(path.c_str(), 0755) != 0) raiseError(errorFromErrno(errno));
}

}  // namespace morvane::ui
