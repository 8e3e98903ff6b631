/*
 * Writes the export into one string. appendLine joins the cells with commas and ends each line
 * with CR LF. Every text from the user or the texts table passes spreadsheetSafe before it is
 * written, and the values are looked up through valueAt.
 */
#include "twosample/export_file.hpp"

#include <string>

namespace morvane::twosample {
namespace {

const Sjis filler(6, ' ');

void appendLine(Sjis& out, std::initializer_list<const Sjis*> cells) {
  bool first = true;
  for (const Sjis* cell : cells) {
    if (!first) out += ',';
    out += *cell;
    first = false;
  }
  out += "\r\n";
}

// An index outside the vector, such as -1 or one past the end, yields a shared empty text, so the
// cell is written empty.
const Sjis& valueAt(const std::vector<Sjis>& values, int i) {
  static const Sjis none;
  return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : none;
}

}  // namespace

Sjis buildExportFile(const ExportTexts& texts, const std::vector<Sjis>& valuesA, const std::vector<Sjis>& valuesB,
                     int rows) {
  Sjis out;
  // A negative row count reserves as if it were zero.
  out.reserve(256 + static_cast<std::size_t>(rows > 0 ? rows : 0) * 48);
  const auto appendBlankLine = [&out] { appendLine(out, {&filler, &filler, &filler, &filler, &filler}); };
  appendBlankLine();
  appendBlankLine();
  const Sjis title = spreadsheetSafe(texts.title);
  appendLine(out, {&filler, &title});
  const Sjis testTitle = spreadsheetSafe("(" + texts.testTitle + ")");
  appendLine(out, {&filler, &filler, &testTitle});
  appendBlankLine();
  appendBlankLine();
  const Sjis numberHeading = "  No.  ";
  const Sjis headingA = spreadsheetSafe(texts.headingA);
  const Sjis headingB = spreadsheetSafe(texts.headingB);
  appendLine(out, {&filler, &numberHeading, &headingA, &headingB, &filler});
  // With rows at 0 or below, only the seven heading lines are written.
  for (int i = 1; i <= rows; ++i) {
    const Sjis number = " " + std::to_string(i) + " ";
    const Sjis a = spreadsheetSafe(valueAt(valuesA, i));
    const Sjis b = spreadsheetSafe(valueAt(valuesB, i));
    appendLine(out, {&filler, &number, &a, &b, &filler});
  }
  return out;
}

}  // namespace morvane::twosample
