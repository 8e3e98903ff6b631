#pragma once
// The Z-key test points of a calculation on the window. A held Z key leaves
// the calculation by an exception, so that every step between two test
// points needs no cancel path of its own.

namespace morvane::suite {

// Thrown by CheckZKeyCancel to leave the calculation for its cancel path.
struct CalculationCancelled {};

// A test point: when the Z key is held, the arrow pointer and the cancel path.
void CheckZKeyCancel();

}  // namespace morvane::suite
