#include "twosample/data_list_line.hpp"

#include <gtest/gtest.h>

using namespace morvane::twosample;

TEST(DataListLine, LaysOutSixtyBytesAndReadsTheCellsBack) {
  const Sjis line = DataListLine(12, "1.5", "-3");
  EXPECT_EQ(line, "    12 | 1.5        | -3        " + std::string(28, ' '));
  EXPECT_EQ(line.size(), 60u);
  EXPECT_EQ(cellA(line), "1.5");
  EXPECT_EQ(cellB(line), "-3");
  EXPECT_EQ(cellA(DataListLine(1, "", "7")), "");
  EXPECT_EQ(DataListLine(40001, "1234567890", "x").substr(0, 19), " 40001 | 1234567890");
}

TEST(DataListLine, CutsLongCellsByBytesEvenThroughADoubleByteCharacter) {
  // Nine ASCII bytes and a double-byte character: the cell ends in its lead
  // byte, which takes the blank after the cell when read back.
  const Sjis value = "123456789"_sj + "表"_sj;
  const Sjis line = DataListLine(1, value, "123456789012");
  EXPECT_EQ(line.size(), 60u);
  EXPECT_EQ(cellA(line), "123456789\x95 ");
  EXPECT_EQ(cellB(line), "1234567890");
}
