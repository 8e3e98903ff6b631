/*
 * Checks formatPicture's alignment, rounding, overflow and not-a-number cases against expected
 * strings, and plainNumber's blank sign place and trailing blank.
 */
#include "ui/text/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>

using morvane::text::formatPicture;
using morvane::text::plainNumber;

TEST(NumberFormat, PictureRightAlignsAndRounds) {
  struct Case {
    double value;
    const char* picture;
    const char* out;
  };
  // -1e-12 rounds to "-0.00000000" and loses its sign; 999999999.9999 rounds to "1000000000.00",
  // 13 characters against the picture's 12, so it is written whole.
  const Case cases[] = {
      {12, "#####", "   12"},
      {0, "#####", "    0"},
      {0.5, "#########.###", "        0.500"},
      {-0.25, "######.####", "    -0.2500"},
      {2.9088e-08, "##.########", " 0.00000003"},
      {1.0, "##.########", " 1.00000000"},
      {1e-12, "##.########", " 0.00000000"},
      {-1e-12, "##.########", " 0.00000000"},
      {2.675, "####.###", "   2.675"},
      {0.125, "#########.##", "        0.12"},  // an exact tie goes to even
      {123456.5, "#####", "123456"},            // wider than the picture: written whole (round half to even)
      {-99999.0, "#####", "-99999"},
      {999999999.9999, "#########.##", "1000000000.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatPicture(c.value, c.picture), c.out) << c.value << " " << c.picture;
  // NAN is not finite, so the eight-character picture becomes eight asterisks.
  EXPECT_EQ(formatPicture(NAN, "####.###"), "********");
}

TEST(NumberFormat, PlainFormHasSignPlaceAndTrailingBlank) {
  EXPECT_EQ(plainNumber(9), " 9 ");
  EXPECT_EQ(plainNumber(11), " 11 ");
  EXPECT_EQ(plainNumber(-3), "-3 ");
  // Zero counts as non-negative and gets the leading blank.
  EXPECT_EQ(plainNumber(0), " 0 ");
  EXPECT_EQ(plainNumber(79998), " 79998 ");
}
