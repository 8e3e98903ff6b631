#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "quadrix/tests/quadrix_fixture.hpp"
#include "ui/testing/file_content.hpp"

using namespace morvane;
using namespace morvane::quadrix;
using namespace morvane::quadrix::testing;
namespace fs = std::filesystem;
using ui::Answer;

namespace {

const std::string example = "T, \r\nx, \r\ny, \r\np, \r\nq, \r\n1, \r\n2, \r\n3, \r\n4, \r\n, \r\n";

class Files : public QuadrixTest {
 protected:
  void fill() {
    const char* values[] = {"T", "x", "y", "p", "q", "1", "2", "3", "4", ""};
    const char* boxes[] = {"EDIT1",  "EDIT2",  "EDIT3",  "EDIT4",  "EDIT5",
                           "EDIT11", "EDIT12", "EDIT13", "EDIT14", "EDIT32"};
    for (int i = 0; i < 10; ++i) box(boxes[i]).setText(values[i]);
  }
  static void write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  void open(const fs::path& path) {
    fakes.fileDialogs.answers = {fs::absolute(path)};
    press("BUTTON1");
  }
  std::vector<std::string> boxTexts() {
    std::vector<std::string> out;
    for (const char* b : {"EDIT1", "EDIT2", "EDIT7", "EDIT11", "EDIT12", "EDIT13", "EDIT14", "EDIT32", "EDIT8"}) {
      out.push_back(text::toUtf8(box(b).text()));
    }
    return out;
  }
};

}  // namespace

TEST_F(Files, SaveWritesTheFortyNineByteFileAndOpenReadsItBackAndCalculates) {
  Quadrix& program = start();
  fill();
  program.state().file.modifiedCount.set(3);
  fakes.fileDialogs.answers = {fs::absolute("Quadrix_DAT/ex")};
  press("BUTTON2");
  ASSERT_EQ(fakes.fileDialogs.saved.size(), 1u);
  EXPECT_EQ(fakes.fileDialogs.saved[0].defaultName, "Ｔ.CSV"_sj);  // the title in full width
  EXPECT_EQ(ui::fake::fileContent("Quadrix_DAT/ex.CSV"), example);
  EXPECT_EQ(program.state().file.modifiedCount.value(), 0);
  EXPECT_EQ(program.state().file.baseName, "ex");
  EXPECT_EQ(box("EDIT8").text(), suite::displayPath(fs::absolute("Quadrix_DAT/ex.CSV")));

  press("BUTTON7");  // a new table: Yes
  EXPECT_TRUE(box("EDIT1").text().empty());
  program.canvas().setRecording(true);
  open("Quadrix_DAT/ex.CSV");
  EXPECT_EQ(box("EDIT1").text(), "T");
  EXPECT_EQ(box("EDIT7").text(), "x");
  EXPECT_EQ(box("EDIT14").text(), "4");
  EXPECT_EQ(program.state().file.baseName, "ex");
  EXPECT_EQ(program.state().file.modifiedCount.value(), 0);
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Completed);
  EXPECT_NE(drawn("Fisher probability =    0.66667", ui::color::black), nullptr);
}

TEST_F(Files, NothingIsSavedFromATableWithoutCounts) {
  start();
  box("EDIT1").setText("T");
  setCounts({"", "0", "", "0"});
  press("BUTTON2");
  EXPECT_EQ(captions(), std::vector<std::string>{"NO DATA"});
  EXPECT_TRUE(fakes.fileDialogs.saved.empty());
}

TEST_F(Files, TheOverwriteWritesTheFileThatWasOpenedUnderItsOwnName) {
  Quadrix& program = start();
  write("Quadrix_DAT/t.csv", example);
  open("Quadrix_DAT/t.csv");
  box("EDIT1").setText({});
  box("EDIT1").userClick();
  box("EDIT1").userType("U\r\n"_sj);
  fakes.messages.answers = {Answer::Yes};  // overwrite
  EXPECT_TRUE(program.unsavedChangesQuestion());
  EXPECT_EQ(ui::fake::fileContent("Quadrix_DAT/t.csv").substr(0, 4), "U, \r");
  EXPECT_FALSE(fs::exists("Quadrix_DAT/t.csv.CSV"));
  EXPECT_EQ(program.state().file.modifiedCount.value(), 0);
}

