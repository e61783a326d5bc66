/*
 * Checks the text of the solution report and the stream each outcome writes to. SolvedPair fills a
 * problem and a run by hand, without running the method, so its values need only suit the
 * printing. One test compares both tables character by character; the other sends two outcomes
 * through ReportOutcome with separate screen and printer streams.
 */
#include "linopt/lp_solution_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/console.h"
#include "linopt/dual_simplex.h"

namespace linopt {

namespace {

// Two structural variables and two logicals (never listed). The activities
// come from the coefficients as read, not from the pivoted tableau.
struct Solved {
  LpProblem problem;
  LpRun run;
};

Solved SolvedPair() {
  Solved s;
  LpProblem& lp = s.problem;
  lp.var_count = 2;
  lp.constraint_count = 4;
  // With four decimals 1e9 takes 15 characters, more than its field of 11: the expected row shows
  // the column growing, with no digits cut.
  lp.x_min[1] = -1.5, lp.x_max[1] = 1e9;
  lp.x_min[2] = 0, lp.x_max[2] = 12.5;
  lp.var_desc[1] = "  steam";
  lp.var_desc[2] = " hydro";
  const Real a[5][3] = {{}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 2, -1}};
  const char types[] = {0, '=', '<', '>', '<'};
  const Real b[] = {0, 2.2509, 2.2511, 0.1230, 0};
  for (int i = 1; i <= 4; ++i) {
    lp.orig_a[i][1] = a[i][1];
    lp.orig_a[i][2] = a[i][2];
    lp.con_type[i] = types[i];
    lp.orig_rhs[i] = b[i];
  }
  LpRun& run = s.run;
  run.struct_count = 2;
  run.var_count = 6;
  run.constraint_count = 4;
  // Column 3 is a logical: its 77 would appear in the table if the listing ran to run.var_count
  // (6) instead of problem.var_count (2).
  run.x_val[1] = 2.25, run.x_val[2] = 0.123456, run.x_val[3] = 77;
  for (int i = 1; i <= 4; ++i) {
    run.tableau[i][1] = 99;
    run.rhs[i] = 99;
  }
  return s;
}

TEST(LpSolution, ReportWithBindingMarks) {
  const Solved s = SolvedPair();
  std::ostringstream out;
  PrintLpSolution(out, s.problem, s.run);
  // Activities: 2.25 (0.0009 from 2.2509: binding), 2.25 (0.0011 from 2.2511:
  // not), 0.123456 (0.000456 above 0.1230: binding), 4.5 - 0.123456 = 4.376544.
  EXPECT_EQ(out.str(),
            "\n"
            " SOLUTION \n"
            "         XMIN         X            XMAX       VARIABLE DESCRIPTION \n"
            " 1      -1.5000       2.2500  1000000000.0000  steam\n"
            " 2       0.0000       0.1235      12.5000 hydro\n"
            "\n"
            " CONSTRAINTS \n"
            "CONSTRAINT   SUM A*X           B  \n"
            " 1            2.2500  =       2.2509     BINDING\n"
            " 2            2.2500  <       2.2511            \n"
            " 3            0.1235  >       0.1230     BINDING\n"
            " 4            4.3765  <       0.0000            \n");
}

TEST(LpSolution, InfeasibleGoesToTheConsoleOnly) {
  Solved s = SolvedPair();
  std::ostringstream screen;
  std::ostringstream printer;
  common::Console console(screen, false);
  ReportOutcome(s.problem, s.run, LpOutcome::kInfeasible, LP_ITERATION_LIMIT, console, printer);
  EXPECT_EQ(screen.str(), " infeasible solution \n");
  EXPECT_EQ(printer.str(), "");

  // The streams are not cleared in between, so the unchanged screen text shows that this outcome
  // added no message there.
  ReportOutcome(s.problem, s.run, LpOutcome::kOptimal, LP_ITERATION_LIMIT, console, printer);
  EXPECT_EQ(screen.str(), " infeasible solution \n");
  // A search with rfind from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(printer.str().rfind("\n SOLUTION \n", 0), 0u);
}

}  // namespace

}  // namespace linopt
