#include "linopt/simplex_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/console.h"
#include "linopt/dual_simplex.h"
#include "linopt/lp_solution_report.h"
#include "linopt/problem_text_fixture.h"

namespace linopt {

namespace {

TEST(SimplexRun, StartWithinEveryBoundEndsInTheFirstIterationWithoutPivot) {
  LpProblem problem;
  problem.var_count = 2;
  problem.constraint_count = 1;
  problem.cost[1] = 1, problem.cost[2] = -1;
  problem.obj_const = 0.5;
  problem.x_max[1] = 2, problem.x_max[2] = 3;
  problem.orig_a[1][1] = 1, problem.orig_a[1][2] = 1;
  problem.con_type[1] = '<';
  problem.orig_rhs[1] = 10;
  LpRun lp;
  SetupStartingBasis(problem, lp);
  std::ostringstream out;
  const LpOutcome outcome = RunSimplex(lp, SimplexSettings{true}, out);
  // x1 = 0, x2 = 3: cost -3 + 0.5, the constant included from the start.
  EXPECT_EQ(out.str(),
            "\n    ITER = 0  COST = -2.5000000000E+00\n"
            "\n    ITER = 1  COST = -2.5000000000E+00\n");
  EXPECT_EQ(outcome, LpOutcome::kOptimal);
  EXPECT_EQ(lp.iteration, 1);
  EXPECT_EQ(lp.x_val[3], 7);
}

// min x1 + x2, x1 + 2 x2 > 4, 3 x1 + x2 > 6, both in [0, 10]; worked by hand.
// The violation lines name the row of the basic column (the logical of row 1
// is column 3).
TEST(SimplexRun, ViolationLinesWithDiagnosticOutputOnly) {
  for (bool diag : {true, false}) {
    LpProblem problem;
    problem.var_count = 2;
    problem.constraint_count = 2;
    problem.cost[1] = 1, problem.cost[2] = 1;
    problem.x_max[1] = 10, problem.x_max[2] = 10;
    problem.orig_a[1][1] = 1, problem.orig_a[1][2] = 2, problem.orig_rhs[1] = 4;
    problem.orig_a[2][1] = 3, problem.orig_a[2][2] = 1, problem.orig_rhs[2] = 6;
    problem.con_type[1] = '>', problem.con_type[2] = '>';
    LpRun lp;
    SetupStartingBasis(problem, lp);
    std::ostringstream out;
    RunSimplex(lp, SimplexSettings{diag}, out);
    const std::string violations0 =
        " constraint 1 violation =  4.0000000000E+00\n"
        " constraint 2 violation =  6.0000000000E+00\n";
    const std::string violations1 = " constraint 1 violation =  2.0000000000E+00\n";
    EXPECT_EQ(out.str(), "\n    ITER = 0  COST =  0.0000000000E+00\n" + (diag ? violations0 : "") +
                             " pivot row =    2   pivot col =    1\n"
                             "\n    ITER = 1  COST =  2.0000000000E+00\n" +
                             (diag ? violations1 : "") +
                             " pivot row =    1   pivot col =    2\n"
                             "\n    ITER = 2  COST =  2.8000000000E+00\n"
                             "\n    ITER = 3  COST =  2.8000000000E+00\n")
        << "diagnostic output " << diag;
    EXPECT_DOUBLE_EQ(lp.x_val[1], 1.6);
    EXPECT_DOUBLE_EQ(lp.x_val[2], 1.2);
  }
}

TEST(SimplexRun, NoConstraintsPutsEveryVariableOnItsFavouredBound) {
  LpProblem problem;
  problem.var_count = 3;
  problem.cost[1] = 2, problem.cost[2] = -3, problem.cost[3] = 0;
  problem.x_min[1] = 1, problem.x_max[1] = 5;
  problem.x_min[2] = -1, problem.x_max[2] = 4;
  problem.x_min[3] = -7, problem.x_max[3] = 7;
  LpRun lp;
  SetupStartingBasis(problem, lp);
  std::ostringstream out;
  const LpOutcome outcome = RunSimplex(lp, SimplexSettings{}, out);
  EXPECT_EQ(out.str(),
            "\n    ITER = 0  COST = -1.0000000000E+01\n"
            "\n    ITER = 1  COST = -1.0000000000E+01\n");
  EXPECT_EQ(lp.x_val[1], 1);
  EXPECT_EQ(lp.x_val[2], 4);
  EXPECT_EQ(lp.x_val[3], -7);
  EXPECT_EQ(outcome, LpOutcome::kOptimal);
}

// min sum j x_j, x_j in [0, 1], x_1 + ... + x_45 > 44.5. Each iteration t
// brings x_t in with ratio 1 and puts x_{t-1} on its upper bound, so the
// optimum needs 45 pivots; after the 40th x_40 = 44.5 - 39 = 5.5 still lies
// above its bound and the cost is 1 + ... + 39 + 40 * 5.5 = 1000.
// The chain of columns above, with the right-hand side `rhs`, set up.
struct Chain {
  LpProblem problem;
  LpRun run;
  explicit Chain(Real rhs) {
    problem.var_count = 45;
    problem.constraint_count = 1;
    for (int j = 1; j <= 45; ++j) {
      problem.cost[j] = j;
      problem.x_max[j] = 1;
      problem.orig_a[1][j] = 1;
    }
    problem.con_type[1] = '>';
    problem.orig_rhs[1] = rhs;
    SetupStartingBasis(problem, run);
  }
};

TEST(SimplexRun, IterationLimitOutsideTheBoundsSaysTheValuesAreNotASolution) {
  Chain chain(44.5);
  LpRun& lp = chain.run;
  std::ostringstream out;
  const LpOutcome outcome = RunSimplex(lp, SimplexSettings{}, out);
  EXPECT_EQ(lp.iteration, LP_ITERATION_LIMIT);
  EXPECT_EQ(outcome, LpOutcome::kIterationLimit);
  EXPECT_EQ(lp.basic_row[40], 1);
  EXPECT_EQ(lp.x_val[40], 5.5);
  EXPECT_EQ(lp.x_val[39], 1);
  EXPECT_EQ(lp.x_val[41], 0);
  const std::string text = out.str();
  EXPECT_NE(text.find("\n    ITER = 1  COST =  4.4500000000E+01\n"), std::string::npos);
  const std::string ending =
      " pivot row =    1   pivot col =   40\n"
      "\n    ITER = 40  COST =  1.0000000000E+03\n";
  ASSERT_GE(text.size(), ending.size());
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending);

