/*
 * Each test builds a data set, prints it through a recording print device and checks the ops that
 * DrawDataListPages leaves: where each value line, header, rule and footer stands, and on which
 * page. The print helper starts the job and the first page before the call and ends them after it,
 * so the StartPage and EndPage counts include that outer pair. Printed keeps the recorded ops and
 * counts the calls to the date callback.
 */
#include "twosample/data_list_print.hpp"

#include <gtest/gtest.h>

#include "ui/recording_print_device.hpp"

using namespace morvane;
using namespace morvane::twosample;
using ui::PrintOp;

namespace {

struct Printed {
  std::vector<PrintOp> ops;
  int datesAsked = 0;

  // Value lines are picked out only as text ops in a size-9 font, so the first test's line count
  // holds only while no other printed text uses that size.
  std::vector<const PrintOp*> valueLines() const {
    std::vector<const PrintOp*> out;
    for (const auto& op : ops) {
      if (op.kind == PrintOp::Kind::Text && op.font.size == 9) out.push_back(&op);
    }
    return out;
  }
  int count(PrintOp::Kind kind) const {
    return static_cast<int>(
        std::count_if(ops.begin(), ops.end(), [kind](const PrintOp& op) { return op.kind == kind; }));
  }
  // Returns the first text op with exactly this content on this page, or null when none matches.
  const PrintOp* text(const Sjis& t, int page) const {
    for (const auto& op : ops) {
      if (op.kind == PrintOp::Kind::Text && op.text == t && op.page == page) return &op;
    }
    return nullptr;
  }
};

// With no value given, group A gets 1, 2, 3… and group B gets -1, -2, -3…, so the two cells of a
// line can be told apart. A value given fills every cell. Both groups are indexed from 1.
Printed print(int countA, int countB, const Sjis& baseName = "", const Sjis& value = "") {
  DataSet data;
  for (int i = 1; i <= countA; ++i) data.valuesA[i] = value.empty() ? std::to_string(i) : value;
  for (int i = 1; i <= countB; ++i) data.valuesB[i] = value.empty() ? std::to_string(-i) : value;
  data.countA = countA;
  data.countB = countB;
  DataListHeader header;
  header.testTitle = "独立な２標本の差の検定"_sj;
  header.testTitleX = 1650;
  header.columnHeads = "   No.    A group  B group";
  header.baseName = baseName;

  ui::RecordingPrintDevice device;
  Printed printed;
  device.startJob("PRINTER");
  device.startPage();
  DrawDataListPages(device, header, data, [&printed] {
    ++printed.datesAsked;
    return Sjis("2024/01/02(03:04:05)");
  });
  device.endPage();
  device.endJob();
  printed.ops = device.ops();
  return printed;
}

}  // namespace

TEST(DataListPrint, LinesFillBlocksOfSixtyAndPagesOfTwoHundredForty) {
  struct Case {
    int countA, countB;
    int pages;
    int line;     // this line
    double x, y;  // stands here
    int page;     // on this page
  };
  const Case cases[] = {
      {1, 0, 1, 1, 38, 240, 1},     {60, 3, 1, 60, 38, 240 + 38 * 59, 1},
      {61, 0, 1, 61, 542, 240, 1},  {0, 240, 1, 240, 38 + 504 * 3, 240 + 38 * 59, 1},
      {241, 5, 2, 241, 38, 240, 2}, {100, 481, 3, 481, 38, 240, 3},
  };
  for (const auto& c : cases) {
    const Printed printed = print(c.countA, c.countB);
    const auto lines = printed.valueLines();
    // One line is printed for each index up to the longer group, so the shorter group leaves blank
    // cells rather than fewer lines.
    ASSERT_EQ(static_cast<int>(lines.size()), std::max(c.countA, c.countB)) << c.line;
    const PrintOp& op = *lines[static_cast<std::size_t>(c.line - 1)];
    EXPECT_EQ(op.x1, c.x) << c.line;
    EXPECT_EQ(op.y1, c.y) << c.line;
    EXPECT_EQ(op.page, c.page) << c.line;
    EXPECT_EQ(printed.count(PrintOp::Kind::StartPage), c.pages) << c.line;
    EXPECT_EQ(printed.count(PrintOp::Kind::EndPage), c.pages) << c.line;
    // The date is asked for once per page, not once per job.
    EXPECT_EQ(printed.datesAsked, c.pages) << c.line;
    EXPECT_NE(printed.text("( PAGE : " + std::to_string(c.pages) + " )", c.pages), nullptr) << c.line;
  }
}

TEST(DataListPrint, EveryPageHasItsHeaderRulesAndFooter) {
  const Printed printed = print(241, 1, "TEST");
  for (int page : {1, 2}) {
    EXPECT_EQ(printed.text("独立な２標本の差の検定"_sj, page)->font.size, 8);
    EXPECT_EQ(printed.text("表   題  ： "_sj, page)->y1, 20);
    EXPECT_EQ(printed.text("   No.    A group  B group", page)->x1, 10);
    EXPECT_EQ(printed.text("FILE NAME   ： TEST.CSV"_sj, page)->y1, 2550);
    EXPECT_EQ(printed.text("DATE & TIME ： 2024/01/02(03:04:05)"_sj, page)->y1, 2590);
  }
  std::vector<double> rules;
  for (const auto& op : printed.ops) {
    if (op.kind == PrintOp::Kind::Line && op.page == 1 && op.y1 == 156) {
      EXPECT_EQ(op.penWidth, 2);
      rules.push_back(op.x1);
    }
  }
  // There are three dividers at 10 + 503.75·k for k = 1..3, then four rules beside the indices at
  // 160 + 503.75·k for k = 0..3, all drawn with pen width 2.
  EXPECT_EQ(rules, (std::vector<double>{513.75, 1017.5, 1521.25, 160, 663.75, 1167.5, 1671.25}));
  // The printed line holds the index right-aligned in six places, then the two cells set apart by
  // blanks, with no bars between them.
  EXPECT_EQ(printed.valueLines().front()->text, "     1" + std::string(11, ' ') + "1" + std::string(9, ' ') + "-1");
  EXPECT_EQ(print(1, 0).count(PrintOp::Kind::Text), 8);  // no file-name line without a file
}

TEST(DataListPrint, AValueOfTenBytesIsPrintedWholeInsideItsBlock) {
  const Sjis widest = "-123456789";
  const Printed printed = print(240, 240, "", widest);
  for (const PrintOp* op : printed.valueLines()) {
    EXPECT_EQ(op->text.substr(op->text.size() - 21), widest + " " + widest);
    // The values start after the rule beside the index and end before the
    // next block's rule.
    const double block = (op->x1 - 38) / 504;
    // The index and the two blanks after it take the first eight bytes. For block 0 the bounds
    // come to more than 162 for the start and less than 511.75 for the end.
    const double valuesStart = op->x1 + ui::printedTextWidth(op->font, op->text.substr(0, 8));
    EXPECT_GT(valuesStart, 160 + 503.75 * block + 2) << op->text;
    EXPECT_LT(op->x2, 10 + 503.75 * (block + 1) - 2) << op->text;
  }
}
