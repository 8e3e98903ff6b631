#pragma once
// What the menu does from the start of its process until its event wait:
// the background, the logo, the version file, the caption, the title lines
// and the suite's folders.

#include "menivo/menu.hpp"

namespace morvane::menivo {

void startUp(Menu& menu);

}  // namespace morvane::menivo
