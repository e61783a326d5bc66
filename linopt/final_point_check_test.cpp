#include "linopt/final_point_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/console.h"
#include "linopt/dual_simplex.h"
#include "linopt/lp_solution_report.h"
#include "linopt/problem_reader.h"
#include "linopt/simplex_run.h"

namespace linopt {

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  char type;          // of the one row, x1 + x2 TYPE 2
  Real cost1, cost2;  // x1 and x2 both from 0 to 5
  int basic;          // the column basic in the row: 1, 2 or 3 (the logical)
  Real x1, x2;
  FinalPointFault fault;
  int index;
};

// min cost1 x1 + cost2 x2 over x1 + x2 TYPE 2 and 0 <= x1, x2 <= 5, at the
// basis and the values of the case (the nonbasic columns on a bound), the
// logical's value the row's slack.
struct Hand {
  LpProblem problem;
  LpRun run;
};

std::unique_ptr<Hand> HandRun(const Case& c) {
  auto h = std::make_unique<Hand>();
  LpProblem& p = h->problem;
  p.var_count = 2;
  p.constraint_count = 1;
  p.cost[1] = c.cost1, p.cost[2] = c.cost2;
  p.x_min[1] = p.x_min[2] = 0;
  p.x_max[1] = p.x_max[2] = 5;
  p.orig_a[1][1] = p.orig_a[1][2] = 1;
  p.con_type[1] = c.type;
  p.orig_rhs[1] = 2;
  SetupStartingBasis(p, h->run);  // the logical's bounds by the row's type
  LpRun& run = h->run;
  run.basic_row[3] = 0;
  run.basic_row[c.basic] = 1;
  run.x_val[1] = c.x1, run.x_val[2] = c.x2;
  run.x_val[3] = 2 - c.x1 - c.x2;
  return h;
}

