#pragma once
// A fresh working folder for one test, named after it (or at a path given by
// a program that runs outside a test), made the current folder for its life
// and removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

namespace morvane::ui::fake {

class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& prefix = "morvane") : WorkingFolder(Exact{}, testFolder(prefix)) {}
  // A folder at this path instead, for a program that runs outside a test.
  static WorkingFolder at(std::filesystem::path path) { return WorkingFolder(Exact{}, std::move(path)); }
  ~WorkingFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  struct Exact {};
  WorkingFolder(Exact, std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  static std::filesystem::path testFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
  }

  std::filesystem::path path_, previous_;
};

}  // namespace morvane::ui::fake