  // The report of the point reached follows, as it stands, after one
  // console line that says what it is.
  std::ostringstream screen;
  common::Console console(screen, false);
  ReportOutcome(chain.problem, lp, outcome, LP_ITERATION_LIMIT, console, out);
  EXPECT_EQ(screen.str(),
            " Iteration limit of 40 reached: the values reported are not a solution\n");
  const std::string report = out.str().substr(text.size());
  EXPECT_EQ(report.rfind("\n SOLUTION \n", 0), 0u);
  EXPECT_NE(report.find("\n40       0.0000       5.5000       1.0000\n"), std::string::npos);
  EXPECT_NE(report.find("\n 1           44.5000  >      44.5000     BINDING\n"), std::string::npos);
}

// With 39.5 the 40th pivot leaves x_40 = 39.5 - 39 = 0.5 within its bounds:
// the run ends at its limit on a solution (cost 1 + ... + 39 + 40 * 0.5 = 800),
// reported without the remark.
TEST(SimplexRun, IterationLimitWithinTheBoundsIsASolution) {
  Chain chain(39.5);
  LpRun& lp = chain.run;
  std::ostringstream out;
  const LpOutcome outcome = RunSimplex(lp, SimplexSettings{}, out);
  EXPECT_EQ(lp.iteration, LP_ITERATION_LIMIT);
  EXPECT_EQ(lp.x_val[40], 0.5);
  EXPECT_NE(out.str().find("\n    ITER = 40  COST =  8.0000000000E+02\n"), std::string::npos);
  EXPECT_EQ(outcome, LpOutcome::kOptimal);
  std::ostringstream screen;
  common::Console console(screen, false);
  ReportOutcome(chain.problem, lp, outcome, LP_ITERATION_LIMIT, console, out);
  EXPECT_EQ(screen.str(), "");
}

// Another limit runs the same method for that many iterations: the chain
// needs 45 pivots and a 46th iteration to see that x_45 = 0.5 lies within its
// bounds (cost 1 + ... + 44 + 45 * 0.5 = 1012.5). The limit line names the
// limit in force.
TEST(SimplexRun, IterationLimitInForce) {
  struct LimitCase {
    int limit;
    int iterations;
    LpOutcome outcome;
    const char* console;
  };
  const LimitCase cases[] = {
      {44, 44, LpOutcome::kIterationLimit,
       " Iteration limit of 44 reached: the values reported are not a solution\n"},
      {45, 45, LpOutcome::kOptimal, ""},
      {1000, 46, LpOutcome::kOptimal, ""},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.limit);
    Chain chain(44.5);
    std::ostringstream out;
    const LpOutcome outcome = RunSimplex(chain.run, SimplexSettings{false, c.limit}, out);
    EXPECT_EQ(chain.run.iteration, c.iterations);
    EXPECT_EQ(outcome, c.outcome);
    std::ostringstream screen;
    common::Console console(screen, false);
    ReportOutcome(chain.problem, chain.run, outcome, c.limit, console, out);
    EXPECT_EQ(screen.str(), c.console);
  }
  Chain chain(44.5);
  std::ostringstream out;
  RunSimplex(chain.run, SimplexSettings{false, 1000}, out);
  EXPECT_DOUBLE_EQ(ObjectiveValue(chain.run), 1012.5);
  EXPECT_EQ(chain.run.x_val[45], 0.5);
  EXPECT_EQ(chain.run.x_val[44], 1);
}

