// Indiva on the workbench: its values and its own steps in the workbench's
// commands. The commands themselves are tested on the workbench.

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
  write("Indiva_DAT/f.csv", "題"_sj + ", , \r\nA,B, \r\n1,, \r\n,5, \r\n3,6, \r\nabc,7\n");
  fakes.fileDialogs.answers = {fs::path("Indiva_DAT/f.csv")};
  form().fire("BUTTON7_ON");
  EXPECT_EQ(fakes.fileDialogs.opened.at(0).startFolder, fs::absolute("Indiva_DAT"));
  // The calculation refuses three values a group.
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(lastMessage().caption, "BAD DATA");
  EXPECT_EQ(list().rows(), listOf({{"1", "5"}, {"3", "6"}, {"abc", "7"}}));
  EXPECT_EQ(text::trim(content("SYS_F/I_BAS")), fs::absolute("Indiva_DAT").string() + "/");
}

TEST_F(WorkbenchSteps, ATwoColumnPasteEmptiesCellsThatAreNotNumbers) {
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
    EXPECT_EQ(data().calcAborted, 1) << command;
  }
}

TEST_F(WorkbenchSteps, TheFilesAndTheQuitCarryIndivasNames) {
  give({{"1", "2"}});
  fakes.fileDialogs.answers = {fs::path("Indiva_DAT/data")};
  form().fire("BUTTON8_ON");
  EXPECT_EQ(fakes.fileDialogs.saved.at(0).startFolder, fs::absolute("Indiva_DAT"));
  EXPECT_TRUE(fs::exists("Indiva_DAT/data.CSV"));

  form().fire("BUTTON11_ON");
  ASSERT_EQ(fakes.shell.opened.size(), 1u);
  EXPECT_EQ(fakes.shell.opened[0], fs::absolute("EXPORT_F/Indiva_data.CSV"));
  EXPECT_NE(content(fakes.shell.opened[0]).find("(独立な２標本の差の検定)"_sj), std::string::npos);

  fakes.messages.shown.clear();
  fakes.messages.answers = {ui::Answer::No};
  form().userClose();
  EXPECT_EQ(lastMessage().caption, "終了 ･･････ 独立な２標本の差の検定"_sj);
}
