/*
 * Checks the real and integer parsers on three points: which texts they accept, where their ranges
 * end, and that an accepted real has exactly the right bits. Small tables cover the syntax and the
 * hard rounding cases, and a long random run compares ParseReal with strtod. Results start at -99,
 * which no table expects, so a parser that returns true without storing a value is caught.
 */
#include "common/number_syntax.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace common {

namespace {

struct SyntaxCase {
  const char* text;
  bool valid;
  // Compared only when `valid` is true; refused texts carry a 0 that is not read.
  Real value;
};

// The syntax is narrower than that of strtod, which would take "1." and ".5"; here a point needs a
// digit on both sides. 1.8E38 fits a double but exceeds MAX_REAL_MAGNITUDE, so it is refused for
// its size.
TEST(ParseReal, AcceptsOnlyTheDataFileSyntax) {
  const SyntaxCase cases[] = {
      {"12", true, 12},  {"-3", true, -3},         {"1.5", true, 1.5},         {"1.", false, 0},
      {".5", false, 0},  {"1e3", true, 1000},      {"-0.5E-3", true, -0.0005}, {"+5", true, 5},
      {"abc", false, 0}, {"1.2.3", false, 0},      {"12x", false, 0},          {"1e", false, 0},
      {"-", false, 0},   {"1.7E38", true, 1.7e38}, {"1.8E38", false, 0},       {"", false, 0},
  };
  for (const SyntaxCase& c : cases) {
    Real value = -99;
    EXPECT_EQ(ParseReal(c.text, value), c.valid) << c.text;
    if (c.valid) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
}

// Every value is the one correctly rounded value of its text, bit for bit:
// the compiler's own reading of the same literal, ties to even included.
TEST(ParseReal, ReadsTheCorrectlyRoundedValue) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0.1", 0.1},
      {"-0", -0.0},
      {"+0.0e0", 0.0},
      {"9007199254740993", 9007199254740993.0},  // halfway: to the even 2^53
      {"1.00000000000000011102230246251565404236316680908203125", 1.0},  // halfway
      {"1.00000000000000011102230246251565404236316680908203126",
       1.00000000000000011102230246251565404236316680908203126},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},  // below the least normal
      {"4.9e-324", 4.9e-324},
      {"2e-324", 0.0},  // below half the least subnormal
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"+1.7E+38", 1.7e38},
      {"000000000000000000000000000001.5000000000000000000000000000000", 1.5},
  };
  for (const auto& c : cases) {
    Real value = -99;
    ASSERT_TRUE(ParseReal(c.text, value)) << c.text;
    // Comparing bits tells -0.0 from 0.0, which == treats as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(c.value)) << c.text;
  }
}

// Random texts of every length of mantissa and exponent read as the C
// library's strtod reads them.
TEST(ParseReal, AgreesWithTheCLibraryOnRandomTexts) {
  // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
  std::mt19937_64 random(20261222);
  for (int n = 0; n < 200000; ++n) {
    std::string text = random() % 3 == 0 ? "-" : random() % 2 == 0 ? "+" : "";
    // At least one digit is written here and after a point, so every text has valid syntax and
    // only its magnitude can make ParseReal refuse it.
    int whole = 1 + static_cast<int>(random() % 25);
    for (int i = 0; i < whole; ++i) text += static_cast<char>('0' + random() % 10);
    if (random() % 2 == 0) {
      text += '.';
      int fraction = 1 + static_cast<int>(random() % 25);
      for (int i = 0; i < fraction; ++i) text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2 == 0) {
      text += random() % 2 == 0 ? "E" : "e-";
      // Exponents run from -399 to 399, past both ends of the range of a double, so the strtod
      // fallback in ParseReal is exercised too.
      text += std::to_string(random() % 400);
    }
    double expected = std::strtod(text.c_str(), nullptr);
    Real value = -99;
    // An overflow makes strtod return infinity, which fails this test, so ParseReal must refuse
    // the text; an underflow to zero passes and must be accepted.
    bool in_range = std::fabs(expected) <= MAX_REAL_MAGNITUDE;
    ASSERT_EQ(ParseReal(text, value), in_range) << text;
    if (in_range) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
          << text;
    }
  }
}

// The range is lopsided: -32768 is accepted and 32768 refused, although both have the magnitude
// 32768. Leading zeros do not count towards it.
TEST(ParseInteger, IsSixteenBitsSigned) {
  const struct {
    const char* text;
    bool valid;
    int value;
  } cases[] = {
      {"12", true, 12},       {"-3", true, -3},         {"+5", true, 5},     {"1.5", false, 0},
      {"32767", true, 32767}, {"-32768", true, -32768}, {"32768", false, 0}, {"0007", true, 7},
      {"abc", false, 0},      {"3a", false, 0},
  };
  for (const auto& c : cases) {
    int value = -99;
    EXPECT_EQ(ParseInteger(c.text, value), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace

}  // namespace common
