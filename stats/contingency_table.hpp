#pragma once
// The four counts of a 2x2 table and its margins.
//
//            alpha   beta
//   row A      a       b     R1 = a + b
//   row B      c       d     R2 = c + d
//             C1      C2     N

namespace morvane::stats {

struct Table2x2 {
  double a = 0, b = 0, c = 0, d = 0;
};

// A cell of the table, in the reading order a, b, c, d.
enum class Cell { A, B, C, D };

}  // namespace morvane::stats
