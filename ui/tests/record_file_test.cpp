/*
 * Tests fixed-length record files and the folder helpers. Each test works in a temporary folder
 * named by process id and test name, which is removed when TempFolder goes out of scope. errorOf
 * gives a RunError's number, or 0 when nothing is thrown.
 */
#include "ui/record_file.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "ui/run_error.hpp"

using namespace morvane::ui;
namespace fs = std::filesystem;

namespace {
struct TempFolder {
  TempFolder()
      : path(fs::temp_directory_path() / ("morvane-ui-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  fs::path path;
};

int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RunError& e) {
    return e.number();
  }
  return 0;
}
}  // namespace

TEST(RecordFile, CreatesReadsAndWritesFixedRecords) {
  TempFolder dir;
  {
    RecordFile file(dir.path / "M_VERS", 256);
    EXPECT_EQ(file.length(), 0u);
    // Reading record 1 of an empty file is bad content, not an empty record.
    EXPECT_EQ(errorOf([&] { file.read(1); }), error::BadFileContent);
    file.write(1, "1.06");
    EXPECT_EQ(file.length(), 256u);
    // A short record is padded with spaces to the 256-byte length: 4 characters plus 252 spaces.
    EXPECT_EQ(file.read(1), "1.06" + std::string(252, ' '));
  }
  // The RecordFile has been destroyed by the end of the block above, so the padding is on disk:
  // the first 6 bytes are "1.06" and two spaces.
  EXPECT_EQ(readFileStart(dir.path / "M_VERS", 6), std::optional<std::string>("1.06  "));
  EXPECT_EQ(readFileStart(dir.path / "missing", 6), std::nullopt);
}

TEST(RecordFile, FailuresBecomeNumberedErrors) {
  TempFolder dir;
  EXPECT_EQ(errorOf([&] { RecordFile file(dir.path / "no-such-folder" / "M_VERS", 256); }), error::FileNotFound);
  std::ofstream(dir.path / "EXPORT_F") << "x";
  EXPECT_FALSE(folderExists(dir.path / "EXPORT_F"));
  // A plain file in the way is FileExists, even though folderExists reported no folder there.
  EXPECT_EQ(errorOf([&] { makeFolder(dir.path / "EXPORT_F"); }), error::FileExists);
  EXPECT_EQ(errorOf([&] { makeFolder(dir.path / "a" / "b"); }), error::FileNotFound);
  makeFolder(dir.path / "SYS_F");
  EXPECT_TRUE(folderExists(dir.path / "SYS_F"));
}
