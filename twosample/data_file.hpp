#pragma once
// The data file of a two-sample program: code page 932 text, lines ended by
// CR LF, no quoting.
//   line 1: title "," " " "," " "
//   line 2: description A "," description B "," " "
//   then one line per row of the data list: its 12-byte A slice (bytes 9 to
//   20 of the row), ",", its 14-byte B slice (bytes 22 to 35), ",", " ".
// Plain C++: the file is built and read whole in memory, so that a failed
// write never leaves half a file and a refused file changes nothing.

#include <functional>
#include <string_view>
#include <vector>

#include "ui/text/sjis.hpp"

namespace morvane::twosample {

using text::Sjis;

// The whole file for the texts (trimmed here) and the rows of the data list.
// A comma in the title or a description becomes a full-width comma and a
// line break or TAB a blank, and a comma or line break in a cell a blank, so
// that every line reads back as the fields it was written from.
Sjis buildDataFile(const Sjis& title, const Sjis& descriptionA, const Sjis& descriptionB,
                   const std::vector<Sjis>& listRows);

inline constexpr std::size_t maxDataLines = 40000;

// No person types a title or descriptions this long, and no box shows more
// than a sliver of them: a file with a longer title or description line is
// refused before it is read whole, so that it never holds up the window.
// Every header line the save writes fits: the boxes take 32,767 bytes each,
// and a comma in them is written as two bytes.
inline constexpr std::size_t maxHeaderLineBytes = 256 * 1024;
// The first bytes of a file, which hold both header lines whenever they fit.
inline constexpr std::size_t headerCheckBytes = 2 * (maxHeaderLineBytes + 2);

// Whether the title line and the description line (without their line
// ends) are at most maxHeaderLineBytes long, told from the file's first
// headerCheckBytes bytes (or the whole file when it is shorter).
bool headerLinesFit(std::string_view fileStart);

enum class DataFileOutcome {
  Ok,
  CanNotUse,  // no title line with exactly two commas, no description line, a line without a comma,
              // or a header line, read or as the save writes it back, longer than maxHeaderLineBytes
  Cancelled,
  TooLong,   // a value longer than 10 bytes
  TooLarge,  // a value above 999,999,999
  TooManyDecimals,
};

struct DataFileContent {
  DataFileOutcome outcome = DataFileOutcome::Ok;
  Sjis title, descriptionA, descriptionB;
  // The fields 1 and 2 of the data lines, trimmed.
  std::vector<Sjis> valuesA, valuesB;
  bool capped = false;  // the 40,000th data line was read; no further line is
};

// Told the square of the reading phase (0 before the first data line) when
// it changes, and every few lines; false cancels.
using ReadingProgress = std::function<bool(int square)>;

// Reads a whole file: Ok, CanNotUse or Cancelled. Lines may also end with
// LF alone; a final end-of-file byte 0x1A and blank lines at the end of the
// file are ignored; fields beyond the second are ignored.
DataFileContent readDataFile(std::string_view bytes, const ReadingProgress& progress = {});

// Checks the values read, line by line: a value with a double-byte character
// is emptied; then the lengths of both values, their sizes and their
// decimals, in this order. Text that is not a number is kept as it is.
DataFileOutcome checkDataValues(DataFileContent& content);

// The square of the reading phase after `lines` data lines whose fields 1
// and 2 hold `fieldBytes` bytes in all, in a file of `fileBytes` bytes whose
// first line has `firstLineBytes`: with k = 4 while firstLineBytes -
// fieldBytes > 1, else 2, and p = 100 (lines k + fieldBytes) / fileBytes, the
// number of j in 0..19 with 5 j < p.
int readingSquare(std::size_t lines, std::size_t fieldBytes, std::size_t firstLineBytes, std::size_t fileBytes);

// The square of step s (1 to 200) of the pause after reading `lines` data
// lines: the number of j in 0..19 with 5 j < 100 (s / 2) / lines.
int settlingSquare(int step, std::size_t lines);

}  // namespace morvane::twosample
