#pragma once
// What Parvia's open and two-column paste keep: pairs only. The workbench
// reads, checks and lists the data; these steps decide which rows stay.

#include <optional>

#include "suite/progress_display.hpp"
#include "twosample/paste_parser.hpp"

namespace morvane::parvia {

// The squares of the open while it reads the file, and while it builds the
// list.
inline constexpr suite::SquareGeometry pairedOpenReadingSquares{657, 14, 10};
inline constexpr suite::SquareGeometry pairedOpenListSquares{658, 13, 10};

// A pasted row stays only when both its cells are numbers (a zero text or a
// value other than 0); its trimmed cells then become the pair.
std::optional<twosample::PastedRow> keepPairedRow(const text::Sjis& cellA, const text::Sjis& cellB);

}  // namespace morvane::parvia
