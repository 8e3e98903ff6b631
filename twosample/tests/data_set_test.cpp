/*
 * Checks that ChangeCount stops at 32767 instead of wrapping past it.
 */
#include "twosample/data_set.hpp"

#include <gtest/gtest.h>

using namespace morvane::twosample;

TEST(ChangeCount, SaturatesInsteadOfOverflowing) {
  ChangeCount count;
  count.set(32766);
  count.add();
  count.add();
  EXPECT_EQ(count.value(), 32767);
}
