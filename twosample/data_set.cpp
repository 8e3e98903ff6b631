#include "twosample/data_set.hpp"

#include <algorithm>

#include "ui/text/number_reader.hpp"

namespace morvane::twosample {

DataSet::DataSet() : valuesA(maxValues + 2), valuesB(maxValues + 2), stagingA(maxValues + 2), stagingB(maxValues + 2) {}

std::vector<double> ReadValues(const std::vector<Sjis>& values, int count) {
  // Element 0 holds nothing; a count beyond the array reads what it holds.
  const int last = std::clamp(count, 0, static_cast<int>(values.size()) - 1);
  std::vector<double> numbers;
  numbers.reserve(static_cast<std::size_t>(last));
  for (int i = 1; i <= last; ++i) numbers.push_back(text::readNumber(values[static_cast<std::size_t>(i)]));
  return numbers;
}

}  // namespace morvane::twosample
