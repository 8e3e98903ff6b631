/*
 * Tests the host program's file commands fired as form events: save as (BUTTON8_ON), open
 * (BUTTON7_ON) and export (BUTTON11_ON). A last test checks that each way a value can come in
 * gives the same cell in the list, the arrays, the calculation and the saved file. Each test sets
 * the data set through the fixture, queues answers for the faked file dialogs and message boxes,
 * and fires the event. It then reads the written files, the list, the header boxes and the
 * modified counter. A Snapshot taken before a refused or failed command shows that nothing
 * changed, and SYS_F/H_BAS holds the last used folder as a padded 2000-byte record.
 */
#include <regex>

#include "suite/file_names.hpp"
#include "suite/texts.hpp"
#include "twosample/data_file.hpp"
#include "twosample/data_list_line.hpp"
#include "twosample/file_texts.hpp"
#include "twosample/tests/host_fixture.hpp"
#include "twosample/workbench_texts.hpp"

using namespace morvane;
using namespace morvane::twosample::testing;
namespace texts = morvane::twosample::texts;
namespace fs = std::filesystem;
using twosample::cellA;
using twosample::cellB;
using twosample::DataFileContent;
using twosample::DataFileOutcome;
using twosample::Group;

namespace {
// The path is made absolute first, so expectations match the text that EDIT7 and basePath hold.
Sjis shown(const fs::path& path) { return suite::displayPath(fs::absolute(path)); }

// The status panel shows the text at rest, or was not drawn on at all: the
// last text drawn inside it is the one that stays.
bool statusPanelAtRest(const ui::Canvas& canvas) {
  const ui::DrawOp* last = nullptr;
  for (const auto& op : canvas.ops()) {
    // The status panel is the area x 300 to 649, y 41 to 60; only the last text drawn inside it is
    // kept.
    if (op.kind == ui::DrawOp::Kind::Text && op.x1 >= 300 && op.x1 < 650 && op.y1 >= 41 && op.y1 < 61) last = &op;
  }
  return last == nullptr || last->text == text::toSjis(suite::texts::statusAtRest);
}
}  // namespace

using Save = HostTest;

TEST_F(Save, SaveAsWritesTheDataFileAndRemembersItsFolder) {
  give({{"12.5", "3"}, {"", "7.25"}}, 2);
  box("EDIT10").setText(" 平均の比較テスト"_sj);
  box("EDIT8").setText("薬,Ａ"_sj);
  box("EDIT9").setText("薬Ｂ"_sj);
  // The answer has no extension, and the save adds ".CSV".
  fakes.fileDialogs.answers = {fs::path("Host_DAT/data")};
  form().fire("BUTTON8_ON");

  ASSERT_EQ(fakes.fileDialogs.saved.size(), 1u);
  const auto& request = fakes.fileDialogs.saved[0];
  EXPECT_EQ(request.caption, "ファイルの保存"_sj);
  EXPECT_EQ(request.filter, "CSVﾌｧｲﾙ(*.CSV);すべてのファイル(*.*)"_sj);
  EXPECT_EQ(request.startFolder, fs::absolute("Host_DAT"));
  // The default name is the trimmed title cut short, followed by ".CSV".
  EXPECT_EQ(request.defaultName, "平均の比較テ.CSV"_sj);
  // The first line holds the title and the second the two descriptions, each line ending in ", ".
  // The half-width comma in a description is written as a full-width one so the columns stay
  // apart. Values are padded to fixed widths behind a leading blank, and row 2's empty A cell
  // stays in its row rather than being packed.
  EXPECT_EQ(content("Host_DAT/data.CSV"), "平均の比較テスト"_sj + ", , \r\n" + "薬，Ａ,薬Ｂ"_sj + ", \r\n" +
                                              " 12.5       , 3            , \r\n"
                                              "            , 7.25         , \r\n");
  EXPECT_EQ(box("EDIT7").text(), shown("Host_DAT/data.CSV"));
  EXPECT_EQ(data().baseName, "data");
  EXPECT_EQ(data().basePath, shown("Host_DAT/data"));
  // A successful save clears the counter and turns the input method off.
  EXPECT_EQ(data().modifiedCount.value(), 0);
  EXPECT_FALSE(form().inputMethod());
  // The folder record is padded to 2000 bytes; trimmed, it is the folder with a trailing slash.
  const std::string folderRecord = content("SYS_F/H_BAS");
  ASSERT_EQ(folderRecord.size(), 2000u);
  EXPECT_EQ(text::trim(folderRecord), fs::absolute("Host_DAT").string() + "/");

  // The second dialog starts in the remembered folder and proposes the last saved name; no answer
  // is queued, so the dialog is cancelled.
  form().fire("BUTTON8_ON");  // cancelled
  EXPECT_EQ(fakes.fileDialogs.saved[1].defaultName, "data.CSV");
  EXPECT_EQ(fakes.fileDialogs.saved[1].startFolder, fs::absolute("Host_DAT") / "");
}

