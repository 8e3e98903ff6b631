#pragma once
// What the menu does from the start of its process until its event wait:
// the background, the logo, the version file, the caption, the title lines
// and the suite's folders.

#include <filesystem>

#include "menivo/menu.hpp"

namespace morvane::menivo {

void startUp(Menu& menu);

// Record 1 of the version file: the version left-aligned in a 50-byte
// blank-padded field, then zero bytes to the record's end.
text::Sjis versionRecord(const text::Sjis& version);
void writeVersionFile(const text::Sjis& version);

}  // namespace morvane::menivo
