/*
 * Tests InstanceLock on a lock file in a per-process temporary folder. Only one live holder may
 * have it at a time, and the lock is released when the holder is destroyed. A lock left by a
 * process that no longer exists is taken over, and a lock file that cannot be created is a
 * run-time error.
 */
#include "ui/single_instance.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <fstream>

#include "ui/run_error.hpp"
#include "ui/testing/file_content.hpp"

using namespace morvane::ui;
namespace fs = std::filesystem;

namespace {
struct InstanceLockTest : ::testing::Test {
  void SetUp() override {
    folder = fs::temp_directory_path() / ("morvane-lock-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    lockFile = folder / "TEST.lock";
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
  fs::path lockFile;
};
}  // namespace

TEST_F(InstanceLockTest, OnlyOneHolderAtATimeAndFreeAgainAfterRelease) {
  {
    InstanceLock first(lockFile);
    EXPECT_TRUE(first.acquired());
    InstanceLock second(lockFile);
    EXPECT_FALSE(second.acquired());
    // A holder that has been running for hours still holds it.
    fs::last_write_time(lockFile, fs::file_time_type::clock::now() - std::chrono::hours(5));
    InstanceLock third(lockFile);
    EXPECT_FALSE(third.acquired());
  }
  InstanceLock later(lockFile);
  EXPECT_TRUE(later.acquired());
}

TEST_F(InstanceLockTest, ALockLeftByAProcessThatNoLongerRunsIsTakenOver) {
  // A lock file as a crashed holder leaves it: written by a real lock, then
  // pointed at a process that does not exist.
  std::string content;
  {
    QLockFile writer(QString::fromStdString(lockFile.string()));
    ASSERT_TRUE(writer.tryLock(0));
    content = fake::fileContent(lockFile);
    writer.unlock();
  }
  const pid_t child = ::fork();
  // The child exits at once and is reaped by waitpid, so its pid names no running process.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The first line of the real lock file is replaced by that pid; everything from the first
  // newline on is kept as QLockFile wrote it.
  std::ofstream(lockFile, std::ios::binary) << std::to_string(child) << content.substr(content.find('\n'));

  InstanceLock lock(lockFile);
  EXPECT_TRUE(lock.acquired());
}

TEST_F(InstanceLockTest, ALockThatCannotBeMadeIsARunTimeError) {
  int number = 0;
  try {
    InstanceLock lock(folder / "missing" / "TEST.lock");
  } catch (const RunError& e) {
    number = e.number();
  }
  EXPECT_EQ(number, error::FileNotFound);
}
