// The saves as a program without the two-sample workbench uses them: its own
// file bytes, its own path box and the dot rule over the whole path.

#include "suite/save_as.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "suite/spreadsheet_export.hpp"
#include "suite/texts.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"
#include "ui/testing/file_content.hpp"
#include "ui/testing/file_size_limit.hpp"
#include "ui/testing/working_folder.hpp"

using namespace morvane;
using namespace morvane::suite;
using ui::Answer;
using ui::fake::fileContent;
namespace fs = std::filesystem;

namespace {

// A single disabled text box, EDIT8, is the path box that a successful save fills with the saved
// file's path.
ui::FormSpec tableForm() {
  ui::FormSpec layout;
  layout.caption = "test";
  layout.width = 300;
  layout.height = 100;
  layout.controls = {{ui::ControlKind::TextBox, "EDIT8", 0, 0, 200, 24, ui::style::disabled}};
  return layout;
}

class SaveAs : public ::testing::Test {
 protected:
  // Each test starts from a fresh runtime with pauses off, so ui::pause returns at once, and with
  // the folder of the last-folder file and the data folder already made.
  void SetUp() override {
    ui::Runtime::instance().reset();
    ui::Runtime::instance().setPausesEnabled(false);
    fs::create_directories("SYS_F");
    fs::create_directories("Quadrix_DAT");
  }
  // Pauses are turned back on and the runtime is reset, so no state carries into the next test.
  void TearDown() override {
    ui::Runtime::instance().setPausesEnabled(true);
    ui::Runtime::instance().reset();
  }

  // folder.path() is the working directory that the relative names resolve against; the
  // start-folder checks below compare with it.
  ui::fake::WorkingFolder folder{"suite"};
  ui::fake::FakeServices fakes;
  ui::Form form{tableForm()};
  ui::TextBox& pathBox = form.textBox("EDIT8");
  // The whole-path dot rule means that a dot in a folder name, such as "d.x", gets a chosen path
  // refused.
  const SaveRules rules{"Quadrix_DAT", "SYS_F/Q_BAS", DotRule::WholePath};
  FileState file;
};

}  // namespace

TEST_F(SaveAs, ANameIsAskedForAgainUntilTheRulesAcceptItThenTheFileIsWrittenAndRemembered) {
  fs::create_directories("d.x");
  // Three answers: "d.x/t" is refused for the dot in its folder, ".CSV" for having no name, and
  // "t" is accepted as t.CSV.
  fakes.fileDialogs.answers = {fs::path("d.x/t"), fs::path(".CSV"), fs::path("t")};
  file.modifiedCount.set(2);
  // The bytes end in an end-of-file byte that the write drops, and the title "Samples" is offered
  // cut to fit, as the check below shows.
  const SaveContent content{false, "T, \r\n\x1A", "Samples"};

  EXPECT_EQ(NAMAE(form, rules, content, file, pathBox), SaveResult::Saved);
  // Each refusal shows one message; the accepted name asks nothing, because t.CSV does not exist
  // yet even though ".CSV" was added.
  EXPECT_EQ(fakes.messages.captions(), (std::vector<std::string>{texts::badFileNameCaption, texts::noFileNameCaption}));
  ASSERT_EQ(fakes.fileDialogs.saved.size(), 3u);
  // The first dialog starts in the data folder because no folder has been remembered yet.
  EXPECT_EQ(fakes.fileDialogs.saved[0].startFolder, fs::absolute("Quadrix_DAT"));
  EXPECT_EQ(fakes.fileDialogs.saved[0].defaultName, "Ｓａｍｐｌｅ.CSV"_sj);
  const fs::path saved = fs::absolute("t.CSV");
  EXPECT_EQ(fileContent(saved), "T, \r\n");
  EXPECT_EQ(pathBox.text(), displayPath(saved));
  EXPECT_EQ(file.baseName, "t");
  // remember sets the change count back to 0.
  EXPECT_EQ(file.modifiedCount.value(), 0);

  // The next dialog starts in the saved file's folder and offers its name.
  fakes.fileDialogs.answers.clear();
  EXPECT_EQ(NAMAE(form, rules, content, file, pathBox), SaveResult::Cancelled);
  // The start folder is now the working folder, where t.CSV was saved, and the offered name comes
  // from the current file.
  EXPECT_EQ(fakes.fileDialogs.saved.back().startFolder, folder.path() / "");
  EXPECT_EQ(fakes.fileDialogs.saved.back().defaultName, "t.CSV");

  // The overwrite writes the same file without a dialog.
  file.modifiedCount.add();
  // The overwrite shows no dialog: the four recorded dialogs are the three of the first save and
  // the cancelled one.
  EXPECT_EQ(UWAGAKI({false, "U, \r\n", ""}, file, pathBox), SaveResult::Saved);
  EXPECT_EQ(fileContent(saved), "U, \r\n");
  EXPECT_EQ(file.modifiedCount.value(), 0);
  EXPECT_EQ(fakes.fileDialogs.saved.size(), 4u);
}

