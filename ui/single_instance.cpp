#include "ui/single_instance.hpp"

#include <QLockFile>
#include <QStandardPaths>

#include "ui/qt_text.hpp"
#include "ui/run_error.hpp"

namespace morvane::ui {

InstanceLock::InstanceLock(const std::filesystem::path& lockFile) : lock_(std::make_unique<QLockFile>(toQt(lockFile))) {
  // The holder keeps the lock for as long as it runs, so age says nothing
  // about staleness; only a holder that no longer runs makes the lock stale.
  lock_->setStaleLockTime(0);
  acquired_ = lock_->tryLock(0);
  if (acquired_ || lock_->error() == QLockFile::LockFailedError) return;
  std::error_code ec;
  const auto folder = lockFile.parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) raiseError(error::FileNotFound);
  raiseError(lock_->error() == QLockFile::PermissionError ? error::FileAccess : error::SystemFailure);
}

InstanceLock::~InstanceLock() = default;

std::filesystem::path instanceLockPath(const std::string& name) {
  const auto folder = fromQtPath(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  return folder / (name + ".lock");
}

}  // namespace morvane::ui
