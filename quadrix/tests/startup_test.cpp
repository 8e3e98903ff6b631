/*
 * Start-up and quit tests of Quadrix on the QuadrixTest fixture: each case calls start(), which
 * builds the program and runs its start-up and first event, then drives the window through its
 * controls and checks the folders, boxes, drawn template, timer and the answers given to the faked
 * message boxes.
 */
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "quadrix/tests/quadrix_fixture.hpp"

using namespace morvane;
using namespace morvane::quadrix::testing;
namespace fs = std::filesystem;
using ui::Answer;

namespace {
// An empty subclass, so these cases share one test-suite name.
class Startup : public QuadrixTest {};
const std::string quitCaption = "終了 ･･････ ２×２分割表の検定";
}  // namespace

TEST_F(Startup, MakesTheSuiteFoldersAndShowsTheEmptyTable) {
  // A file left in an existing Quadrix_DAT must survive start-up, which makes the suite folders.
  fs::create_directory("Quadrix_DAT");
  std::ofstream("Quadrix_DAT/kept.CSV") << "data";
  auto& program = start();
  for (const char* f : {"SYS_F", "Indiva_DAT", "Parvia_DAT", "Quadrix_DAT", "Singlix_DAT", "Dualx_DAT", "EXPORT_F"}) {
    EXPECT_TRUE(fs::is_directory(f)) << f;
  }
  EXPECT_TRUE(fs::exists("Quadrix_DAT/kept.CSV"));
  EXPECT_TRUE(form().widget()->isVisible());
  EXPECT_EQ(form().widget()->windowTitle().toStdString(), "２×２分割表の検定");
  // The same version appears in the drawn banner "The Morvane ver.1.00" checked in the next case.
  EXPECT_EQ(program.state().suiteVersion, "1.00");
  const std::pair<const char*, const char*> labels[] = {
      {"EDIT22", "  表   題"},  {"EDIT7", "    A group"}, {"EDIT27", "    B group"}, {"EDIT9", "    因子 α"},
      {"EDIT10", "    因子 β"}, {"EDIT18", "     計"},    {"EDIT28", " 比率(%)"},
  };
  for (const auto& [name, t] : labels) EXPECT_EQ(box(name).text(), text::toSjis(t)) << name;
  EXPECT_EQ(form().button("BUTTON3").caption(), "計   算"_sj);
  // Display boxes never take the focus.
  for (const char* name : {"EDIT7", "EDIT16", "EDIT21", "EDIT31", "EDIT8", "EDIT18"}) {
    EXPECT_FALSE(form().control(name).enabled()) << name;
  }
  EXPECT_TRUE(form().timer("TIMER1").timerEnabled());
}

TEST_F(Startup, TheTemplateDrawsBannerTitleHeadingsAndPanels) {
  auto& program = start();
  // drawn() searches canvas().ops(), so recording is switched on before the template is drawn.
  program.canvas().setRecording(true);
  program.SAKUZU();
  program.ResultHeadings();
  EXPECT_NE(drawn("The Morvane ver.1.00", ui::color::grey), nullptr);
  EXPECT_NE(drawn("****** 2 × 2  Contingency Table ******", ui::color::grey), nullptr);
  EXPECT_NE(drawn("* 備考：", ui::color::grey), nullptr);
  // drawn() matches the text exactly, trailing spaces included; ASSERT stops the case before a
  // null is read.
  const ui::DrawOp* heading = drawn("Degrees of freedom =   ", ui::color::grey);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x1, 74);
  EXPECT_EQ(heading->y1, 535);
  const ui::DrawOp* title = drawn("２×２分割表の検定", ui::color::grey);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, 10);
  EXPECT_EQ(title->y1, 13);
}

TEST_F(Startup, TheTimerReturnsThePanelsToRestOnce) {
  auto& program = start();
  program.canvas().setRecording(true);
  // Firing the event runs one tick at once, without waiting for the timer.
  form().fire("TIMER1_TIMER");
  EXPECT_NE(drawn("*** indicator ***", ui::color::grey), nullptr);
  EXPECT_FALSE(form().timer("TIMER1").timerEnabled());
}

TEST_F(Startup, NoToTheQuitQuestionKeepsTheProgramAndYesReturnsToTheMenu) {
  start();
  box("EDIT1").setText("表"_sj);
  // One No for the window close, one for BUTTON8; each shows the quit caption.
  fakes.messages.answers = {Answer::No, Answer::No};
  form().userClose();
  press("BUTTON8");
  EXPECT_EQ(captions(), (std::vector<std::string>{quitCaption, quitCaption}));
  EXPECT_FALSE(ui::Runtime::instance().ended());
  EXPECT_EQ(box("EDIT1").text(), "表"_sj);

  // The title typed without Enter is asked about; No saves nothing.
  fakes.clipboard.text = "from elsewhere";
  // Yes answers the quit question, and No answers the save question that follows it.
  fakes.messages.answers = {Answer::Yes, Answer::No};
  press("BUTTON8");
  EXPECT_EQ(captions().back(), "ファイルに保存");
  EXPECT_TRUE(ui::Runtime::instance().ended());
  EXPECT_FALSE(fakes.clipboard.text.has_value());
  ASSERT_EQ(fakes.shell.started.size(), 1u);
  // Ending with Yes starts exactly one program, Menivo from the program folder.
  EXPECT_EQ(fakes.shell.started[0], ui::programFolder() / "Menivo");
}
