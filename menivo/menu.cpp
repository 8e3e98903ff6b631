/*
 * Builds the program-wide Menu, binds each MAINFORM event name to its procedure, and runs the
 * start-up and then the window's START inside the runtime's event loop.
 */
#include "menivo/menu.hpp"

#include "menivo/launching.hpp"
#include "menivo/layout.hpp"
#include "menivo/menu_entries.hpp"
#include "menivo/startup.hpp"
#include "menivo/texts.hpp"
#include "menivo/window_start.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::menivo {

MenuSettings installedSettings() {
  return {ui::programFolder(), ui::instanceLockPath(texts::instanceLockName), "/usr/share/fonts/opentype"};
}

// The form exists before bindEvents runs. The handlers capture this Menu by reference, so it must
// stay at one address while events can fire.
Menu::Menu(MenuSettings s) : settings(std::move(s)), form(mainFormSpec()) { bindEvents(*this); }

void bindEvents(Menu& menu) {
  auto& form = menu.form;
  form.on("MAINFORM_START", [&menu] { MAINFORM_START(menu); });
  form.on("MAINFORM_QUERYCLOSE", [&menu] { MAINFORM_QUERYCLOSE(menu); });
  form.on("MAINFORM_MOUSEMOVE", [&menu] { MAINFORM_MOUSEMOVE(menu); });
  form.on("PICTURE1_MOUSEDOWN", [&menu] { PICTURE1_MOUSEDOWN(menu); });
  form.on("PICTURE1_MOUSEUP", [&menu] { PICTURE1_MOUSEUP(menu); });
  for (const MenuEntry& entry : menuEntries) {
    // Each entry lives in the static menuEntries table, so capturing it by reference stays valid.
    // The hidden Dualix row is bound too.
    form.on(std::string(entry.launchButton) + "_ON", [&menu, &entry] { launchProgram(menu, entry); });
    form.on(std::string(entry.helpButton) + "_ON", [&entry] { openHelpPage(entry); });
  }
  form.on("BUTTON13_ON", [&menu] { openReadme(menu); });
}

int runMenu(Menu& menu) {
  return ui::Runtime::instance().run([&menu] { startUp(menu); }, [&menu] { menu.form.fire("MAINFORM_START"); });
}

}  // namespace morvane::menivo