// Prices by hand: y is the basic column's cost over its coefficient 1 (0
// for the logical); reduced costs c1 - y, c2 - y and, for the logical, -y.
TEST(CheckFinalPoint, PrimalAndDualFeasibilityByHand) {
  using F = FinalPointFault;
  const Case cases[] = {
      {"optimum x1 = 2: y 1, d2 1 at 0, logical -1 at its upper 0", '>', 1, 2, 1, 2, 0, F::kNone,
       0},
      {"1.0E-6 inside the row's tolerance", '>', 1, 2, 1, 2 - 0.9e-6, 0, F::kNone, 0},
      {"x1 = 1.9 misses x1 + x2 >= 2", '>', 1, 2, 1, 1.9, 0, F::kConstraintNotMet, 1},
      {"2.1 misses an = row", '=', 1, 2, 1, 2.1, 0, F::kConstraintNotMet, 1},
      {"0.1 above a < row", '<', -1, -2, 1, 2.1, 0, F::kConstraintNotMet, 1},
      {"x2 cheaper: d2 = 0.5 - 1 below 0 at its lower bound", '>', 1, 0.5, 1, 2, 0, F::kReducedCost,
       2},
      {"x1 wants to grow: y -1 gives the logical d = 1 at its upper bound", '>', -1, 2, 1, 2, 0,
       F::kPrice, 1},
      {"row not binding, logical off its bound with d = -1", '>', 1, 2, 1, 3, 0, F::kPrice, 1},
      {"an = row's price may have either sign", '=', -1, 2, 1, 2, 0, F::kNone, 0},
      {"logical basic, y 0: x2 on its upper bound with d2 = -1", '>', 1, -1, 3, 0, 5, F::kNone, 0},
      {"logical basic, y 0: x2 on its upper bound with d2 = 3", '>', 1, 3, 3, 0, 5, F::kReducedCost,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<Hand> h = HandRun(c);
    const FinalPointFinding finding = CheckFinalPoint(h->problem, h->run);
    EXPECT_EQ(finding.fault, c.fault);
    EXPECT_EQ(finding.index, c.index);
  }
}

struct Solved {
  LpProblem problem;
  LpRun run;
  LpOutcome outcome = LpOutcome::kInfeasible;
};

std::unique_ptr<Solved> SolveFile(const std::string& path) {
  auto s = std::make_unique<Solved>();
  const CapturedRead read = ReadProblemFileCaptured(path, s->problem);
  EXPECT_FALSE(read.failed) << path << ": " << read.console;
  SetupStartingBasis(s->problem, s->run);
  std::ostringstream progress;
  s->outcome = RunSimplex(s->run, SimplexSettings{}, progress);
  return s;
}

std::string Fixture(const std::string& name) {
  return std::string(SOURCE_DIR) + "/reference/cleared_entry/" + name;
}

// The method clears a pivot-row entry of -0.001 / 1000.001 (below 1.0E-6);
// the next pivot would have made it 1000 times larger in another row, where
// the ratio test of the following iteration needs it. Without it the run
// stops at x = 0, COST 0, and reports that as the solution; yet
// x = (0, 0.002, 0, -4, 0) meets every row (7.998 >= 0, 2 - 2 <= 0,
// 2 - 2 = 0) at a cost of 0.002 - 20 = -19.998.
TEST(CheckFinalPoint, PriceOfTheWrongSignAfterAClearedEntry) {
  const auto s = SolveFile(Fixture("wrong_price.dat"));
  ASSERT_EQ(s->outcome, LpOutcome::kOptimal);
  EXPECT_EQ(ObjectiveValue(s->run), 0);
  Real cost = 0;
  const Real better[] = {0, 0, 0.002, 0, -4, 0};
  for (int j = 1; j <= 5; ++j) cost += s->problem.cost[j] * better[j];
  EXPECT_NEAR(cost, -19.998, 1e-12);
  // Constraint 1's logical stands on its upper bound 0, but the prices of
  // the final basis give it a reduced cost of +2.5.
  const FinalPointFinding finding = CheckFinalPoint(s->problem, s->run);
  EXPECT_EQ(finding.fault, FinalPointFault::kPrice);
  EXPECT_EQ(finding.index, 1);

  std::ostringstream screen;
  std::ostringstream report;
  common::Console console(screen, false);
  screen << "\n    ITER = 4  COST =  0.0000000000E+00\n";
  ReportOutcome(s->problem, s->run, s->outcome, LP_ITERATION_LIMIT, console, report);
  EXPECT_EQ(screen.str(),
            "\n    ITER = 4  COST =  0.0000000000E+00\n"
            " Constraint 1: price of the wrong sign; the values may not be the optimum\n");
  EXPECT_EQ(report.str().rfind("\n SOLUTION \n", 0), 0u);
}

// The same kind of cleared entry, multiplied by a bound of -99000 and a
// coefficient of 1000, leaves the second "=" row missed by 99.
TEST(CheckFinalPoint, EqualityRowNotMetAfterAClearedEntry) {
  const auto s = SolveFile(Fixture("row_not_met.dat"));
  ASSERT_EQ(s->outcome, LpOutcome::kOptimal);
  Real activity = 0;
  for (int j = 1; j <= 6; ++j) activity += s->problem.orig_a[2][j] * s->run.x_val[j];
  EXPECT_GT(activity - s->problem.orig_rhs[2], 98);
  const FinalPointFinding finding = CheckFinalPoint(s->problem, s->run);
  EXPECT_EQ(finding.fault, FinalPointFault::kConstraintNotMet);
  EXPECT_EQ(finding.index, 2);
}

// Every data file of the examples, the reference problems and the
// transcripts that the method solves: the check says nothing.
TEST(CheckFinalPoint, SilentOnTheSolutionsOfTheTree) {
  const fs::path linopt_dir(SOURCE_DIR);
  std::vector<fs::path> folders{linopt_dir.parent_path() / "examples", linopt_dir / "reference"};
  for (const auto& entry : fs::directory_iterator(linopt_dir / "transcripts")) {
    folders.push_back(entry.path());
  }
  int solutions = 0;
  for (const fs::path& folder : folders) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".dat") continue;
      const std::string path = entry.path().string();
      auto s = std::make_unique<Solved>();
      if (ReadProblemFileCaptured(path, s->problem).failed) continue;  // a refusal
      SetupStartingBasis(s->problem, s->run);
      std::ostringstream progress;
      s->outcome = RunSimplex(s->run, SimplexSettings{false, 10000}, progress);
      if (s->outcome != LpOutcome::kOptimal) continue;
      ++solutions;
      EXPECT_EQ(CheckFinalPoint(s->problem, s->run).fault, FinalPointFault::kNone) << path;
    }
  }
  EXPECT_GE(solutions, 25);
}

}  // namespace

}  // namespace linopt
