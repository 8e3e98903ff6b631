/*
 * Tests the window's start-up and its quit. start() runs the start-up without the event loop; the
 * quit cases script the fake message box's answers in order, then check the boxes shown, whether
 * the runtime ended and whether the menu program was started.
 */
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <fstream>

#include "parvia/tests/parvia_fixture.hpp"
#include "parvia/texts.hpp"

using namespace morvane;
using namespace morvane::parvia;
using namespace morvane::parvia::testing;
namespace fs = std::filesystem;
using ui::Answer;

using Startup = ParviaTest;

TEST_F(Startup, MakesTheSuiteFoldersButNotTheOneOfTheTwoWayAnalysis) {
  // No SYS_F beforehand: the start-up makes it with the suite's data folders.
  start(false);
  for (const char* f : {"SYS_F", "Indiva_DAT", "Parvia_DAT", "Quadrix_DAT", "Singlix_DAT", "EXPORT_F"}) {
    EXPECT_TRUE(fs::is_directory(f)) << f;
  }
  EXPECT_FALSE(fs::exists("Dualx_DAT"));
  EXPECT_TRUE(form().widget()->isVisible());
}

TEST_F(Startup, ShowsItsOwnVersionWhateverTheVersionFileHolds) {
  fs::create_directory("SYS_F");
  // The version file holds 1.06 padded with spaces to 256 bytes.
  std::ofstream("SYS_F/M_VERS") << "1.06" << std::string(252, ' ');
  Parvia& program = start();
  EXPECT_EQ(program.state().suiteVersion, "1.00");
  EXPECT_EQ(form().caption(), text::toSjis(texts::testTitle));
  EXPECT_EQ(form().button("BUTTON3").caption(), text::toSjis("計   算"));
}

TEST_F(Startup, TheWindowShowsTheProgramIcon) {
  start();
  EXPECT_FALSE(form().widget()->windowIcon().pixmap(32, 32).isNull());
}

using Quit = ParviaTest;

TEST_F(Quit, NoKeepsTheWindow) {
  start();
  // Answering No to the quit question shows one box, keeps running and starts nothing.
  fakes.messages.answers = {Answer::No};
  form().userClose();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(text::toUtf8(fakes.messages.shown[0].caption), "終了 ･･････ 対応のある２標本の差の検定");
  EXPECT_FALSE(ui::Runtime::instance().ended());
  EXPECT_TRUE(fakes.shell.started.empty());
}

TEST_F(Quit, UnsavedChangesWithoutANameAskToSaveThenTheMenuStarts) {
  start();
  enter("EDIT5", "1");
  enter("EDIT6", "2");
  // Yes to quit, No to save: the quit goes on without saving and starts the menu program.
  fakes.messages.answers = {Answer::Yes, Answer::No};
  form().userClose();
  ASSERT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_EQ(fakes.messages.shown[1].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(text::toUtf8(fakes.messages.shown[1].caption), "ファイルに保存");
  EXPECT_NE(text::toUtf8(fakes.messages.shown[1].text).find("ファイルに保存しますか？"), std::string::npos);
  EXPECT_TRUE(ui::Runtime::instance().ended());
  ASSERT_EQ(fakes.shell.started.size(), 1u);
  EXPECT_EQ(fakes.shell.started[0], ui::programFolder() / "Menivo");
}

// Right after the start there is nothing to save; a title typed without
// Enter is what a save would write, and a save refused for want of values
// (NO DATA) lets the quit go on after its message.
TEST_F(Quit, TypedTextIsAskedAboutAndASaveWithNothingToSaveEndsAfterItsMessage) {
  start();
  // With nothing to save, the open asks no question and goes straight to the file dialog.
  form().fire("BUTTON7_ON");  // the open asks first; its dialog is cancelled
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(fakes.fileDialogs.opened.size(), 1u);

  // Text typed without Enter still counts as a change that a save would write.
  box("EDIT10").userClick();
  box("EDIT10").userType("題"_sj);
  box("EDIT8").userClick();
  box("EDIT8").userType("説明"_sj);
  fakes.messages.shown.clear();
  // Answers taken in order: quit, then save.
  fakes.messages.answers = {Answer::Yes, Answer::Yes};  // quit, save
  form().userClose();
  std::vector<std::string> captions;
  for (const auto& m : fakes.messages.shown) captions.push_back(text::toUtf8(m.caption));
  EXPECT_EQ(captions,
            (std::vector<std::string>{"終了 ･･････ 対応のある２標本の差の検定", "ファイルに保存", "NO DATA"}));
  EXPECT_TRUE(ui::Runtime::instance().ended());
  EXPECT_TRUE(fakes.fileDialogs.saved.empty());
}
