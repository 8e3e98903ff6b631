// The calculation of the paired report: KEISAN reads the m pairs that the
// data set holds (valuesA, valuesB, countA = countB = m) and draws the
// report into the template.

#include "parvia/paired_calculation.hpp"
#include "parvia/parvia.hpp"

namespace morvane::parvia {

void Parvia::KEISAN() { CalculatePairs(*this); }

}  // namespace morvane::parvia
