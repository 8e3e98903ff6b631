#include "menivo/launching.hpp"

#include "menivo/logo.hpp"
#include "menivo/texts.hpp"
#include "suite/texts.hpp"
#include "ui/quit_question.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::menivo {

namespace {
void showBusyFor(int milliseconds) {
  auto& runtime = ui::Runtime::instance();
  runtime.setBusyPointer(true);
  ui::pause(milliseconds);
  runtime.setBusyPointer(false);
}
}  // namespace

void launchProgram(Menu& menu, const MenuEntry& entry) {
  showBusyFor(200);
  ui::startProgram(menu.settings.programFolder / entry.program);
  // The test program starts the menu again when it closes.
  ui::Runtime::instance().end();
}

void openHelpPage(const MenuEntry& entry) {
  ui::openDocument(std::filesystem::path(suite::texts::systemFolder) / entry.helpPage);
}

void openReadme(Menu& menu) {
  auto& form = menu.form;
  form.setEnabled(true);
  form.bringToFront();
  // Opened before the menu steps aside, so that a missing file is reported
  // on a window the user can see.
  ui::openDocument(texts::readmeFile);
  form.minimize();
}

void MAINFORM_QUERYCLOSE(Menu& menu) {
  if (ui::askQuit(text::toSjis(texts::bannerPrefix) + menu.suiteVersion) == ui::Answer::No) return;
  showBusyFor(300);
  ui::Runtime::instance().end();
}

void PICTURE1_MOUSEDOWN(Menu& menu) { showLogo(menu.form, Logo::Pressed); }

void PICTURE1_MOUSEUP(Menu& menu) {
  ui::pause(200);
  showLogo(menu.form, Logo::Normal);
}

void MAINFORM_MOUSEMOVE(Menu& menu) { showLogo(menu.form, Logo::Normal); }

}  // namespace morvane::menivo
