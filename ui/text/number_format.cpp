#include "ui/text/number_format.hpp"

#include <charconv>
#include <cmath>

namespace morvane::text {

std::string formatPicture(double value, std::string_view picture) {
  const std::size_t point = picture.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
  if (!std::isfinite(value)) return std::string(picture.size(), '*');

  // to_chars rounds the exact binary value to the requested decimals and,
  // unlike printf, never takes the decimal point from the user's locale.
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
  std::string digits(buffer, end);
  // A value that rounds to zero is written without a sign.
  if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string::npos) digits.erase(0, 1);
  if (digits.size() >= picture.size()) return digits;
  return std::string(picture.size() - digits.size(), ' ') + digits;
}

std::string plainNumber(double value) {
  if (!std::isfinite(value)) return " * ";
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
  std::string digits(buffer, end);
  if (digits.front() == '-') return digits + " ";
  return " " + digits + " ";
}

}  // namespace morvane::text