TEST_F(SaveAs, NothingToSaveIsToldAndNoDialogIsShown) {
  // With nothingToSave both saves return before any dialog, write nothing and do not create the
  // last-folder file.
  EXPECT_EQ(NAMAE(form, rules, {true, "x", ""}, file, pathBox), SaveResult::NothingToSave);
  EXPECT_EQ(UWAGAKI({true, "x", ""}, file, pathBox), SaveResult::NothingToSave);
  EXPECT_EQ(fakes.messages.captions(), (std::vector<std::string>{texts::noDataCaption, texts::noDataCaption}));
  EXPECT_TRUE(fakes.fileDialogs.saved.empty());
  EXPECT_FALSE(fs::exists("SYS_F/Q_BAS"));
}

TEST_F(SaveAs, TheUnsavedChangesQuestionSavesAsAnsweredAndSaysWhetherToGoOn) {
  struct Case {
    bool named;
    Answer answer;
    SaveResult saveResult;
    const char* called;  // "", "overwrite" or "save as"
    bool goOn;
  };
  // Named files are asked with Yes/No/Cancel, where Yes overwrites and No saves as; unnamed ones
  // with Yes/No, where Yes saves as and No goes on without saving. NothingToSave lets the caller
  // go on; Cancelled and Failed do not.
  const Case cases[] = {
      {true, Answer::Yes, SaveResult::Saved, "overwrite", true},
      {true, Answer::No, SaveResult::Cancelled, "save as", false},
      // Nothing to save: the message was shown and nothing can be lost.
      {true, Answer::No, SaveResult::NothingToSave, "save as", true},
      {true, Answer::Yes, SaveResult::NothingToSave, "overwrite", true},
      {true, Answer::Yes, SaveResult::Failed, "overwrite", false},
      {false, Answer::Yes, SaveResult::NothingToSave, "save as", true},
      {false, Answer::Yes, SaveResult::Saved, "save as", true},
      {true, Answer::Cancel, SaveResult::Saved, "", false},
      {false, Answer::Yes, SaveResult::Failed, "save as", false},
      {false, Answer::No, SaveResult::Saved, "", true},
  };
  for (const Case& c : cases) {
    fakes.messages.shown.clear();
    fakes.messages.answers = {c.answer};
    // A base name of one blank trims to empty, so it counts as having no current file.
    file.baseName = c.named ? "t" : " ";
    // A change count of 1 gives unsaved changes, so each case shows its question.
    file.modifiedCount.set(1);
    std::string called;
    const bool goOn = UnsavedChangesQuestion(
        file, [] { return Sjis("x"); }, [&] { return called = "overwrite", c.saveResult; },
        [&] { return called = "save as", c.saveResult; });
    EXPECT_EQ(goOn, c.goOn) << c.named << " " << static_cast<int>(c.answer);
    EXPECT_EQ(called, c.called);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].buttons, c.named ? ui::Buttons::YesNoCancel : ui::Buttons::YesNo);
    EXPECT_EQ(fakes.messages.shown[0].caption, text::toSjis(texts::unsavedCaption));
  }
  // With no counted change and no box text kept, no question is shown and the empty save functions
  // are never called.
  file.modifiedCount.reset();
  fakes.messages.shown.clear();
  EXPECT_TRUE(UnsavedChangesQuestion(file, [] { return Sjis("x"); }, {}, {}));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(SaveAs, TheOpenDialogRefusesSomeKindsOfFileAndRemembersTheFolderOfTheOthers) {
  // The three files exist so that the read check passes; they try a refused extension, no
  // extension, and a letter case that is not refused.
  for (const char* name : {"a.exe", "a", "b.Exe"}) std::ofstream(name) << "x";
  fakes.fileDialogs.answers = {fs::path("a.exe"), fs::path("a"), fs::path("b.Exe")};
  // a.exe is refused with one beep, and its folder is not written to the last-folder file.
  EXPECT_FALSE(chooseFileToOpen(rules));
  EXPECT_EQ(fakes.bell.beeps, 1);
  EXPECT_FALSE(fs::exists("SYS_F/Q_BAS") && fs::file_size("SYS_F/Q_BAS") > 0);
  EXPECT_FALSE(chooseFileToOpen(rules));  // no extension: only the folder is kept
  // The folder of the file without an extension was remembered, so the last-folder file now holds
  // 2000 bytes.
  EXPECT_EQ(fs::file_size("SYS_F/Q_BAS"), 2000u);
  // ".Exe" is not in the refused list, so that file is returned.
  EXPECT_EQ(chooseFileToOpen(rules), fs::absolute("b.Exe"));
  EXPECT_EQ(fakes.fileDialogs.opened[0].caption, text::toSjis(texts::openDialogCaption));
  EXPECT_EQ(fakes.fileDialogs.opened[0].startFolder, fs::absolute("Quadrix_DAT"));
  // The third dialog starts in the folder remembered after the second choice.
  EXPECT_EQ(fakes.fileDialogs.opened[2].startFolder, folder.path() / "");
}

