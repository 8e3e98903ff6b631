/*
 * Tests how the input mode is chosen and kept. inputModeOf maps a stored field to Pair or Group.
 * At start the mode is read from its file and shown on CHECK1 (pairs) or CHECK2 (groups), with the
 * checked box in bold. A click on the other box changes and stores the mode only while the list is
 * empty. A mode file that cannot be used leaves the program running in pair mode.
 */
#include <QWidget>
#include <fstream>

#include "parvia/tests/parvia_fixture.hpp"
#include "parvia/texts.hpp"

using namespace morvane;
using namespace morvane::parvia;
using namespace morvane::parvia::testing;
namespace fs = std::filesystem;

namespace {
std::string fileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(InputModeField, PairsForZeroOrNothingGroupsForAnythingElse) {
  struct Case {
    std::string field;
    InputMode mode;
  };
  // A field that is blank or reads as zero after trimming, "0.0" included, selects pairs; any
  // other text, even "-1" or "abc", selects groups.
  const Case cases[] = {
      {"", InputMode::Pair},
      {std::string(20, ' '), InputMode::Pair},
      {"0" + std::string(19, ' '), InputMode::Pair},
      {"1", InputMode::Group},
      {"  1  ", InputMode::Group},
      {"2", InputMode::Group},
      {"-1", InputMode::Group},
      {"abc", InputMode::Group},
      {"0.0", InputMode::Pair},
  };
  for (const auto& c : cases) EXPECT_EQ(inputModeOf(c.field), c.mode) << "[" << c.field << "]";
}

using InputModeFile = ParviaTest;

TEST_F(InputModeFile, StartShowsTheStoredModeOnTheCheckBoxes) {
  struct Case {
    const char* name;
    std::optional<std::string> file;  // none: missing
    bool pairs;
  };
  // A stored mode is one character padded with 255 spaces, 256 bytes in all.
  const Case cases[] = {
      {"missing", std::nullopt, true},           {"empty", "", true},     {"0", "0" + std::string(255, ' '), true},
      {"1", "1" + std::string(255, ' '), false}, {"junk", "junk", false},
  };
  for (const auto& c : cases) {
    fs::remove_all("SYS_F");
    fs::create_directory("SYS_F");
    if (c.file) writeModeFile(*c.file);
    Parvia& program = start();
    EXPECT_EQ(program.inputMode() == InputMode::Pair, c.pairs) << c.name;
    EXPECT_EQ(form().checkBox("CHECK1").checked(), c.pairs) << c.name;
    EXPECT_EQ(form().checkBox("CHECK1").font().bold, c.pairs) << c.name;
    EXPECT_EQ(form().checkBox("CHECK2").checked(), !c.pairs) << c.name;
    EXPECT_EQ(form().checkBox("CHECK2").font().bold, !c.pairs) << c.name;
    // The start leaves the mode file in place even when none was there before.
    EXPECT_TRUE(fs::exists("SYS_F/NYUURYOKU")) << c.name;
    EXPECT_FALSE(ui::Runtime::instance().ended()) << c.name;
    // Each case needs a fresh fixture and program, so the fixture's own steps are run by hand
    // between cases.
    TearDown();
    SetUp();
  }
}

TEST_F(InputModeFile, AClickOnTheOtherBoxStoresTheModeWhileTheListIsEmpty) {
  Parvia& program = start();
  form().checkBox("CHECK2").userClick();
  EXPECT_EQ(program.inputMode(), InputMode::Group);
  // The click writes the new mode at once, in the same 256-byte form that start reads.
  EXPECT_EQ(fileBytes("SYS_F/NYUURYOKU"), "1" + std::string(255, ' '));
  EXPECT_FALSE(form().checkBox("CHECK1").checked());
  EXPECT_TRUE(form().checkBox("CHECK2").checked());
  EXPECT_TRUE(form().checkBox("CHECK2").font().bold);

  form().checkBox("CHECK1").userClick();
  EXPECT_EQ(program.inputMode(), InputMode::Pair);
  EXPECT_EQ(fileBytes("SYS_F/NYUURYOKU"), "0" + std::string(255, ' '));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(InputModeFile, TheModeStaysWhileTheListHoldsRows) {
  Parvia& program = start();
  list().add(twosample::DataListLine(1, "1", "2"));
  for (const char* clicked : {"CHECK2", "CHECK1"}) {
    fakes.messages.shown.clear();
    form().checkBox(clicked).userClick();
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << clicked;
    EXPECT_EQ(fakes.messages.shown[0].caption, "CAUTION");
    EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(texts::modeLocked));
    // The mode stays Pair whichever box is clicked, including the one already checked.
    EXPECT_EQ(program.inputMode(), InputMode::Pair);
    EXPECT_TRUE(form().checkBox("CHECK1").checked()) << clicked;
    EXPECT_FALSE(form().checkBox("CHECK2").checked()) << clicked;
  }
  // The file is there from the start but holds nothing: neither refused click wrote a mode.
  EXPECT_EQ(fileBytes("SYS_F/NYUURYOKU"), "");

  // A new data set keeps the mode and lets it change again.
  form().button("BUTTON1").userClick();
  // A new data set empties the list, which frees the mode again.
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(program.inputMode(), InputMode::Pair);
  form().checkBox("CHECK2").userClick();
  EXPECT_EQ(program.inputMode(), InputMode::Group);
}

TEST_F(InputModeFile, AModeFileThatCannotBeUsedNeitherStopsTheStartNorTheProgram) {
  // A folder standing at the mode file's path makes the file impossible both to read and to write.
  fs::create_directories("SYS_F/NYUURYOKU");  // a folder where the file belongs
  Parvia& program = start();
  EXPECT_TRUE(form().widget()->isVisible());
  EXPECT_EQ(program.inputMode(), InputMode::Pair);
  form().checkBox("CHECK2").userClick();
  // The failed store shows one message and leaves the mode and the boxes unchanged instead of
  // ending the program.
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_FALSE(ui::Runtime::instance().ended());
  EXPECT_EQ(program.inputMode(), InputMode::Pair);
  EXPECT_TRUE(form().checkBox("CHECK1").checked());
  EXPECT_FALSE(form().checkBox("CHECK2").checked());
}
