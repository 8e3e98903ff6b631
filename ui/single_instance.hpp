#pragma once
// A lock that one running process at a time can hold, for a program that
// must not run twice. The lock is a file; a lock left behind by a process
// that no longer runs (a crash) is taken over, so a crashed program never
// locks the user out.

#include <filesystem>
#include <memory>
#include <string>

class QLockFile;

namespace morvane::ui {

class InstanceLock {
 public:
  // Tries to take the lock at once. A lock file that cannot be made (no
  // folder, no access) raises the error of its cause.
  explicit InstanceLock(const std::filesystem::path& lockFile);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another running process holds the lock.
  bool acquired() const { return acquired_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
};

// The usual place of a lock: the user's runtime folder + name + ".lock".
std::filesystem::path instanceLockPath(const std::string& name);

}  // namespace morvane::ui
