#pragma once
// The paired calculation on the window: the guards, the report drawn part by
// part between its progress phases, the Z-key test points and the ways out.

namespace morvane::parvia {

class Parvia;

// Runs the calculation of the pairs the data set holds; how it ended is in
// the program state's lastCalculation.
void CalculatePairs(Parvia& program);

}  // namespace morvane::parvia
