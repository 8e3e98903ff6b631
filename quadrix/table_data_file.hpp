#pragma once
// The data file of a 2x2 table: ten lines of code page 932 text, each the
// field's text, a comma and a blank, ended by CR LF, with no end-of-file
// byte. The lines are the title, the names of rows A and B and of columns
// alpha and beta, the counts a, b, c, d and the remark. Plain C++.

#include <array>
#include <string_view>

#include "ui/text/sjis.hpp"

namespace morvane::quadrix {

using text::Sjis;

inline constexpr std::size_t tableFieldCount = 10;
using TableFields = std::array<Sjis, tableFieldCount>;

// Field indexes.
inline constexpr std::size_t fieldTitle = 0;
inline constexpr std::size_t fieldFirstName = 1;
inline constexpr std::size_t fieldFirstCount = 5;
inline constexpr std::size_t fieldRemark = 9;

// The file's bytes. Each field is trimmed; a comma in it becomes a
// full-width comma and a line break or TAB a blank, so that the file always
// reads back as the ten fields it was written from.
Sjis writeTableDataFile(const TableFields& fields);

enum class TableFileStatus {
  Read,
  CannotUse,                // not ten lines of one field and a comma each
  CountTooLong,             // a count of more than 10 bytes
  CountTooLarge,            // a count above 999999999
  CountWithPoint,           // a count with a "."
  CountNotPositiveInteger,  // a count below 0, or written with an exponent
};

struct TableFileRead {
  TableFileStatus status = TableFileStatus::CannotUse;
  TableFields fields;  // trimmed; only when read
};

// Reads a whole file: all ten fields, or a refusal and none.
TableFileRead readTableDataFile(std::string_view bytes);

}  // namespace morvane::quadrix
