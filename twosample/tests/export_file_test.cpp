/*
 * Checks buildExportFile's exact comma-separated layout and the spreadsheetSafe rewrite that every
 * exported text passes through. Blank cells are six spaces, and rows end in CR LF.
 */
#include "twosample/export_file.hpp"

#include <gtest/gtest.h>

using namespace morvane;
using namespace morvane::twosample;

TEST(ExportFile, WritesTheExactLayout) {
  const std::vector<Sjis> a = {"", "1.5", "2", "3"};
  const std::vector<Sjis> b = {"", "4", "5", "6", "7", "8"};
  const ExportTexts texts{"平均"_sj, "A group", "説明"_sj, "独立な２標本の差の検定"_sj};
  const std::string f = "      ";
  const std::string blankLine = f + "," + f + "," + f + "," + f + "," + f + "\r\n";
  // The file has two blank rows, the title row, the test title in parentheses, two more blank
  // rows, and the heading row. Then comes one row per index from 1 to the count. Element 0 of each
  // vector is not written, and index 4 has an empty A cell because group A holds only three
  // values.
  const Sjis expected = blankLine + blankLine + f + "," + "平均"_sj + "\r\n" + f + "," + f + "," +
                        "(独立な２標本の差の検定)"_sj + "\r\n" + blankLine + blankLine + f + ",  No.  ,A group," +
                        "説明"_sj + "," + f + "\r\n" + f + ", 1 ,1.5,4," + f + "\r\n" + f + ", 2 ,2,5," + f + "\r\n" +
                        f + ", 3 ,3,6," + f + "\r\n" + f + ", 4 ,,7," + f + "\r\n" + f + ", 5 ,,8," + f + "\r\n";
  EXPECT_EQ(buildExportFile(texts, a, b, 5), expected);
}

TEST(ExportFile, EveryTextIsOneCellThatASpreadsheetShowsAsText) {
  // A leading =, @, +, -, tab or CR gets an apostrophe unless the whole text reads as a plain
  // number, as "-5" and "+1.5" do. CR and LF turn into blanks. A comma is replaced by a
  // double-byte character, so it cannot open a new cell.
  const std::pair<const char*, const char*> cases[] = {
      {"=SUM(A1)", "'=SUM(A1)"},
      {"@x", "'@x"},
      {"-5abc", "'-5abc"},
      {"+", "'+"},
      {"-", "'-"},
      {"\t=1+2", "'\t=1+2"},
      {"\r=1+2", "' =1+2"},
      {"-5", "-5"},
      {"+1.5", "+1.5"},
      {"1.", "1."},
      {"abc", "abc"},
      {"", ""},
      // A comma or a line break would start a cell of its own.
      {"x,=1+2", "x\x81\x43=1+2"},
      {"desc,@SUM(1)", "desc\x81\x43@SUM(1)"},
      {"=a,b",
       "'=a\x81\x43"
       "b"},
      {"1\r\n=2", "1  =2"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(spreadsheetSafe(text), written) << text;
}

TEST(ExportFile, ACommaInATitleOrDescriptionAddsNoCell) {
  const ExportTexts texts{"x,=1+2", "desc,@SUM(1)", "B group", "t"};
  const Sjis file = buildExportFile(texts, {"", "1"}, {"", "2"}, 1);
  const std::string f = "      ";
  EXPECT_NE(file.find("\r\n" + f + ",x" + "，"_sj + "=1+2\r\n"), Sjis::npos);
  EXPECT_NE(file.find(",  No.  ,desc" + "，"_sj + "@SUM(1),B group,"), Sjis::npos);
}
