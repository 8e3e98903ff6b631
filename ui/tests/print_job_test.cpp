/*
 * Drives runPrintJob against a recording printer with fake dialogs and message boxes. The tests
 * check the drawing calls it records and how a cancelled dialog or a failing start, page turn, job
 * end or drawing statement is handled. They also check the PDF file written when no recording
 * printer is in place. Each test starts from a reset Runtime and a fake print dialog that answers
 * with a PDF path in the temporary folder. TearDown deletes that PDF and resets the Runtime again,
 * so a busy pointer or held input cannot reach the next test.
 */
#include "ui/print_job.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ui/run_error.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"
#include "ui/testing/file_content.hpp"
#include "ui/testing/recording_printer.hpp"

using namespace morvane::ui;
using Kind = PrintOp::Kind;

namespace {

std::vector<Kind> kinds(const std::vector<PrintOp>& ops) {
  std::vector<Kind> out;
  for (const auto& op : ops) out.push_back(op.kind);
  return out;
}

struct PrintJobTest : ::testing::Test {
  void SetUp() override {
    Runtime::instance().reset();
    // A non-empty path makes the fake dialog accept; the cancel test clears it to make the dialog
    // cancel.
    fakes.printDialogs.pdfPath = pdf.string();
  }
  void TearDown() override {
    std::filesystem::remove(pdf);
    Runtime::instance().reset();
  }
  std::filesystem::path pdf =
      std::filesystem::temp_directory_path() / ("morvane-print-" + std::to_string(::getpid()) + ".pdf");
  fake::FakeServices fakes;
};

// Draws two pages without opening the first or closing the last: runPrintJob supplies the outer
// StartPage and EndPage, as the expected op list in the next test shows.
void twoPages(PrintDevice& p) {
  p.setFontSize(12);
  p.text(100, 200, "A group");
  p.text(" ：");
  p.number(100, 300, 7, "#####");
  p.number(100, 400, 9);
  p.setPenWidth(2);
  p.box(10, 20, 2000, 2700, color::black);
  p.endPage();
  p.startPage();
  p.turnedText(1968, 510, "B group");
  p.filledBox(1360, 300, 1960, 600, color::plotGrey);
}

}  // namespace

TEST_F(PrintJobTest, ThePagesAreRecordedWithPositionsFontsAndPages) {
  fake::RecordingPrinter printer;
  EXPECT_EQ(runPrintJob("PRINTER", a4Portrait, twoPages), PrintOutcome::Printed);
  const auto& ops = printer.ops();
  EXPECT_EQ(kinds(ops), (std::vector<Kind>{Kind::StartJob, Kind::StartPage, Kind::Text, Kind::Text, Kind::Text,
                                           Kind::Text, Kind::Box, Kind::EndPage, Kind::StartPage, Kind::TurnedText,
                                           Kind::FilledBox, Kind::EndPage, Kind::EndJob}));
  EXPECT_EQ(ops[0].text, "PRINTER");
  // The job starts in the mincho face at 10 points; 12 points are 42.3 units.
  EXPECT_EQ(ops[2].font, (FontSpec{face::mincho, 12}));
  // "A group" is 7 half-width characters, each half of a 12-point em: 7 × 42.3 / 2 ≈ 148 units,
  // with one unit of slack for rounding.
  EXPECT_NEAR(ops[2].x2 - ops[2].x1, 7 * 12 * unitsPerPoint / 2, 1.0);
  // Continued text starts where the last one ended.
  EXPECT_DOUBLE_EQ(ops[3].x1, ops[2].x2);
  EXPECT_EQ(ops[3].y1, 200);
  // The "#####" format right-aligns 7 in five places, while a number with no format gets a leading
  // and a trailing space.
  EXPECT_EQ(ops[4].text, "    7");
  EXPECT_EQ(ops[5].text, " 9 ");
  EXPECT_EQ(ops[6].penWidth, 2);
  EXPECT_EQ(ops[6].page, 1);
  // The box is recorded on page 1, and the turned text drawn after endPage and startPage is on
  // page 2.
  EXPECT_EQ(ops[9].page, 2);
  EXPECT_EQ(ops[10].fill, color::plotGrey);
  EXPECT_FALSE(Runtime::instance().busyPointer());
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(PrintJobTest, ACancelledDialogPrintsNothing) {
  fake::RecordingPrinter printer;
  fakes.printDialogs.pdfPath.clear();
  bool drawn = false;
  EXPECT_EQ(runPrintJob("PRINTER", a4Portrait, [&](PrintDevice&) { drawn = true; }), PrintOutcome::Cancelled);
  EXPECT_FALSE(drawn);
  EXPECT_TRUE(printer.ops().empty());
  EXPECT_EQ(fakes.printDialogs.shown, 1);
}

TEST_F(PrintJobTest, AJobThatCannotStartTurnAPageOrEndIsReportedOnceAndNeverPrinted) {
  RecordingPrintDevice::Failures failStart, failPage, failEnd;
  failStart.jobStart = true;
  // pageStart = 2 fails the second page start, the one twoPages asks for after its first endPage.
  failPage.pageStart = 2;
  failEnd.jobEnd = true;
  for (const auto& failures : {failStart, failPage, failEnd}) {
    fake::RecordingPrinter printer(failures);
    fakes.messages.shown.clear();
    EXPECT_EQ(runPrintJob("PRINTER", a4Portrait, twoPages), PrintOutcome::Failed);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "印刷できませんでした。"_sj);
    EXPECT_EQ(fakes.messages.shown[0].caption, "印刷"_sj);
    // Whichever step failed, the job ends with Abandon instead of EndJob, and both the busy
    // pointer and the input hold are released.
    EXPECT_EQ(printer.ops().back().kind, Kind::Abandon);
    EXPECT_FALSE(Runtime::instance().busyPointer());
    EXPECT_FALSE(Runtime::instance().holdingInput());
  }
}

