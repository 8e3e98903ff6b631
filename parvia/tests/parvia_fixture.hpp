#pragma once
// A Parvia in a fresh working folder of its own, with the platform services
// faked, and the workbench's short ways to type, fill and read the data list.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "parvia/parvia.hpp"
#include "twosample/tests/workbench_data_fixture.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"
#include "ui/testing/working_folder.hpp"

namespace morvane::parvia::testing {

using twosample::testing::Cells;

// Ten pairs whose differences are all positive: t = 7.107 (df 9), the
// signed-rank T = 0 of 10, decided by the table.
inline const Cells tenPairs = {{"12.1", "13.0"}, {"14.3", "15.1"}, {"11.8", "11.9"}, {"13.0", "14.2"},
                               {"15.2", "15.8"}, {"12.7", "13.9"}, {"13.9", "14.4"}, {"14.8", "15.9"},
                               {"12.2", "12.8"}, {"13.5", "14.6"}};

class ParviaProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Runtime::instance().reset();
    ui::Runtime::instance().setErrorHandler(ui::ProgramErrorHandler);
  }
  void TearDown() override {
    parvia.reset();
    ui::Runtime::instance().reset();
  }
  // Builds the program and runs its start-up and first event as run() does,
  // without entering the event loop; the window then becomes active, so a
  // focus change raises its SETFOCUS at once.
  Parvia& start(bool withFolders = true) {
    if (withFolders) std::filesystem::create_directory("SYS_F");
    parvia = std::make_unique<Parvia>();
    ui::Runtime::instance().dispatch([this] { parvia->startup(); });
    if (!ui::Runtime::instance().ended()) parvia->form().fire("MAINFORM_START");
    QApplication::processEvents();
    return *parvia;
  }

  ui::Form& form() { return parvia->form(); }
  twosample::DataSet& data() { return parvia->state().data; }

  ui::fake::WorkingFolder folder{"parvia"};
  ui::fake::FakeServices fakes;
  std::unique_ptr<Parvia> parvia;
};

// The program with the workbench's short ways to type, fill and read its
// data list.
class ParviaTest : public twosample::testing::WorkbenchDataTest<ParviaProgramTest> {
 protected:
  // Starts in the input mode that the mode file holds.
  Parvia& startInMode(const std::string& modeField) {
    std::filesystem::create_directory("SYS_F");
    writeModeFile(modeField);
    return start();
  }
  static void writeModeFile(const std::string& bytes) { write("SYS_F/NYUURYOKU", bytes); }

  // No program and the runtime as new, the boxes shown and the keys held
  // forgotten, for the next case of a table.
  void restart() {
    fakes.messages.shown.clear();
    fakes.keys = {};
    TearDown();
    SetUp();
  }

  // A click on a row, which gives the list the focus.
  void select(int index) {
    list().setFocus();
    list().userSelect(index);
  }

  // The values from element 1 up to the count, as pairs.
  Cells values(int count) {
    Cells out;
    for (int i = 1; i <= count; ++i) out.emplace_back(data().valuesA[i], data().valuesB[i]);
    return out;
  }
};

}  // namespace morvane::parvia::testing
