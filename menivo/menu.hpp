#pragma once
// Menivo's program-wide state and its event table.

#include <filesystem>
#include <memory>

#include "ui/form.hpp"
#include "ui/single_instance.hpp"

namespace morvane::menivo {

// Where the menu finds what lies outside its working directory.
struct MenuSettings {
  std::filesystem::path programFolder;  // the suite's programs and the set-up program
  std::filesystem::path instanceLock;   // held while a menu runs
  std::filesystem::path fontFolder;     // the system folder of the fonts the suite draws with
};

// The settings of an installed suite: the programs beside this one, the lock
// in the user's runtime folder, the system's font folder.
MenuSettings installedSettings();

struct Menu {
  explicit Menu(MenuSettings settings);

  MenuSettings settings;
  ui::Form form;
  text::Sjis suiteVersion;
  std::unique_ptr<ui::InstanceLock> instanceLock;  // held until the process ends
};

// Registers every event procedure of MAINFORM and its controls.
void bindEvents(Menu& menu);

// The start-up, then the window's START, then the event wait until an end.
int runMenu(Menu& menu);

}  // namespace morvane::menivo