TEST_F(PrintJobTest, AFailingDrawingStatementIsSkippedAndTheRestPrinted) {
  RecordingPrintDevice::Failures failures;
  failures.text = "A group";
  fake::RecordingPrinter printer(failures);
  EXPECT_EQ(runPrintJob("PRINTER", a4Portrait, twoPages), PrintOutcome::Printed);
  // Only the failing "A group" text is skipped: three of the four Text ops remain, and the job
  // still ends with EndJob and shows no message.
  EXPECT_EQ(printer.device.skippedStatements(), 1);
  EXPECT_EQ(std::count_if(printer.ops().begin(), printer.ops().end(),
                          [](const PrintOp& op) { return op.kind == Kind::Text; }),
            3);
  EXPECT_EQ(printer.ops().back().kind, Kind::EndJob);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(PrintJobTest, AnotherErrorAbandonsTheJobAndGoesOnToTheHandler) {
  fake::RecordingPrinter printer;
  int number = 0;
  try {
    runPrintJob("PRINTER", a4Portrait, [](PrintDevice&) { raiseError(error::Overflow); });
  } catch (const RunError& e) {
    number = e.number();
  }
  EXPECT_EQ(number, error::Overflow);
  // An error that is not a printer failure abandons the job and reaches the caller with its number
  // unchanged, and no print message is shown.
  EXPECT_EQ(printer.ops().back().kind, Kind::Abandon);
  EXPECT_FALSE(Runtime::instance().busyPointer());
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(PrintJobTest, APdfFileGetsEveryPageAndTextIsMeasuredInUnits) {
  double continuedAt = 0;
  EXPECT_EQ(runPrintJob("PRINTER", a4Portrait,
                        [&](PrintDevice& p) {
                          twoPages(p);
                          p.setFontSize(12);
                          p.text(100, 200, "A group");
                          // currentX after a text is where continued text would start, so its
                          // distance from 100 is the printed width of "A group".
                          continuedAt = p.currentX();
                        }),
            PrintOutcome::Printed);
  // Points are set once, at the printer's resolution: the same width as a
  // text measured in units.
  EXPECT_NEAR(continuedAt - 100, printedTextWidth({face::mincho, 12}, "A group"), 1.0);
  const std::string bytes = fake::fileContent(pdf);
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
  std::size_t pages = 0;
  for (auto at = bytes.find("/Type /Page\n"); at != std::string::npos; at = bytes.find("/Type /Page\n", at + 1))
    ++pages;
  EXPECT_EQ(pages, 2u);
}

TEST_F(PrintJobTest, ThePrinterIsSetToThePaperAskedForBeforeTheDialog) {
  struct Case {
    Paper paper;
    QPageLayout::Orientation orientation;
    const char* mediaBox;
  };
  for (const Case& c : {Case{a4Portrait, QPageLayout::Portrait, "/MediaBox [0 0 595"},
                        Case{a4Landscape, QPageLayout::Landscape, "/MediaBox [0 0 842"}}) {
    fakes.printDialogs.layouts.clear();
    EXPECT_EQ(runPrintJob("PRINTER", c.paper, twoPages), PrintOutcome::Printed);
    ASSERT_EQ(fakes.printDialogs.layouts.size(), 1u);
    EXPECT_EQ(fakes.printDialogs.layouts[0].pageSize().id(), QPageSize::A4);
    EXPECT_EQ(fakes.printDialogs.layouts[0].orientation(), c.orientation);
    const std::string bytes = fake::fileContent(pdf);
    // 595 and 842 points are the short and long sides of A4, so the MediaBox width shows that the
    // orientation reached the PDF.
    EXPECT_NE(bytes.find(c.mediaBox), std::string::npos) << c.mediaBox;
  }
}

TEST_F(PrintJobTest, APdfFileThatCannotBeWrittenIsAFailedJob) {
  // The folder does not exist, so the PDF cannot be created; this counts as a failed job with one
  // message.
  fakes.printDialogs.pdfPath = "/nonexistent-folder/out.pdf";
  EXPECT_EQ(runPrintJob("PRINTER", a4Portrait, twoPages), PrintOutcome::Failed);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_FALSE(Runtime::instance().busyPointer());
}
