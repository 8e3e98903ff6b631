#pragma once
// A Quadrix in a fresh working folder of its own, with the platform services
// faked and pauses skipped.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "quadrix/quadrix.hpp"
#include "suite/file_names.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"
#include "ui/testing/working_folder.hpp"

namespace morvane::quadrix::testing {

class QuadrixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Runtime::instance().reset();
    ui::Runtime::instance().setErrorHandler(ui::ProgramErrorHandler);
  }
  void TearDown() override {
    quadrix.reset();
    ui::Runtime::instance().reset();
  }
  // Builds the program and runs its start-up and first event as run() does,
  // without entering the event loop.
  Quadrix& start() {
    quadrix = std::make_unique<Quadrix>();
    ui::Runtime::instance().dispatch([this] { quadrix->startup(); });
    if (!ui::Runtime::instance().ended()) quadrix->form().fire("MAINFORM_START");
    // The window becomes active only through the event queue; from then on
    // focus changes take effect at once.
    QApplication::processEvents();
    return *quadrix;
  }
  ui::Form& form() { return quadrix->form(); }
  ui::TextBox& box(const char* name) { return quadrix->form().textBox(name); }
  // The four counts as if typed, each confirmed with Enter.
  void typeCounts(const std::vector<std::string>& cells) {
    const char* boxes[] = {"EDIT11", "EDIT12", "EDIT13", "EDIT14"};
    for (std::size_t i = 0; i < 4; ++i) {
      box(boxes[i]).userClick();
      box(boxes[i]).userType(text::toSjis(cells[i]) + "\r\n");
    }
  }
  // The four counts put straight into their boxes, as a file or paste would.
  void setCounts(const std::vector<std::string>& cells) {
    const char* boxes[] = {"EDIT11", "EDIT12", "EDIT13", "EDIT14"};
    for (std::size_t i = 0; i < 4; ++i) box(boxes[i]).setText(text::toSjis(cells[i]));
  }
  void press(const char* button) { form().button(button).userClick(); }
  std::vector<std::string> captions() const {
    std::vector<std::string> out;
    for (const auto& m : fakes.messages.shown) out.push_back(text::toUtf8(m.caption));
    return out;
  }
  // The text drawn on the window in this colour, or null.
  const ui::DrawOp* drawn(const std::string& utf8, ui::Rgb colour) const {
    const auto sjis = text::toSjis(utf8);
    for (const auto& op : quadrix->canvas().ops()) {
      if (op.kind == ui::DrawOp::Kind::Text && op.text == sjis && op.color == colour) return &op;
    }
    return nullptr;
  }

  ui::fake::WorkingFolder folder{"quadrix"};
  ui::fake::FakeServices fakes;
  std::unique_ptr<Quadrix> quadrix;
};

}  // namespace morvane::quadrix::testing
