#include <QWidget>

#include "twosample/tests/host_fixture.hpp"
#include "ui/run_error.hpp"

using namespace morvane;
using namespace morvane::twosample::testing;
namespace fs = std::filesystem;
using ui::Answer;

namespace {

using Quit = HostTest;

const std::string quitCaption = std::string("終了 ･･････ ") + hostTitle;

}  // namespace

TEST_F(Quit, NoKeepsTheProgramAndItsData) {
  give({{"1", "2"}}, 2);
  const Snapshot before = snapshot();
  for (bool closeBox : {true, false}) {
    fakes.messages.answers = {Answer::No};
    if (closeBox) {
      form().userClose();
    } else {
      form().button("BUTTON14").userClick();
    }
    EXPECT_FALSE(ended());
    EXPECT_TRUE(form().widget()->isVisible());
  }
  EXPECT_EQ(fakes.messages.captions(), (std::vector<std::string>{quitCaption, quitCaption}));
  EXPECT_EQ(fakes.messages.shown[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(fakes.messages.shown[0].text, "  プログラムを終了します。　よろしいですか？  　　　     "_sj);
  EXPECT_EQ(fakes.messages.shown[0].text.size(), 57u);
  EXPECT_EQ(snapshot().rows, before.rows);
  EXPECT_TRUE(fakes.shell.started.empty());
}

TEST_F(Quit, YesWithoutChangesEmptiesTheClipboardAndStartsTheMenu) {
  fakes.clipboard.text = "from another program";
  form().userClose();
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{quitCaption});
  EXPECT_TRUE(ended());
  EXPECT_FALSE(fakes.clipboard.text.has_value());
  ASSERT_EQ(fakes.shell.started.size(), 1u);
  EXPECT_EQ(fakes.shell.started[0], ui::programFolder() / "Menivo");
}

TEST_F(Quit, UnsavedChangesAreAskedAboutAndCancelKeepsThemRunning) {
  struct Case {
    bool named;
    std::vector<Answer> answers;  // quit question first
    bool ends;
    bool saved;
  };
  const Case cases[] = {
      {true, {Answer::Yes, Answer::Cancel}, false, false},  // Cancel cancels the quit
      {true, {Answer::Yes, Answer::No}, false, false},      // save as, dialog cancelled: keep running
      {false, {Answer::Yes, Answer::No}, true, false},      // do not save
      {false, {Answer::Yes, Answer::Yes}, true, true},      // save as, then quit
      {true, {Answer::Yes, Answer::Yes}, true, true},       // overwrite, then quit
  };
  for (const auto& c : cases) {
    give({{"1", "2"}}, 2);
    if (c.named) {
      fs::create_directory("Host_DAT");
      data().basePath = text::toSjis(fs::absolute("Host_DAT/named").string());
      data().baseName = "named";
    } else {
      data().basePath.clear();
      data().baseName = "   ";
    }
    fakes.messages.shown.clear();
    fakes.messages.answers.assign(c.answers.begin(), c.answers.end());
    fakes.fileDialogs.answers.clear();
    if (!c.named && c.saved) fakes.fileDialogs.answers.push_back(fs::path("Host_DAT/new"));
    form().button("BUTTON14").userClick();
    EXPECT_EQ(ended(), c.ends) << c.named << " " << static_cast<int>(c.answers[1]);
    ASSERT_GE(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[1].caption, "ファイルに保存"_sj);
    EXPECT_EQ(fakes.messages.shown[1].buttons, c.named ? ui::Buttons::YesNoCancel : ui::Buttons::YesNo);
    const bool written = fs::exists(c.named ? "Host_DAT/named.CSV" : "Host_DAT/new.CSV");
    EXPECT_EQ(written, c.saved);
    if (!c.ends) {
      EXPECT_EQ(data().modifiedCount.value(), 2);
    }
    fs::remove_all("Host_DAT");
    TearDown();
    SetUp();
  }
}

TEST_F(Quit, AMissingMenuProgramIsReportedBeforeTheEnd) {
  const auto menu = ui::programFolder() / "Menivo";
  if (!fs::exists(menu)) GTEST_SKIP() << "the menu program is not built";
  // Stand-in: the shell reports the start as failed as a missing file would.
  struct FailingShell : ui::Shell {
    void startProgram(const fs::path&) override { ui::raiseError(ui::error::FileNotFound); }
    void runProgram(const fs::path&) override {}
    void openDocument(const fs::path&) override {}
  };
  auto previous = std::move(ui::services().shell);
  ui::services().shell = std::make_unique<FailingShell>();
  form().userClose();
  ui::services().shell = std::move(previous);
  EXPECT_TRUE(ended());
  EXPECT_EQ(fakes.messages.captions(), (std::vector<std::string>{quitCaption, "エラー"}));
}

// A save refused with "NO DATA" lets the quit and the open go on after its
// message: a named data set whose values were all cleared offers only saves,
// and neither can write a file without values. The file on disk stays.
TEST_F(Quit, ASaveWithNothingToSaveLetsTheQuitAndTheOpenGoOn) {
  const std::string saved = "題, , \r\n, , \r\n1,2, \r\n";
  for (const bool quitting : {true, false}) {
    for (const Answer save : {Answer::Yes, Answer::No}) {  // overwrite, save as
      SCOPED_TRACE(std::string(quitting ? "quit " : "open ") + (save == Answer::Yes ? "overwrite" : "save as"));
      write("Host_DAT/named.CSV", saved);
      fakes.fileDialogs.answers = {fs::path("Host_DAT/named.CSV")};
      form().fire("BUTTON7_ON");
      ASSERT_EQ(list().count(), 1);
      for (const char* clear : {"BUTTON9", "BUTTON10"}) form().button(clear).userClick();  // each answered Yes
      ASSERT_EQ(list().count(), 0);
      fakes.messages.shown.clear();
      fakes.fileDialogs.opened.clear();
      fakes.fileDialogs.answers.clear();
      if (quitting) {
        fakes.messages.answers = {Answer::Yes, save};
        form().userClose();
        EXPECT_EQ(fakes.messages.captions(), (std::vector<std::string>{quitCaption, "ファイルに保存", "NO DATA"}));
        EXPECT_TRUE(ended());
      } else {
        fakes.messages.answers = {save};
        form().fire("BUTTON7_ON");
        EXPECT_EQ(fakes.messages.captions(), (std::vector<std::string>{"ファイルに保存", "NO DATA"}));
        EXPECT_EQ(fakes.fileDialogs.opened.size(), 1u);
        EXPECT_FALSE(ended());
      }
      EXPECT_TRUE(fakes.fileDialogs.saved.empty());
      EXPECT_EQ(content("Host_DAT/named.CSV"), saved);
      TearDown();
      SetUp();
    }
  }
}

// Without a file, a title typed with no values: "NO DATA", then the quit.
TEST_F(Quit, AnUnnamedDataSetWithoutValuesEndsAfterNoData) {
  box("EDIT10").userClick();
  box("EDIT10").userType("題\r\n"_sj);
  fakes.messages.answers = {Answer::Yes, Answer::Yes};  // quit, save
  form().userClose();
  EXPECT_EQ(fakes.messages.captions(), (std::vector<std::string>{quitCaption, "ファイルに保存", "NO DATA"}));
  EXPECT_TRUE(ended());
  EXPECT_TRUE(fakes.fileDialogs.saved.empty());
}

// After a save, text typed into the title or a description without Enter
// is what the next save would write: the quit asks about it.
TEST_F(Quit, TextTypedWithoutEnterAfterASaveIsAskedAbout) {
  for (const char* b : {"EDIT10", "EDIT8", "EDIT9"}) {
    SCOPED_TRACE(b);
    give({{"1", "2"}}, 1);
    fakes.fileDialogs.answers = {fs::path("Host_DAT/kept")};
    form().fire("BUTTON8_ON");
    ASSERT_EQ(data().modifiedCount.value(), 0);
    box(b).userClick();
    box(b).userType("新"_sj);
    EXPECT_EQ(data().modifiedCount.value(), 0);
    fakes.messages.shown.clear();
    fakes.messages.answers = {Answer::Yes, Answer::Cancel};
    form().userClose();
    EXPECT_EQ(fakes.messages.captions(), (std::vector<std::string>{quitCaption, "ファイルに保存"}));
    EXPECT_FALSE(ended());
    fakes.messages.shown.clear();
    fakes.messages.answers = {Answer::Cancel};
    form().fire("BUTTON7_ON");  // the open asks too
    EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"ファイルに保存"});
    EXPECT_TRUE(fakes.fileDialogs.opened.empty());
    box(b).setText({});
  }
  // As saved again: nothing to ask.
  fakes.messages.shown.clear();
  form().userClose();
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{quitCaption});
  EXPECT_TRUE(ended());
}
