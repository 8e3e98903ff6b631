#pragma once
// A menu in a fresh working folder of its own, with its programs, fonts and
// lock in temporary folders, and every platform service faked. The process's
// working directory is restored afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "menivo/menu.hpp"
#include "menivo/startup.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"

namespace morvane::menivo::testing {

namespace fs = std::filesystem;

struct MenuFixture : ::testing::Test {
  void SetUp() override {
    ui::Runtime::instance().reset();
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests
    root = fs::temp_directory_path() / ("menivo-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(root);
    for (const char* folder : {"work", "bin", "fonts/ipafont-mincho", "fonts/ipafont-gothic", "run"}) {
      fs::create_directories(root / folder);
    }
    touch(root / "fonts/ipafont-mincho/ipam.ttf");
    touch(root / "fonts/ipafont-gothic/ipag.ttf");
    previousFolder = fs::current_path();
    fs::current_path(root / "work");
    settings = {root / "bin", root / "run" / "MENIVO.lock", root / "fonts"};
  }

  void TearDown() override {
    menu.reset();
    ui::Runtime::instance().reset();
    fs::current_path(previousFolder);
    fs::remove_all(root);
  }

  static void touch(const fs::path& path) { std::ofstream(path) << "x"; }

  // Builds the menu; `recording` keeps the canvas's drawing operations.
  Menu& build(bool recording = false) {
    menu = std::make_unique<Menu>(settings);
    menu->form.canvas().setRecording(recording);
    return *menu;
  }

  // The start-up and the window's START, as the event loop would run them.
  Menu& start(bool recording = false) {
    build(recording);
    ui::Runtime::instance().dispatch([this] { startUp(*menu); });
    menu->form.fire("MAINFORM_START");
    return *menu;
  }

  bool ended() const { return ui::Runtime::instance().ended(); }
  fs::path work() const { return root / "work"; }

  fs::path root;
  fs::path previousFolder;
  MenuSettings settings;
  ui::fake::FakeServices fakes;
  std::unique_ptr<Menu> menu;
};

}  // namespace morvane::menivo::testing
