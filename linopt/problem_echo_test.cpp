/*
 * Compares the output of PrintProblemHeader and EchoProblem with the full expected text, blanks at
 * line ends included. Each test fills the tables of an LpProblem from index 1 and prints into a
 * string stream. The echo tests differ mainly in the number of variables: more than one line
 * holds, exactly one line, and none.
 */
#include "linopt/problem_echo.h"

#include <gtest/gtest.h>

#include <sstream>

namespace linopt {

namespace {

TEST(ProblemEcho, Header) {
  LpProblem lp;
  lp.title1 = "FIRST";
  lp.title2 = "  second";
  std::ostringstream out;
  PrintProblemHeader(out, "plan.dat", lp);
  EXPECT_EQ(out.str(), "\n file: plan.dat\n\nFIRST\n  second\n");
}

TEST(ProblemEcho, SevenValuesBreakAfterTheFifth) {
  LpProblem lp;
  lp.var_count = 7;
  lp.constraint_count = 1;
  // The first element is a filler, as the tables start at 1. The last two show the rounding to two
  // digits: 15 prints as 1.5E+01 and -0.000123 as -1.2E-04.
  const Real costs[] = {0, 1, 2, 3, 4, 5, 15, -0.000123};
  for (int j = 1; j <= 7; ++j) {
    lp.cost[j] = costs[j];
    lp.x_min[j] = 0;
    lp.x_max[j] = 10;
  }
  // Unequal bounds show that the upper one is printed first. The minus sign takes the place of the
  // leading blank, so the two numbers touch.
  lp.x_min[2] = -2.5;
  lp.x_max[2] = 3;
  lp.orig_a[1][7] = 1;
  lp.con_type[1] = '>';
  lp.orig_rhs[1] = 7;
  std::ostringstream out;
  EchoProblem(out, lp);
  EXPECT_EQ(out.str(),
            "\n"
            " Number of variables = 7\n"
            " Numbar of constraints = 1\n"
            "\n"
            "Objective function\n"
            " 1.0E+00   2.0E+00   3.0E+00   4.0E+00   5.0E+00  \n"
            " 1.5E+01  -1.2E-04  \n"
            "\n"
            "Constraint 1\n"
            " 0.0E+00   0.0E+00   0.0E+00   0.0E+00   0.0E+00  \n"
            " 0.0E+00   1.0E+00     >    7.0E+00\n"
            "\n"
            "1 1.0000000000E+01 0.0000000000E+00\n"
            "2 3.0000000000E+00-2.5000000000E+00\n"
            "3 1.0000000000E+01 0.0000000000E+00\n"
            "4 1.0000000000E+01 0.0000000000E+00\n"
            "5 1.0000000000E+01 0.0000000000E+00\n"
            "6 1.0000000000E+01 0.0000000000E+00\n"
            "7 1.0000000000E+01 0.0000000000E+00\n");
}

TEST(ProblemEcho, FiveCoefficientsKeepTypeAndRightHandSideOnTheirLine) {
  LpProblem lp;
  // Five values just fill a line. A break comes only before a sixth value, so the type and
  // right-hand side stay on the same line.
  lp.var_count = 5;
  lp.constraint_count = 2;
  for (int j = 1; j <= 5; ++j) {
    lp.cost[j] = -j;
    lp.orig_a[1][j] = 1;
    // For j = 5 this is 1.25, an exact tie in binary, and the expected 1.3E+00 fixes that it is
    // rounded away from zero.
    lp.orig_a[2][j] = 0.25 * j;
    lp.x_max[j] = 1;
  }
  lp.con_type[1] = '<';
  lp.orig_rhs[1] = 5;
  lp.con_type[2] = '=';
  lp.orig_rhs[2] = -12345;
  std::ostringstream out;
  EchoProblem(out, lp);
  EXPECT_EQ(out.str(),
            "\n"
            " Number of variables = 5\n"
            " Numbar of constraints = 2\n"
            "\n"
            "Objective function\n"
            "-1.0E+00  -2.0E+00  -3.0E+00  -4.0E+00  -5.0E+00  \n"
            "\n"
            "Constraint 1\n"
            " 1.0E+00   1.0E+00   1.0E+00   1.0E+00   1.0E+00     <    5.0E+00\n"
            "\n"
            "\n"
            "Constraint 2\n"
            " 2.5E-01   5.0E-01   7.5E-01   1.0E+00   1.3E+00     =   -1.2E+04\n"
            "\n"
            "1 1.0000000000E+00 0.0000000000E+00\n"
            "2 1.0000000000E+00 0.0000000000E+00\n"
            "3 1.0000000000E+00 0.0000000000E+00\n"
            "4 1.0000000000E+00 0.0000000000E+00\n"
            "5 1.0000000000E+00 0.0000000000E+00\n");
}

TEST(EchoProblem, NoVariablesStillEndTheEmptyCostRow) {
  LpProblem lp;
  lp.var_count = 0;
  lp.constraint_count = 1;
  lp.con_type[1] = '<';
  lp.orig_rhs[1] = 3;
  std::ostringstream out;
  EchoProblem(out, lp);
  // The first empty line after the heading is the cost row without values, and the second one
  // opens the constraint's block.
  EXPECT_EQ(out.str(),
            "\n"
            " Number of variables = 0\n"
            " Numbar of constraints = 1\n"
            "\n"
            "Objective function\n"
            "\n"
            "\n"
            "Constraint 1\n"
            "   <    3.0E+00\n"
            "\n");
}

}  // namespace

}  // namespace linopt