TEST_F(Save, ChosenNamesAreCheckedBeforeAnythingIsWritten) {
  struct Case {
    const char* chosen;
    const char* caption;  // none: saved
    const char* written;
  };
  const Case cases[] = {
      {"a.b", suite::texts::badFileNameCaption, nullptr},
      {".CSV", suite::texts::noFileNameCaption, nullptr},
      {"*.CSV", suite::texts::noFileNameCaption, nullptr},
      {"d?ta", suite::texts::noFileNameCaption, nullptr},
      {"data.csv", nullptr, "data.csv"},
      {"data.Csv", suite::texts::badFileNameCaption, nullptr},
  };
  // The folder's own dot shows that only the dots of the chosen file name are checked.
  fs::create_directory("sub.d");
  for (const auto& c : cases) {
    give({{"1", "2"}});
    fakes.messages.shown.clear();
    fakes.fileDialogs.saved.clear();
    // After a refused name the dialog opens again, and the empty queue then cancels it, which is
    // why two dialog requests are expected.
    fakes.fileDialogs.answers = {fs::path("sub.d") / c.chosen};  // then cancelled
    form().fire("BUTTON8_ON");
    if (c.caption) {
      ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.chosen;
      EXPECT_EQ(lastMessage().caption, text::toSjis(c.caption)) << c.chosen;
      EXPECT_EQ(fakes.fileDialogs.saved.size(), 2u) << c.chosen;
      EXPECT_EQ(data().modifiedCount.value(), 1) << c.chosen;
    } else {
      EXPECT_TRUE(fakes.messages.shown.empty()) << c.chosen;
      EXPECT_TRUE(fs::exists(fs::path("sub.d") / c.written)) << c.chosen;
    }
  }
  // Of all the cases, only "data.csv" was ever written into sub.d.
  EXPECT_EQ(std::distance(fs::directory_iterator("sub.d"), fs::directory_iterator()), 1);
}

