// The data list at its largest, 40,000 rows, driven as the user drives it:
// a value typed and Enter pressed, the correction of a selected row, the
// deletion of a row and the clearing of a group, each timed until the
// window has processed the change.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "indiva/indiva.hpp"
#include "twosample/data_list_line.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

using namespace morvane;

namespace {

// Every question answered Yes, every notice taken.
class AnswerYes : public ui::MessageBoxes {
 public:
  ui::Answer show(const ui::MessageRequest& request, QWidget*) override {
    return request.buttons == ui::Buttons::Ok ? ui::Answer::Ok : ui::Answer::Yes;
  }
};

constexpr int rows = 40000;

struct Program {
  Program() {
    indiva.form().fire("MAINFORM_START");
    QApplication::processEvents();
  }
  // Rows 1 to `length`, group A filled down to row `rowsA`, group B down to
  // row `rowsB`.
  void fill(int rowsA, int rowsB = rows, int length = rows) {
    auto& data = indiva.state().data;
    std::vector<text::Sjis> lines;
    lines.reserve(length);
    for (int i = 1; i <= length; ++i) {
      data.valuesA[i] = i <= rowsA ? std::to_string(i % 1000) + ".25" : "";
      data.valuesB[i] = i <= rowsB ? std::to_string(i % 997) : "";
      lines.push_back(twosample::DataListLine(i, data.valuesA[i], data.valuesB[i]));
    }
    data.countA = rowsA;
    data.countB = rowsB;
    indiva.form().listBox("LIST1").replaceAll(std::move(lines));
    QApplication::processEvents();
  }
  ui::TextBox& box(const char* name) { return indiva.form().textBox(name); }
  ui::ListBox& list() { return indiva.form().listBox("LIST1"); }

  indiva::Indiva indiva;
};

// Made in main, after the application, and gone before it.
std::unique_ptr<Program> theProgram;
Program& program() { return *theProgram; }

// One value typed into group A, which ends at row `rowsA` of 40,000 rows.
void TypeOneValue(benchmark::State& state) {
  auto& p = program();
  const int rowsA = static_cast<int>(state.range(0));
  p.fill(rowsA);
  auto& boxA = p.box("EDIT5");
  boxA.setFocus();
  QApplication::processEvents();
  for (auto _ : state) {
    boxA.userType("12.5");
    boxA.userType("\r\n");
    QApplication::processEvents();
    state.PauseTiming();
    // Take the value back so that the next one goes to the same row.
    auto& data = p.indiva.state().data;
    data.valuesA[rowsA + 1].clear();
    p.list().setRow(rowsA, twosample::DataListLine(rowsA + 1, "", data.valuesB[rowsA + 1]));
    state.ResumeTiming();
  }
  // The list may end with one empty row after B's last value, no more.
  if (p.list().count() > rows + 1) state.SkipWithError("the list grew");
}
BENCHMARK(TypeOneValue)->Arg(rows - 1)->Arg(rows / 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// One value typed into group A, the longer group, so that the list gains
// its 40,000th row.
void TypeOneValueAtTheEnd(benchmark::State& state) {
  auto& p = program();
  auto& boxA = p.box("EDIT5");
  for (auto _ : state) {
    state.PauseTiming();
    p.fill(rows - 1, rows / 2, rows - 1);
    boxA.setFocus();
    QApplication::processEvents();
    state.ResumeTiming();
    boxA.userType("12.5");
    boxA.userType("\r\n");
    QApplication::processEvents();
  }
  if (p.list().count() != rows) state.SkipWithError("no row was added");
}
BENCHMARK(TypeOneValueAtTheEnd)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void CorrectOneRow(benchmark::State& state) {
  auto& p = program();
  p.fill(rows);
  int k = 0;
  for (auto _ : state) {
    p.list().userSelect(rows / 2);
    auto& boxA = p.box("EDIT5");
    boxA.setFocus();
    boxA.userType(std::to_string(++k % 100));
    boxA.userType("\r\n");
    QApplication::processEvents();
  }
  if (p.list().count() != rows) state.SkipWithError("the list changed its length");
}
BENCHMARK(CorrectOneRow)->Unit(benchmark::kMillisecond)->UseRealTime();

void DeleteOneRow(benchmark::State& state) {
  auto& p = program();
  for (auto _ : state) {
    state.PauseTiming();
    p.fill(rows);
    state.ResumeTiming();
    p.list().userDoubleClick(rows / 2);
    QApplication::processEvents();
  }
}
BENCHMARK(DeleteOneRow)->Unit(benchmark::kMillisecond)->UseRealTime();

void ClearGroupA(benchmark::State& state) {
  auto& p = program();
  for (auto _ : state) {
    state.PauseTiming();
    p.fill(rows);
    state.ResumeTiming();
    p.indiva.form().button("BUTTON9").userClick();
    QApplication::processEvents();
  }
}
BENCHMARK(ClearGroupA)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ui::Runtime::instance().setPausesEnabled(false);
  ui::services().messages = std::make_unique<AnswerYes>();
  theProgram = std::make_unique<Program>();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  theProgram.reset();
  return 0;
}