TEST_F(Files, AnOpenThatCannotUseTheFileChangesNothing) {
  struct Case {
    std::string bytes;
    std::string caption, message;
  };
  auto withCount = [](const std::string& count) {
    std::string s = example;
    return s.replace(s.find("3, "), 1, count);
  };
  const std::string cannotUse = "読み込んだファイルのデータ形式は本プログラムで扱えません。       \r\n ";
  const Case cases[] = {
      {"", "CAN NOT USE", cannotUse},
      {example.substr(0, 30), "CAN NOT USE", cannotUse},
      {"a,b, \r\n" + example.substr(5), "CAN NOT USE", cannotUse},
      {withCount("12345678901"), "bad data", "本プログラムで扱える範囲を超えたデータがあります。(L)         "},
      {withCount("1000000000"), "bad data", "本プログラムで扱える範囲を超えたデータがあります。(N)         "},
      {withCount("1.5"), "bad data", "小数点のデータは使用できません。   　    "},
      {withCount("-3"), "bad data", "入力できるデータは正の整数のみです。   　    "},
  };
  Quadrix& program = start();
  typeCounts({"6", "7", "8", "9"});
  program.markUnchanged();  // as if just saved
  program.state().file.baseName = "mine"_sj;
  const auto before = boxTexts();
  for (const auto& c : cases) {
    fakes.messages.shown.clear();
    write("Quadrix_DAT/bad.CSV", c.bytes);
    open("Quadrix_DAT/bad.CSV");
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.bytes;
    EXPECT_EQ(text::toUtf8(fakes.messages.shown[0].caption), c.caption);
    EXPECT_EQ(text::toUtf8(fakes.messages.shown[0].text), c.message);
    EXPECT_EQ(boxTexts(), before);
    EXPECT_EQ(program.state().file.baseName, "mine");
    EXPECT_EQ(program.state().file.modifiedCount.value(), 0);
    EXPECT_FALSE(ui::Runtime::instance().ended());
    EXPECT_FALSE(ui::Runtime::instance().busyPointer());
  }
  // Files that cannot be read at all are refused the same way.
  fs::create_directory("Quadrix_DAT/folder.CSV");
  ASSERT_EQ(::mkfifo("Quadrix_DAT/pipe.CSV", 0600), 0);
  write("Quadrix_DAT/locked.CSV", example);
  fs::permissions("Quadrix_DAT/locked.CSV", fs::perms::none);
  std::vector<std::string> unreadable{"Quadrix_DAT/folder.CSV", "Quadrix_DAT/pipe.CSV"};
  if (::geteuid() != 0) unreadable.push_back("Quadrix_DAT/locked.CSV");  // root reads it anyway
  for (const auto& path : unreadable) {
    fakes.messages.shown.clear();
    open(path);
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << path;
    EXPECT_EQ(text::toUtf8(fakes.messages.shown[0].caption), "CAN NOT USE") << path;
    EXPECT_EQ(text::toUtf8(fakes.messages.shown[0].text), cannotUse) << path;
    EXPECT_FALSE(ui::Runtime::instance().ended());
    EXPECT_FALSE(ui::Runtime::instance().busyPointer());
    EXPECT_EQ(boxTexts(), before);
    EXPECT_EQ(program.state().file.baseName, "mine");
  }
}

TEST_F(Files, ARefusedKindOfFileOnlyBeeps) {
  start();
  write("Quadrix_DAT/x.exe", example);
  open("Quadrix_DAT/x.exe");
  EXPECT_EQ(fakes.bell.beeps, 1);
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(box("EDIT1").text().empty());
}