TEST_F(Save, AsksBeforeReplacingAFileTheDialogDidNotAskAbout) {
  give({{"1", "2"}});
  write("Host_DAT/data.CSV", "old");
  fakes.fileDialogs.answers = {fs::path("Host_DAT/data")};  // then cancelled
  // The faked dialog never asks about replacing, so the program asks itself. A No brings the
  // dialog back, and the empty queue cancels it.
  fakes.messages.answers = {ui::Answer::No};
  form().fire("BUTTON8_ON");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(lastMessage().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(fakes.fileDialogs.saved.size(), 2u);
  EXPECT_EQ(content("Host_DAT/data.CSV"), "old");

  // With no answer queued, the replace question goes on and the old file is overwritten.
  fakes.fileDialogs.answers = {fs::path("Host_DAT/data")};
  form().fire("BUTTON8_ON");
  EXPECT_NE(content("Host_DAT/data.CSV"), "old");
  EXPECT_EQ(data().modifiedCount.value(), 0);
}

TEST_F(Save, CancelOrAFailedWriteChangesNothing) {
  write("plain", "x");
  // The answers are a cancelled dialog, a folder under a plain file, and a folder that does not
  // exist; the last two make the write fail.
  const std::optional<fs::path> answers[] = {std::nullopt, fs::path("plain/data"), fs::path("missing/data")};
  for (const auto& answer : answers) {
    giveNamedDataSet();
    const Snapshot before = snapshot();
    fakes.messages.shown.clear();
    fakes.fileDialogs.answers = {answer};
    form().fire("BUTTON8_ON");
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(ended());
    if (answer) {
      ASSERT_EQ(fakes.messages.shown.size(), 1u);
      EXPECT_EQ(lastMessage().text, text::toSjis(suite::texts::saveFailed));
    } else {
      EXPECT_TRUE(fakes.messages.shown.empty());
    }
  }
  EXPECT_EQ(content("plain"), "x");
  // A failed or cancelled save leaves the folder record unwritten.
  EXPECT_EQ(content("SYS_F/H_BAS"), "");
}

// The remembered folder is a convenience: without it the dialogs start in
// the data folder, and the save and the open go on without a word.
TEST_F(Save, ALastFolderFileThatCannotBeUsedNeverStopsASaveOrAnOpen) {
  // The folder record is broken in two ways: there is no SYS_F folder at all, or a folder stands
  // where the record file should be.
  const std::vector<std::function<void()>> breakings = {
      [] { fs::remove_all("SYS_F"); },
      [] { fs::create_directories("SYS_F/H_BAS"); },
  };
  for (std::size_t i = 0; i < breakings.size(); ++i) {
    SCOPED_TRACE(i);
    fs::remove_all("SYS_F");
    fs::create_directories("SYS_F");
    breakings[i]();
    give({{"1", "2"}});
    fakes.messages.shown.clear();
    const std::string name = "Host_DAT/kept" + std::to_string(i);
    fakes.fileDialogs.answers = {fs::path(name)};
    form().fire("BUTTON8_ON");
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(fakes.fileDialogs.saved.back().startFolder, fs::absolute("Host_DAT"));
    // Empty title and descriptions leave only the separators on the two header lines.
    EXPECT_EQ(content(name + ".CSV"), ", , \r\n,, \r\n 1          , 2            , \r\n");
    EXPECT_EQ(data().modifiedCount.value(), 0);

    // The list is emptied and the counter reset, so the open asks no unsaved-changes question
    // before its dialog.
    give({});
    data().modifiedCount.reset();
    fakes.fileDialogs.answers = {fs::path(name + ".CSV")};
    form().fire("BUTTON7_ON");
    EXPECT_FALSE(ended());
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(fakes.fileDialogs.opened.back().startFolder, fs::absolute("Host_DAT"));
    EXPECT_EQ(list().count(), 1);
  }
}

// There is nothing to save, so NO DATA is shown and no dialog opens.
TEST_F(Save, SaveWithAnEmptyListSaysSo) {
  form().fire("BUTTON8_ON");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(lastMessage().caption, "NO DATA");
  EXPECT_TRUE(fakes.fileDialogs.saved.empty());
  EXPECT_EQ(data().countA, 0);
}

// The open asks about unsaved changes first and goes on only when nothing
// unsaved would be lost.
TEST_F(Save, UnsavedChangesQuestionDecidesWhetherTheOpenGoesOn) {
  // A folder named taken.CSV makes the overwrite of a data set whose base path is "taken" fail.
  fs::create_directory("taken.CSV");
  struct Case {
    bool named;
    Sjis basePath;
    std::deque<ui::Answer> answers;
    std::optional<fs::path> saveAs;
    bool opens;
    bool saved;
  };
  // With a current file the question offers Yes, No and Cancel: Cancel stops, Yes overwrites the
  // file, and No goes to save as. Without a current file, No opens without saving and Yes goes to
  // save as. The open's dialog comes only after a save that succeeded or was declined, and a
  // save-as dialog here is cancelled unless saveAs is given.
  const Case cases[] = {
      {true, shown("Host_DAT/cur"), {ui::Answer::Cancel}, std::nullopt, false, false},
      {true, shown("Host_DAT/cur"), {ui::Answer::Yes}, std::nullopt, true, true},
      {true, shown("taken"), {ui::Answer::Yes}, std::nullopt, false, false},
      {true, shown("Host_DAT/cur"), {ui::Answer::No}, std::nullopt, false, false},
      {true, shown("Host_DAT/cur"), {ui::Answer::No}, fs::path("Host_DAT/new"), true, true},
      {false, "", {ui::Answer::No}, std::nullopt, true, false},
      {false, "", {ui::Answer::Yes}, std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    give({{"1", "2"}}, 4);
    data().baseName = c.named ? "cur" : "";
    data().basePath = c.basePath;
    fakes.messages.answers = c.answers;
    fakes.messages.shown.clear();
    fakes.fileDialogs.opened.clear();
    fakes.fileDialogs.answers.clear();
    if (c.saveAs) fakes.fileDialogs.answers.push_back(c.saveAs);
    form().fire("BUTTON7_ON");
    EXPECT_EQ(fakes.messages.shown[0].buttons, c.named ? ui::Buttons::YesNoCancel : ui::Buttons::YesNo);
    EXPECT_EQ(fakes.fileDialogs.opened.size(), c.opens ? 1u : 0u) << text::toUtf8(c.basePath);
    // The counter drops to 0 only when a save succeeded.
    EXPECT_EQ(data().modifiedCount.value(), c.saved ? 0 : 4);
  }
  EXPECT_TRUE(fs::is_directory("taken.CSV"));
}

using Open = HostTest;

TEST_F(Open, ReadsTheFileIntoTheDataSetAndPacksEachGroup) {
  // After the title and descriptions come an A-only row, a B-only row, a full row, and a last row
  // ending in LF without the trailing ", ".
  write("Host_DAT/実験1.csv", "題"_sj + ", , \r\n" + "薬A"_sj + ",, \r\n1,, \r\n,5, \r\n3,6, \r\nabc,7\n");
  give({{"9", "9"}}, 0);
  canvas().setRecording(true);
  fakes.fileDialogs.answers = {fs::path("Host_DAT/実験1.csv")};
  form().fire("BUTTON7_ON");

  ASSERT_EQ(fakes.fileDialogs.opened.size(), 1u);
  EXPECT_EQ(fakes.fileDialogs.opened[0].caption, "ファイルのオープン"_sj);
  EXPECT_EQ(fakes.fileDialogs.opened[0].startFolder, fs::absolute("Host_DAT"));
  // The open ends in the program's step, which packs each group here.
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(calls(), std::vector<std::string>{"openFinalStep"});
  // Each group is packed upward: A's 1, 3, abc and B's 5, 6, 7 line up in three rows.
  EXPECT_EQ(list().rows(), listOf({{"1", "5"}, {"3", "6"}, {"abc", "7"}}));
  EXPECT_EQ(data().countA, 3);
  EXPECT_EQ(data().countB, 3);
  EXPECT_EQ(box("EDIT10").text(), "題"_sj);
  EXPECT_EQ(box("EDIT8").text(), "薬A"_sj);
  EXPECT_EQ(box("EDIT3").text(), "薬A"_sj);
  // The B description in the file is empty, so B keeps its default header.
  EXPECT_EQ(box("EDIT4").text(), "  B group");
  EXPECT_EQ(box("EDIT7").text(), shown("Host_DAT/実験1.csv"));
  EXPECT_EQ(data().baseName, "実験1"_sj);
  EXPECT_EQ(data().modifiedCount.value(), 0);
  EXPECT_EQ(text::trim(content("SYS_F/H_BAS")), fs::absolute("Host_DAT").string() + "/");
  // The open draws its squares 13 pixels apart and 12 wide.
  bool openSquare = false;
  for (const auto& op : canvas().ops()) {
    openSquare |=
        op.kind == ui::DrawOp::Kind::FilledBox && op.y1 == 44 && (op.x1 - 657) % 13 == 0 && op.x2 == op.x1 + 11;
  }
  EXPECT_TRUE(openSquare);

  // Overwriting writes back to the file that was opened.
  box("EDIT9").setText("B");
  data().modifiedCount.set(1);
  // Yes to the unsaved-changes question overwrites the opened file under its own lowercase ".csv"
  // name; the open then goes on, and its dialog is cancelled.
  fakes.messages.answers = {ui::Answer::Yes};
  form().fire("BUTTON7_ON");
  EXPECT_EQ(content("Host_DAT/実験1.csv").substr(0, 10), "題"_sj + ", , \r\n" + "薬"_sj);
  EXPECT_FALSE(fs::exists("Host_DAT/実験1.CSV"));
}

TEST_F(Open, OpensWhatWasSaved) {
  give({{"1.5", "2"}, {"", "3"}, {"4", ""}}, 1);
  box("EDIT10").setText("t");
  fakes.fileDialogs.answers = {fs::path("Host_DAT/round")};
  form().fire("BUTTON8_ON");
  // saved keeps the rows as given, with the gap in column A.
  const auto saved = list().rows();
  give({}, 0);
  fakes.fileDialogs.answers = {fs::path("Host_DAT/round.CSV")};
  form().fire("BUTTON7_ON");
  EXPECT_EQ(box("EDIT10").text(), "t");
  // Read back, A's 4 moves up beside B's 3.
  EXPECT_EQ(list().rows(), listOf({{"1.5", "2"}, {"4", "3"}}));
  EXPECT_EQ(data().valuesA[2], "4");
  EXPECT_NE(list().rows(), saved);  // packed per group, as the calculation reads it
}

TEST_F(Open, RefusedFilesChangeNothing) {
  struct Case {
    const char* name;
    std::string bytes;
    bool zKey;
    const char* caption;
    const char* message;
  };
  const std::string header = "t, , \r\nA,B, \r\n";
  // A file is refused as unusable when the title line has a data comma, the file is empty, the
  // description line is missing, a data line lacks a comma, or a header line exceeds
  // maxHeaderLineBytes. Values with over four decimals, too many characters, or above the largest
  // value are bad data. Holding the Z key cancels the open.
  const Case cases[] = {
      {"title with a comma", "t,x, , \r\nA,B, \r\n1,2, \r\n", false, texts::canNotUseCaption, texts::canNotUse},
      {"empty file", "", false, texts::canNotUseCaption, texts::canNotUse},
      {"no description line", "t, , \r\n", false, texts::canNotUseCaption, texts::canNotUse},
      {"line without comma", header + "1,2, \r\n3\r\n", false, texts::canNotUseCaption, texts::canNotUse},
      {"decimals", header + "12.3456,7.12345, \r\n", false, texts::badDataCaption, texts::openTooManyDecimals},
      {"long B beside an empty A", header + ",123456789012345, \r\n", false, texts::badDataCaption, texts::openTooLong},
      {"too large", header + "1,1000000000, \r\n", false, texts::badDataCaption, texts::openTooLarge},
      {"Z key", header + "1,2, \r\n", true, texts::openCancelledCaption, texts::openCancelled},
      {"title far longer than any box",
       std::string(twosample::maxHeaderLineBytes + 1, 't') + ", , \r\nA,B, \r\n1,2, \r\n", false,
       texts::canNotUseCaption, texts::canNotUse},
      {"descriptions far longer than any box", "t, , \r\n" + std::string(2 << 20, 'd') + ",B, \r\n1,2, \r\n", false,
       texts::canNotUseCaption, texts::canNotUse},
  };
  canvas().setRecording(true);
  for (const auto& c : cases) {
    write("Host_DAT/f.CSV", c.bytes);
    giveNamedDataSet();
    canvas().clearOps();
    const Snapshot before = snapshot();
    fakes.messages.answers = {ui::Answer::Cancel};
    // With the counter at zero the open asks nothing before its dialog; the counter is put back
    // before the snapshots are compared.
    data().modifiedCount.reset();
    fakes.messages.shown.clear();
    fakes.keys.zDown = c.zKey;
    fakes.fileDialogs.answers = {fs::path("Host_DAT/f.CSV")};
    form().fire("BUTTON7_ON");
    data().modifiedCount.set(before.modified);
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(lastMessage().caption, text::toSjis(c.caption)) << c.name;
    EXPECT_EQ(lastMessage().text, text::toSjis(c.message)) << c.name;
    EXPECT_EQ(snapshot(), before) << c.name;
    EXPECT_FALSE(ui::Runtime::instance().busyPointer()) << c.name;
    // After each refusal, both the busy pointer and the status text are back at rest.
    EXPECT_TRUE(statusPanelAtRest(canvas())) << c.name;
  }
}

// A chosen file that does not exist gives one message and leaves everything as it was.
TEST_F(Open, AFileThatVanishedChangesNothing) {
  giveNamedDataSet();
  data().modifiedCount.reset();
  const Snapshot before = snapshot();
  fakes.fileDialogs.answers = {fs::path("Host_DAT/gone.CSV")};
  form().fire("BUTTON7_ON");
  EXPECT_FALSE(ended());
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(Open, RefusedExtensionsBeepAndFilesWithoutExtensionEndSilently) {
  write("Host_DAT/song.mid", "t, , \r\nA,B, \r\n1,2, \r\n");
  write("Host_DAT/noext", "t, , \r\nA,B, \r\n1,2, \r\n");
  write("Host_DAT/x.Exe", "t, , \r\nA,B, \r\n1,2, \r\n");
  fakes.fileDialogs.answers = {fs::path("Host_DAT/song.mid")};
  // The ".mid" file beeps and leaves the folder record unwritten.
  form().fire("BUTTON7_ON");
  EXPECT_EQ(fakes.bell.beeps, 1);
  EXPECT_EQ(content("SYS_F/H_BAS"), "");

  fakes.fileDialogs.answers = {fs::path("Host_DAT/noext")};
  // The file without an extension ends with no beep, no message and no rows, yet the folder is
  // recorded.
  form().fire("BUTTON7_ON");
  EXPECT_EQ(fakes.bell.beeps, 1);
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(content("SYS_F/H_BAS").size(), 2000u);

  // x.Exe does not beep either, and it is read like a data file, giving one row.
  fakes.fileDialogs.answers = {fs::path("Host_DAT/x.Exe")};
  form().fire("BUTTON7_ON");
  EXPECT_EQ(fakes.bell.beeps, 1);
  EXPECT_EQ(list().count(), 1);
}

// A file with only its two header lines shows NO DATA and empties the list, yet it takes the title
// and the file's name.
TEST_F(Open, AFileOfHeadersOnlyShowsNoData) {
  write("Host_DAT/h.CSV", "題"_sj + ", , \r\nA,B, \r\n");
  give({{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}, {"9", "10"}, {"11", "12"}, {"13", "14"}, {"15", "16"}}, 0);
  canvas().setRecording(true);
  fakes.fileDialogs.answers = {fs::path("Host_DAT/h.CSV")};
  form().fire("BUTTON7_ON");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(lastMessage().caption, "NO DATA");
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(box("EDIT10").text(), "題"_sj);
  EXPECT_EQ(data().baseName, "h");
  EXPECT_TRUE(statusPanelAtRest(canvas()));

  // The counts describe the empty list: a typed value is the only row, and
  // the save writes it alone.
  EXPECT_EQ(data().countA, 0);
  EXPECT_EQ(data().countB, 0);
  enter("EDIT5", "5");
  EXPECT_EQ(cells(), (Cells{{"5", ""}}));
  fakes.fileDialogs.answers = {fs::path("Host_DAT/typed")};
  form().fire("BUTTON8_ON");
  // The save writes only the typed row after the headers.
  EXPECT_EQ(content("Host_DAT/typed.CSV"), "題"_sj + ", , \r\nA,B, \r\n 5          ,              , \r\n");
}

TEST_F(Open, TakesTheFirstFortyThousandLines) {
  std::string bytes = "t, , \r\nA,B, \r\n";
  // The file has 40001 data lines; the open shows a caution and keeps 40000 of them.
  for (int i = 0; i < 40001; ++i) bytes += "1,2, \r\n";
  write("Host_DAT/big.CSV", bytes);
  fakes.fileDialogs.answers = {fs::path("Host_DAT/big.CSV")};
  form().fire("BUTTON7_ON");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "caution");
  EXPECT_EQ(calls(), std::vector<std::string>{"openFinalStep"});
  EXPECT_EQ(list().count(), 40000);
}

using Export = HostTest;

TEST_F(Export, WritesTheExportFileAndOpensIt) {
  give({{"1.5", "4"}, {"", "5"}, {"2", "6"}, {"3", "7"}, {"", "8"}}, 2);
  // A title beginning with "=" is written with a leading apostrophe in the export.
  box("EDIT10").setText("=1+1");
  box("EDIT9").setText("説明"_sj);
  data().baseName = "実験1"_sj;
  form().fire("BUTTON11_ON");

  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(lastMessage().caption, "EXPORT TO Excel");
  // The export file is named Host_ followed by the base name and ".CSV", in EXPORT_F.
  const fs::path file = fs::absolute("EXPORT_F/Host_実験1.CSV");
  const std::string f = "      ";
  const std::string blank = f + "," + f + "," + f + "," + f + "," + f + "\r\n";
  // The file has columns of six blanks, the title row, the program's title in brackets, and the
  // headings with the B description. Each row follows with its number: group A is packed (1.5, 2,
  // 3) while B's five values keep their rows.
  EXPECT_EQ(content(file), blank + blank + f + ",'=1+1\r\n" + f + "," + f + "," +
                               text::toSjis(std::string("(") + hostTitle + ")") + "\r\n" + blank + blank + f +
                               ",  No.  ,A group," + "説明"_sj + "," + f + "\r\n" + f + ", 1 ,1.5,4," + f + "\r\n" + f +
                               ", 2 ,2,5," + f + "\r\n" + f + ", 3 ,3,6," + f + "\r\n" + f + ", 4 ,,7," + f + "\r\n" +
                               f + ", 5 ,,8," + f + "\r\n");
  ASSERT_EQ(fakes.shell.opened.size(), 1u);
  EXPECT_EQ(fakes.shell.opened[0], file);
  // After the file is opened the form is minimized, and the counter is left untouched.
  EXPECT_TRUE(form().isMinimized());
  EXPECT_EQ(data().modifiedCount.value(), 2);
}

TEST_F(Export, WithoutAFileTheNameIsTheTime) {
  give({{"1", "2"}});
  form().fire("BUTTON11_ON");
  ASSERT_EQ(fakes.shell.opened.size(), 1u);
  // Without a base name, the file name is Host_ followed by 14 digits.
  EXPECT_TRUE(std::regex_match(fakes.shell.opened[0].filename().string(), std::regex("Host_[0-9]{14}\\.CSV")));
}

TEST_F(Export, FailuresAreReportedOnceAndNothingIsOpened) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* caption;
  };
  const Case cases[] = {
      {"a folder in the file's place", [] { fs::create_directory("EXPORT_F/Host_x.CSV"); }, texts::exportCaption},
      {"no export folder", [] { fs::remove_all("EXPORT_F"); }, texts::exportCaption},
  };
  for (const auto& c : cases) {
    give({{"1", "2"}});
    data().baseName = "x";
    c.prepare();
    fakes.messages.shown.clear();
    form().fire("BUTTON11_ON");
    // Each failure gives two messages, the last with the export caption, opens nothing and leaves
    // the form as it was.
    ASSERT_EQ(fakes.messages.shown.size(), 2u) << c.name;
    EXPECT_EQ(lastMessage().caption, text::toSjis(c.caption)) << c.name;
    EXPECT_TRUE(fakes.shell.opened.empty()) << c.name;
    EXPECT_FALSE(form().isMinimized()) << c.name;
    EXPECT_FALSE(ended()) << c.name;
  }
}

