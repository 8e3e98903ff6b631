/*
 * Tests how a Workbench checks its WorkbenchParams and uses the hooks of the WorkbenchProgram it
 * serves. OwnEntryProgram owns a form, a data set and a Workbench built over both with itself as
 * the program; its overrides do nothing except bindEntryHandlers, which counts EDIT5 change
 * events. The tests check that leaving out a required parameter makes construction throw, that
 * bind() takes the program's entry handlers in place of the list click and the value entry, and
 * that export and data print stop after SOROERU refuses.
 */
#include <stdexcept>

#include "twosample/tests/host_fixture.hpp"
#include "twosample/workbench_texts.hpp"

using namespace morvane;
using namespace morvane::twosample::testing;
namespace texts = morvane::twosample::texts;

namespace {

// A program that enters its values its own way and keeps the count of a
// group that the list no longer shows.
class OwnEntryProgram final : public twosample::WorkbenchProgram {
 public:
  // form and data are declared before workbench, so they are constructed first and the Workbench
  // constructor receives references to built objects; reordering the members would break that.
  explicit OwnEntryProgram(twosample::WorkbenchParams params)
      : form(hostFormLayout()), workbench(form, data, std::move(params), *this) {}
  void SAKUZU() override {}
  void SOROERU() override {}
  void KEISAN() override {}
  void drawHintPanels() override {}
  void openFinalStep() override {}
  // Gives no row for any pair of pasted cells.
  std::optional<twosample::PastedRow> pasteRowStep(const Sjis&, const Sjis&) override { return std::nullopt; }
  // The one hook with an effect: each EDIT5 change event is counted in ownEntry, and typing a
  // value with Enter then stores nothing in valuesA.
  void bindEntryHandlers(twosample::Workbench&) override {
    form.on("EDIT5_CHANGE", [this] { ++ownEntry; });
  }

  ui::Form form;
  twosample::DataSet data;
  twosample::Workbench workbench;
  int ownEntry = 0;
};

}  // namespace

using Program = HostTest;

TEST_F(Program, AWorkbenchWithoutOneOfItsValuesIsRefusedWhenBuilt) {
  using Params = twosample::WorkbenchParams;
  // Each lambda clears one required parameter; building the program must then throw
  // std::invalid_argument, while the untouched hostParams() must build.
  const std::function<void(Params&)> omissions[] = {
      [](Params& p) { p.testTitle.clear(); },           [](Params& p) { p.dataFolder.clear(); },
      [](Params& p) { p.lastFolderFile.clear(); },      [](Params& p) { p.exportPrefix.clear(); },
      [](Params& p) { p.dataListColumnHeads.clear(); },
  };
  for (const auto& omit : omissions) {
    Params params = hostParams();
    omit(params);
    EXPECT_THROW(OwnEntryProgram{params}, std::invalid_argument);
  }
  EXPECT_NO_THROW(OwnEntryProgram{hostParams()});
}

TEST_F(Program, AProgramCanBringItsOwnEntryAndKeepTheCountOfAnEmptyGroup) {
  auto params = hostParams();
  params.clearKeepsCountOfEmptyGroup = true;
  OwnEntryProgram program(params);
  program.workbench.bind();
  ui::Form& form = program.form;
  auto& data = program.data;
  EXPECT_FALSE(form.handles("LIST1_CLICK"));
  form.textBox("EDIT5").userType("1\r\n");
  EXPECT_EQ(program.ownEntry, 1);
  EXPECT_TRUE(data.valuesA[1].empty());

  // The list shows one row with only a B value while countA claims three A values. Clearing A with
  // BUTTON9 must still ask its question, reset countA to 0 and leave that row as it is.
  form.listBox("LIST1").replaceAll({twosample::DataListLine(1, "", "10")});
  data.valuesB[1] = "10";
  data.countA = 3;
  data.countB = 1;
  form.button("BUTTON9").userClick();
  EXPECT_EQ(fakes.messages.shown.at(0).text, text::toSjis(texts::clearQuestionA));
  EXPECT_EQ(data.countA, 0);
  EXPECT_EQ(form.listBox("LIST1").rowText(0), twosample::DataListLine(1, "", "10"));
}

TEST_F(Program, TheExportAndTheDataPrintRunTheProgramsCompactionAndStopOnItsRefusal) {
  for (const char* command : {"BUTTON11_ON", "BUTTON12_ON"}) {
    host->calls.clear();
    fakes.messages.shown.clear();
    form().fire(command);
    // Both commands must call SOROERU only, then stop with one "NO DATA" message and calcAborted
    // set to 1, before any print dialog opens.
    EXPECT_EQ(calls(), std::vector<std::string>{"SOROERU"}) << command;
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << command;
    EXPECT_EQ(lastMessage().caption, "NO DATA") << command;
    EXPECT_EQ(data().calcAborted, 1) << command;
    EXPECT_EQ(fakes.printDialogs.shown, 0) << command;
  }
}
