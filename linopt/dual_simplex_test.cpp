/*
 * Checks the steps of a dual simplex iteration one at a time on small runs whose results can be
 * worked by hand. The starting basis and the pivots are compared with full expected states, while
 * the choice of the leaving and entering columns is tested by changing a few entries of a fixed
 * run. RatioRow and MixedRows return fresh runs, so tests share no state. Rows and columns count
 * from 1 as in the run, which is why many literals begin with an unused 0.
 */
#include "linopt/dual_simplex.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace linopt {

namespace {

// Compares row i from column 1 up to the last entry of `row`; row[0] is padding so that indices
// match the tableau's. Columns past the end of `row` are not looked at.
void ExpectRow(const LpRun& lp, int i, const std::vector<Real>& row, Real rhs) {
  for (std::size_t j = 1; j < row.size(); ++j) {
    EXPECT_DOUBLE_EQ(lp.tableau[i][j], row[j]) << "row " << i << " column " << j;
  }
  EXPECT_DOUBLE_EQ(lp.rhs[i], rhs) << "row " << i;
}

TEST(SetupStartingBasis, LogicalBoundsByTypeAndStartOnFavouredBounds) {
  LpProblem problem;
  problem.var_count = 3;
  problem.constraint_count = 3;
  problem.obj_const = 7;
  const Real costs[] = {0, -1, 0, 2};
  const Real mins[] = {0, 0, 1, -2};
  const Real maxs[] = {0, 4, 3, 5};
  for (int j = 1; j <= 3; ++j) {
    problem.cost[j] = costs[j];
    problem.x_min[j] = mins[j];
    problem.x_max[j] = maxs[j];
  }
  const char types[] = {0, '=', '<', '>'};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) problem.orig_a[i][j] = 1;
    problem.con_type[i] = types[i];
    problem.orig_rhs[i] = 10 * i;
  }
  // What an earlier run left does not count.
  LpRun lp;
  // These leftovers sit where the new run must hold 0, false or another value, so a setup that
  // only wrote its own entries would be caught below.
  lp.leave_count[2] = 4;
  lp.basic_row[1] = 2;
  lp.eq_logical[5] = true;
  lp.tableau[1][7] = 9;
  lp.iteration = 12;

  SetupStartingBasis(problem, lp);

  EXPECT_EQ(lp.struct_count, 3);
  EXPECT_EQ(lp.var_count, 6);
  EXPECT_EQ(lp.x_val[1], 4);   // negative cost: upper bound
  EXPECT_EQ(lp.x_val[2], 1);   // zero cost: lower bound
  EXPECT_EQ(lp.x_val[3], -2);  // positive cost: lower bound
  // Logicals: row i, column 3 + i, value rhs - (4 + 1 - 2).
  const Real logical_min[] = {0, 0, 0, -BIG_BOUND};
  const Real logical_max[] = {0, 0, BIG_BOUND, 0};
  for (int i = 1; i <= 3; ++i) {
    const int s = 3 + i;
    EXPECT_EQ(lp.tableau[i][s], 1);
    EXPECT_EQ(lp.cost[s], 0);
    EXPECT_EQ(lp.x_min[s], logical_min[i]) << i;
    EXPECT_EQ(lp.x_max[s], logical_max[i]) << i;
    EXPECT_EQ(lp.eq_logical[s], i == 1) << i;
    // The structural columns start at 4, 1 and -2, so the logicals become 7, 17 and 27. The first
    // and third lie outside their bounds: the starting basis need not be feasible.
    EXPECT_EQ(lp.x_val[s], 10 * i - 3) << i;
    EXPECT_EQ(lp.basic_row[s], i);
  }
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(lp.basic_row[j], 0);
  EXPECT_EQ(lp.leave_count[2], 0);
  EXPECT_EQ(lp.tableau[1][7], 0);
  EXPECT_EQ(lp.iteration, 0);
  // The offset holds the constant with its sign reversed; ObjectiveValue subtracts it to bring the
  // constant back.
  EXPECT_EQ(lp.obj_offset, -7);
  EXPECT_EQ(lp.constraint_count, 3);
  // The problem as read is left as it was.
  EXPECT_EQ(problem.var_count, 3);
  // Index 6 is the third logical's column: its bounds belong in the run and must not be written
  // into the problem.
  EXPECT_EQ(problem.x_max[6], 0);
}

