/*
 * Checks the file helpers against a real temporary folder: replacing a file's bytes as a whole,
 * reporting why a write or read fails as a numbered run-time error, telling whether a plain file
 * refuses writes, and reading at most a given number of bytes. The fixture gives each test an
 * empty folder named by the process id and removes it again afterwards. errorOf turns a thrown
 * RunError into its number, and filesIn counts the folder's entries so a test can see that no side
 * file was left behind.
 */
#include "ui/file_bytes.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "ui/run_error.hpp"
#include "ui/testing/file_content.hpp"
#include "ui/testing/file_size_limit.hpp"

using namespace morvane::ui;
using morvane::ui::fake::FileSizeLimit;
namespace fs = std::filesystem;

namespace {

class FileBytes : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("file-bytes-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  static std::string content(const fs::path& path) { return fake::fileContent(path); }
  // Only RunError is caught, so any other exception still fails the test; a call that returns
  // normally reads as 0, which the tests treat as no error.
  static int errorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const RunError& e) {
      return e.number();
    }
    return 0;
  }
  std::size_t filesIn(const fs::path& dir) const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }

  fs::path folder;
};

}  // namespace

TEST_F(FileBytes, ReplacesTheWholeContent) {
  const auto path = folder / "data.CSV";
  replaceFileBytes(path, "first, longer content");
  replaceFileBytes(path, "second");
  EXPECT_EQ(content(path), "second");
  // One entry means the second replace left nothing next to data.CSV, only the file itself.
  EXPECT_EQ(filesIn(folder), 1u);
}

TEST_F(FileBytes, AFailedWriteLeavesTheOldFileWhole) {
  // Small writes stay in Qt's buffer until the commit: a full disk shows
  // only then, and must not put an empty file in the old one's place.
  for (const std::size_t size : {std::size_t{100000}, std::size_t{10000}, std::size_t{4097}}) {
    SCOPED_TRACE(size);
    const auto path = folder / "data.CSV";
    replaceFileBytes(path, "old content");
    int number = 0;
    {
      // Every size tried is above the 4096-byte limit, down to 4097, which is one byte over. The
      // limit lives only in this block, so the checks below run without it.
      const FileSizeLimit limit(4096);
      number = errorOf([&] { replaceFileBytes(path, std::string(size, 'x')); });
    }
    EXPECT_NE(number, 0);
    EXPECT_EQ(content(path), "old content");
    EXPECT_EQ(filesIn(folder), 1u);  // no temporary file left behind
  }
}

TEST_F(FileBytes, AFailedWriteOfANewFileLeavesNoFile) {
  int number = 0;
  {
    const FileSizeLimit limit(4096);
    number = errorOf([&] { replaceFileBytes(folder / "new.CSV", std::string(10000, 'x')); });
  }
  EXPECT_NE(number, 0);
  EXPECT_EQ(filesIn(folder), 0u);
}

TEST_F(FileBytes, ReportsWhyAFileCannotBeWritten) {
  fs::create_directory(folder / "taken.CSV");
  std::ofstream(folder / "plain") << "x";
  // A folder in the way is an access error, not a missing file, and the folder is left standing.
  EXPECT_EQ(errorOf([&] { replaceFileBytes(folder / "taken.CSV", "x"); }), error::FileAccess);
  EXPECT_TRUE(fs::is_directory(folder / "taken.CSV"));
  EXPECT_EQ(errorOf([&] { replaceFileBytes(folder / "missing" / "a.CSV", "x"); }), error::FileNotFound);
  // A plain file used as a parent folder counts as a missing folder, the same as a parent that
  // does not exist.
  EXPECT_EQ(errorOf([&] { replaceFileBytes(folder / "plain" / "a.CSV", "x"); }), error::FileNotFound);
  EXPECT_EQ(content(folder / "plain"), "x");
}

TEST_F(FileBytes, OnlyAPlainFileThatCannotBeOpenedForWritingRefusesWrites) {
  fs::create_directory(folder / "taken.CSV");
  std::ofstream(folder / "plain") << "x";
  EXPECT_FALSE(fileRefusesWrites(folder / "taken.CSV"));
  EXPECT_FALSE(fileRefusesWrites(folder / "missing"));
  EXPECT_FALSE(fileRefusesWrites(folder / "plain"));
  ::chmod(folder.c_str(), 0500);  // the folder takes no new file
  EXPECT_FALSE(fileRefusesWrites(folder / "plain"));
  ::chmod(folder.c_str(), 0700);
  ::chmod((folder / "plain").c_str(), 0400);
  // Permissions do not hold for the superuser.
  if (::geteuid() != 0) EXPECT_TRUE(fileRefusesWrites(folder / "plain"));
  EXPECT_EQ(content(folder / "plain"), "x");
}

TEST_F(FileBytes, ReadsUpToTheLimitAndReportsWhatCannotBeRead) {
  std::ofstream(folder / "f", std::ios::binary) << "0123456789";
  EXPECT_EQ(readFileBytes(folder / "f", 4), "0123");
  EXPECT_EQ(readFileBytes(folder / "f", 100), "0123456789");
  // A limit of 0 gives an empty string rather than an error.
  EXPECT_EQ(readFileBytes(folder / "f", 0), "");
  EXPECT_EQ(errorOf([&] { readFileBytes(folder / "gone", 10); }), error::FileNotFound);
  EXPECT_NE(errorOf([&] { readFileBytes(folder, 10); }), 0);
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // The test only finishes if the pipe is refused without waiting for a writer to open its other
  // end.
  EXPECT_EQ(errorOf([&] { readFileBytes(folder / "pipe", 10); }), error::FileAccess);
}
