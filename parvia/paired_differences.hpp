#pragma once

#include <span>
#include <vector>

namespace morvane::parvia {

// b - a as the text of four decimals reads back: the nearest number of four
// decimals to the difference, as a double (see paired_differences.cpp).
double FourDecimalDifference(double a, double b);

// The differences B - A of the pairs (a[i], b[i]), in list order.  a and b
// have the same size.
std::vector<double> PairedDifferences(std::span<const double> a, std::span<const double> b);

}  // namespace morvane::parvia
