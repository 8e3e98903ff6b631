// Clipboard text of any bytes through the paste parser, as one and as two
// columns, and the rows it gives through Indiva's row rule.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "twosample/paste_parser.hpp"

using namespace morvane::twosample;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const PasteShape shape : {PasteShape::OneColumn, PasteShape::TwoColumns}) {
    const PasteCells cells = parsePasteText(text, shape);
    if (cells.outcome != PasteOutcome::Ok) {
      if (!cells.cellsA.empty() || !cells.cellsB.empty()) std::abort();
      continue;
    }
    const std::size_t kept = cells.lines < maxPasteRows ? cells.lines : maxPasteRows;
    if (cells.cellsA.size() != kept) std::abort();
    if (shape == PasteShape::TwoColumns) {
      if (cells.cellsB.size() != kept) std::abort();
      for (std::size_t i = 0; i < kept; ++i) keepNumericCells(cells.cellsA[i], cells.cellsB[i]);
    } else if (!cells.cellsB.empty()) {
      std::abort();
    }
  }
  return 0;
}
