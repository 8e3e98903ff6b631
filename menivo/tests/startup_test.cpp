/*
 * Tests the start-up: the folders and version file it makes, how it goes on past a folder that
 * cannot be made but stops at a missing file, the menu's error handler, and the relief title
 * lines. Most cases go through the fixture's start, which fires START afterwards, so the window
 * still opens.
 */
#include "menivo/startup.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "menivo/error_handler.hpp"
#include "menivo/tests/menu_fixture.hpp"
#include "ui/run_error.hpp"
#include "ui/testing/file_content.hpp"

using namespace morvane;
using namespace morvane::menivo;
using morvane::menivo::testing::MenuFixture;
namespace fs = std::filesystem;
using text::Sjis;
using ui::fake::fileContent;

namespace {

const char* const suiteFolders[] = {"SYS_F",       "Indiva_DAT", "Parvia_DAT", "Quadrix_DAT",
                                    "Singlix_DAT", "Dualx_DAT",  "EXPORT_F"};

// One 256-byte version record: the version's 4 bytes, 46 spaces and 206 zero bytes.
const std::string expectedRecord = "1.06" + std::string(46, ' ') + std::string(206, '\0');

using StartUp = MenuFixture;

}  // namespace

TEST_F(StartUp, AFirstStartMakesTheFoldersAndA256ByteVersionFile) {
  auto& menu = start();
  for (const char* folder : suiteFolders) EXPECT_TRUE(fs::is_directory(folder)) << folder;
  EXPECT_EQ(fileContent("SYS_F/M_VERS"), expectedRecord);
  EXPECT_EQ(menu.form.caption(), "The Morvane ver.1.06");
  EXPECT_EQ(menu.suiteVersion, "1.06");
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(StartUp, TheVersionFileIsRewrittenInItsFirstRecordOnly) {
  fs::create_directory("SYS_F");
  // 300 bytes, 4 + 296, so the part past the first 256-byte record can be checked as untouched.
  const std::string before = "9.99" + std::string(296, 'x');
  std::ofstream("SYS_F/M_VERS", std::ios::binary) << before;
  fs::create_directory("Quadrix_DAT");
  std::ofstream("Quadrix_DAT/kept.CSV") << "data";

  start();
  const std::string after = fileContent("SYS_F/M_VERS");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, 256), expectedRecord);
  EXPECT_EQ(after.substr(256), before.substr(256));
  EXPECT_EQ(fileContent("Quadrix_DAT/kept.CSV"), "data");  // an existing folder is left alone
}

TEST_F(StartUp, AFolderThatCannotBeMadeIsReportedAndTheOthersAreStillMade) {
  // A plain file named Parvia_DAT blocks that folder. Its error is shown once, and the later
  // folders are still made.
  std::ofstream("Parvia_DAT") << "a file where the folder belongs";
  auto& menu = start();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "エラー( 64)"_sj);
  EXPECT_EQ(fakes.messages.shown[0].text, "エラーが発生しました。     \r\n発生原因を確認して下さい。    "_sj);
  for (const char* folder : {"Quadrix_DAT", "Singlix_DAT", "Dualx_DAT", "EXPORT_F"}) {
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
  }
  EXPECT_TRUE(menu.form.widget()->isVisible());
}

TEST_F(StartUp, WithoutASystemFolderTheStartUpStopsAtTheVersionFileButTheMenuOpens) {
  // With SYS_F a plain file, making it reports error 64. Writing the version file inside it then
  // fails as a missing file, which abandons the rest, so the caption stays the layout's and no
  // suite folder is made.
  std::ofstream("SYS_F") << "a file where the folder belongs";
  auto& menu = start();
  ASSERT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "エラー( 64)"_sj);
  EXPECT_EQ(fakes.messages.shown[1].caption, "エラー( 63)"_sj);
  EXPECT_EQ(fakes.messages.shown[1].text, "必要なファイルがありません!   "_sj);
  // The rest of the start-up was abandoned.
  EXPECT_EQ(menu.form.caption(), "The Morvane");
  EXPECT_FALSE(fs::exists("Indiva_DAT"));
  EXPECT_FALSE(ended());
  EXPECT_TRUE(menu.form.widget()->isVisible());
}

TEST(MenuErrorHandler, ShowsOneMessageAndGoesBackToTheEventWait) {
  struct Case {
    int number;
    const char* caption;
    const char* text;
  };
  // Only 63 gets the file-missing text. The caption puts a space before a non-negative number, as
  // in ( 5), and none before a negative one, as in (-2).
  const Case cases[] = {
      {63, "エラー( 63)", "必要なファイルがありません!   "},
      {5, "エラー( 5)", "エラーが発生しました。     \r\n発生原因を確認して下さい。    "},
      {1010, "エラー( 1010)", "エラーが発生しました。     \r\n発生原因を確認して下さい。    "},
      {-2, "エラー(-2)", "エラーが発生しました。     \r\n発生原因を確認して下さい。    "},
  };
  for (const Case& c : cases) {
    ui::fake::FakeServices fakes;
    EXPECT_EQ(MenuErrorHandler(c.number), ui::AfterError::EventWait);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].caption, text::toSjis(c.caption)) << c.number;
    EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(c.text)) << c.number;
    EXPECT_EQ(fakes.messages.shown[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(fakes.messages.shown[0].icon, ui::Icon::Information);
  }
}

TEST_F(StartUp, TheThreeTitleLinesAreDrawnInRelief) {
  // Only startUp is dispatched, not START, so the recorded texts are the title lines alone: three
  // lines of three copies each.
  auto& menu = build(true);
  ui::Runtime::instance().dispatch([&] { startUp(menu); });
  struct Expected {
    const char* text;
    int size;
    int x[3], y[3];
    ui::Rgb color[3];
  };
  using namespace ui::color;
  // Each line is drawn white two pixels up and left, then in its copy colour one pixel right and
  // down, then itself. The title at (60, 12) gives (58, 10), (61, 13), (60, 12).
  const Expected lines[] = {
      {"The Morvane ver.1.06", 34, {58, 61, 60}, {10, 13, 12}, {white, silver, grey}},
      {"Statistical Hypothesis Tests", 24, {58, 61, 60}, {45, 48, 47}, {white, grey, silver}},
      {"main menu", 40, {173, 176, 175}, {83, 86, 85}, {white, grey, silver}},
  };
  std::vector<ui::DrawOp> texts;
  for (const auto& op : menu.form.canvas().ops()) {
    if (op.kind == ui::DrawOp::Kind::Text) texts.push_back(op);
  }
  ASSERT_EQ(texts.size(), 9u);
  for (std::size_t line = 0; line < 3; ++line) {
    for (std::size_t copy = 0; copy < 3; ++copy) {
      const auto& op = texts[line * 3 + copy];
      EXPECT_EQ(op.text, lines[line].text);
      EXPECT_EQ(op.x1, lines[line].x[copy]);
      EXPECT_EQ(op.y1, lines[line].y[copy]);
      EXPECT_EQ(op.color, lines[line].color[copy]) << line << "/" << copy;
      EXPECT_EQ(op.font, (ui::FontSpec{ui::face::mincho, lines[line].size, true, true}));
    }
  }
  // drawRelief resets the colour and bold afterwards, so later drawing starts plain.
  EXPECT_EQ(menu.form.canvas().textColor(), black);
  EXPECT_FALSE(menu.form.canvas().font().bold);
}
