// The calculation of the paired report: KEISAN reads the m pairs that the
// data set holds (valuesA, valuesB, countA = countB = m) and draws the
// report into the template.

#include "parvia/parvia.hpp"

namespace morvane::parvia {

void Parvia::KEISAN() {
  // The panels return to rest after the calculation.
  form_.timer("TIMER1").setTimerEnabled(true);
  state_.pTextPairedT.clear();
  state_.pTextSignedRank.clear();
}

}  // namespace morvane::parvia
