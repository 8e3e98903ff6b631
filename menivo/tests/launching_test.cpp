/*
 * Tests what the menu's buttons, close request and logo do after a full start: each row's launch
 * and help buttons, the readme button, the quit question and the logo's pressed look. Most checks
 * run first without the needed file, expecting one file-missing message and a usable menu, then
 * with the file, expecting the fake shell to start or open it.
 */
#include "menivo/launching.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "menivo/layout.hpp"
#include "menivo/tests/menu_fixture.hpp"

using namespace morvane;
using namespace morvane::menivo;
using morvane::menivo::testing::MenuFixture;
namespace fs = std::filesystem;
using text::Sjis;

namespace {

// What each row's buttons start and open, written out here rather than read
// from the menu's own table, so that a row that starts the wrong program
// shows.
struct Row {
  const char* launchButton;
  const char* program;
  const char* helpButton;
  const char* helpPage;
};
// The Dualix row's help page is Dualx.htm, not Dualix.htm, as in the menu's own table.
const Row rows[] = {
    {"BUTTON1", "Indiva", "BUTTON8", "Indiva.htm"},    {"BUTTON2", "Parvia", "BUTTON9", "Parvia.htm"},
    {"BUTTON3", "Quadrix", "BUTTON10", "Quadrix.htm"}, {"BUTTON4", "Singlix", "BUTTON11", "Singlix.htm"},
    {"BUTTON14", "Dualix", "BUTTON15", "Dualx.htm"},
};
// Names each parameterised case by its program in gtest output.
void PrintTo(const Row& row, std::ostream* out) { *out << row.program; }

struct EachRow : MenuFixture, ::testing::WithParamInterface<Row> {};

// What the user does to a button; the hidden Dualix row is reached only by
// its event.
void press(Menu& menu, const char* name) {
  auto& button = menu.form.button(name);
  // userClick on a hidden button starts nothing, as TheHiddenDualixRowCannotBeClicked shows, so a
  // hidden button is reached by firing its _ON event directly.
  if (button.visible()) {
    button.userClick();
  } else {
    menu.form.fire(std::string(name) + "_ON");
  }
}

// A menu that survived a failed action: not ended, still shown, enabled, and with the busy pointer
// off.
void expectUsableMenu(const Menu& menu) {
  EXPECT_FALSE(ui::Runtime::instance().ended());
  EXPECT_TRUE(menu.form.widget()->isVisible());
  EXPECT_TRUE(menu.form.isEnabled());
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
}

std::vector<Sjis> captionsOf(const ui::fake::ScriptedMessageBoxes& boxes) {
  std::vector<Sjis> captions;
  for (const auto& m : boxes.shown) captions.push_back(m.caption);
  return captions;
}

// The caption of exactly one file-missing message, the only message these actions show when their
// file is absent.
const std::vector<Sjis> fileMissing{"エラー( 63)"_sj};

}  // namespace

TEST_P(EachRow, ALaunchStartsTheRowsProgramBesideTheMenuAndEndsTheMenu) {
  const Row& row = GetParam();
  auto& menu = start();

  press(menu, row.launchButton);
  EXPECT_EQ(captionsOf(fakes.messages), fileMissing);
  EXPECT_EQ(fakes.messages.shown[0].text, "必要なファイルがありません!   "_sj);
  EXPECT_TRUE(fakes.shell.started.empty());
  expectUsableMenu(menu);

  // The program is looked for in settings.programFolder, not in the working folder.
  touch(settings.programFolder / row.program);
  press(menu, row.launchButton);
  EXPECT_EQ(fakes.shell.started, std::vector<fs::path>{settings.programFolder / row.program});
  EXPECT_TRUE(ended());
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
}

TEST_P(EachRow, AHelpButtonOpensTheRowsPageInTheSystemFolder) {
  const Row& row = GetParam();
  auto& menu = start();

  press(menu, row.helpButton);
  EXPECT_EQ(captionsOf(fakes.messages), fileMissing);
  EXPECT_TRUE(fakes.shell.opened.empty());
  expectUsableMenu(menu);

  touch(fs::path("SYS_F") / row.helpPage);
  press(menu, row.helpButton);
  // The page is opened by its full path under the working folder, and no second message appears
  // once it exists.
  EXPECT_EQ(fakes.shell.opened, std::vector<fs::path>{work() / "SYS_F" / row.helpPage});
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  expectUsableMenu(menu);
}

INSTANTIATE_TEST_SUITE_P(MenuRows, EachRow, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.program); });

namespace {
using Launching = MenuFixture;
}

// Even with both files present, clicks on the hidden Dualix buttons start and open nothing.
TEST_F(Launching, TheHiddenDualixRowCannotBeClicked) {
  auto& menu = start();
  touch(settings.programFolder / "Dualix");
  touch("SYS_F/Dualx.htm");
  menu.form.button("BUTTON14").userClick();
  menu.form.button("BUTTON15").userClick();
  EXPECT_TRUE(fakes.shell.started.empty());
  EXPECT_TRUE(fakes.shell.opened.empty());
  expectUsableMenu(menu);
}

TEST_F(Launching, TheReadmeButtonOpensTheReadmeAndStepsAside) {
  auto& menu = start();
  menu.form.button("BUTTON13").userClick();
  EXPECT_EQ(captionsOf(fakes.messages), fileMissing);
  EXPECT_FALSE(menu.form.isMinimized());

  touch("readme.txt");
  menu.form.button("BUTTON13").userClick();
  EXPECT_EQ(fakes.shell.opened, std::vector<fs::path>{work() / "readme.txt"});
  // Opening the readme minimises the window but leaves the menu running.
  EXPECT_TRUE(menu.form.isMinimized());
  EXPECT_FALSE(ended());
}

TEST_F(Launching, ClosingAsksTheQuitQuestionAndEndsOnlyOnYes) {
  auto& menu = start();
  // The fake answers the first question No and the second Yes.
  fakes.messages.answers = {ui::Answer::No, ui::Answer::Yes};

  menu.form.userClose();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  const auto& asked = fakes.messages.shown[0];
  EXPECT_EQ(asked.caption, "終了 ･･････ The Morvane ver.1.06"_sj);
  EXPECT_EQ(asked.text, "  プログラムを終了します。　よろしいですか？  　　　     "_sj);
  EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(asked.icon, ui::Icon::Question);
  expectUsableMenu(menu);

  menu.form.userClose();
  EXPECT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_TRUE(ended());
  EXPECT_TRUE(fakes.shell.started.empty());
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
}

TEST_F(Launching, TheLogoLooksPressedWhileTheMouseHoldsIt) {
  auto& menu = start();
  auto& logo = menu.form.picture("PICTURE1");
  // Both sides are converted to RGB32, and the resource is cropped to the 42 x 42 picture, so only
  // pixels are compared.
  auto look = [&] { return logo.image().convertToFormat(QImage::Format_RGB32); };
  auto expected = [](const char* resource) {
    return QImage(resource).copy(0, 0, 42, 42).convertToFormat(QImage::Format_RGB32);
  };
  const QImage normal = expected(logoImage);
  const QImage pressed = expected(pressedLogoImage);
  ASSERT_NE(normal, pressed);

  EXPECT_EQ(look(), normal);
  logo.userPress();
  EXPECT_EQ(look(), pressed);
  logo.userRelease();
  EXPECT_EQ(look(), normal);

  logo.userPress();
  // A mouse move over the window while the logo is held restores the normal look.
  menu.form.fire("MAINFORM_MOUSEMOVE");
  EXPECT_EQ(look(), normal);
}
