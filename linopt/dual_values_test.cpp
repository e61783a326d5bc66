#include "linopt/dual_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "linopt/dual_simplex.h"
#include "linopt/problem_text_fixture.h"
#include "linopt/simplex_run.h"

namespace linopt {

namespace {

// Problems whose prices and reduced costs were worked out by hand; each
// optimum is not degenerate, so they are the only right ones.
struct DualCase {
  const char* name;
  const char* data;
  std::vector<Real> prices;         // rows 1 .. m
  std::vector<Real> reduced_costs;  // columns 1 .. n
};

void PrintTo(const DualCase& c, std::ostream* os) { *os << c.name; }

class HandWorkedDuals : public ::testing::TestWithParam<DualCase> {};

TEST_P(HandWorkedDuals, PricesAndReducedCosts) {
  const DualCase& c = GetParam();
  LpProblem problem;
  ASSERT_EQ(ReadProblemText("duals", c.data, problem), "");
  LpRun run;
  SetupStartingBasis(problem, run);
  std::ostringstream progress;
  ASSERT_EQ(RunSimplex(run, SimplexSettings{false, 1000}, progress), LpOutcome::kOptimal);

  const DualValues duals = ComputeDuals(run);
  ASSERT_EQ(c.prices.size(), static_cast<std::size_t>(problem.constraint_count));
  ASSERT_EQ(c.reduced_costs.size(), static_cast<std::size_t>(problem.var_count));
  // The cost is the prices times b, plus the reduced costs times the
  // values (each nonzero one on a bound), plus K.
  Real cost = problem.obj_const;
  for (int i = 1; i <= problem.constraint_count; ++i) {
    EXPECT_NEAR(duals.price[i], c.prices[static_cast<std::size_t>(i) - 1], 1e-9) << "row " << i;
    cost += duals.price[i] * problem.orig_rhs[i];
  }
  for (int j = 1; j <= problem.var_count; ++j) {
    EXPECT_NEAR(duals.reduced_cost[j], c.reduced_costs[static_cast<std::size_t>(j) - 1], 1e-9)
        << "column " << j;
    cost += duals.reduced_cost[j] * run.x_val[j];
  }
  EXPECT_NEAR(cost, ObjectiveValue(run), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandWorkedDuals,
                         ::testing::Values(
                             // Production planning: earnings 3 and 5, machine hours 4, 12 and 18
                             // (x1 < 4, 2 x2 < 12, 3 x1 + 2 x2 < 18): x = (2, 6), earnings 36.
                             // Machine A has 2 hours to spare (price 0); an hour more of B earns
                             // 1.5, of C 1, so the prices of the cost -36 are -1.5 and -1.
                             DualCase{"production_plan",
                                      "PLAN\nt\n2 3\n-3 -5\n0\n1 0 < 4\n0 2 < 12\n3 2 < 18\n"
                                      "1 0 100 product 1\n2 0 100 product 2\n",
                                      {0, -1.5, -1},
                                      {0, 0}},
                             // Dispatch: P1 300 at its limit, P2 220 held by the export row
                             // P1 + P2 < 520, P3 80 between its limits. One MW more of demand
                             // comes from P3: lambda 12. One MW more of export shifts a MW from P3
                             // to P2: -2.5. P1 at its upper limit: 8 - 12 + 2.5 = -1.5.
                             DualCase{"dispatch",
                                      "D\nt\n3 2\n8.0 9.5 12.0\n900\n1 1 1 = 600\n1 1 0 < 520\n"
                                      "1 100 300 P1\n2 80 250 P2\n3 50 200 P3\n",
                                      {12, -2.5},
                                      {-1.5, 0, 0}},
                             // A demand of 5.5 from six units of cost 1 to 6, each of 0 to 1:
                             // unit 6 takes the last half, so a unit more costs 6 (a ">" row, at
                             // least 0) and units 1 to 5, at their upper bounds, have j - 6.
                             DualCase{"greater_row",
                                      "C\nt\n6 1\n1 2 3 4 5 6\n0\n1 1 1 1 1 1 > 5.5\n"
                                      "1 0 1\n2 0 1\n3 0 1\n4 0 1\n5 0 1\n6 0 1\n",
                                      {6},
                                      {-5, -4, -3, -2, -1, 0}},
                             // No constraints: every variable on the bound its cost favours, with
                             // its cost as reduced cost.
                             DualCase{
                                 "no_rows", "N\nt\n2 0\n2 -3\n1\n1 0 1\n2 -1 4\n", {}, {2, -3}}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

// The zeros within LP_TOLERANCE, and the zero of a negated 0, are plain 0.
TEST(ComputeDuals, ZeroWithinToleranceHasNoSign) {
  LpRun run;
  run.struct_count = 2;
  run.constraint_count = 2;
  run.var_count = 4;
  run.cost = {0, -1e-6, 2e-6, 0, 5e-7};
  const DualValues duals = ComputeDuals(run);
  EXPECT_EQ(duals.reduced_cost[1], 0);
  EXPECT_FALSE(std::signbit(duals.reduced_cost[1]));
  EXPECT_EQ(duals.reduced_cost[2], 2e-6);
  EXPECT_EQ(duals.price[1], 0);
  EXPECT_FALSE(std::signbit(duals.price[1]));  // -0 of a logical's 0
  EXPECT_EQ(duals.price[2], 0);
}

}  // namespace

}  // namespace linopt
