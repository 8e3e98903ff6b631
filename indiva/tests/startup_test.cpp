/*
 * Covers what Indiva does at start: reading the suite version from SYS_F/M_VERS without writing to
 * it, creating missing suite folders, and setting the window icon. It also covers the error paths:
 * which run-time errors return to the event wait and which end the program, how a file command
 * scope keeps a file error non-fatal, and when an open asks to save typed text.
 */
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <fstream>

#include "indiva/tests/indiva_fixture.hpp"
#include "ui/run_error.hpp"
#include "ui/testing/file_content.hpp"

using namespace morvane;
using namespace morvane::indiva;
using namespace morvane::indiva::testing;
namespace fs = std::filesystem;

namespace {
void writeVersionFile(const std::string& bytes) {
  fs::create_directory("SYS_F");
  // Binary mode keeps the given bytes exactly as written, with no line-end translation.
  std::ofstream("SYS_F/M_VERS", std::ios::binary) << bytes;
}
}  // namespace

using Startup = IndivaTest;

TEST_F(Startup, ReadsTheSuiteVersionFromTheVersionFile) {
  struct Case {
    std::string file;
    bool exists;
    std::string version;
  };
  // A missing or empty file gives 1.00. Only the first field of the record counts, with the
  // \x81\x40 pairs around it dropped. A record shorter than 256 bytes yields what it has, and a
  // blank record yields an empty version.
  const Case cases[] = {
      {"", false, "1.00"},
      {"", true, "1.00"},
      {"1.06" + std::string(46, ' ') + "ignored" + std::string(199, ' '), true, "1.06"},
      {"\x81\x40"
       "1.07"
       "\x81\x40" +
           std::string(252, ' '),
       true, "1.07"},
      {"1.08", true, "1.08"},  // shorter than a record: the bytes that are there
      {std::string(256, ' '), true, ""},
  };
  for (const auto& c : cases) {
    fs::remove_all("SYS_F");
    if (c.exists) writeVersionFile(c.file);
    Indiva& program = start(false);
    EXPECT_EQ(program.state().suiteVersion, c.version) << c.file;
    EXPECT_FALSE(ui::Runtime::instance().ended());
    // Each case runs on a freshly set-up fixture, so the start reads the file again.
    TearDown();
    SetUp();
  }
}

TEST_F(Startup, NeverWritesTheVersionFile) {
  writeVersionFile("1.06");
  start();
  EXPECT_EQ(ui::fake::fileContent("SYS_F/M_VERS"), "1.06");
}

TEST_F(Startup, MakesTheMissingSuiteFoldersOnly) {
  const char* all[] = {"SYS_F", "Indiva_DAT", "Parvia_DAT", "Quadrix_DAT", "Singlix_DAT", "Dualx_DAT", "EXPORT_F"};
  for (const char* f : all) {
    // Every folder exists except Dualx_DAT, so the start has to create just that one and leave the
    // rest alone.
    if (std::string(f) != "Dualx_DAT") fs::create_directory(f);
  }
  // This file shows that an existing folder keeps its contents.
  std::ofstream("Indiva_DAT/keep.CSV") << "x";
  start();
  for (const char* f : all) EXPECT_TRUE(fs::is_directory(f)) << f;
  EXPECT_TRUE(fs::exists("Indiva_DAT/keep.CSV"));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Startup, TheWindowShowsTheProgramIcon) {
  start();
  EXPECT_FALSE(indiva->form().widget()->windowIcon().pixmap(32, 32).isNull());
}

TEST_F(Startup, AFileWhereAFolderShouldBeEndsTheProgramWithTheErrorMessage) {
  // A plain file named EXPORT_F stands where a folder is needed.
  std::ofstream("EXPORT_F") << "x";
  start();
  EXPECT_TRUE(ui::Runtime::instance().ended());
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "エラー"_sj);
  EXPECT_FALSE(indiva->form().widget()->isVisible());
}

TEST_F(Startup, ErrorHandlerGoesBackToTheEventWaitOnlyForOverflowAndBadContent) {
  struct Case {
    int number;
    const char* caption;
    bool ends;
  };
  // Only Overflow and BadFileContent return to the event wait. Every other number ends the
  // program, each with its caption.
  const Case cases[] = {
      {ui::error::Overflow, "不正なデータ", false},       {ui::error::BadFileContent, "不正なデータ", false},
      {ui::error::MemoryExhausted, "メモリー不足", true}, {ui::error::SystemFailure, "システムエラー", true},
      {ui::error::FileNotFound, "エラー", true},          {ui::error::DivisionByZero, "エラー", true},
  };
  for (const auto& c : cases) {
    Indiva& program = start();
    // The busy pointer is set first so that its reset after a recoverable error can be seen.
    ui::Runtime::instance().setBusyPointer(true);
    program.form().on("BUTTON3_ON", [n = c.number] { ui::raiseError(n); });
    program.form().button("BUTTON3").userClick();
    EXPECT_EQ(ui::Runtime::instance().ended(), c.ends) << c.number;
    ASSERT_FALSE(fakes.messages.shown.empty());
    EXPECT_EQ(fakes.messages.shown.back().caption, text::toSjis(c.caption)) << c.number;
    if (!c.ends) {
      EXPECT_FALSE(ui::Runtime::instance().busyPointer());
    }
    TearDown();
    SetUp();
  }
}

TEST_F(Startup, AFileErrorInAFileCommandKeepsTheProgramRunning) {
  Indiva& program = start();
  program.form().on("BUTTON8_ON", [] {
    // Inside this scope a file access error shows its message and the program keeps running.
    ui::FileCommandScope command;
    ui::raiseError(ui::error::FileAccess);
  });
  program.form().button("BUTTON8").userClick();
  EXPECT_FALSE(ui::Runtime::instance().ended());
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "エラー"_sj);
  // Outside such a command the same error still ends the program.
  program.form().on("BUTTON3_ON", [] { ui::raiseError(ui::error::FileAccess); });
  program.form().button("BUTTON3").userClick();
  EXPECT_TRUE(ui::Runtime::instance().ended());
}

// Nothing is there to save right after the start; a title typed without
// Enter is.
TEST_F(Startup, OnlyTextTypedSinceTheStartIsAskedAboutBeforeAnOpen) {
  Indiva& program = start();
  // No file dialog answer is queued, so the dialog counts as cancelled.
  program.form().fire("BUTTON7_ON");  // its dialog is cancelled
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(fakes.fileDialogs.opened.size(), 1u);

  auto& title = program.form().textBox("EDIT10");
  title.userClick();
  title.userType("題"_sj);
  // Answering No to the save question still goes on to the file dialog.
  fakes.messages.answers = {ui::Answer::No};
  program.form().fire("BUTTON7_ON");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "ファイルに保存"_sj);
  EXPECT_EQ(fakes.fileDialogs.opened.size(), 2u);
}
