#include "twosample/tests/host_fixture.hpp"
#include "ui/testing/recording_printer.hpp"

using namespace morvane;
using namespace morvane::twosample::testing;
using ui::PrintOp;

namespace {

class DataPrint : public HostTest {
 protected:
  void listOf(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<text::Sjis> rows;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      rows.push_back(
          twosample::DataListLine(static_cast<int>(i + 1), i < a.size() ? a[i] : "", i < b.size() ? b[i] : ""));
    }
    list().replaceAll(std::move(rows));
    fakes.printDialogs.pdfPath = (folder.path() / "out.pdf").string();
  }
  void press(const char* button) { form().button(button).userClick(); }

  // The recorded text op with this text, or null.
  const PrintOp* text(const std::string& utf8) const {
    const auto sjis = text::toSjis(utf8);
    for (const auto& op : printer.ops()) {
      if (op.kind == PrintOp::Kind::Text && op.text == sjis) return &op;
    }
    return nullptr;
  }
  const PrintOp* textAt(double x, double y) const {
    for (const auto& op : printer.ops()) {
      if (op.kind == PrintOp::Kind::Text && op.x1 == x && op.y1 == y) return &op;
    }
    return nullptr;
  }
  std::vector<std::string> captions() const {
    std::vector<std::string> out;
    for (const auto& m : fakes.messages.shown) out.push_back(text::toUtf8(m.caption));
    return out;
  }

  ui::fake::RecordingPrinter printer;
};

}  // namespace

TEST_F(DataPrint, AHundredRowsAreOnePageWithHeaderAndFooter) {
  std::vector<std::string> a, b;
  for (int i = 1; i <= 100; ++i) a.push_back(std::to_string(i) + ".5");
  for (int i = 1; i <= 70; ++i) b.push_back("-" + std::to_string(i));
  listOf(a, b);
  box("EDIT10").setText(" 実験 "_sj);
  press("BUTTON12");
  EXPECT_EQ(calls(), std::vector<std::string>{"SOROERU"});
  ASSERT_EQ(fakes.printDialogs.shown, 1);
  EXPECT_EQ(printer.ops().front().text, "PRINTER");
  int pages = 0, lines = 0;
  for (const auto& op : printer.ops()) {
    pages += op.kind == PrintOp::Kind::StartPage;
    lines += op.kind == PrintOp::Kind::Text && op.font.size == 9;
  }
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(lines, 100);
  EXPECT_EQ(text(hostTitle)->x1, hostTitleX);
  EXPECT_NE(text("表   題  ： 実験"), nullptr);
  EXPECT_NE(text("( PAGE : 1 )"), nullptr);
  EXPECT_EQ(text(hostColumnHeads)->y1, 174);
  // Line 61 opens the second block; the shorter group prints blanks.
  EXPECT_EQ(textAt(542, 240)->text, "    61        61.5        -61");
  EXPECT_EQ(textAt(542, 240 + 38 * 39)->text, "   100       100.5           ");
  EXPECT_EQ(text("FILE NAME   ： "), nullptr);
  EXPECT_EQ(textAt(50, 2590)->text.rfind("DATE & TIME ： "_sj, 0), 0u);
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
  EXPECT_EQ(data().countB, 70);
}

TEST_F(DataPrint, AListWithoutValuesPrintsNothing) {
  fakes.printDialogs.pdfPath = "unused.pdf";
  press("BUTTON12");
  EXPECT_EQ(captions(), std::vector<std::string>{"NO DATA"});
  EXPECT_EQ(data().calcAborted, 1);

  fakes.messages.shown.clear();
  list().replaceAll({twosample::DataListLine(1, "", ""), twosample::DataListLine(2, "", "")});
  press("BUTTON12");
  EXPECT_EQ(captions(), std::vector<std::string>{"NOT CALCULATE"});
  EXPECT_EQ(fakes.printDialogs.shown, 0);
  EXPECT_TRUE(printer.ops().empty());
}
