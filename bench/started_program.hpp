#pragma once
// A program started as its window starts it, in a fresh working folder with
// a system folder, the platform services faked and the fixed pauses of its
// commands switched off, so that only the work is timed.

#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "ui/form.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"
#include "ui/testing/working_folder.hpp"

namespace morvane::bench {

template <class Program>
class StartedProgram {
 public:
  StartedProgram()
      : folder_(ui::fake::WorkingFolder::at(std::filesystem::temp_directory_path() /
                                            ("morvane-bench-" + std::to_string(::getpid())))) {
    std::filesystem::create_directory("SYS_F");
    auto& runtime = ui::Runtime::instance();
    runtime.reset();
    runtime.setPausesEnabled(false);
    runtime.setErrorHandler(ui::ProgramErrorHandler);
    program_ = std::make_unique<Program>();
    runtime.dispatch([this] { program_->startup(); });
    program_->form().fire("MAINFORM_START");
    QApplication::processEvents();
  }
  ~StartedProgram() {
    program_.reset();
    ui::Runtime::instance().reset();
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  Program& program() { return *program_; }
  ui::Form& form() { return program_->form(); }
  ui::ListBox& list() { return form().listBox("LIST1"); }
  ui::TextBox& box(const char* name) { return form().textBox(name); }
  auto& state() { return program_->state(); }
  ui::fake::FakeServices& fakes() { return fakes_; }

  // The workbench's paste, save-as and open commands, the clipboard holding
  // the text and the file dialog answered with the file.
  void paste(const std::string& text) {
    fakes_.clipboard.text = text;
    form().fire("BUTTON6_ON");
  }
  void saveAs(const std::filesystem::path& file) {
    fakes_.fileDialogs.answers = {file};
    form().fire("BUTTON8_ON");
  }
  void open(const std::filesystem::path& file) {
    fakes_.fileDialogs.answers = {file};
    form().fire("BUTTON7_ON");
  }

 private:
  ui::fake::WorkingFolder folder_;
  ui::fake::FakeServices fakes_;
  std::unique_ptr<Program> program_;
};

}  // namespace morvane::bench
