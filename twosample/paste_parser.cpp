/*
 * Cuts pasted clipboard text into A and B cells in up to three passes over the same bytes. The
 * first pass checks that every line holds the expected number of separators, the second collects
 * the A cells, and for two columns a third collects the B cells. Each pass reports progress
 * through its own ticker and can be cancelled. Every failure goes through stop, which empties both
 * cell lists, so no partial result is returned. The free functions after the parser decide which
 * trimmed cells count as numbers for the row step.
 */
#include "twosample/paste_parser.hpp"

#include "suite/progress_ticker.hpp"
#include "twosample/value_limits.hpp"
#include "ui/text/number_reader.hpp"

namespace morvane::twosample {
namespace {

// Any of the three separates, so a one-column line "1 2" holds one separator and is refused for
// its cell count.
bool isSeparator(char c) { return c == '\t' || c == ' ' || c == ','; }

std::string_view withoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The limits of a pasted cell: its length as cut (blanks included), its
// size, and the decimals of its trimmed text.
PasteOutcome cellLimit(std::string_view cell) {
  const Sjis value(cell);
  if (exceedsLength(value) || exceedsSize(value)) return PasteOutcome::OutOfRange;
  if (exceedsDecimals(text::trim(value))) return PasteOutcome::TooManyDecimals;
  return PasteOutcome::Ok;
}

class Parser {
 public:
  Parser(std::string_view body, PasteShape shape, const PasteProgress& progress)
      : body_(body), shape_(shape), progress_(progress) {}

  PasteCells run() {
    // body_ is never empty: parsePasteText returns Empty before building a parser, and front() and
    // back() depend on that.
    const char first = body_.front();
    const std::size_t firstLineSeparators = separators(body_.substr(0, body_.find('\n')));
    if (first == '\r' || first == '\n' || (twoColumns() && first == '\t')) {
      stop(PasteOutcome::Empty);
    } else if (firstLineSeparators != expectedSeparators()) {
      // The cells are the separators plus one: "1\t2\t3" gives 3.
      result_.firstLineCells = firstLineSeparators + 1;
      stop(PasteOutcome::FirstLineCells);
    } else if (checkLines() && cutColumnA() && twoColumns()) {
      cutColumnB();
    }
    return std::move(result_);
  }

 private:
  bool twoColumns() const { return shape_ == PasteShape::TwoColumns; }
  std::size_t expectedSeparators() const { return twoColumns() ? 1 : 0; }
  bool endsWithLineBreak() const { return body_.back() == '\n'; }

  static std::size_t separators(std::string_view line) {
    std::size_t count = 0;
    for (const char c : line) count += isSeparator(c) ? 1 : 0;
    return count;
  }

  suite::ProgressTicker ticker(PastePhase phase) const {
    return suite::ProgressTicker(
        [this, phase](std::size_t done, std::size_t total) { return !progress_ || progress_(phase, done, total); },
        body_.size());
  }

  // Ends the parse with this outcome and no cells.
  bool stop(PasteOutcome outcome) {
    result_.outcome = outcome;
    result_.cellsA.clear();
    result_.cellsB.clear();
    return false;
  }

  bool checkLines() {
    auto tick = ticker(PastePhase::Check);
    std::size_t count = 0;
    for (std::size_t i = 0; i < body_.size(); ++i) {
      if (!tick.at(i + 1)) return stop(PasteOutcome::Cancelled);
      const char c = body_[i];
      if (isSeparator(c)) {
        ++count;
      } else if (c == '\n') {
        if (count != expectedSeparators()) return stop(PasteOutcome::LineCells);
        count = 0;
      }
    }
    // A last line without a line break is checked here; a line ended by LF was checked in the
    // loop.
    if (!endsWithLineBreak() && count != expectedSeparators()) return stop(PasteOutcome::LineCells);
    return true;
  }

  bool take(std::vector<Sjis>& cells, std::string_view cell) {
    const PasteOutcome limit = cellLimit(cell);
    if (limit != PasteOutcome::Ok) return stop(limit);
    // Every cell is checked against the limits, but only the first maxPasteRows are kept.
    if (cells.size() < maxPasteRows) cells.emplace_back(cell);
    return true;
  }

  // The A cell of a line is the bytes before its separator; a one-column
  // line is its own cell.
  bool cutColumnA() {
    auto tick = ticker(PastePhase::ColumnA);
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < body_.size(); ++i) {
      if (!tick.at(i + 1)) return stop(PasteOutcome::Cancelled);
      const char c = body_[i];
      if (twoColumns() && isSeparator(c)) {
        if (!take(result_.cellsA, body_.substr(lineStart, i - lineStart))) return false;
      } else if (c == '\n') {
        if (!twoColumns() && !take(result_.cellsA, withoutCarriageReturn(body_.substr(lineStart, i - lineStart)))) {
          return false;
        }
        lineStart = i + 1;
        // Counts every line, also those beyond the kept cells, so that capped() can tell the text
        // was cut.
        ++result_.lines;
      }
    }
    if (!endsWithLineBreak()) {
      if (!twoColumns() && !take(result_.cellsA, body_.substr(lineStart))) return false;
      ++result_.lines;
    }
    return true;
  }

  // The B cell of a line is the bytes after its separator.
  bool cutColumnB() {
    auto tick = ticker(PastePhase::ColumnB);
    std::size_t cellStart = 0;
    for (std::size_t i = 0; i < body_.size(); ++i) {
      if (!tick.at(i + 1)) return stop(PasteOutcome::Cancelled);
      const char c = body_[i];
      if (isSeparator(c)) {
        // The check pass left exactly one separator on each line, so the bytes after it up to LF
        // form the B cell.
        cellStart = i + 1;
      } else if (c == '\n') {
        if (!take(result_.cellsB, withoutCarriageReturn(body_.substr(cellStart, i - cellStart)))) return false;
      }
    }
    if (!endsWithLineBreak() && !take(result_.cellsB, body_.substr(cellStart))) return false;
    return true;
  }

  std::string_view body_;
  PasteShape shape_;
  // Held by reference; the parser lives only within the call to parsePasteText.
  const PasteProgress& progress_;
  PasteCells result_;
};

}  // namespace

PasteCells parsePasteText(std::string_view clipText, PasteShape shape, const PasteProgress& progress) {
  const Sjis text = text::trimLeft(clipText);
  // The view's bytes belong to text, which stays alive until the parse returns.
  const std::string_view body(text.data(), text::trimRight(text).size());
  if (body.empty()) {
    PasteCells empty;
    empty.outcome = PasteOutcome::Empty;
    return empty;
  }
  return Parser(body, shape, progress).run();
}

bool isZeroText(const Sjis& trimmedCell) {
  // Only these exact spellings count: "0.00000" or "-0" is no zero text.
  return trimmedCell == "0" || trimmedCell == "0.0" || trimmedCell == "0.00" || trimmedCell == "0.000" ||
         trimmedCell == "0.0000";
}

bool isNumericCell(const Sjis& cell) {
  const Sjis trimmed = text::trim(cell);
  // A text that reads as 0 counts only if it is a zero spelling, because a 0 from readNumber is
  // taken as no number.
  return isZeroText(trimmed) || text::readNumber(trimmed) != 0.0;
}

std::optional<PastedRow> keepNumericCells(const Sjis& cellA, const Sjis& cellB) {
  PastedRow row{isNumericCell(cellA) ? text::trim(cellA) : Sjis(), isNumericCell(cellB) ? text::trim(cellB) : Sjis()};
  if (row.a.empty() && row.b.empty()) return std::nullopt;
  return row;
}

}  // namespace morvane::twosample
