/*
 * Tests Compaction on a form holding one list box named LIST1. setRows fills the list with
 * numbered lines. Compaction reads those lines into the data set's values, packs each group's
 * non-empty cells to the top, sets the counts and rebuilds the list.
 */
#include "twosample/compaction.hpp"

#include <gtest/gtest.h>

#include "twosample/data_list_line.hpp"
#include "ui/form.hpp"
#include "ui/runtime.hpp"

using namespace morvane;
using namespace morvane::twosample;

namespace {
struct CompactionTest : ::testing::Test {
  CompactionTest()
      : form([] {
          ui::FormSpec layout;
          layout.width = 300;
          layout.height = 400;
          layout.controls = {{ui::ControlKind::ListBox, "LIST1", 0, 0, 282, 374}};
          return layout;
        }()) {}
  void setRows(std::initializer_list<std::pair<const char*, const char*>> rows) {
    std::vector<Sjis> lines;
    int i = 0;
    for (const auto& [a, b] : rows) lines.push_back(DataListLine(++i, a, b));
    form.listBox("LIST1").replaceAll(std::move(lines));
  }
  ui::Form form;
  DataSet data;
};
}  // namespace

TEST_F(CompactionTest, PacksEachGroupToTheTopAndRebuildsTheList) {
  setRows({{"1", ""}, {"", "5"}, {"3", "6"}});
  // A value past the list's rows is left as it was.
  data.valuesA[7] = "kept";
  Compaction(form.listBox("LIST1"), data);
  EXPECT_EQ(data.countA, 2);
  EXPECT_EQ(data.countB, 2);
  EXPECT_EQ(data.valuesA[1], "1");
  EXPECT_EQ(data.valuesA[2], "3");
  EXPECT_EQ(data.valuesB[1], "5");
  EXPECT_EQ(data.valuesB[2], "6");
  EXPECT_EQ(data.valuesA[3], "");
  EXPECT_EQ(data.valuesA[7], "kept");
  auto& list = form.listBox("LIST1");
  ASSERT_EQ(list.count(), 2);
  // rowText counts from 0, so this is the second row, numbered 2.
  EXPECT_EQ(list.rowText(1), DataListLine(2, "3", "6"));
  EXPECT_TRUE(data.stagingA[1].empty());

  // A second compaction changes nothing.
  const auto rows = list.rows();
  // With Staging::With the packed values also go to staging, which the first call left empty.
  Compaction(list, data, Staging::With);
  EXPECT_EQ(list.rows(), rows);
  EXPECT_EQ(data.stagingB[2], "6");
}

TEST_F(CompactionTest, BlankRowsLeaveAnEmptyListAndZeroCounts) {
  setRows({{"", ""}, {"", ""}});
  // A stale count must be replaced, not kept.
  data.countA = 3;
  Compaction(form.listBox("LIST1"), data);
  EXPECT_EQ(data.countA, 0);
  EXPECT_EQ(data.countB, 0);
  EXPECT_EQ(form.listBox("LIST1").count(), 0);
}

TEST_F(CompactionTest, AnyTextIsAValue) {
  // Neither cell needs to be a number to count.
  setRows({{"abc", "0.0000"}, {"", "x"}});
  Compaction(form.listBox("LIST1"), data);
  EXPECT_EQ(data.countA, 1);
  EXPECT_EQ(data.countB, 2);
}
