// Indiva on the workbench: its values and its own steps in the workbench's
// commands. The commands themselves are tested on the workbench.

#include <functional>
#include <regex>

#include "indiva/tests/data_fixture.hpp"
#include "twosample/file_texts.hpp"
#include "twosample/workbench_texts.hpp"

using namespace morvane;
using namespace morvane::indiva::testing;
namespace texts = morvane::twosample::texts;
namespace fs = std::filesystem;

using WorkbenchSteps = DataTest;

TEST_F(WorkbenchSteps, TheOpenPacksEachGroupAndCalculates) {
  // The title row and header row are skipped. A's values 1, 3, abc and B's values 5, 6, 7 are each
  // packed upward, so the blank cells drop out.
  write("Indiva_DAT/f.csv", "題"_sj + ", , \r\nA,B, \r\n1,, \r\n,5, \r\n3,6, \r\nabc,7\n");
  fakes.fileDialogs.answers = {fs::path("Indiva_DAT/f.csv")};
  form().fire("BUTTON7_ON");
  EXPECT_EQ(fakes.fileDialogs.opened.at(0).startFolder, fs::absolute("Indiva_DAT"));
  // The calculation refuses three values a group.
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  // Each group holds only three values, so the calculation that ends the open shows its refusal.
  EXPECT_EQ(lastMessage().caption, "BAD DATA");
  EXPECT_EQ(list().rows(), listOf({{"1", "5"}, {"3", "6"}, {"abc", "7"}}));
  // I_BAS records the folder of the opened file, with a trailing slash.
  EXPECT_EQ(text::trim(content("SYS_F/I_BAS")), fs::absolute("Indiva_DAT").string() + "/");
}

TEST_F(WorkbenchSteps, ATwoColumnPasteEmptiesCellsThatAreNotNumbers) {
  // The first line is taken as headings. A cell that is not a number, such as abc, is left empty
  // rather than dropping its row.
  fakes.clipboard.text = "見出し\t項目\nabc\t2\n3\t\n";
  form().fire("BUTTON6_ON");
  EXPECT_EQ(list().rows(), listOf({{"", "2"}, {"3", ""}}));
}

TEST_F(WorkbenchSteps, TheExportAndThePrintsRefuseAnEmptyList) {
  for (const char* command : {"BUTTON11_ON", "BUTTON12_ON"}) {
    fakes.messages.shown.clear();
    form().fire(command);
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << command;
    EXPECT_EQ(lastMessage().caption, "NO DATA") << command;
    EXPECT_EQ(lastMessage().text, text::toSjis(texts::noData)) << command;
    // SOROERU marks the command as aborted, so nothing is exported or printed.
    EXPECT_EQ(data().calcAborted, 1) << command;
  }
}

TEST_F(WorkbenchSteps, TheFilesAndTheQuitCarryIndivasNames) {
  give({{"1", "2"}});
  fakes.fileDialogs.answers = {fs::path("Indiva_DAT/data")};
  form().fire("BUTTON8_ON");
  EXPECT_EQ(fakes.fileDialogs.saved.at(0).startFolder, fs::absolute("Indiva_DAT"));
  // A save name without an extension gets .CSV added.
  EXPECT_TRUE(fs::exists("Indiva_DAT/data.CSV"));

  form().fire("BUTTON11_ON");
  ASSERT_EQ(fakes.shell.opened.size(), 1u);
  // The export file name carries the Indiva prefix, and the file is handed to the shell to open.
  EXPECT_EQ(fakes.shell.opened[0], fs::absolute("EXPORT_F/Indiva_data.CSV"));
  EXPECT_NE(content(fakes.shell.opened[0]).find("(独立な２標本の差の検定)"_sj), std::string::npos);

  fakes.messages.shown.clear();
  fakes.messages.answers = {ui::Answer::No};
  form().userClose();
  // The quit question's caption names the test.
  EXPECT_EQ(lastMessage().caption, "終了 ･･････ 独立な２標本の差の検定"_sj);
}

// The values are read without an exponent: a value written with one would be
// listed as one number and calculated as another (1e5, 3, 5, 7 as 1, 3, 5,
// 7), so every road in refuses it with its message for a value out of range.
TEST_F(WorkbenchSteps, AValueWrittenWithAnExponentIsRefusedOnEveryRoadIn) {
  // Each road feeds one cell to its own way into the program and names the caption and message it
  // must show.
  struct Road {
    const char* name;
    std::function<void(const std::string& cellUtf8)> run;
    const char* caption;
    const char* message;
  };
  const Road roads[] = {
      {"open",
       [this](const std::string& cell) {
         // The opened file is written in code page 932, as a saved file would be.
         write("Indiva_DAT/e.CSV", "t, , \r\nA,B, \r\n" + text::toSjis(cell) + ",2, \r\n3,4, \r\n5,6, \r\n7,8, \r\n");
         fakes.fileDialogs.answers = {fs::path("Indiva_DAT/e.CSV")};
         form().fire("BUTTON7_ON");
       },
       texts::badDataCaption, texts::openTooLarge},
      {"one-column paste",
       [this](const std::string& cell) {
         fakes.clipboard.text = "3\r\n" + cell + "\r\n5\r\n7\r\n";
         form().fire("BUTTON4_ON");
       },
       texts::badDataCapsCaption, texts::pasteOutOfRange},
      {"two-column paste",
       [this](const std::string& cell) {
         fakes.clipboard.text = "3\t4\r\n5\t" + cell + "\r\n7\t8\r\n";
         form().fire("BUTTON6_ON");
       },
       texts::badDataCapsCaption, texts::pasteOutOfRange},
      {"typed", [this](const std::string& cell) { enter("EDIT5", text::toSjis(cell)); }, "bad data", texts::outOfRange},
  };
  // The exponent forms cover e and E, signs, a missing digit on either side of the point, and a
  // leading ideographic space.
  for (const char* cell : {"1e5", "4E-3", "-2.5e+1", "1.e5", ".5E3", "　7E2"}) {
    for (const auto& road : roads) {
      const std::string name = std::string(road.name) + " " + cell;
      // Every run starts from the same one-row list, so the snapshot can prove that the refused
      // value changed nothing.
      give({{"1", "2"}}, 0);
      const Snapshot before = snapshot();
      fakes.messages.shown.clear();
      road.run(cell);  // UTF-8, as the clipboard holds it
      ASSERT_FALSE(fakes.messages.shown.empty()) << name;
      EXPECT_EQ(lastMessage().caption, text::toSjis(road.caption)) << name;
      EXPECT_EQ(lastMessage().text, text::toSjis(road.message)) << name;
      const Snapshot after = snapshot();
      EXPECT_EQ(after.rows, before.rows) << name;
      EXPECT_EQ(after.valuesA, before.valuesA) << name;
      EXPECT_EQ(after.valuesB, before.valuesB) << name;
      // The modified flag must also be untouched, so a refused entry leaves nothing to save.
      EXPECT_EQ(after.modified, before.modified) << name;
    }
  }
}