TEST_F(Files, CancelInTheUnsavedChangesQuestionStopsTheOpenAndTheQuit) {
  Quadrix& program = start();
  write("Quadrix_DAT/ex.CSV", example);
  open("Quadrix_DAT/ex.CSV");
  box("EDIT11").userClick();
  box("EDIT11").userType("9\r\n"_sj);
  ASSERT_EQ(program.state().file.modifiedCount.value(), 1);

  fakes.messages.shown.clear();
  fakes.messages.answers = {Answer::Cancel};
  open("Quadrix_DAT/ex.CSV");
  EXPECT_EQ(fakes.fileDialogs.opened.size(), 1u);  // no second open dialog
  EXPECT_EQ(box("EDIT11").text(), "9");

  fakes.messages.answers = {Answer::Yes, Answer::Cancel};  // quit, then Cancel
  press("BUTTON8");
  EXPECT_FALSE(ui::Runtime::instance().ended());
  fakes.messages.answers = {Answer::Yes, Answer::No};  // quit, then save as ...
  fakes.fileDialogs.answers = {std::nullopt};          // ... cancelled
  press("BUTTON8");
  EXPECT_FALSE(ui::Runtime::instance().ended());
  EXPECT_EQ(box("EDIT11").text(), "9");
  EXPECT_EQ(program.state().file.modifiedCount.value(), 1);
}

TEST_F(Files, AnOpenCancelledByZChangesNothingAndATableOfZerosIsShownWithoutACalculation) {
  Quadrix& program = start();
  typeCounts({"6", "7", "8", "9"});
  program.markUnchanged();  // as if just saved
  write("Quadrix_DAT/ex.CSV", example);
  const auto before = boxTexts();
  fakes.keys.zDown = true;
  open("Quadrix_DAT/ex.CSV");
  fakes.keys.zDown = false;
  EXPECT_EQ(captions(), std::vector<std::string>{"cansel"});
  EXPECT_EQ(boxTexts(), before);
  EXPECT_TRUE(program.state().file.baseName.empty());
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());

  std::string zeros = example;
  for (char digit : {'1', '2', '3', '4'}) zeros[zeros.find(std::string(1, digit) + ", ")] = '0';
  write("Quadrix_DAT/zeros.CSV", zeros);
  fakes.messages.shown.clear();
  program.state().lastCalculation = CalculationEnd::None;
  open("Quadrix_DAT/zeros.CSV");
  EXPECT_EQ(captions(), std::vector<std::string>{"NO DATA"});
  EXPECT_EQ(box("EDIT11").text(), "0");
  EXPECT_EQ(program.state().file.baseName, "zeros");
  EXPECT_EQ(program.state().file.modifiedCount.value(), 0);
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::None);
}

// A count retyped without Enter is saved only when the open would read it
// back: otherwise the save and the overwrite refuse it as the calculation
// does, and write nothing.
TEST_F(Files, ACountTheOpenWouldRefuseIsNeitherSavedNorOverwritten) {
  struct Case {
    std::string count, message;
  };
  const std::string notPositive = "入力できるデータは正の整数のみです。   　    ";
  const std::string outOfRange = "本プログラムで扱える範囲を超えています。         ";
  const Case cases[] = {
      {"1.5", notPositive}, {"-3", notPositive}, {"12345678901", outOfRange}, {"1000000000", outOfRange}};
  Quadrix& program = start();
  write("Quadrix_DAT/t.CSV", example);
  open("Quadrix_DAT/t.CSV");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    box("EDIT12").setText({});
    box("EDIT12").userClick();
    box("EDIT12").userType(text::toSjis(c.count));
    program.state().file.modifiedCount.set(2);

    fakes.messages.shown.clear();
    fakes.fileDialogs.answers = {fs::absolute("Quadrix_DAT/new")};
    press("BUTTON2");
    ASSERT_EQ(captions(), std::vector<std::string>{"bad data"});
    EXPECT_EQ(text::toUtf8(fakes.messages.shown[0].text), c.message);
    EXPECT_TRUE(fakes.fileDialogs.saved.empty());
    EXPECT_FALSE(fs::exists("Quadrix_DAT/new.CSV"));

    // The overwrite asked before a quit or an open: refused, so the quit
    // or open does not go on to lose the table.
    fakes.messages.shown.clear();
    fakes.messages.answers = {Answer::Yes};
    EXPECT_FALSE(program.unsavedChangesQuestion());
    EXPECT_EQ(captions(), (std::vector<std::string>{"ファイルに保存", "bad data"}));
    EXPECT_EQ(ui::fake::fileContent("Quadrix_DAT/t.CSV"), example);
    EXPECT_EQ(program.state().file.modifiedCount.value(), 2);
    EXPECT_EQ(box("EDIT12").text(), text::toSjis(c.count));
    fakes.fileDialogs.answers.clear();
  }
}

