#pragma once
// The fields and controls that belong to one group of the data set, so that
// a procedure is written once for A and mirrored to B by its argument.

#include <string>
#include <vector>

#include "twosample/data_set.hpp"
#include "twosample/entry_value_rules.hpp"

namespace morvane::twosample {

inline Group otherGroup(Group group) { return group == Group::A ? Group::B : Group::A; }

inline std::vector<Sjis>& values(DataSet& data, Group group) { return group == Group::A ? data.valuesA : data.valuesB; }
inline const std::vector<Sjis>& values(const DataSet& data, Group group) {
  return group == Group::A ? data.valuesA : data.valuesB;
}
inline std::vector<Sjis>& staging(DataSet& data, Group group) {
  return group == Group::A ? data.stagingA : data.stagingB;
}
inline int& count(DataSet& data, Group group) { return group == Group::A ? data.countA : data.countB; }

// The value box of the group: EDIT5 for A, EDIT6 for B.
inline const char* valueBoxName(Group group) { return group == Group::A ? "EDIT5" : "EDIT6"; }

}  // namespace morvane::twosample
