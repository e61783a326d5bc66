/*
 * Pins down the exact text the fixed, scientific and integer formatters give for chosen values and
 * widths. The comparisons take in whole strings, padding included, so one changed blank, digit or
 * sign fails. Where a width is too small, the expected text runs past it instead of losing digits.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace common {

namespace {

struct FixedCase {
  Real value;
  int width;
  int decimals;
  const char* expected;
};

// Ties go away from zero, unlike printf, which takes an exact half to even: 172.5 with no decimals
// must give 173, where printf gives 172. Negative zero loses its sign, although -0.001 keeps it.
TEST(FormatFixed, RoundsHalfAwayFromZeroAtTheLastDecimal) {
  const FixedCase cases[] = {
      {65, 7, 2, "  65.00"},
      {2.675, 7, 2, "   2.68"},      // 2.67499999... in binary, 2.675 to
                                     // 15 digits
      {-0.001, 7, 2, "  -0.00"},     // negative before rounding keeps its sign
      {1e9, 7, 2, "1000000000.00"},  // wider than its field: written in full
      {1.25, 3, 1, "1.3"},
      {172.5, 7, 0, "    173"},
      {-172.5, 7, 0, "   -173"},
      {0.0, 6, 3, " 0.000"},
      {-0.0, 6, 3, " 0.000"},
      {0.996, 5, 2, " 1.00"},
      {9.9999, 6, 3, "10.000"},
      {-129.585, 8, 2, " -129.59"},
      {0.00004, 9, 5, "  0.00004"},
      {0.000005, 9, 5, "  0.00001"},
      {1.06, 9, 4, "   1.0600"},
      {481, 0, 2, "481.00"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected)
        << c.value << " fixed(" << c.width << "," << c.decimals << ")";
  }
}

struct ScientificCase {
  Real value;
  int width;
  const char* expected;
};

// The digit count is the width less six, held between 2 and 11: width 17 gives 11 digits, width 7
// still gives 2 and so takes 8 characters, and width 20 pads 11 digits with blanks. A three-digit
// exponent adds one more character.
TEST(FormatScientific, CarriesWidthMinusSixSignificantDigits) {
  const ScientificCase cases[] = {
      {1.06, 17, " 1.0600000000E+00"},
      {15, 17, " 1.5000000000E+01"},
      {0, 17, " 0.0000000000E+00"},
      {-0.05, 17, "-5.0000000000E-02"},
      {1.06, 7, " 1.1E+00"},
      {15, 7, " 1.5E+01"},
      {0, 7, " 0.0E+00"},
      {-0.05, 7, "-5.0E-02"},
      {1.06, 20, "    1.0600000000E+00"},
      {15, 20, "    1.5000000000E+01"},
      {0, 20, "    0.0000000000E+00"},
      {-0.05, 20, "   -5.0000000000E-02"},
      {9.96, 7, " 1.0E+01"},  // rounding carries into the exponent
      {1e-120, 17, " 1.0000000000E-120"},
  };
  for (const ScientificCase& c : cases) {
    EXPECT_EQ(FormatScientific(c.value, c.width), c.expected) << c.value << " width " << c.width;
  }
}

TEST(NumberForms, NonFiniteValuesAreNamedNotCrashed) {
  const Real inf = std::numeric_limits<Real>::infinity();
  EXPECT_EQ(FormatFixed(inf, 7, 2), "    Inf");
  EXPECT_EQ(FormatFixed(-inf, 7, 2), "   -Inf");
  EXPECT_EQ(FormatScientific(std::nan(""), 7), "    NaN");
}

TEST(FormatInteger, RightJustifiesAndNeverCuts) {
  EXPECT_EQ(FormatInteger(7, 4), "   7");
  EXPECT_EQ(FormatInteger(-12, 4), " -12");
  EXPECT_EQ(FormatInteger(12345, 3), "12345");
  EXPECT_EQ(FormatInteger(5, 0), "5");
}

}  // namespace

}  // namespace common
