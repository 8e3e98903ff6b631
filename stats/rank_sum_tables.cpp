// RankSumCritical05, RankSumCritical01: lower critical values of the
// two-sided Wilcoxon rank-sum (Mann-Whitney) test at 5 % and 1 % for groups of
// 2 to 20 values, in rank-sum form as the usual printed tables give them.
//
// The values are data, kept as the programs have always used them: two cells
// differ from the exact critical values of the rank-sum distribution,
// [14][17] at 5 % (172, exactly 174) and [13][19] at 1 % (147, exactly 148);
// they are not corrected, so that verdicts stay what they were.
//
// Built at compile time; cells with s > l, a subscript 0 or above 20 stay 0.
#include "stats/rank_sum_tables.hpp"

#include <cstddef>
#include <initializer_list>

namespace morvane::stats {
namespace {

// One row of a table: the cells [s][s], [s][s + 1], ... [s][20].
struct Row {
  int s;
  std::initializer_list<int> cells;
};

constexpr RankSumTable Build(std::initializer_list<Row> rows) {
  RankSumTable t{};
  for (const Row& row : rows) {
    std::size_t l = static_cast<std::size_t>(row.s);
    for (const int v : row.cells) t[static_cast<std::size_t>(row.s)][l++] = static_cast<std::int16_t>(v);
  }
  return t;
}

}  // namespace

constexpr RankSumTable RankSumCritical05 = Build({
    {2, {0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5}},
    {3, {0, 0, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14}},
    {4, {10, 11, 12, 13, 14, 14, 15, 16, 17, 18, 19, 20, 21, 21, 22, 23, 24}},
    {5, {17, 18, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 32, 33, 34, 35}},
    {6, {26, 27, 29, 31, 32, 34, 35, 37, 38, 40, 42, 43, 45, 46, 48}},
    {7, {36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62}},
    {8, {49, 51, 53, 55, 58, 60, 62, 65, 67, 70, 72, 74, 77}},
    {9, {62, 65, 68, 71, 73, 76, 79, 82, 84, 87, 90, 93}},
    {10, {78, 81, 84, 88, 91, 94, 97, 100, 103, 107, 110}},
    {11, {96, 99, 103, 106, 110, 113, 117, 121, 124, 128}},
    {12, {115, 119, 123, 127, 131, 135, 139, 143, 147}},
    {13, {136, 141, 145, 150, 154, 158, 163, 167}},
    {14, {160, 164, 169, 172, 179, 183, 188}},
    {15, {184, 190, 195, 200, 205, 210}},
    {16, {211, 217, 222, 228, 234}},
    {17, {240, 246, 252, 258}},
    {18, {270, 277, 283}},
    {19, {303, 309}},
    {20, {337}},
});

constexpr RankSumTable RankSumCritical01 = Build({
    {2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3}},
    {3, {0, 0, 0, 0, 0, 0, 6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 9, 9}},
    {4, {0, 0, 10, 10, 11, 11, 12, 12, 13, 13, 14, 15, 15, 16, 16, 17, 18}},
    {5, {15, 16, 16, 17, 18, 19, 20, 21, 22, 22, 23, 24, 25, 26, 27, 28}},
    {6, {23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 36, 37, 38, 39}},
    {7, {32, 34, 35, 37, 38, 40, 41, 43, 44, 46, 47, 49, 50, 52}},
    {8, {43, 45, 47, 49, 51, 53, 54, 56, 58, 60, 62, 64, 66}},
    {9, {56, 58, 61, 63, 65, 67, 69, 72, 74, 76, 78, 81}},
    {10, {71, 73, 76, 79, 81, 84, 86, 89, 92, 94, 97}},
    {11, {87, 90, 93, 96, 99, 102, 105, 108, 111, 114}},
    {12, {105, 109, 112, 115, 119, 122, 125, 129, 132}},
    {13, {125, 129, 133, 136, 140, 144, 147, 151}},
    {14, {147, 151, 155, 159, 163, 168, 172}},
    {15, {171, 175, 180, 184, 189, 193}},
    {16, {196, 201, 206, 210, 215}},
    {17, {223, 228, 234, 239}},
    {18, {252, 258, 263}},
    {19, {283, 289}},
    {20, {315}},
});

}  // namespace morvane::stats