// The dialog asked about the name it returned, not about the one written
// once the blanks at its end are gone.
TEST_F(SaveAs, ANameThatLosesItsTrailingBlanksIsAskedAboutBeforeAFileIsReplaced) {
  std::ofstream("old.CSV") << "old";
  // Each typed name loses its trailing blanks, or loses them and gets ".CSV", and so names the
  // existing old.CSV; No to the replace question sends the dialog back, and with no answers left
  // it is cancelled.
  for (const char* typed : {"old.CSV ", "old.CSV\xE3\x80\x80", "old \xE3\x80\x80"}) {
    fakes.messages.shown.clear();
    fakes.messages.answers = {Answer::No};
    fakes.fileDialogs.answers = {fs::path(typed)};
    EXPECT_EQ(NAMAE(form, rules, {false, "new", "", ""}, file, pathBox), SaveResult::Cancelled) << typed;
    EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{texts::saveDialogCaption}) << typed;
    // The question names the file that would be replaced, not the name as typed.
    EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(texts::replaceAddedName) + "old.CSV");
    EXPECT_EQ(fileContent("old.CSV"), "old");
  }
  fakes.messages.answers = {Answer::Yes};
  fakes.fileDialogs.answers = {fs::path("old.CSV ")};
  // On Yes the stripped name is written, and no file with a blank in its name appears.
  EXPECT_EQ(NAMAE(form, rules, {false, "new", "", ""}, file, pathBox), SaveResult::Saved);
  EXPECT_EQ(fileContent("old.CSV"), "new");
  EXPECT_FALSE(fs::exists("old.CSV "));
}

// A full disk shows only when the bytes leave the program's buffer; the
// old file, the current file and the unsaved state all stay.
TEST_F(SaveAs, AWriteThatFailsIsToldAndChangesNothing) {
  std::ofstream("old.CSV") << "old";
  file.remember(fs::absolute("old.CSV"));
  file.modifiedCount.set(2);
  pathBox.setText("shown");
  // The 10000 bytes exceed the 4096-byte limit set below, so every write fails.
  const SaveContent content{false, std::string(10000, 'x'), "", ""};
  struct Case {
    const char* name;
    std::optional<fs::path> chosen;  // none: the overwrite
  };
  // The overwrite, a save as onto the existing file and a save as onto a new name must all leave
  // old.CSV, the current file, the change count and the path box as they were.
  const Case cases[] = {{"overwrite", std::nullopt},
                        {"save as over the old file", fs::path("old.CSV")},
                        {"save as a new name", fs::path("new.CSV")}};
  for (const auto& [name, chosen] : cases) {
    fakes.messages.shown.clear();
    SaveResult result{};
    {
      // The limit holds only while the save runs, so the checks after it read files without it.
      const ui::fake::FileSizeLimit limit(4096);
      if (chosen) {
        fakes.fileDialogs.answers = {*chosen};
        result = NAMAE(form, rules, content, file, pathBox);
      } else {
        result = UWAGAKI(content, file, pathBox);
      }
    }
    EXPECT_EQ(result, SaveResult::Failed) << name;
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << name;
    EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(texts::saveFailed)) << name;
    EXPECT_EQ(fileContent("old.CSV"), "old") << name;
    // A failed write leaves no partial new file behind.
    EXPECT_FALSE(fs::exists("new.CSV")) << name;
    EXPECT_EQ(file.dataFile, fs::absolute("old.CSV")) << name;
    EXPECT_EQ(file.modifiedCount.value(), 2) << name;
    EXPECT_EQ(pathBox.text(), "shown") << name;
  }
}

