/*
 * Removes only a single trailing 0x1A byte; an empty text is left as it is.
 */
#include "suite/eof_marker.hpp"

namespace morvane::suite {

void EofMarkerStrip(text::Sjis& bytes) {
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
}

}  // namespace morvane::suite
