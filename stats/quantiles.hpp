#pragma once

namespace morvane::stats {

// Upper-tail critical values at a one-sided level alpha (see quantiles.cpp).
double NormalQuantile(double alpha);
double TQuantile(double alpha, double df);
double FQuantile(double alpha, double df1, double df2);

}  // namespace morvane::stats
