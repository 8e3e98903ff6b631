#pragma once
// A Parvia in a fresh working folder of its own, with the platform services
// faked, and short ways to type, fill and read the data list.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "parvia/parvia.hpp"
#include "twosample/data_list_line.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"
#include "ui/testing/working_folder.hpp"

namespace morvane::parvia::testing {

using Cells = std::vector<std::pair<std::string, std::string>>;

class ParviaTest : public ::testing::Test {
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
  // Starts in the input mode that the mode file holds.
  Parvia& startInMode(const std::string& modeField) {
    std::filesystem::create_directory("SYS_F");
    writeModeFile(modeField);
    return start();
  }
  static void writeModeFile(const std::string& bytes);

  ui::Form& form() { return parvia->form(); }
  ui::ListBox& list() { return form().listBox("LIST1"); }
  ui::TextBox& box(const char* name) { return form().textBox(name); }
  twosample::DataSet& data() { return parvia->state().data; }

  // Clicks into the box, types the text and presses Enter.
  void enter(const char* name, const std::string& typed) {
    auto& b = box(name);
    b.userClick();
    b.userType(typed);
    b.userType("\r\n");
  }

  // A click on a row, which gives the list the focus.
  void select(int index) {
    list().setFocus();
    list().userSelect(index);
  }

  // The list as an open or a paste leaves it: rows built from the values,
  // which the arrays hold too, and each count at its group's last value.
  void fill(const Cells& rows) {
    std::vector<Sjis> lines;
    auto& d = data();
    d.countA = d.countB = 0;
    for (std::size_t i = 1; i <= rows.size(); ++i) {
      const auto& [a, b] = rows[i - 1];
      d.valuesA[i] = a;
      d.valuesB[i] = b;
      if (!a.empty()) d.countA = static_cast<int>(i);
      if (!b.empty()) d.countB = static_cast<int>(i);
      lines.push_back(twosample::DataListLine(static_cast<int>(i), a, b));
    }
    list().replaceAll(std::move(lines));
  }

  Cells cells() {
    Cells out;
    for (const auto& row : list().rows()) out.emplace_back(twosample::cellA(row), twosample::cellB(row));
    return out;
  }

  // The values from element 1 up to the count, as pairs.
  Cells values(int count) {
    Cells out;
    for (int i = 1; i <= count; ++i) out.emplace_back(data().valuesA[i], data().valuesB[i]);
    return out;
  }

  ui::fake::WorkingFolder folder{"parvia"};
  ui::fake::FakeServices fakes;
  std::unique_ptr<Parvia> parvia;
};

inline void ParviaTest::writeModeFile(const std::string& bytes) {
  std::FILE* f = std::fopen("SYS_F/NYUURYOKU", "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace morvane::parvia::testing
