#pragma once
// A program started as its window starts it, in a fresh working folder with
// a system folder, the platform services faked and the fixed pauses of its
// commands switched off, so that only the work is timed. The folder is
// removed afterwards.

#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "ui/form.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"

namespace morvane::bench {

// A folder of its own for one benchmark program, the current folder while
// it lives.
class BenchFolder {
 public:
  explicit BenchFolder(const std::string& prefix)
      : path_(std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()))),
        previous_(std::filesystem::current_path()) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ / "SYS_F");
    std::filesystem::current_path(path_);
  }
  ~BenchFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

 private:
  std::filesystem::path path_, previous_;
};

template <class Program>
class StartedProgram {
 public:
  explicit StartedProgram(const std::string& folderPrefix) : folder_(folderPrefix) {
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
  ui::fake::FakeServices& fakes() { return fakes_; }

 private:
  BenchFolder folder_;
  ui::fake::FakeServices fakes_;
  std::unique_ptr<Program> program_;
};

}  // namespace morvane::bench
