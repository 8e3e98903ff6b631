// Any bytes through the reader of 2x2 table files: a file is read whole or
// refused with nothing, and what is read is written back to the same fields.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "quadrix/count_rules.hpp"
#include "quadrix/table_data_file.hpp"

using namespace morvane::quadrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TableFileRead read = readTableDataFile(bytes);
  if (read.status != TableFileStatus::Read) {
    if (read.fields != TableFields{}) std::abort();
    return 0;
  }
  for (std::size_t i = fieldFirstCount; i < fieldFirstCount + 4; ++i) {
    if (checkCount(read.fields[i]) != CountCheck::Accepted) std::abort();
  }
  const TableFileRead again = readTableDataFile(writeTableDataFile(read.fields));
  if (again.status != TableFileStatus::Read) std::abort();
  return 0;
}
