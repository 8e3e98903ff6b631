/*
 * Prints the footer at fixed page positions in 0.1 mm. The title and the two group descriptions
 * are trimmed, each follows its caption in size 12, and they stand 50 units apart. The file name
 * follows in size 10, only when it is not empty.
 */
#include "twosample/printed_footer.hpp"

#include "twosample/workbench_texts.hpp"

namespace morvane::twosample {

using text::Sjis;
using text::toSjis;

void PrintResultsFooter(ui::PrintDevice& p, const Sjis& title, const Sjis& descriptionA, const Sjis& descriptionB,
                        const Sjis& baseName) {
  p.setTextColor(ui::color::black);
  p.setFontSize(12);
  p.text(90, 2523, toSjis(texts::printedTitleCaption) + text::trim(title));
  p.text(90, 2573, toSjis(texts::printedGroupACaption) + text::trim(descriptionA));
  p.text(90, 2623, toSjis(texts::printedGroupBCaption) + text::trim(descriptionB));
  const Sjis name = text::trim(baseName);
  if (!name.empty()) {
    p.setFontSize(10);
    p.text(90, 2693, toSjis(texts::printedFileNameOpen) + name + toSjis(texts::printedFileNameClose));
  }
}

}  // namespace morvane::twosample
