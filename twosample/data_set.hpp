#pragma once
// The data set of a two-sample program: the values of groups A and B as the
// trimmed texts the user gave (they become numbers only when a calculation
// reads them), their staging copies, the counts, the current data file and
// the number of unsaved changes.

#include <string>
#include <vector>

#include "ui/text/sjis.hpp"

namespace morvane::twosample {

using text::Sjis;

// Most values a group may hold.
inline constexpr int maxValues = 40000;

// The number of changes since the last new data set, open or save. It stops
// at the largest 16-bit value instead of overflowing: the question that
// depends on it only asks whether it is above 0.
class ChangeCount {
 public:
  static constexpr int limit = 32767;
  int value() const { return value_; }
  void add() {
    if (value_ < limit) ++value_;
  }
  void set(int v) { value_ = v < 0 ? 0 : (v > limit ? limit : v); }
  void reset() { value_ = 0; }

 private:
  int value_ = 0;
};

// The values 1 to count of a group as numbers, as the calculations read
// them: text that does not start with a number reads as 0.
std::vector<double> ReadValues(const std::vector<Sjis>& values, int count);

struct DataSet {
  DataSet();

  // Indexes 1 to 40,001 are used; index 0 holds nothing.
  std::vector<Sjis> valuesA, valuesB, stagingA, stagingB;
  int countA = 0;  // 0 to 40,001
  int countB = 0;
  Sjis baseName;  // the current data file's name without folder and extension
  Sjis basePath;  // its path without the extension
  ChangeCount modifiedCount;
  Sjis inputMode = "1";
  // 1 when the last calculation or compaction request was refused; the
  // export and the prints stop on it.
  int calcAborted = 0;
};

}  // namespace morvane::twosample
