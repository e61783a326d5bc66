#include "linopt/dual_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "linopt/dual_simplex.h"

namespace linopt {

namespace {

// Two rows, two variables: the values fill, pass and undercut their fields.
LpProblem TwoByTwo() {
  LpProblem problem;
  problem.var_count = 2;
  problem.constraint_count = 2;
  problem.var_desc[1] = " coal";
  problem.var_desc[2] = "";
  return problem;
}

TEST(PrintDuals, SectionLayout) {
  DualValues duals;
  duals.price[1] = -1234567.125;
  duals.price[2] = 1.5e9;  // wider than 14: written in full
  duals.reduced_cost[1] = 0.0000004;
  duals.reduced_cost[2] = 7;
  std::ostringstream out;
  PrintDuals(out, TwoByTwo(), duals);
  EXPECT_EQ(out.str(),
            "\n"
            " SHADOW PRICES \n"
            "CONSTRAINT       PRICE\n"
            " 1  -1234567.125000\n"
            " 2  1500000000.000000\n"
            "\n"
            " REDUCED COSTS \n"
            "VARIABLE   REDUCED COST\n"
            " 1        0.000000   coal\n"
            " 2        7.000000  \n");
}

// The outcome decides: no section after an infeasible run, a line
// before it after the iteration limit, the section alone after a solution.
TEST(ReportDuals, OnlyAfterASolutionAndMarkedAfterTheLimit) {
  const LpProblem problem = TwoByTwo();
  LpRun run;
  run.struct_count = 2;
  run.constraint_count = 2;
  run.var_count = 4;
  run.basic_row[3] = 1, run.basic_row[4] = 2;
  run.x_max[3] = BIG_BOUND, run.x_max[4] = BIG_BOUND;
  run.cost = {0, 1, 2, 3, 0};

  std::ostringstream optimal;
  ReportDuals(problem, run, LpOutcome::kOptimal, optimal);
  EXPECT_EQ(optimal.str().rfind("\n SHADOW PRICES \n", 0), 0u) << optimal.str();
  EXPECT_NE(optimal.str().find("\n 1       -3.000000\n"), std::string::npos) << optimal.str();

  run.x_val[4] = -1;  // a logical below its bound when the limit stopped the run
  std::ostringstream limit;
  ReportDuals(problem, run, LpOutcome::kIterationLimit, limit);
  EXPECT_EQ(limit.str(),
            " Stopped at the iteration limit: these prices are not those of an optimum\n" +
                optimal.str());

  std::ostringstream infeasible;
  ReportDuals(problem, run, LpOutcome::kInfeasible, infeasible);
  EXPECT_EQ(infeasible.str(), "");
}

}  // namespace

}  // namespace linopt
