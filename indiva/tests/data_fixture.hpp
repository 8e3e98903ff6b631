#pragma once
// An Indiva started in its own working folder, with the workbench's helpers
// to give it a data set and to take a snapshot of everything a command may
// change.

#include "indiva/tests/indiva_fixture.hpp"
#include "twosample/tests/workbench_data_fixture.hpp"

namespace morvane::indiva::testing {

using text::Sjis;
using twosample::testing::Rows;
using twosample::testing::Snapshot;

class StartedIndivaTest : public IndivaTest {
 protected:
  void SetUp() override {
    IndivaTest::SetUp();
    start();
    fakes.messages.shown.clear();
  }

  twosample::DataSet& data() { return indiva->state().data; }
  ui::Form& form() { return indiva->form(); }
};

using DataTest = twosample::testing::WorkbenchDataTest<StartedIndivaTest>;

}  // namespace morvane::indiva::testing
