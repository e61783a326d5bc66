#include "common/number_syntax.h"

#include <gtest/gtest.h>

namespace common {

namespace {

struct SyntaxCase {
  const char* text;
  bool valid;
  Real value;
};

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
