/*
 * Draws the results page straight onto a recording print device, with no window involved.
 * reportWith computes a real report from the fixture data, then overwrites its decisions and
 * labels and resolves the matching advice as the window would. Colours and advice lines can
 * therefore be checked for verdict combinations the data itself would not yield. A second test
 * checks the footer's trimming and that the file line appears only with a base name.
 */
#include "indiva/results_page.hpp"

#include <gtest/gtest.h>

#include "ui/recording_print_device.hpp"
#include "ui/testing/print_ops.hpp"

using namespace morvane;
using namespace morvane::indiva;
using stats::TestLabel;
using ui::PrintOp;
using ui::fake::textOpAt;

namespace {

struct Verdicts {
  int normalityClass, varianceVerdict;
  TestLabel labelF, labelStudent, labelWelch;
};

// A report of real data with its decisions replaced, and the advice the
// window would show for them.
ResultsReport reportWith(const Verdicts& v) {
  const std::vector<double> a = {12.1, 14.3, 11.8, 13.0, 15.2, 12.7, 13.9, 14.8, 12.2, 13.5};
  const std::vector<double> b = {15.1, 16.0, 14.2, 17.3, 15.8, 16.4, 14.9, 18.1, 15.5, 16.9, 17.0, 15.3};
  // The same values as groupA and groupB. Only the decisions, labels and three advice sections are
  // replaced; normality advice and statistics stay as computed.
  ResultsReport r = ComputeResults(a, b);
  r.normalityClass = v.normalityClass;
  r.varianceVerdict = v.varianceVerdict;
  r.labelF = v.labelF;
  r.labelStudent = v.labelStudent;
  r.labelWelch = v.labelWelch;
  r.varianceAdvice = ResolveAdvice(SelectVarianceAdvice(v.normalityClass, v.labelF), v.labelF);
  r.studentAdvice =
      ResolveAdvice(SelectStudentAdvice(v.normalityClass, v.varianceVerdict, v.labelStudent), v.labelStudent);
  r.welchAdvice = ResolveAdvice(SelectWelchAdvice(v.normalityClass, v.varianceVerdict, v.labelWelch), v.labelWelch);
  return r;
}

// Opens a job named PRINTER and a page, draws the page and returns the recorded operations; the
// job is never ended.
std::vector<PrintOp> printPage(const ResultsPage& page) {
  ui::RecordingPrintDevice device;
  device.startJob("PRINTER");
  device.startPage();
  DrawResultsPage(device, page);
  return device.ops();
}

}  // namespace

