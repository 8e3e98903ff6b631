#pragma once
// The host program in a fresh working folder of its own, with the platform
// services faked and pauses skipped, and the workbench's short ways to type,
// fill and read its data list.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "twosample/tests/host_program.hpp"
#include "twosample/tests/workbench_data_fixture.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"
#include "ui/testing/working_folder.hpp"

namespace morvane::twosample::testing {

class HostProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Runtime::instance().reset();
    ui::Runtime::instance().setErrorHandler(ui::ProgramErrorHandler);
    for (const char* f : {"SYS_F", hostDataFolder, "EXPORT_F"}) std::filesystem::create_directory(f);
    host = std::make_unique<HostProgram>();
    host->start();
    // The window becomes active only through the event queue; from then on
    // a focus change raises its SETFOCUS at once.
    QApplication::processEvents();
    host->calls.clear();
  }
  void TearDown() override {
    host.reset();
    ui::Runtime::instance().reset();
  }

  ui::Form& form() { return host->form; }
  ui::Canvas& canvas() { return host->form.canvas(); }
  DataSet& data() { return host->data; }
  const std::vector<std::string>& calls() { return host->calls; }

  ui::fake::WorkingFolder folder{"workbench"};
  ui::fake::FakeServices fakes;
  std::unique_ptr<HostProgram> host;
};

class HostTest : public WorkbenchDataTest<HostProgramTest> {
 protected:
  bool atRest() {
    return box("EDIT2").text() == "  No." && box("EDIT5").text().empty() && box("EDIT6").text().empty() &&
           list().selectedRow() == -1;
  }
};

}  // namespace morvane::twosample::testing