TEST(ChooseLeaving, FarthestOutsideBeyondTheToleranceLowestOnTies) {
  LpRun lp;
  lp.var_count = 4;
  for (int j = 1; j <= 4; ++j) lp.basic_row[j] = j;
  lp.basic_row[4] = 0;
  lp.x_min[1] = 0, lp.x_max[1] = 1, lp.x_val[1] = -5e-7;  // inside the tolerance
  lp.x_min[2] = 0, lp.x_max[2] = 1, lp.x_val[2] = 3;      // 2 above
  lp.x_min[3] = 0, lp.x_max[3] = 5, lp.x_val[3] = -2;     // 2 below
  lp.x_min[4] = 0, lp.x_max[4] = 1, lp.x_val[4] = 100;    // nonbasic: not looked at

  LeavingChoice choice = ChooseLeaving(lp);
  EXPECT_EQ(choice.column, 2);
  EXPECT_EQ(choice.violation, 2);

  lp.x_val[3] = -2.5;
  choice = ChooseLeaving(lp);
  EXPECT_EQ(choice.column, 3);
  EXPECT_EQ(choice.violation, 2.5);

  // Columns 1 and 2 are now both 5E-7 outside a bound and column 3 is on its lower one, so nothing
  // exceeds the tolerance.
  lp.x_val[2] = 1 + 5e-7;
  lp.x_val[3] = 0;
  choice = ChooseLeaving(lp);
  EXPECT_EQ(choice.column, 0);
  EXPECT_EQ(choice.violation, 0);
}

// One row; column 6 is basic in it and leaves, columns 1 to 5 are nonbasic.
// Ratios d / -alpha with the leaving column below its lower bound:
// column 1: 4, column 2: 2, column 3: 2 (tie, column 2 keeps it); column 4
// would give 0.25 but lies on the wrong bound; column 5 is below the tolerance.
LpRun RatioRow() {
  // The row reads x6 + sum of alpha * x = rhs, and x6 = -3 has to rise to 0. A column at its lower
  // bound can only increase and so needs a negative alpha; one at its upper bound needs a positive
  // alpha. Column 4 has alpha -4 but is already at its upper bound.
  LpRun lp;
  lp.var_count = 6;
  lp.constraint_count = 1;
  const Real alpha[] = {0, -1, -2, 1, -4, -5e-7, 1};
  const Real d[] = {0, 4, 4, -2, 1, 0, 0};
  const Real x[] = {0, 0, 0, 1, 1, 0, -3};
  for (int j = 1; j <= 6; ++j) {
    lp.tableau[1][j] = alpha[j];
    lp.cost[j] = d[j];
    lp.x_val[j] = x[j];
    lp.x_min[j] = 0;
    lp.x_max[j] = 1;
  }
  lp.x_max[6] = BIG_BOUND;
  lp.basic_row[6] = 1;
  return lp;
}

// One change to the row of RatioRow and the column that must then enter; expected_column 0 stands
// for no entering column.
struct RatioCase {
  const char* name;
  std::function<void(LpRun&)> change;
  int expected_column;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.name; }

class RatioTestCases : public ::testing::TestWithParam<RatioCase> {};

TEST_P(RatioTestCases, EnteringColumn) {
  LpRun lp = RatioRow();
  GetParam().change(lp);
  const std::optional<PivotPosition> pivot = RatioTest(lp, 6);
  if (GetParam().expected_column == 0) {
    EXPECT_FALSE(pivot.has_value());
    return;
  }
  ASSERT_TRUE(pivot.has_value());
  EXPECT_EQ(pivot->row, 1);
  EXPECT_EQ(pivot->column, GetParam().expected_column);
}

