/*
 * Checks the two number helpers of the case readers against tables of rows. ParseCaseNumber is
 * tried on texts it must take and texts it must refuse, and NumberText on values whose text must
 * also read back through common::ParseReal.
 */
#include "cases/case_number.h"

#include <gtest/gtest.h>

#include "common/number_syntax.h"

namespace cases {

namespace {

TEST(ParseCaseNumber, TakesTheDecimalFormsOfCaseFiles) {
  struct Row {
    const char* text;
    bool ok;
    double value;
  };
  const Row rows[] = {
      {"5", true, 5},
      {"-0.4", true, -0.4},
      {"+2.5", true, 2.5},
      {".5", true, 0.5},
      {"5.", true, 5},
      {"1e-3", true, 1e-3},
      {"1.5E+02", true, 150},
      {"", false, 0},
      {".", false, 0},
      {"-", false, 0},
      {"1e", false, 0},
      {"1.2.3", false, 0},
      {"0,5", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
      {"1e999", false, 0},
      {" 1", false, 0},
      {"1 ", false, 0},
      // Rounded as the compiler rounds its literals, on the exact path of
      // short numbers and on the long path alike.
      {"0.1", true, 0.1},
      {"-0.00044839", true, -0.00044839},
      {"9007199254740993", true, 9007199254740993.0},
      {"123456789012345678901", true, 123456789012345678901.0},
      {"0.30000000000000004441", true, 0.30000000000000004441},
      {"1.7976931348623157e308", true, 1.7976931348623157e308},
      {"4.9e-324", true, 4.9e-324},
      {"1e22", true, 1e22},
      {"1e23", true, 1e23},
      {"00012.50", true, 12.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // A start value that no accepted row has, so the check below also shows that a refused text
    // leaves the caller's value as it was.
    double value = -7;
    EXPECT_EQ(ParseCaseNumber(row.text, value), row.ok);
    EXPECT_EQ(value, row.ok ? row.value : -7);
  }
}

TEST(NumberText, WritesTheShortestTextThatReadsBack) {
  struct Row {
    double value;
    const char* text;
  };
  // 21.7 / 100 and 0.6 / 0.1 need not give exactly 0.217 and 6 in binary; the text must still be
  // the short one.
  const Row rows[] = {
      {0.217, "0.217"},   {21.7 / 100, "0.217"},
      {100, "100"},       {-0.4, "-0.4"},
      {0.00001, "1e-05"}, {0, "0"},
      {-0.0, "-0"},       {1.0 / 3, "0.333333333333333"},
      {0.6 / 0.1, "6"},   {1.5e20, "1.5e+20"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::string text = NumberText(row.value);
    EXPECT_EQ(text, row.text);
    double back = 0;
    ASSERT_TRUE(common::ParseReal(text, back));
    // The text of 1.0 / 3 stops at fifteen digits, so a relative error of 1e-14 is allowed; for 0
    // the margin is 0 and the match must be exact.
    EXPECT_NEAR(back, row.value, 1e-14 * std::abs(row.value));
  }
}

}  // namespace

}  // namespace cases
