#pragma once
// The end-of-file byte that a text-file output may append: no data or export
// file of the suite ends with it. Plain C++.

#include "ui/text/sjis.hpp"

namespace morvane::suite {

// Drops a final end-of-file byte 0x1A; an earlier one stays.
void EofMarkerStrip(text::Sjis& bytes);

}  // namespace morvane::suite
