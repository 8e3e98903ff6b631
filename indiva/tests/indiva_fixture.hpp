#pragma once
// An Indiva in a fresh working folder of its own, with the platform services
// faked and pauses skipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "indiva/indiva.hpp"
#include "twosample/tests/list_lines.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"
#include "ui/testing/working_folder.hpp"

namespace morvane::indiva::testing {

// Two groups that a whole calculation takes: both normal, with equal
// variances and different means.
inline const std::vector<std::string> groupA = {"12.1", "14.3", "11.8", "13.0", "15.2",
                                                "12.7", "13.9", "14.8", "12.2", "13.5"};
inline const std::vector<std::string> groupB = {"15.1", "16.0", "14.2", "17.3", "15.8", "16.4",
                                                "14.9", "18.1", "15.5", "16.9", "17.0", "15.3"};

class IndivaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Runtime::instance().reset();
    ui::Runtime::instance().setErrorHandler(ui::ProgramErrorHandler);
  }
  void TearDown() override {
    indiva.reset();
    ui::Runtime::instance().reset();
  }
  // Builds the program and runs its start-up and first event as run() does,
  // without entering the event loop.
  Indiva& start(bool withFolders = true) {
    if (withFolders) std::filesystem::create_directory("SYS_F");
    indiva = std::make_unique<Indiva>();
    ui::Runtime::instance().dispatch([this] { indiva->startup(); });
    if (!ui::Runtime::instance().ended()) indiva->form().fire("MAINFORM_START");
    return *indiva;
  }
  // Starts with the two columns in the data list, as the user leaves them
  // before a calculation.
  Indiva& startWith(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    Indiva& program = start();
    program.form().listBox("LIST1").replaceAll(twosample::testing::listLinesOf(a, b));
    return program;
  }

  ui::fake::WorkingFolder folder{"indiva"};
  ui::fake::FakeServices fakes;
  std::unique_ptr<Indiva> indiva;
};

}  // namespace morvane::indiva::testing
