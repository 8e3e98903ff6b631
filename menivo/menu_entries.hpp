#pragma once
// The rows of the menu: each launch button starts one test program, and the
// help button beside it opens that test's help page.

#include "suite/texts.hpp"

namespace morvane::menivo {

struct MenuEntry {
  const char* launchButton;
  const char* caption;
  const char* program;  // beside Menivo's own executable
  const char* helpButton;
  const char* helpPage;  // in the system folder "SYS_F"
};

// Singlix and Dualix are programs outside the suite that the menu only
// starts; the Dualix row is kept but its buttons are never shown.
inline constexpr MenuEntry menuEntries[] = {
    {"BUTTON1", suite::texts::independentSamplesTitle, "Indiva", "BUTTON8", "Indiva.htm"},
    {"BUTTON2", suite::texts::pairedSamplesTitle, "Parvia", "BUTTON9", "Parvia.htm"},
    {"BUTTON3", suite::texts::contingencyTableTitle, "Quadrix", "BUTTON10", "Quadrix.htm"},
    {"BUTTON4", "一元配置分散分析法(one-way ANOVA)", "Singlix", "BUTTON11", "Singlix.htm"},
    {"BUTTON14", "二元配置分散分析法(two-way ANOVA)", "Dualix", "BUTTON15", "Dualx.htm"},
};

}  // namespace morvane::menivo