// A "<" or ">" row whose logical ends on the slack bound of 1.0E9 held the
// point there although the data never asked for it: the console says so
// before the report, which stays as it is. Problems as data files; the
// solutions worked by hand.
struct SlackCase {
  const char* name;
  const char* data;
  const char* console;     // before the report
  const char* report_row;  // a line the report holds
};

void PrintTo(const SlackCase& c, std::ostream* os) { *os << c.name; }

class SlackBound : public ::testing::TestWithParam<SlackCase> {};

TEST_P(SlackBound, ConsoleLineBeforeTheUnchangedReport) {
  const SlackCase& c = GetParam();
  LpProblem problem;
  ASSERT_EQ(ReadProblemText("slack", c.data, problem), "");
  LpRun lp;
  SetupStartingBasis(problem, lp);
  std::ostringstream screen;
  common::Console console(screen, false);
  std::ostringstream report;
  const LpOutcome outcome = RunSimplex(lp, SimplexSettings{}, report);
  ASSERT_EQ(outcome, LpOutcome::kOptimal);
  const std::size_t progress = report.str().size();
  ReportOutcome(problem, lp, outcome, LP_ITERATION_LIMIT, console, report);
  EXPECT_EQ(screen.str(), c.console);
  EXPECT_EQ(report.str().find("\n SOLUTION \n", progress), progress);
  EXPECT_NE(report.str().find(c.report_row, progress), std::string::npos) << report.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlackBound,
    ::testing::Values(
        // min x1, x1 in [-2E9, 0], x1 < 10: the optimum is -2E9, but the
        // slack stops at 1.0E9 and leaves x1 = 10 - 1E9.
        SlackCase{"less_row_at_its_upper_slack_bound", "t\nt\n1 1\n1\n0\n1 < 10\n1 -2E9 0 x\n",
                  " Slack of constraint 1 at its bound 1.0E9: the values may not be the optimum\n",
                  "\n 1  -2000000000.0000  -999999990.0000       0.0000 x\n"},
        // The mirror: max x1 in [0, 2E9], x1 > -10 stops at -10 + 1E9.
        SlackCase{"greater_row_at_its_lower_slack_bound", "t\nt\n1 1\n-1\n0\n1 > -10\n1 0 2E9 x\n",
                  " Slack of constraint 1 at its bound -1.0E9: the values may not be the optimum\n",
                  "\n 1       0.0000  999999990.0000  2000000000.0000 x\n"},
        // Row 1 has slack 2 (x2 at 3 of at most 5); rows 2 and 3 are both
        // held: the first of them is named.
        SlackCase{"first_held_row_named",
                  "t\nt\n3 3\n1 -1 1\n0\n0 1 0 < 5\n1 0 0 < 10\n0 0 1 < 10\n"
                  "1 -2E9 0 x\n2 0 3 y\n3 -2E9 0 z\n",
                  " Slack of constraint 2 at its bound 1.0E9: the values may not be the optimum\n",
                  "\n 1            3.0000  <       5.0000            \n"},
        // The slack 10 - (-1E9 + 20) = 1E9 - 10 stays inside its bound, and
        // a "<" row with its logical at 0 is only binding: no line.
        SlackCase{"slack_inside_its_bound",
                  "t\nt\n1 2\n1\n0\n1 < 10\n-1 < 999999980\n1 -999999980 0 x\n", "",
                  "\n 2       999999980.0000  <  999999980.0000     BINDING\n"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace

}  // namespace linopt
