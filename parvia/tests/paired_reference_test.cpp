// The paired calculation against R 4 on generated pairs: t.test(d) for the
// paired t test, wilcox.test(d, exact = FALSE, correct = FALSE) for the
// signed-rank z and p above 20 non-zero differences without tied |d|, and
// wilcox.test(d, exact = TRUE) for the exact p up to 20, where the table
// label must agree with it.  d = round(B - A, 4), as the calculation rounds
// the differences.  The numbers are kept here; R is not needed to run the
// test.  ln Gamma is the polynomial of A&S 6.1.36 (error about 3e-7), so the
// t p-values are asked to agree within 3e-7.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "parvia/paired_report.hpp"

namespace morvane::parvia {
namespace {

using stats::TestLabel;

struct Pairs {
  std::vector<double> a, b;
};

// A_i = 50 + 10 sin i and B_i = A_i + shift + spread cos(phase i), each to
// four decimals; every zeroEvery-th B (when > 0) made equal to its A.
Pairs Generate(int n, double shift, double spread, double phase, int zeroEvery) {
  Pairs p;
  for (int i = 1; i <= n; ++i) {
    p.a.push_back(std::round(1e4 * (50 + 10 * std::sin(i))) / 1e4);
    p.b.push_back(std::round(1e4 * (50 + 10 * std::sin(i) + shift + spread * std::cos(phase * i))) / 1e4);
    if (zeroEvery > 0 && i % zeroEvery == 0) p.b.back() = p.a.back();
  }
  return p;
}

struct Reference {
  std::string name;
  int n;
  double shift, spread, phase;
  int zeroEvery;
  double t, df, pT;  // t.test (t signed)
  int m;             // non-zero differences
  bool tiedAbsolute;
  double absZ, pZ;  // approximate branch, no ties (pZ < 0: not compared)
  double pExact;    // 6 <= m <= 20, no ties (< 0: not compared)
};

// The label the exact probability gives at the table's levels.
TestLabel ExactLabel(double p) {
  if (p <= 0.01) return TestLabel::P01;
  if (p <= 0.05) return TestLabel::P05;
  return TestLabel::NotSignificant;
}

TEST(PairedReference, AgreesWithR) {
  const Reference cases[] = {
      {"n 6 one sign", 6, 3.0, 1.0, 1.3, 0, 10.491859289491122, 5, 0.00013572918253990429, 6, false, 0, -1,
       0.031250000000000014},
      {"n 8", 8, 0.6, 1.0, 1.3, 0, 1.7368831840515315, 7, 0.12597997692831586, 8, false, 0, -1, 0.25000000000000006},
      {"n 10 shifted", 10, 1.2, 1.0, 1.7, 0, 4.9432380547381252, 9, 0.00079867983462190582, 10, false, 0, -1,
       0.001953125},
      {"n 12", 12, 0.4, 1.0, 1.7, 0, 1.9391227069350083, 11, 0.078558661569301039, 12, false, 0, -1,
       0.12939453125000011},
      {"n 15", 15, 0.2, 1.5, 2.3, 0, 0.35852009617126007, 14, 0.72530278358459288, 15, false, 0, -1,
       0.67877197265625011},
      {"n 18 shifted", 18, 0.9, 1.3, 0.7, 0, 4.0472205888981732, 17, 0.00083706525270381643, 18, false, 0, -1,
       0.0076904296875000009},
      {"n 20", 20, 0.5, 1.0, 0.9, 0, 2.8662646208310778, 19, 0.0098839157243418435, 20, false, 0, -1,
       0.0758514404296875},
      {"n 25", 25, 0.3, 1.0, 1.7, 0, 1.8703176671481714, 24, 0.073684856676298996, 25, false, 1.6547750732309288,
       0.097970132094725465, -1},
      {"n 30 shifted", 30, 0.8, 1.1, 2.1, 0, 5.5605444190759235, 29, 5.3500861180431238e-06, 30, false,
       4.7821389000128791, 1.7343976283205797e-06, -1},
      {"n 40 no shift", 40, 0.0, 37.0, 2.9, 0, -0.21229702957484481, 39, 0.83298100559146104, 40, false,
       0.1881781623272861, 0.85073699061002339, -1},
      {"n 60 zeros", 60, 0.25, 1.5, 3.1, 7, 1.8589101270880413, 59, 0.068029492167803282, 52, false, 1.8031695089024138,
       0.071361597499622606, -1},
      {"n 200", 200, -4.0, 50.0, 1.1, 0, -1.5888557413274254, 199, 0.11368045918587102, 200, false, 1.940070590815238,
       0.052371111542682106, -1},
      {"n 400 strongly shifted", 400, 9.0, 30.0, 0.37, 0, 8.335112967246344, 399, 1.2644945776404469e-15, 400, false,
       7.5129744345594274, 5.7798818526468024e-14, -1},
      {"n 3000", 3000, 0.02, 1.0, 0.7, 0, 1.5730540093020473, 2999, 0.11581179684750738, 3000, true, 0, -1, -1},
      {"n 40000", 40000, 0.005, 1.0, 0.3, 0, 1.3948770121096465, 39999, 0.16306067584151485, 39998, true, 0, -1, -1},
  };
  for (const Reference& c : cases) {
    SCOPED_TRACE(c.name);
    const Pairs p = Generate(c.n, c.shift, c.spread, c.phase, c.zeroEvery);
    const PairedReport r = ComputePairedReport(p.a, p.b);
    ASSERT_EQ(r.stop, PairedStop::None);
    EXPECT_EQ(r.pairedT.df, c.df);
    EXPECT_NEAR(r.pairedT.t, std::fabs(c.t), 1e-9);
    EXPECT_NEAR(r.pairedT.p, c.pT, 3e-7);
    EXPECT_EQ(r.signedRank.count, c.m);
    EXPECT_EQ(r.signedRank.approximate, c.m > 20);
    if (c.pZ >= 0.0) {
      EXPECT_NEAR(std::fabs(r.signedRank.z), c.absZ, 3e-7);
      EXPECT_NEAR(r.signedRank.p, c.pZ, 3e-7);
    }
    if (c.pExact >= 0.0) {
      EXPECT_EQ(r.signedRank.label, ExactLabel(c.pExact));
    }
  }
}

}  // namespace
}  // namespace morvane::parvia
