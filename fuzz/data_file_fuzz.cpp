// A data file of any bytes through the reader and the value checks; and the
// same bytes as the texts and rows of a data set, written and read back,
// which must always give a file the reader accepts, row for row.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "twosample/data_file.hpp"

using namespace morvane::twosample;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  DataFileContent content = readDataFile(bytes, [](int square) { return square >= 0 && square <= 20; });
  if (content.outcome == DataFileOutcome::Ok) {
    if (content.valuesA.size() != content.valuesB.size() || content.valuesA.size() > maxDataLines) std::abort();
    checkDataValues(content);
  }

  // The input cut into a title, two descriptions and 60-byte list rows; a
  // box holds at most 32,767 bytes.
  static constexpr std::size_t boxBytes = 32767;
  const std::size_t third = size / 3;
  const auto text = [&bytes](std::size_t from, std::size_t n) { return bytes.substr(from, std::min(n, boxBytes)); };
  std::vector<Sjis> rows;
  for (std::size_t at = 0; at + 60 <= size && rows.size() < 64; at += 60) rows.push_back(bytes.substr(at, 60));
  const Sjis file = buildDataFile(text(0, third), text(third, third), text(2 * third, size - 2 * third), rows);
  const DataFileContent back = readDataFile(file);
  if (back.outcome != DataFileOutcome::Ok || back.valuesA.size() != rows.size()) std::abort();
  return 0;
}
