#pragma once
// An Indiva in a fresh working folder of its own, with the platform services
// faked and pauses skipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "indiva/indiva.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"
#include "ui/testing/working_folder.hpp"

namespace morvane::indiva::testing {

// Each test runs in a working folder of its own.
class WorkingFolder : public ui::fake::WorkingFolder {
 public:
  WorkingFolder() : ui::fake::WorkingFolder("indiva") {}
};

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

  WorkingFolder folder;
  ui::fake::FakeServices fakes;
  std::unique_ptr<Indiva> indiva;
};

}  // namespace morvane::indiva::testing
