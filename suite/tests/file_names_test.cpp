/*
 * Checks the file-name helpers that need no window: user text made into one path component, the
 * offered save name, ".CSV" added to a chosen name with a note of whether it changed, the dot and
 * no-name rules, the refused extensions, the export name and time stamp, and the dropping of a
 * final end-of-file byte.
 */
#include "suite/file_names.hpp"

#include <gtest/gtest.h>

#include "suite/eof_marker.hpp"

using namespace morvane;
using namespace morvane::suite;

TEST(FileNames, UserTextBecomesOnePathComponent) {
  // A slash, a backslash and a tab each become an underscore, so the text cannot add folders to a
  // path.
  EXPECT_EQ(safeFileNameComponent("a/b\\c\td"), "a_b_c_d");
  // The second byte of this katakana is 0x5C.
  EXPECT_EQ(safeFileNameComponent("ソフト"_sj), "ソフト"_sj);
}

TEST(FileNames, DefaultSaveName) {
  struct Case {
    Sjis basePath, title, name;
  };
  // Without a base path the title is made full-width and cut to the length that fits, and an empty
  // title gives "*.CSV"; with a base path its last component is used and the title is ignored.
  const Case cases[] = {
      {"", "平均の比較テスト"_sj, "平均の比較テ.CSV"_sj},
      {"", "ab", "ａｂ.CSV"_sj},
      {"", "ｶﾞｸ ﾊﾟ"_sj, "ガク　パ.CSV"_sj},
      {"", "a/\\b", "ａ／＼ｂ.CSV"_sj},
      {"",
       "a\x01"
       "bcdefghij",
       "ａ_ｂｃｄｅ.CSV"_sj},  // cut before a character that would not fit
      {"", "", "*.CSV"},
      {"/d/x", "t", "x.CSV"},
      {"/d/実験1"_sj, "", "実験1.CSV"_sj},
  };
  for (const auto& c : cases) EXPECT_EQ(defaultSaveName(c.basePath, c.title), c.name) << text::toUtf8(c.title);
}

TEST(FileNames, ChosenNamesGetTheExtensionAndAreChecked) {
  struct Case {
    const char* chosen;
    const char* path;
    bool changed;
  };
  // A name ending in ".csv" in upper or lower case keeps it, and ".Csv" gets ".CSV" appended; when
  // the end of the name is stripped, as in the last three cases, the name also counts as changed.
  const Case cases[] = {{"/d/data", "/d/data.CSV", true},         {"/d/data.csv", "/d/data.csv", false},
                        {"/d/data.Csv", "/d/data.Csv.CSV", true}, {"/d/data  ", "/d/data.CSV", true},
                        {"/d/data.CSV ", "/d/data.CSV", true},    {"/d/data.csv\xE3\x80\x80 ", "/d/data.csv", true}};
  for (const auto& c : cases) {
    const ChosenPath chosen = withCsvExtension(c.chosen);
    EXPECT_EQ(chosen.path, c.path);
    EXPECT_EQ(chosen.changed, c.changed) << c.chosen;
  }
  // FileName counts the dots of the last component only; WholePath also counts the dot in the
  // folder name.
  EXPECT_TRUE(tooManyDots("/d/a.b.CSV", DotRule::FileName));
  EXPECT_FALSE(tooManyDots("/d.e/a.CSV", DotRule::FileName));
  EXPECT_TRUE(tooManyDots("/d.e/a.CSV", DotRule::WholePath));
  EXPECT_EQ(nameWithoutExtension("/d/.CSV"), "");
  // A name that is empty before the extension or holds a wildcard counts as unnamed; a wildcard in
  // a folder name does not.
  for (const char* unnamed : {"/d/.CSV", "/d/*.CSV", "/d/a?.CSV", "/d/a.*"}) EXPECT_TRUE(lacksFileName(unnamed));
  for (const char* named : {"/d/a.CSV", "/d*/a.CSV"}) EXPECT_FALSE(lacksFileName(named));
  EXPECT_EQ(extensionOf("/d.e/data"), "");
  EXPECT_EQ(extensionOf("/d/data.txt"), ".txt");
}

TEST(FileNames, RefusedExtensionsAreComparedExactly) {
  // The comparison is exact on letter case, so ".Exe" is allowed, but the blanks around " .zip "
  // are ignored.
  for (const char* e : {".exe", ".EXE", ".JPG", ".mid", ".mpeg", ".WAV", " .zip "})
    EXPECT_TRUE(isRefusedExtension(e)) << e;
  for (const char* e : {".Exe", ".CSV", ".txt", "", ".jpeg"}) EXPECT_FALSE(isRefusedExtension(e)) << e;
}

TEST(FileNames, ExportFileName) {
  // tm_year counts from 1900 and tm_mon from 0, so 4 is May.
  std::tm local{};
  local.tm_year = 2014 - 1900;
  local.tm_mon = 4;
  local.tm_mday = 17;
  local.tm_hour = 9;
  local.tm_min = 5;
  local.tm_sec = 3;
  EXPECT_EQ(timeStamp(local), "20140517090503");
  EXPECT_EQ(exportFilePath("EXPORT_F", "Indiva_", "", timeStamp(local)), "EXPORT_F/Indiva_20140517090503.CSV");
  EXPECT_EQ(exportFilePath("EXPORT_F", "Indiva_", "実験1"_sj, "x"), std::filesystem::path("EXPORT_F/Indiva_実験1.CSV"));
  // The base name is trimmed and its slash made an underscore, so "../a " stays inside EXPORT_F.
  EXPECT_EQ(exportFilePath("EXPORT_F", "Indiva_", "../a ", "x"), "EXPORT_F/Indiva_.._a.CSV");
}

TEST(EofMarker, EofMarkerStripDropsOnlyAFinalMarker) {
  const std::string eof = "\x1A";
  // Only one marker at the very end is dropped: a second one before it and one inside the bytes
  // stay, and an empty text stays empty.
  const std::pair<std::string, std::string> cases[] = {
      {"abc" + eof, "abc"}, {"a" + eof + eof, "a" + eof}, {"a" + eof + "b", "a" + eof + "b"}, {"", ""}, {eof, ""}};
  for (auto [bytes, expected] : cases) {
    EofMarkerStrip(bytes);
    EXPECT_EQ(bytes, expected);
  }
}