// The unchanged row gives column 2, so most cases show what makes the choice move away from it.
// The names become part of the test names and must therefore be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatioTestCases,
    ::testing::Values(
        RatioCase{"smallest_ratio_lowest_on_tie", [](LpRun&) {}, 2},
        RatioCase{"above_mirrors_below",
                  [](LpRun& lp) {
                    // Signs flip together with the side of the violation: x6 is now above its
                    // upper bound BIG_BOUND and has to fall, so the same columns are eligible with
                    // the same ratios.
                    for (int j = 1; j <= 5; ++j) lp.tableau[1][j] = -lp.tableau[1][j];
                    lp.x_val[6] = 2 * BIG_BOUND;
                  },
                  2},
        RatioCase{"zero_cost_beats_smaller_ratio", [](LpRun& lp) { lp.cost[1] = 0; }, 1},
        RatioCase{"zero_cost_largest_magnitude",
                  [](LpRun& lp) {
                    // With both reduced costs 0 the ratios tie at 0, and the larger entry wins: 3
                    // in column 3 against 1 in column 1.
                    lp.cost[1] = 0;
                    lp.cost[3] = 0;
                    lp.tableau[1][3] = 3;
                  },
                  3},
        RatioCase{"zero_cost_equal_magnitude_lowest",
                  [](LpRun& lp) {
                    // Both entries have magnitude 1, so the lower column number decides.
                    lp.cost[1] = 0;
                    lp.cost[3] = 0;
                  },
                  1},
        RatioCase{"off_the_bound_by_a_little",
                  [](LpRun& lp) {
                    // A column must sit exactly on its bound to be eligible; even 1E-12 away,
                    // columns 2 and 3 with ratio 2 give way to column 1 with ratio 4.
                    lp.x_val[2] = 1e-12;
                    lp.x_val[3] = 1 - 1e-12;
                  },
                  1},
        RatioCase{"basic_column_excluded", [](LpRun& lp) { lp.basic_row[2] = 2; }, 3},
        RatioCase{"fixed_equality_logical_excluded",
                  [](LpRun& lp) {
                    // Column 2 becomes a logical fixed at 0, which cannot move; column 3 has the
                    // same ratio 2 and takes its place.
                    lp.x_max[2] = 0;
                    lp.eq_logical[2] = true;
                  },
                  3},
        RatioCase{"left_five_times_still_eligible", [](LpRun& lp) { lp.leave_count[2] = 5; }, 2},
        RatioCase{"left_six_times_skipped", [](LpRun& lp) { lp.leave_count[2] = 6; }, 3},
        RatioCase{"ratio_of_big_bound_never_taken",
                  [](LpRun& lp) {
                    // The ratios are 1E9, 4E9 / 2 = 2E9 and 3E9. Even the smallest only equals
                    // BIG_BOUND, and a ratio has to be below it to be taken.
                    lp.cost[1] = BIG_BOUND;
                    lp.cost[2] = 4e9;
                    lp.cost[3] = -3e9;
                  },
                  0},
        RatioCase{"leaving_within_bounds", [](LpRun& lp) { lp.x_val[6] = 0; }, 0}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(RatioTest, SkippedColumnCountsAgainFromZero) {
  LpRun lp = RatioRow();
  lp.leave_count[2] = 6;
  lp.leave_count[6] = 7;  // the basic leaving column is restarted too
  lp.leave_count[4] = 5;
  EXPECT_EQ(RatioTest(lp, 6)->column, 3);
  EXPECT_EQ(lp.leave_count[2], 6);  // the test itself only reads the counts
  // Only counts above CYCLING_LEAVE_COUNT go back to 0, so the 5 of column 4 stays.
  RestartLeaveCounts(lp);
  EXPECT_EQ(lp.leave_count[2], 0);
  EXPECT_EQ(lp.leave_count[6], 0);
  EXPECT_EQ(lp.leave_count[4], 5);
  EXPECT_EQ(RatioTest(lp, 6)->column, 2);
}

// min -x1 - 2 x2 + 10, x1 in [0, 4], x2 in [0, 3],
// x1 + x2 < 5, x1 - x2 = 1, x1 + 3 x2 > 2; pivots worked by hand.
LpRun MixedRows() {
  // Both costs are negative, so x1 and x2 start at 4 and 3. The logicals are then 5 - 7 = -2, 1 -
  // 1 = 0 and 2 - 13 = -11; only the first, column 3, breaks its bounds.
  LpProblem problem;
  problem.var_count = 2;
  problem.constraint_count = 3;
  problem.cost[1] = -1, problem.cost[2] = -2;
  problem.obj_const = 10;
  problem.x_max[1] = 4, problem.x_max[2] = 3;
  const Real a[4][3] = {{}, {0, 1, 1}, {0, 1, -1}, {0, 1, 3}};
  const char types[] = {0, '<', '=', '>'};
  const Real b[] = {0, 5, 1, 2};
  for (int i = 1; i <= 3; ++i) {
    problem.orig_a[i][1] = a[i][1];
    problem.orig_a[i][2] = a[i][2];
    problem.con_type[i] = types[i];
    problem.orig_rhs[i] = b[i];
  }
  LpRun lp;
  SetupStartingBasis(problem, lp);
  return lp;
}

// One pivot of the hand-worked sequence and the state it leaves.
struct PivotStep {
  // Except for rhs, the vectors carry a padding 0 in front so that their index is the column
  // number.
  int leaving;
  PivotPosition pivot;
  std::vector<std::vector<Real>> rows;  // tableau rows 1 .. 3, columns from index 1
  std::vector<Real> rhs;                // rows 1 .. 3 from index 0
  std::vector<Real> reduced_costs;
  std::vector<Real> values;
  std::vector<int> basic_rows;
  Real obj_offset;
  Real objective;
};

TEST(Pivot, TwoPivotsWorkedByHand) {
  LpRun lp = MixedRows();
  EXPECT_EQ(lp.x_val[3], -2);
  EXPECT_EQ(lp.x_val[4], 0);
  EXPECT_EQ(lp.x_val[5], -11);
  // -4 - 2 * 3 + 10 = 0. The pivots raise it to 2 and then 3, as the dual simplex approaches the
  // minimum from below.
  EXPECT_DOUBLE_EQ(ObjectiveValue(lp), 0);

  const PivotStep steps[] = {
      {3,
       {1, 1},
       {{0, 1, 1, 1, 0, 0}, {0, 0, -2, -1, 1, 0}, {0, 0, 2, -1, 0, 1}},
       {5, -4, -3},
       {0, 0, -1, 1, 0, 0},
       {0, 2, 3, 0, 2, -9},
       {0, 1, 0, 0, 2, 3},
       -5,
       2},
      {4,
       {2, 2},
       {{0, 1, 0, 0.5, 0.5, 0}, {0, 0, 1, 0.5, -0.5, 0}, {0, 0, 0, -2, 1, 1}},
       {3, 2, -7},
       {0, 0, 0, 1.5, -0.5, 0},
       {0, 3, 2, 0, 0, -7},
       {0, 1, 2, 0, 0, 3},
       -3,
       3},
  };
  // The steps run on the same `lp`, so the second starts from the state the first leaves: x4 = 2
  // there, above its fixed 0, which is why column 4 leaves next.
  for (const PivotStep& step : steps) {
    SCOPED_TRACE("leaving column " + std::to_string(step.leaving));
    Pivot(lp, step.pivot, step.leaving);
    for (int i = 1; i <= 3; ++i) {
      const auto k = static_cast<std::size_t>(i) - 1;
      ExpectRow(lp, i, step.rows[k], step.rhs[k]);
    }
    for (int j = 1; j <= 5; ++j) {
      const auto k = static_cast<std::size_t>(j);
      EXPECT_DOUBLE_EQ(lp.cost[j], step.reduced_costs[k]) << j;
      EXPECT_DOUBLE_EQ(lp.x_val[j], step.values[k]) << j;
      EXPECT_EQ(lp.basic_row[j], step.basic_rows[k]) << j;
    }
    EXPECT_DOUBLE_EQ(lp.obj_offset, step.obj_offset);
    EXPECT_EQ(lp.leave_count[step.leaving], 1);
    EXPECT_DOUBLE_EQ(ObjectiveValue(lp), step.objective);
  }
}

TEST(Pivot, ClearsValuesBelowTheTolerance) {
  LpRun lp;
  lp.var_count = 4;
  lp.constraint_count = 2;
  const Real row1[] = {0, 2, 1.5e-6, 1, 0};
  const Real row2[] = {0, 1, 1, 0.5000005, 1};
  for (int j = 1; j <= 4; ++j) {
    lp.tableau[1][j] = row1[j];
    lp.tableau[2][j] = row2[j];
  }
  lp.rhs[1] = 1.5e-6;
  lp.rhs[2] = 5e-7;
  lp.cost[1] = 4, lp.cost[2] = 2e-6, lp.cost[3] = 2.0000005;
  // A nonbasic value of 3E-7 instead of 0 makes the recomputed x4 come out as 0 - 1 * 3E-7, small
  // enough to be cleared.
  lp.x_min[2] = 3e-7, lp.x_max[2] = 1, lp.x_val[2] = 3e-7;
  lp.x_min[3] = 0, lp.x_max[3] = BIG_BOUND, lp.x_val[3] = -1;
  lp.x_max[4] = BIG_BOUND;
  lp.basic_row[3] = 1;
  lp.basic_row[4] = 2;

  Pivot(lp, {1, 1}, 3);

  EXPECT_EQ(lp.tableau[1][2], 0);  // 7.5E-7
  EXPECT_EQ(lp.tableau[1][3], 0.5);
  EXPECT_EQ(lp.rhs[1], 0);  // 7.5E-7
  EXPECT_EQ(lp.tableau[2][1], 0);
  // Exactly 1 shows that row 1 is cleared before it is subtracted from row 2; with 7.5E-7 still in
  // it, this would be 0.99999925.
  EXPECT_EQ(lp.tableau[2][2], 1);
  EXPECT_EQ(lp.tableau[2][3], 0);  // 5E-7
  EXPECT_EQ(lp.rhs[2], 0);         // 5E-7
  // Depends on the same order: 2E-6 - 4 * 0 stays, whereas an uncleared 7.5E-7 would give -1E-6.
  EXPECT_EQ(lp.cost[2], 2e-6);     // at the tolerance or above: kept
  EXPECT_EQ(lp.cost[3], 0);        // 5E-7
  EXPECT_EQ(lp.cost[1], 0);
  EXPECT_EQ(lp.x_val[3], 0);  // the leaving column on its violated bound
  EXPECT_EQ(lp.x_val[1], 0);
  EXPECT_EQ(lp.x_val[4], 0);  // -3E-7
  EXPECT_EQ(lp.basic_row[1], 1);
  EXPECT_EQ(lp.basic_row[3], 0);
}

}  // namespace

}  // namespace linopt