// The check, the calculation, the print and the save read a count as one
// number: typed without Enter, a count between blanks of either width gives
// the same result on the window as the file saved from it and opened again,
// and a count the calculation refuses is refused by the save too.
TEST_F(Files, ACountIsOneNumberToTheCheckTheCalculationAndTheSavedFile) {
  struct Case {
    std::string count;
    std::string columnTotal;  // a + c, when the count's value is known
  };
  const Case cases[] = {
      {"　5", "35"},
      {"5　", "35"},
      {" 5", "35"},
      {"5 ", "35"},
      {"５", "30"},  // a full-width digit is no number: 0, as any other letter
      {"1e5", ""},
      {"4E-3", ""},
      {"1e-1", ""},
      {"1e10", ""},
      // A comma would be saved as two bytes, a TAB as a blank.
      {"1,234", ""},
      {"123456789,", ""},
      {"7\t", ""},
  };
  struct Outcome {
    CalculationEnd end;
    std::vector<std::string> captions;
    std::string columnTotal;
    std::vector<std::string> result;  // the texts of the result panel
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Quadrix& program = start();
    auto outcome = [&] {
      Outcome o{program.state().lastCalculation, captions(), text::toUtf8(box("EDIT16").text()), {}};
      for (const auto& op : program.canvas().ops()) {
        if (op.kind == ui::DrawOp::Kind::Text && op.y1 >= 485 && op.y1 < 600 && op.color != ui::color::grey &&
            op.color != ui::color::white) {
          o.result.push_back(text::toUtf8(op.text));
        }
      }
      return o;
    };
    typeCounts({"10", "20", "30", "40"});
    box("EDIT11").setText({});
    box("EDIT11").userClick();
    box("EDIT11").userType(text::toSjis(c.count));
    program.canvas().setRecording(true);
    program.canvas().clearOps();
    fakes.messages.shown.clear();
    press("BUTTON3");
    const Outcome typed = outcome();
    if (c.columnTotal.empty()) {
      EXPECT_EQ(typed.end, CalculationEnd::Refused);
    } else {
      EXPECT_EQ(typed.end, CalculationEnd::Completed);
      EXPECT_EQ(typed.columnTotal, c.columnTotal);
    }

    const std::string name = "Quadrix_DAT/c" + std::to_string(++n);
    fakes.messages.shown.clear();
    fakes.fileDialogs.answers = {fs::absolute(name)};
    press("BUTTON2");
    if (typed.end != CalculationEnd::Completed) {
      // Refused by the calculation, refused by the save with its message.
      EXPECT_EQ(captions(), typed.captions);
      EXPECT_FALSE(fs::exists(name + ".CSV"));
      fakes.fileDialogs.answers.clear();
      continue;
    }
    ASSERT_TRUE(fs::exists(name + ".CSV"));
    press("BUTTON7");  // a new table: Yes
    program.canvas().clearOps();
    fakes.messages.shown.clear();
    open(name + ".CSV");
    const Outcome reopened = outcome();
    EXPECT_EQ(reopened.end, CalculationEnd::Completed);
    EXPECT_EQ(reopened.columnTotal, typed.columnTotal);
    EXPECT_EQ(reopened.result, typed.result);
    EXPECT_FALSE(typed.result.empty());
  }
}

