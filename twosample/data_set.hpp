#pragma once
// The data set of a two-sample program: the values of groups A and B as the
// trimmed texts the user gave (they become numbers only when a calculation
// reads them), their staging copies, the counts, the current data file and
// the number of unsaved changes.

#include <string>
#include <vector>

#include "suite/file_state.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::twosample {

using text::Sjis;

// Most values a group may hold.
inline constexpr int maxValues = 40000;

// The values 1 to count of a group as numbers, as the calculations read
// them: text that does not start with a number reads as 0.
std::vector<double> ReadValues(const std::vector<Sjis>& values, int count);

// The data set with the data file it belongs to (baseName, basePath,
// modifiedCount).
struct DataSet : suite::FileState {
  DataSet();

  // Indexes 1 to 40,001 are used; index 0 holds nothing.
  std::vector<Sjis> valuesA, valuesB, stagingA, stagingB;
  int countA = 0;  // 0 to 40,001
  int countB = 0;
  Sjis inputMode = "1";
  // 1 when the last calculation or compaction request was refused; the
  // export and the prints stop on it.
  int calcAborted = 0;
  // Set with calcAborted by a compaction that found no row to keep: it left
  // the list and the counts as they were, so that no value is lost, and told
  // nothing, so that the export and the data print say that there are no
  // data, each with its own message, as they do for an empty data set.
  bool nothingKept = false;
};

// Whether the export or the data print stops on a compaction that refused
// with its own message.
inline bool refusedWithMessage(const DataSet& data) { return data.calcAborted != 0 && !data.nothingKept; }

// Whether the compaction left nothing to export or print.
inline bool nothingToWrite(const DataSet& data) { return data.nothingKept || (data.countA == 0 && data.countB == 0); }

}  // namespace morvane::twosample