TEST(ResultsPage, AdviceRowsAndStatisticColoursFollowTheVerdicts) {
  using ui::Rgb;
  namespace c = ui::color;
  struct Line {
    double y;
    const char* text;  // nullptr: nothing written there
    Rgb colour;
  };
  struct Case {
    Verdicts verdicts;
    Rgb fColour, studentColour, welchColour;
    std::vector<Line> lines;  // advice lines at x 1030
  };
  // clang-format off
  const Case cases[] = {
      // Normal groups, unequal variances: the F advice in blue on paper.
      {{1, 2, TestLabel::P01, TestLabel::P05, TestLabel::P001},
       c::black, c::grey, c::black,
       {{1213, "等分散性は、１％の有意水準で否定されました。", c::blue},
        {1453, "Ｆ検定の結果、等分散性が否定され、この検定は適", c::red},
        {1693, "0.1%の有意水準で有意差が観察されました。", c::blue}}},
      // Normal groups, equal variances: Welch's row wrapped at the page's width.
      {{1, 1, TestLabel::NotSignificant, TestLabel::NotSignificant, TestLabel::P05},
       c::black, c::black, c::grey,
       {{1253, "(4)Studentのｔ検定は、適用可能です。", c::blue},
        {1453, "有意差は認められませんでした。", c::blue},
        {1493, nullptr, c::blue},
        {1693, "Ｆ検定の結果、等分散性が認められ、この検定は適用でき", c::red},
        {1733, "ません。", c::red},
        {1773, nullptr, c::red}}},
      // A doubt about normality: the page's own wrapping.
      {{2, 1, TestLabel::NotSignificant, TestLabel::NotSignificant, TestLabel::NotSignificant},
       c::grey, c::grey, c::grey,
       {{1253, "(4)Studentのｔ検定は適用可能です。但し、標本の正規性", c::navy},
        {1733, "ません。但し、標本の正規性に問題があります。標本の分", c::red}}},
      {{2, 2, TestLabel::P05, TestLabel::NotSignificant, TestLabel::NotSignificant},
       c::grey, c::grey, c::grey,
       {{1213, "等分散性は、５％の有意水準で否定されました。従って、", c::navy},
        {1293, "性に問題があります。標本の分布型を再検討して下さい。", c::navy},
        {1493, "ません。但し、標本の正規性に問題があります。標本の分", c::red}}},
      // Both skewed.
      {{3, 2, TestLabel::P001, TestLabel::NotSignificant, TestLabel::NotSignificant},
       c::grey, c::grey, c::grey,
       {{1213, "等分散性は、0.1%の有意水準で否定されました。", c::red},
        {1533, "は適用できません。", c::red}}},
      {{3, 1, TestLabel::NotSignificant, TestLabel::NotSignificant, TestLabel::NotSignificant},
       c::grey, c::grey, c::grey,
       {{1773, "は適用できません。", c::red}}},
  };
  // clang-format on
  for (const auto& test : cases) {
    ResultsPage page;
    page.report = reportWith(test.verdicts);
    const auto ops = printPage(page);
    const auto& v = test.verdicts;
    const std::string name = std::to_string(v.normalityClass) + "/" + std::to_string(v.varianceVerdict);
    EXPECT_EQ(textOpAt(ops, 130, 1255)->color, test.fColour) << name;
    EXPECT_EQ(textOpAt(ops, 520, 1320)->color, test.fColour) << name;
    EXPECT_EQ(textOpAt(ops, 130, 1495)->color, test.studentColour) << name;
    EXPECT_EQ(textOpAt(ops, 130, 1735)->color, test.welchColour) << name;
    EXPECT_EQ(textOpAt(ops, 130, 1975)->color, c::black) << name;
    for (const auto& line : test.lines) {
      const PrintOp* op = textOpAt(ops, 1030, line.y);
      if (line.text == nullptr) {
        EXPECT_EQ(op, nullptr) << name << " y " << line.y;
        continue;
      }
      ASSERT_NE(op, nullptr) << name << " y " << line.y;
      EXPECT_EQ(op->text, text::toSjis(line.text)) << name << " y " << line.y;
      EXPECT_EQ(op->color, line.colour) << name << " y " << line.y;
      EXPECT_EQ(op->font.size, 10) << name << " y " << line.y;
    }
  }
}

// A full-width leading space and trailing blanks are trimmed from the title. An empty A
// description leaves only the label, and an unset Student p prints an empty "( P =  )". The file
// line is absent until a base name is set; "TEST " then prints trimmed, at size 10.
TEST(ResultsPage, FooterShowsTrimmedTextsAndTheFileLineOnlyWithAFile) {
  ResultsPage page;
  page.report = reportWith({1, 1, TestLabel::NotSignificant, TestLabel::NotSignificant, TestLabel::NotSignificant});
  page.title = "　実験 1  "_sj;
  page.descriptionB = " 対照群"_sj;
  page.pTextF = "  0.5 ";
  auto ops = printPage(page);
  EXPECT_EQ(textOpAt(ops, 90, 2523)->text, "表   題 ： 実験 1"_sj);
  EXPECT_EQ(textOpAt(ops, 90, 2573)->text, "A group ： "_sj);
  EXPECT_EQ(textOpAt(ops, 90, 2623)->text, "B group ： 対照群"_sj);
  EXPECT_EQ(textOpAt(ops, 520, 1320)->text, "( P = 0.5 )");
  EXPECT_EQ(textOpAt(ops, 520, 1560)->text, "( P =  )");
  EXPECT_EQ(textOpAt(ops, 90, 2693), nullptr);

  page.baseName = "TEST ";
  ops = printPage(page);
  EXPECT_EQ(textOpAt(ops, 90, 2693)->text, "[ File Name : TEST.csv ]");
  EXPECT_EQ(textOpAt(ops, 90, 2693)->font.size, 10);
}
