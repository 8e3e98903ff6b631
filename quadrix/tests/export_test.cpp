/*
 * Checks BUTTON4's export: from the table's counts and names it writes a CSV sheet into EXPORT_F,
 * named Quadrix_ plus the file's base name or, without one, a time stamp, and has the shell open
 * it. A table with no counts, a missing count or a bad count is refused with one message each, and
 * nothing is written.
 */
#include <filesystem>

#include "quadrix/tests/quadrix_fixture.hpp"
#include "ui/testing/file_content.hpp"

using namespace morvane;
using namespace morvane::quadrix;
using namespace morvane::quadrix::testing;
namespace fs = std::filesystem;

namespace {

// No members; it only groups these tests.
class Export : public QuadrixTest {
 protected:
};

// One empty cell as the export writes it: six spaces.
const std::string F = "      ";
// A line of five empty cells, ended by CR LF.
const std::string blankLine = F + "," + F + "," + F + "," + F + "," + F + "\r\n";

}  // namespace

TEST_F(Export, WritesTheElevenLineSheetUnderTheFilesNameAndOpensIt) {
  Quadrix& program = start();
  setCounts({"12", "5", "3", "9"});
  // The expected sheet has this title with a leading apostrophe and its comma written as '，', so
  // it stays one cell; "-b" gets the apostrophe too.
  box("EDIT1").setText("=SUM(A1),x"_sj);
  box("EDIT2").setText("男"_sj);
  box("EDIT5").setText("-b"_sj);
  program.state().file.baseName = "sample"_sj;
  program.state().calcAborted = 1;  // left from an earlier refusal: the table itself decides
  press("BUTTON4");
  const fs::path file = fs::absolute("EXPORT_F/Quadrix_sample.CSV");
  ASSERT_TRUE(fs::exists(file));
  // Eleven lines: four blank, the names row, the rows of a b and c d (the second row's name empty,
  // so its default "B group"), two blank, the title and the heading.
  const std::string expected = blankLine + blankLine + blankLine + blankLine +
                               text::toSjis(F + "," + F + ",因子 α,'-b," + F + "\r\n" + F + ",男,12,5," + F + "\r\n" +
                                            F + ",B group,3,9," + F + "\r\n") +
                               blankLine + blankLine +
                               text::toSjis(F + ",'=SUM(A1)，x\r\n" + F + "," + F + ",(２×２分割表の検定)\r\n");
  EXPECT_EQ(ui::fake::fileContent(file), expected);
  EXPECT_EQ(fakes.shell.opened, std::vector<fs::path>{file});
  // The export leaves calcAborted as it found it.
  EXPECT_EQ(program.state().calcAborted, 1);
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
}

TEST_F(Export, ATableWithoutCountsOrWithAMissingOneIsRefused) {
  start();
  // All zero counts give "NO DATA", a missing one "BAD DATA" and a negative one "bad data".
  setCounts({"0", "", "0", ""});
  press("BUTTON4");
  setCounts({"3", "", "1", "2"});
  press("BUTTON4");
  setCounts({"3", "-1", "1", "2"});
  press("BUTTON4");
  EXPECT_EQ(captions(), (std::vector<std::string>{"NO DATA", "BAD DATA", "bad data"}));
  EXPECT_TRUE(fs::is_empty("EXPORT_F"));
}

TEST_F(Export, ATableWithoutAFileIsNamedByTheTimeOfTheExport) {
  start();
  setCounts({"1", "2", "3", "4"});
  press("BUTTON4");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator("EXPORT_F")) names.push_back(entry.path().filename().string());
  ASSERT_EQ(names.size(), 1u);
  // 8 bytes of prefix, 14 digits of time and 4 of extension.
  EXPECT_EQ(names[0].size(), std::string("Quadrix_YYYYMMDDhhmmss.CSV").size()) << names[0];
  EXPECT_EQ(names[0].rfind("Quadrix_20", 0), 0u) << names[0];
  // Empty names take their defaults; an empty title leaves its cell empty.
  const std::string bytes = ui::fake::fileContent("EXPORT_F/" + names[0]);
  EXPECT_NE(bytes.find(text::toSjis(",因子 α,因子 β,")), std::string::npos);
  EXPECT_NE(bytes.find(text::toSjis(",A group,1,2,")), std::string::npos);
  // An empty title leaves a row of one blank cell followed by an empty cell.
  EXPECT_NE(bytes.find("\r\n" + F + ",\r\n"), std::string::npos);
}