namespace {

class OpenOverAResult : public Files {
 protected:
  QImage area(int x1, int y1, int x2, int y2) {
    return quadrix->canvas().image().copy(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  }
  // The result panel left of the verdict box, and the status and indicator
  // panels.
  QImage resultArea() { return area(37, 481, 456, 584); }
  QImage panels() { return area(300, 41, 995, 61); }
};

}  // namespace

// An open that replaces the table never leaves the old table's result on
// the window, and every way out of it leaves the panels at rest.
TEST_F(OpenOverAResult, LeavesNoOldResultAndThePanelsAtRest) {
  Quadrix& program = start();
  const QImage noResult = resultArea();
  const QImage atRest = panels();
  auto withCounts = [](const std::string& counts) {
    std::string s = example;
    return s.replace(s.find("1, "), std::string("1, \r\n2, \r\n3, \r\n4, ").size(), counts);
  };
  write("Quadrix_DAT/ex.CSV", example);
  write("Quadrix_DAT/zeros.CSV", withCounts("0, \r\n0, \r\n0, \r\n0, "));
  write("Quadrix_DAT/missing.CSV", withCounts("3, \r\n1, \r\n, \r\n2, "));
  struct Case {
    const char* file;
    std::string caption;
  };
  const Case cases[] = {{"Quadrix_DAT/zeros.CSV", "NO DATA"}, {"Quadrix_DAT/missing.CSV", "BAD DATA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    open("Quadrix_DAT/ex.CSV");
    ASSERT_EQ(program.state().lastCalculation, CalculationEnd::Completed);
    ASSERT_FALSE(resultArea() == noResult);
    fakes.messages.shown.clear();
    open(c.file);
    EXPECT_EQ(captions(), std::vector<std::string>{c.caption});
    EXPECT_TRUE(resultArea() == noResult);
    EXPECT_TRUE(box("EDIT21").text().empty());
    EXPECT_TRUE(panels() == atRest);
    EXPECT_FALSE(ui::Runtime::instance().busyPointer());
  }
  // Cancelled while reading: the table and its result stay, the panels rest.
  open("Quadrix_DAT/ex.CSV");
  const QImage result = resultArea();
  fakes.keys.zDown = true;
  open("Quadrix_DAT/ex.CSV");
  fakes.keys.zDown = false;
  EXPECT_EQ(captions().back(), "cansel");
  EXPECT_TRUE(resultArea() == result);
  EXPECT_TRUE(panels() == atRest);
}

// The overwrite writes the file that was opened, in the table's format,
// and never a file of the same name with ".CSV" (which may be another
// table of the user's).
TEST_F(Files, TheOverwriteWritesTheFileThatWasOpenedWhateverItsExtension) {
  Quadrix& program = start();
  for (const bool otherExists : {false, true}) {
    SCOPED_TRACE(otherExists);
    fs::remove("Quadrix_DAT/t.CSV");
    if (otherExists) write("Quadrix_DAT/t.CSV", "unrelated");
    write("Quadrix_DAT/t.txt", example);
    write("Quadrix_DAT/u.CSV", example);
    open("Quadrix_DAT/t.txt");
    box("EDIT11").userClick();
    box("EDIT11").userType("5\r\n");
    fakes.messages.answers = {Answer::Yes};  // overwrite, then the open goes on
    open("Quadrix_DAT/u.CSV");
    EXPECT_EQ(ui::fake::fileContent("Quadrix_DAT/t.txt"),
              "T, \r\nx, \r\ny, \r\np, \r\nq, \r\n5, \r\n2, \r\n3, \r\n4, \r\n, \r\n");
    if (otherExists) {
      EXPECT_EQ(ui::fake::fileContent("Quadrix_DAT/t.CSV"), "unrelated");
    } else {
      EXPECT_FALSE(fs::exists("Quadrix_DAT/t.CSV"));
    }
    EXPECT_EQ(program.state().file.baseName, "u");
  }
}

// Whatever a save can write, the open reads back: every text box full of
// commas (each written as two bytes) and counts of ten bytes make the
// largest file, which opens as the same table and saves again byte for byte.
TEST_F(Files, TheLargestFileASaveWritesOpensAsTheSameTable) {
  Quadrix& program = start();
  const Sjis commas(ui::TextBox::maxBytes, ',');
  for (const char* b : {"EDIT1", "EDIT2", "EDIT3", "EDIT4", "EDIT5", "EDIT32"}) box(b).setText(commas);
  setCounts({"0000000012", "0000000005", "0000000003", "0000000009"});
  fakes.fileDialogs.answers = {fs::absolute("Quadrix_DAT/full")};
  press("BUTTON2");
  const std::string saved = ui::fake::fileContent("Quadrix_DAT/full.CSV");
  ASSERT_EQ(saved.size(), 6 * (2 * ui::TextBox::maxBytes + 4) + 4 * (10 + 4));

  press("BUTTON7");  // a new table: Yes
  fakes.messages.shown.clear();
  open("Quadrix_DAT/full.CSV");
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Completed);
  Sjis fullWidthCommas;
  for (std::size_t i = 0; i < ui::TextBox::maxBytes; ++i) fullWidthCommas += "\x81\x43";
  for (const char* b : {"EDIT1", "EDIT2", "EDIT3", "EDIT4", "EDIT5", "EDIT32"}) {
    EXPECT_EQ(box(b).text(), fullWidthCommas) << b;
  }
  EXPECT_EQ(box("EDIT14").text(), "0000000009");
  fakes.fileDialogs.answers = {fs::absolute("Quadrix_DAT/again")};
  press("BUTTON2");
  EXPECT_EQ(ui::fake::fileContent("Quadrix_DAT/again.CSV"), saved);
}

// A save refused with "NO DATA" lets the quit and the open go on after its
// message. A table opened from a file whose counts were all emptied offers
// only saves, and neither can write a table without counts: the file stays.
TEST_F(Files, ASaveWithNothingToSaveLetsTheQuitAndTheOpenGoOn) {
  for (const bool quitting : {true, false}) {
    for (const Answer save : {Answer::Yes, Answer::No}) {  // overwrite, save as
      SCOPED_TRACE(std::string(quitting ? "quit " : "open ") + (save == Answer::Yes ? "overwrite" : "save as"));
      Quadrix& program = start();
      write("Quadrix_DAT/ex.CSV", example);
      open("Quadrix_DAT/ex.CSV");
      for (const char* b : {"EDIT11", "EDIT12", "EDIT13", "EDIT14"}) {  // each count deleted, then Enter
        box(b).userClick();
        box(b).selectAll();
        box(b).userType("\r\n");
      }
      ASSERT_EQ(program.state().file.modifiedCount.value(), 4);
      fakes.messages.shown.clear();
      fakes.fileDialogs.opened.clear();
      if (quitting) {
        fakes.messages.answers = {Answer::Yes, save};
        press("BUTTON8");
        EXPECT_EQ(captions(), (std::vector<std::string>{"終了 ･･････ ２×２分割表の検定", "ファイルに保存", "NO DATA"}));
        EXPECT_TRUE(ui::Runtime::instance().ended());
      } else {
        write("Quadrix_DAT/other.CSV", "U" + example.substr(1));
        fakes.messages.answers = {save};
        open("Quadrix_DAT/other.CSV");
        EXPECT_EQ(captions(), (std::vector<std::string>{"ファイルに保存", "NO DATA"}));
        EXPECT_EQ(fakes.fileDialogs.opened.size(), 1u);
        EXPECT_EQ(box("EDIT1").text(), "U");
      }
      EXPECT_TRUE(fakes.fileDialogs.saved.empty());
      EXPECT_EQ(ui::fake::fileContent("Quadrix_DAT/ex.CSV"), example);
      TearDown();
      SetUp();
    }
  }
}

// Without a file: a title typed with no counts, "NO DATA", then the quit.
TEST_F(Files, AnUnnamedTableWithoutCountsEndsAfterNoData) {
  start();
  box("EDIT1").userClick();
  box("EDIT1").userType("表\r\n"_sj);
  fakes.messages.answers = {Answer::Yes, Answer::Yes};  // quit, save
  press("BUTTON8");
  EXPECT_EQ(captions(), (std::vector<std::string>{"終了 ･･････ ２×２分割表の検定", "ファイルに保存", "NO DATA"}));
  EXPECT_TRUE(ui::Runtime::instance().ended());
  EXPECT_TRUE(fakes.fileDialogs.saved.empty());
}

// Text typed without Enter is what a save would write: the question asks
// about it, and about nothing right after a start, a save, a new table or an
// open.
TEST_F(Files, TheQuestionAsksAboutTextTypedWithoutEnter) {
  Quadrix& program = start();
  write("Quadrix_DAT/t.CSV", example);
  const auto asked = [&] {
    fakes.messages.shown.clear();
    fakes.messages.answers = {Answer::Cancel};
    fakes.fileDialogs.answers.clear();
    press("BUTTON1");  // the open dialog, when reached, is cancelled
    return std::find(captions().begin(), captions().end(), "ファイルに保存") != captions().end();
  };
  const auto typeWithoutEnter = [&](const char* b, const char* typed) {
    box(b).userClick();
    box(b).userType(text::toSjis(typed));
  };
  EXPECT_FALSE(asked());
  typeWithoutEnter("EDIT1", "表");
  EXPECT_EQ(program.state().file.modifiedCount.value(), 0);
  EXPECT_TRUE(asked());

  typeCounts({"1", "2", "3", "4"});
  fakes.fileDialogs.answers = {fs::absolute("Quadrix_DAT/s")};
  press("BUTTON2");
  EXPECT_FALSE(asked());
  typeWithoutEnter("EDIT5", "名");
  EXPECT_EQ(program.state().file.modifiedCount.value(), 0);
  EXPECT_TRUE(asked());
  box("EDIT5").setText({});
  typeWithoutEnter("EDIT11", "5");
  EXPECT_TRUE(asked());
  box("EDIT11").setText("1");
  EXPECT_FALSE(asked());  // back as saved

  typeWithoutEnter("EDIT32", "note");
  fakes.messages.answers = {Answer::Yes};
  press("BUTTON7");  // a new table
  EXPECT_FALSE(asked());

  open("Quadrix_DAT/t.CSV");
  EXPECT_EQ(box("EDIT1").text(), "T");
  EXPECT_FALSE(asked());
  typeWithoutEnter("EDIT3", "z");
  EXPECT_TRUE(asked());

  // The quit asks too.
  fakes.messages.shown.clear();
  fakes.messages.answers = {Answer::Yes, Answer::Cancel};
  press("BUTTON8");
  EXPECT_EQ(captions().back(), "ファイルに保存");
  EXPECT_FALSE(ui::Runtime::instance().ended());
}

// The dialog asked about the name it returned; the file of the name with
// ".CSV" added is asked about before it is replaced.
TEST_F(Files, ANameThatGetsTheExtensionAskedAboutBeforeAFileIsReplaced) {
  start();
  fill();
  write("Quadrix_DAT/ex.CSV", "old");
  fakes.messages.answers = {Answer::No};
  fakes.fileDialogs.answers = {fs::absolute("Quadrix_DAT/ex")};  // then cancelled
  press("BUTTON2");
  EXPECT_EQ(captions(), std::vector<std::string>{"ファイルの保存"});
  EXPECT_EQ(fakes.fileDialogs.saved.size(), 2u);
  EXPECT_EQ(ui::fake::fileContent("Quadrix_DAT/ex.CSV"), "old");

  fakes.messages.answers = {Answer::Yes};
  fakes.fileDialogs.answers = {fs::absolute("Quadrix_DAT/ex")};
  press("BUTTON2");
  EXPECT_EQ(ui::fake::fileContent("Quadrix_DAT/ex.CSV"), example);
}
