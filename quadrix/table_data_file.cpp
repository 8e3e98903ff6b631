#include "quadrix/table_data_file.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "quadrix/count_rules.hpp"

namespace morvane::quadrix {

namespace {

constexpr std::string_view fullWidthComma = "\x81\x43";

// A field as one item of its line. The bytes ",", TAB, CR and LF are never
// the second byte of a double-byte character, so they can be replaced one by
// one.
Sjis fieldItem(const Sjis& field) {
  Sjis out;
  out.reserve(field.size());
  for (const char c : text::trim(field)) {
    if (c == ',') {
      out += fullWidthComma;
    } else if (c == '\r' || c == '\n' || c == '\t') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return text::trim(out);
}

// The lines of the file without their line ends; a final line end does not
// start another line, and an end-of-file byte 0x1A at the very end is not
// part of the text.
std::vector<std::string_view> linesOf(std::string_view bytes) {
  if (!bytes.empty() && bytes.back() == '\x1a') bytes.remove_suffix(1);
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const auto end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

TableFileStatus countStatus(const Sjis& count) {
  if (count.size() > maxCountBytes) return TableFileStatus::CountTooLong;
  const double value = countValue(count);
  if (value > maxCount) return TableFileStatus::CountTooLarge;
  if (count.find('.') != Sjis::npos || value != std::floor(value)) return TableFileStatus::CountWithPoint;
  if (value < 0 || writtenWithExponent(count)) return TableFileStatus::CountNotPositiveInteger;
  return TableFileStatus::Read;
}

}  // namespace

Sjis writeTableDataFile(const TableFields& fields) {
  Sjis out;
  for (const Sjis& field : fields) {
    out += fieldItem(field);
    out += ", \r\n";
  }
  return out;
}

TableFileRead readTableDataFile(std::string_view bytes) {
  TableFileRead result;
  const auto lines = linesOf(bytes);
  // Ten records of a field and its comma; lines after the tenth are not
  // part of the table. The first line holds exactly one comma, which tells
  // this format from other comma-separated files.
  if (lines.size() < tableFieldCount) return result;
  if (std::count(lines[0].begin(), lines[0].end(), ',') != 1) return result;
  TableFields fields;
  for (std::size_t i = 0; i < tableFieldCount; ++i) {
    const auto comma = lines[i].find(',');
    if (comma == std::string_view::npos) return result;
    // A stray CR or TAB reads as the blank it is written as.
    fields[i] = fieldItem(Sjis(lines[i].substr(0, comma)));
  }
  for (std::size_t i = fieldFirstCount; i < fieldFirstCount + 4; ++i) {
    const TableFileStatus status = countStatus(fields[i]);
    if (status != TableFileStatus::Read) {
      result.status = status;
      return result;
    }
  }
  result.status = TableFileStatus::Read;
  result.fields = std::move(fields);
  return result;
}

}  // namespace morvane::quadrix
