/*
 * Runs the window's START. It sets the buttons' fonts and captions, draws the footer frame, takes
 * the single-instance lock, runs the set-up program when a font is missing, then enables, shows
 * and raises the window. A RunError at any of these steps still shows the window before it is
 * rethrown.
 */
#include "menivo/window_start.hpp"

#include "menivo/layout.hpp"
#include "menivo/texts.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::menivo {

namespace {

// The fonts that "ＭＳ 明朝" and "ＭＳ ゴシック" are drawn with, in the
// system's font folder.
constexpr const char* supportFiles[] = {"ipafont-mincho/ipam.ttf", "ipafont-gothic/ipag.ttf"};

struct FooterLine {
  int x, y;
};
constexpr FooterLine footerLines[] = {{46, 420}, {46, 446}};

void setButtonFaces(ui::Form& form) {
  for (const ButtonFace& face : buttonFaces) {
    auto& button = form.button(face.button);
    button.setFont({ui::face::mincho, face.size});
    button.setCaption(text::toSjis(face.caption));
  }
}

void drawFooter(ui::Canvas& canvas) {
  ui::frame3D(canvas, 36, 410, 521, 476);
  canvas.setFont({ui::face::mincho, 18, false, true});
  // footerLines and texts::footer are indexed together, so both must keep the same length.
  for (std::size_t i = 0; i < std::size(footerLines); ++i) {
    ui::shadowText(canvas, footerLines[i].x, footerLines[i].y, text::toSjis(texts::footer[i]));
  }
}

void endWhenAnotherMenuRuns(Menu& menu) {
  // Kept in the Menu rather than in a local, so the lock is not released when this function
  // returns.
  menu.instanceLock = std::make_unique<ui::InstanceLock>(menu.settings.instanceLock);
  if (menu.instanceLock->acquired()) return;
  ui::pause(10);
  ui::messageBox(text::toSjis(texts::secondInstanceText), text::toSjis(texts::secondInstanceCaption));
  ui::Runtime::instance().end();
}

void showMenu(ui::Form& form) {
  form.setEnabled(true);
  form.show();
  form.bringToFront();
}

}  // namespace

void FirstRunSetup(Menu& menu) {
  int missing = 0;
  // A file that cannot be checked counts as missing, since the error code is ignored and
  // is_regular_file then yields false.
  for (const char* file : supportFiles) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(menu.settings.fontFolder / file, ec)) ++missing;
  }
  if (missing == 0) return;
  ui::messageBox(text::toSjis(texts::setupText), text::toSjis(texts::setupCaption));
  // The form stays disabled while the set-up program runs to its end. If that run throws, START's
  // catch re-enables it.
  menu.form.setEnabled(false);
  ui::pause(50);
  ui::runProgramToEnd(menu.settings.programFolder / texts::setupProgram);
  ui::pause(50);
  menu.form.setEnabled(true);
}

void MAINFORM_START(Menu& menu) {
  auto& form = menu.form;
  try {
    setButtonFaces(form);
    drawFooter(form.canvas());
    endWhenAnotherMenuRuns(menu);
    FirstRunSetup(menu);
    ui::pause(500);
  } catch (const ui::RunError&) {
    // A menu that failed to start must still be there to use or to close.
    showMenu(form);
    throw;
  }
  showMenu(form);
}

}  // namespace morvane::menivo
