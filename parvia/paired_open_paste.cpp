// The open's last step and the two-column paste's row step of Parvia.

#include "parvia/paired_open_paste.hpp"

#include "parvia/keep_pairs.hpp"
#include "parvia/parvia.hpp"
#include "ui/runtime.hpp"

namespace morvane::parvia {

// A row with either cell failing isNumericCell gives nullopt; otherwise both cells are kept
// trimmed as the pair.
std::optional<twosample::PastedRow> keepPairedRow(const text::Sjis& cellA, const text::Sjis& cellB) {
  if (!twosample::isNumericCell(cellA) || !twosample::isNumericCell(cellB)) return std::nullopt;
  return twosample::PastedRow{text::trim(cellA), text::trim(cellB)};
}

std::optional<twosample::PastedRow> Parvia::pasteRowStep(const Sjis& cellA, const Sjis& cellB) {
  return keepPairedRow(cellA, cellB);
}

// The results template is drawn first, then the list is cut down to its pairs and KEISAN
// calculates on them; the pause of 20 follows the calculation.
void Parvia::openFinalStep() {
  auto& list = form_.listBox("LIST1");
  SAKUZU();
  KeepPairs(list, state_.data, PairsOfRows(list.rows()));
  KEISAN();
  ui::pause(20);
}

}  // namespace morvane::parvia