TEST_F(SaveAs, AnExportThatCannotBeWrittenIsToldAndNotOpened) {
  fs::create_directories("EXPORT_F");
  std::ofstream("EXPORT_F/x.CSV") << "old";
  {
    const ui::fake::FileSizeLimit limit(4096);
    // Both writes fail under the limit, one over an existing export and one as a new file; the
    // captions below show the general export failure for both, and nothing is opened.
    EXPECT_FALSE(writeAndOpenExport(form, fs::absolute("EXPORT_F/x.CSV"), std::string(10000, 'x'), false));
    EXPECT_FALSE(writeAndOpenExport(form, fs::absolute("EXPORT_F/y.CSV"), std::string(10000, 'x'), false));
  }
  EXPECT_EQ(fakes.messages.captions(), (std::vector<std::string>{texts::exportCaption, texts::exportCaption}));
  EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(texts::exportFailed));
  EXPECT_TRUE(fakes.shell.opened.empty());
  // The existing export keeps its content and no new one is created.
  EXPECT_EQ(fileContent("EXPORT_F/x.CSV"), "old");
  EXPECT_FALSE(fs::exists("EXPORT_F/y.CSV"));
}

// Text typed into a box a save writes counts as a change until it is saved.
TEST_F(SaveAs, TheQuestionAlsoAsksAboutTextThatDiffersFromWhatWasSaved) {
  Sjis boxes = "title";
  const auto boxesNow = [&] { return boxes; };
  const auto saveAs = [] { return SaveResult::Cancelled; };
  EXPECT_TRUE(UnsavedChangesQuestion(file, boxesNow, {}, saveAs));  // nothing kept yet: only counted changes
  // markUnchanged keeps "title" as the saved box text, and equal text counts as no change.
  file.markUnchanged("title");
  EXPECT_TRUE(UnsavedChangesQuestion(file, boxesNow, {}, saveAs));
  EXPECT_TRUE(fakes.messages.shown.empty());
  boxes = "title typed on";
  // Different text shows the question once, and the answer is false because the save as returns
  // Cancelled.
  EXPECT_FALSE(UnsavedChangesQuestion(file, boxesNow, {}, saveAs));
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{texts::unsavedCaption});

  // A save keeps what it took from the boxes.
  fakes.fileDialogs.answers = {fs::path("t.CSV")};
  // NAMAE hands content.boxes to markUnchanged, so the typed text is now the saved text.
  EXPECT_EQ(NAMAE(form, rules, {false, "bytes", "", boxes}, file, pathBox), SaveResult::Saved);
  EXPECT_TRUE(UnsavedChangesQuestion(file, boxesNow, {}, saveAs));
  boxes = "again";
  // The overwrite also keeps the new box text, so the question stays silent.
  EXPECT_EQ(UWAGAKI({false, "bytes", "", boxes}, file, pathBox), SaveResult::Saved);
  EXPECT_TRUE(UnsavedChangesQuestion(file, boxesNow, {}, saveAs));
  // Only the one question about the changed text was ever shown.
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

TEST_F(SaveAs, ALastFolderFileThatCannotBeUsedLeavesTheDialogsInTheDataFolder) {
  // A folder with the last-folder file's name makes that file unusable; the dialogs still start in
  // the data folder and no message appears.
  fs::create_directories("SYS_F/Q_BAS");
  std::ofstream("t.CSV") << "x";
  fakes.fileDialogs.answers = {fs::path("t.CSV")};
  EXPECT_EQ(chooseFileToOpen(rules), fs::absolute("t.CSV"));
  fakes.fileDialogs.answers = {fs::path("u")};
  // The name "u" gets ".CSV" and the save succeeds even though its folder cannot be remembered.
  EXPECT_EQ(NAMAE(form, rules, {false, "u", "", ""}, file, pathBox), SaveResult::Saved);
  EXPECT_EQ(fakes.fileDialogs.opened[0].startFolder, fs::absolute("Quadrix_DAT"));
  EXPECT_EQ(fakes.fileDialogs.saved[0].startFolder, fs::absolute("Quadrix_DAT"));
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(fileContent("u.CSV"), "u");
}