TEST_F(Export, NoWritesNothingButTheListIsPacked) {
  give({{"1", ""}, {"", "2"}});
  fakes.messages.answers = {ui::Answer::No};
  form().fire("BUTTON11_ON");
  // Answering No writes nothing, but the list is still packed, so A's 1 and B's 2 share a row.
  EXPECT_EQ(list().rows(), listOf({{"1", "2"}}));
  EXPECT_TRUE(fs::is_empty("EXPORT_F"));

  // An empty data set gives NO DATA instead of the question.
  give({});
  fakes.messages.shown.clear();
  form().fire("BUTTON11_ON");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(lastMessage().caption, "NO DATA");
}

// The overwrite writes the file that was opened, in the data file's format,
// and never a file of the same name with ".CSV".
TEST_F(Open, TheOverwriteWritesTheFileThatWasOpenedWhateverItsExtension) {
  for (const bool otherExists : {false, true}) {
    SCOPED_TRACE(otherExists);
    // The test runs once without and once with an unrelated t.CSV beside t.txt.
    fs::remove("Host_DAT/t.CSV");
    if (otherExists) write("Host_DAT/t.CSV", "unrelated");
    write("Host_DAT/t.txt", "T, , \r\nA,B, \r\n1,2, \r\n");
    write("Host_DAT/u.CSV", "U, , \r\nA,B, \r\n3,4, \r\n");
    fakes.fileDialogs.answers = {fs::path("Host_DAT/t.txt")};
    form().fire("BUTTON7_ON");
    ASSERT_EQ(box("EDIT10").text(), "T");
    box("EDIT10").setText("T2");
    data().modifiedCount.set(1);
    fakes.messages.answers = {ui::Answer::Yes};  // overwrite, then the open goes on
    fakes.fileDialogs.answers = {fs::path("Host_DAT/u.CSV")};
    form().fire("BUTTON7_ON");
    // t.txt is rewritten in the data file format with the new title before u.CSV is opened.
    EXPECT_EQ(content("Host_DAT/t.txt"), "T2, , \r\nA,B, \r\n 1          , 2            , \r\n");
    if (otherExists) {
      EXPECT_EQ(content("Host_DAT/t.CSV"), "unrelated");
    } else {
      EXPECT_FALSE(fs::exists("Host_DAT/t.CSV"));
    }
    EXPECT_EQ(box("EDIT10").text(), "U");
  }
}

