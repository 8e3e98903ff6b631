/*
 * Builds the spreadsheet export line by line: line joins its cells with commas and ends with CR
 * LF, and each text passes through the suite's spreadsheet-cell rule. Fields 1 to 8 fill the rows
 * as group names, column names and the counts a to d.
 */
#include "quadrix/table_export_file.hpp"

#include <initializer_list>

#include "quadrix/texts.hpp"
#include "suite/spreadsheet_cell.hpp"

namespace morvane::quadrix {

namespace {

const Sjis filler(6, ' ');

void line(Sjis& out, std::initializer_list<Sjis> cells) {
  bool first = true;
  for (const Sjis& cell : cells) {
    if (!first) out += ',';
    out += cell;
    first = false;
  }
  out += "\r\n";
}

Sjis cell(const Sjis& t) { return suite::spreadsheetSafe(t); }

Sjis nameCell(const Sjis& name, const char* defaultName) {
  // An empty name takes its default before the cell rule, so the default passes through the rule
  // as well.
  return cell(name.empty() ? text::toSjis(defaultName) : name);
}

}  // namespace

Sjis writeTableExportFile(const TableFields& f) {
  Sjis out;
  for (int i = 0; i < 4; ++i) line(out, {filler, filler, filler, filler, filler});
  line(out, {filler, filler, nameCell(f[3], texts::pageColumnDefaultAlpha),
             nameCell(f[4], texts::pageColumnDefaultBeta), filler});
  line(out, {filler, nameCell(f[1], texts::groupA), cell(f[5]), cell(f[6]), filler});
  line(out, {filler, nameCell(f[2], texts::groupB), cell(f[7]), cell(f[8]), filler});
  for (int i = 0; i < 2; ++i) line(out, {filler, filler, filler, filler, filler});
  line(out, {filler, cell(f[fieldTitle])});
  line(out, {filler, filler, cell("(" + text::toSjis(texts::testTitle) + ")")});
  return out;
}

}  // namespace morvane::quadrix
