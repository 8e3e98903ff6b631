#pragma once
// The rules a count of the table must keep: no ".", not negative, at most
// 10 bytes, a value of at most 999999999 (its leading number; text that does
// not start with one counts as 0). Plain C++, so that the file and paste
// readers and their fuzz targets use it without Qt.

#include <string_view>

namespace morvane::quadrix {

enum class CountCheck { Accepted, NotPositiveInteger, OutOfRange };

inline constexpr double maxCount = 999999999;
inline constexpr std::size_t maxCountBytes = 10;

// The check of a trimmed count, in the order the messages are given: a "."
// or a negative value first, then the length and the upper limit.
CountCheck checkCount(std::string_view trimmed);

}  // namespace morvane::quadrix
