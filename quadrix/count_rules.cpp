#include "quadrix/count_rules.hpp"

#include "ui/text/number_reader.hpp"

namespace morvane::quadrix {

CountCheck checkCount(std::string_view trimmed) {
  const double value = text::readNumber(trimmed);
  if (trimmed.find('.') != std::string_view::npos || value < 0) return CountCheck::NotPositiveInteger;
  if (trimmed.size() > maxCountBytes || value > maxCount) return CountCheck::OutOfRange;
  return CountCheck::Accepted;
}

}  // namespace morvane::quadrix
