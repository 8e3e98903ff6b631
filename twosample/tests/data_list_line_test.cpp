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

TEST(DataListLine, EmptyCellTestsAgreeWithTheCellsReadBack) {
  const Sjis fullWidthBlank = "\x81\x40";
  const Sjis lines[] = {
      DataListLine(1, "", ""),
      DataListLine(2, fullWidthBlank, "1"),
      DataListLine(3, "7", fullWidthBlank + fullWidthBlank),
      DataListLine(4, "123456789"_sj + "表"_sj, ""),  // a lone lead byte is not blank
      DataListLine(5, "\x81", "\x40"),
      "     6 | " + fullWidthBlank + "         | " + fullWidthBlank + "x",  // blanks written by hand
      "   short",
      "",
  };
  for (const auto& line : lines) {
    EXPECT_EQ(cellAEmpty(line), cellA(line).empty()) << line;
    EXPECT_EQ(cellBEmpty(line), cellB(line).empty()) << line;
  }
}
