// p-values of the two-sample tests against R 4.2 (var.test, t.test with
// var.equal = TRUE, Welch's t through pt() at the truncated degrees of
// freedom, pnorm() of the rank-sum z without continuity or tie correction).
// The numbers are kept here; R is not needed to run the test.  The library's
// ln Gamma is the polynomial of A&S 6.1.36 (error about 3e-7), so agreement is
// asked to 3e-7.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stats/f_test.hpp"
#include "stats/independent_t_tests.hpp"
#include "stats/rank_sum_test.hpp"
#include "stats/sample_summary.hpp"

namespace morvane::stats {
namespace {

struct Reference {
  std::string name;
  std::vector<double> a, b;
  double pF, pStudent, dfWelch, pWelch;
  double pRank;  // < 0: exact (table) branch, no p shown
};

std::vector<double> Sinusoid(int n, double centre, double amplitude, bool cosine) {
  std::vector<double> v;
  for (int i = 1; i <= n; ++i)
    v.push_back(std::round((centre + amplitude * (cosine ? std::cos(i) : std::sin(i))) * 1e4) / 1e4);
  return v;
}

// Tenths with many exact ties: (i * multiplier mod modulus + shift) / 10.
std::vector<double> Residues(int n, int multiplier, int modulus, int shift) {
  std::vector<double> v;
  for (int i = 1; i <= n; ++i) v.push_back((i * multiplier % modulus + shift) / 10.0);
  return v;
}

TEST(ReferencePValues, AgreeWithRWithinTheLogGammaError) {
  const Reference cases[] = {
      {"separated",
       {12.1, 14.3, 11.8, 13.5, 15.2, 12.9, 14.0},
       {15.4, 16.2, 14.8, 17.1, 16.5, 15.9, 18.0, 16.7},
       0.607016124616784,
       0.000198688821781499,
       11,
       0.000376913335429475,
       -1},
      {"unequal variances",
       {5.1, 5.3, 4.9, 5.0, 5.2, 5.4},
       {3.2, 7.8, 4.1, 9.5, 6.3, 2.8, 8.8},
       1.45694742697634e-05,
       0.43149120206906,
       6,
       0.409200428421024,
       -1},
      {"sinusoids 25 and 30", Sinusoid(25, 50, 10, false), Sinusoid(30, 53, 12, true), 0.437117620583482,
       0.250748874217215, 52, 0.244136419016126, 0.243487970955281},
      {"integers with ties",
       {2, 4, 4, 5, 7, 8, 8, 9, 10, 12, 13, 15, 15, 16, 18, 19, 20, 22, 23, 25, 26, 28},
       {3, 5, 6, 6, 8, 9, 11, 11, 12, 14, 14, 17, 18, 18, 21, 24, 24, 27, 29, 30, 31, 33, 35, 36},
       0.200369890183221,
       0.115396056719423,
       42,
       0.11147332054142,
       0.169325780913988},
      {"overlapping",
       {101.5, 98.2, 103.7, 99.9, 102.3, 100.8, 97.6, 104.1, 100.2, 99.4},
       {99.1, 101.0, 100.5, 98.7, 102.9, 99.8, 101.6, 100.1, 98.9, 103.3, 100.4, 99.6},
       0.239356920340339,
       0.725107595143489,
       15,
       0.735195688966878,
       -1},
      {"equal variances, F = 1", {0, 0, 2, 2}, {7, 3, 6, 4, 6, 4, 5, 5, 5, 5}, 0.872579899302264, -1, -1, -1, -1},
      {"3000 each with ties", Residues(3000, 37, 101, 0), Residues(3000, 53, 97, 3), 0.0265043233635844,
       0.179439127148385, 5988, 0.179439211996242, 0.188003098246136},
  };
  for (const Reference& c : cases) {
    SCOPED_TRACE(c.name);
    const SampleSummary a = SummarizeSample(c.a);
    const SampleSummary b = SummarizeSample(c.b);
    EXPECT_NEAR(FTest(a, b).p, c.pF, 3e-7);
    if (c.pStudent < 0.0) continue;
    const IndependentTTests t = StudentAndWelchTTests(a, b);
    EXPECT_NEAR(t.student.p, c.pStudent, 3e-7);
    EXPECT_EQ(t.welch.df, c.dfWelch);
    EXPECT_NEAR(t.welch.p, c.pWelch, 3e-7);
    const RankSumResult rank = RankSumTest(c.a, c.b);
    EXPECT_EQ(rank.approximate, c.pRank >= 0.0);
    if (c.pRank >= 0.0) {
      EXPECT_NEAR(rank.p, c.pRank, 3e-7);
    }
  }
}

}  // namespace
}  // namespace morvane::stats