using OneReading = HostTest;

// Blanks around a value and full-width digits: whichever way the text came
// in, the list shows the value that the calculation reads, the file keeps
// it, and the file reads back the same.
TEST_F(OneReading, TheListTheCalculationAndTheFileAgreeOnEveryValue) {
  // These are the five ways a text reaches row 1: typing, the other box of a correction, an open,
  // a one-column paste and a two-column paste.
  enum class Road { Typed, OtherBoxOfACorrection, Open, OneColumnPaste, TwoColumnPaste };
  struct Case {
    const char* text;
    Road road;
    const char* shown;  // the cell as listed; none: the text is refused
    double value;       // as calculated
  };
  // Half- or full-width blanks are trimmed on every road, except that a one- or two-column paste
  // refuses a trailing half-width blank. A full-width digit becomes "0" when typed, an empty cell
  // after an open or a two-column paste, and a refusal in a one-column paste.
  const Case cases[] = {
      {"　5", Road::Typed, "5", 5},
      {"5　", Road::Typed, "5", 5},
      {" 5", Road::Typed, "5", 5},
      {"5 ", Road::Typed, "5", 5},
      {"５", Road::Typed, "0", 0},
      {"　5", Road::OtherBoxOfACorrection, "5", 5},
      {"5　", Road::OtherBoxOfACorrection, "5", 5},
      {" 5", Road::OtherBoxOfACorrection, "5", 5},
      {"5 ", Road::OtherBoxOfACorrection, "5", 5},
      {"５", Road::OtherBoxOfACorrection, "0", 0},
      {"　5", Road::Open, "5", 5},
      {"5　", Road::Open, "5", 5},
      {" 5", Road::Open, "5", 5},
      {"5 ", Road::Open, "5", 5},
      {"５", Road::Open, "", 0},
      {"　5", Road::OneColumnPaste, "5", 5},
      {"5　", Road::OneColumnPaste, "5", 5},
      {" 5", Road::OneColumnPaste, "5", 5},
      {"5 ", Road::OneColumnPaste, nullptr, 0},
      {"５", Road::OneColumnPaste, nullptr, 0},
      {"　5", Road::TwoColumnPaste, "5", 5},
      {"5　", Road::TwoColumnPaste, "5", 5},
      {" 5", Road::TwoColumnPaste, "5", 5},
      {"5 ", Road::TwoColumnPaste, nullptr, 0},
      {"５", Road::TwoColumnPaste, "", 0},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.text) + " road " + std::to_string(static_cast<int>(c.road));
    const Sjis typed = text::toSjis(c.text);
    give({}, 0);
    box("EDIT7").setText("");
    fakes.messages.shown.clear();
    // The text goes into group A's cell of row 1, except in a correction,
    // where it is group B's.
    Group group = Group::A;
    switch (c.road) {
      case Road::Typed:
        enter("EDIT5", typed);
        break;
      case Road::OtherBoxOfACorrection:
        group = Group::B;
        // For a correction, row 1 is selected, the B box is given the text, and Enter is pressed
        // in the A box, which stores both cells.
        give({{"1", "2"}}, 0);
        list().userSelect(0);
        box("EDIT6").setText(typed);
        enter("EDIT5", "7");
        break;
      case Road::Open:
        write("Host_DAT/one.CSV", "t, , \r\nA,B, \r\n" + typed + ",2, \r\n");
        fakes.fileDialogs.answers = {fs::path("Host_DAT/one.CSV")};
        form().fire("BUTTON7_ON");
        break;
      case Road::OneColumnPaste:
        fakes.clipboard.text = std::string(c.text) + "\r\n";
        form().fire("BUTTON4_ON");
        break;
      case Road::TwoColumnPaste:
        fakes.clipboard.text = std::string(c.text) + "\t2\r\n";
        form().fire("BUTTON6_ON");
        break;
    }
    // A refused text leaves no row and nothing stored.
    if (c.shown == nullptr) {
      EXPECT_EQ(list().count(), 0) << name;
      EXPECT_TRUE(data().valuesA[1].empty()) << name;
      continue;
    }
    ASSERT_GE(list().count(), 1) << name;
    const Sjis row = list().rowText(0);
    const Sjis shownCell = group == Group::A ? cellA(row) : cellB(row);
    const auto& stored = group == Group::A ? data().valuesA : data().valuesB;
    const int count = group == Group::A ? data().countA : data().countB;
    EXPECT_EQ(shownCell, c.shown) << name;
    EXPECT_EQ(stored[1], c.shown) << name;
    // ReadValues reads count values from the array; an empty first cell yields no value.
    const std::vector<double> calculated = twosample::ReadValues(stored, count);
    if (*c.shown != '\0') {
      ASSERT_FALSE(calculated.empty()) << name;
      EXPECT_EQ(calculated[0], c.value) << name;
    } else {
      EXPECT_TRUE(calculated.empty()) << name;
    }

    // Saved and then read back with readDataFile and checkDataValues, the first cell must equal
    // the listed one.
    fakes.fileDialogs.answers = {fs::path("Host_DAT/kept")};
    form().fire("BUTTON8_ON");
    DataFileContent saved = twosample::readDataFile(content("Host_DAT/kept.CSV"));
    ASSERT_EQ(twosample::checkDataValues(saved), DataFileOutcome::Ok) << name;
    ASSERT_FALSE(saved.valuesA.empty()) << name;
    EXPECT_EQ(group == Group::A ? saved.valuesA[0] : saved.valuesB[0], c.shown) << name;
  }
}
