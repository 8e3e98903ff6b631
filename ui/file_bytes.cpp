#include "ui/file_bytes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSaveFile>
#include <cerrno>

#include "ui/qt_text.hpp"
#include "ui/run_error.hpp"

namespace morvane::ui {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

int errorOf(const QSaveFile& file) {
  switch (file.error()) {
    case QFileDevice::ResourceError:
      return error::DiskFull;
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      return error::FileAccess;
    default:
      return error::SystemFailure;
  }
}

}  // namespace

std::string readFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  // Not blocking: a pipe chosen by mistake must not hang the program.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) raiseError(errorFromErrno(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) raiseError(errorFromErrno(errno));
  if (!S_ISREG(st.st_mode)) raiseError(error::FileAccess);
  std::string bytes;
  bytes.resize(std::min<std::size_t>(maxBytes, static_cast<std::size_t>(st.st_size)));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) raiseError(errorFromErrno(errno));
    if (n == 0) break;  // the file became shorter while it was read
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

void replaceFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) raiseError(error::FileAccess);
  const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(folder, ec)) raiseError(error::FileNotFound);

  QSaveFile file(toQt(path));
  if (!file.open(QIODevice::WriteOnly)) raiseError(errorOf(file));
  const auto size = static_cast<qint64>(bytes.size());
  // Small writes only fill Qt's buffer, and commit() puts the file in place
  // even when emptying that buffer fails (a full disk): the bytes must be
  // on disk before the commit.
  if (file.write(bytes.data(), size) != size || !file.flush() || file.error() != QFileDevice::NoError) {
    const int number = errorOf(file);
    file.cancelWriting();
    raiseError(number);
  }
  if (!file.commit()) raiseError(errorOf(file));
}

bool fileRefusesWrites(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  // Opened without truncating, so the check changes nothing.
  const Descriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
  return fd.get() < 0;
}

}  // namespace morvane::ui
