/*
 * Carries out the steps of a bounded dual simplex method on one full tableau held in LpRun.
 * SetupStartingBasis fills it with costs whose signs suit the bounds the columns start on; then
 * each round picks a basic column outside its bounds, finds the column to replace it and pivots.
 * ChooseLeaving and RatioTest only read the run; its state changes in Pivot and
 * RestartLeaveCounts. Indices start at 1, which leaves 0 free to mean nonbasic in basic_row and no
 * column in a choice.
 */
#include "linopt/dual_simplex.h"

#include <cmath>

namespace linopt {

namespace {

// Rounding residue could otherwise pass for a real entry: 5E-7 becomes 0, while 2E-6 stays.
Real Cleared(Real value) { return std::fabs(value) < LP_TOLERANCE ? 0 : value; }

// Steps 2 to 4 of Pivot: the pivot row divided by the pivot entry, then
// that row taken from the other rows and from the cost row.
void EliminateColumn(LpRun& run, PivotPosition pivot) {
  const int r = pivot.row;
  const int c = pivot.column;
  const int columns = run.var_count;
  auto& pivot_row = run.tableau[r];

  const Real p = pivot_row[c];
  for (int j = 1; j <= columns; ++j) {
    if (j != c) pivot_row[j] = Cleared(pivot_row[j] / p);
  }
  run.rhs[r] = Cleared(run.rhs[r] / p);
  // Set rather than computed, as is the 0 in the other rows, so that the result is an exact unit
  // column.
  pivot_row[c] = 1;

  for (int i = 1; i <= run.constraint_count; ++i) {
    if (i == r) continue;
    auto& row = run.tableau[i];
    const Real q = row[c];
    for (int j = 1; j <= columns; ++j) {
      if (j != c) row[j] = Cleared(row[j] - pivot_row[j] * q);
    }
    run.rhs[i] = Cleared(run.rhs[i] - q * run.rhs[r]);
    row[c] = 0;
  }

  for (int j = 1; j <= columns; ++j) {
    if (j != c) run.cost[j] = Cleared(run.cost[j] - pivot_row[j] * run.cost[c]);
  }
  // Must come before cost[c] is cleared. Taking the pivot row out of the cost row moves cost[c] *
  // rhs[r] into the constant: with offset -10, cost -1 and right-hand side 5 the offset becomes
  // -5, and the objective of a point that satisfies the rows is unchanged.
  run.obj_offset = run.obj_offset - run.rhs[r] * run.cost[c];
  run.cost[c] = 0;
}

// Step 7 of Pivot: each row's basic value from its right-hand side and the
// nonbasic columns on their bounds.
void UpdateBasicValues(LpRun& run) {
  const int columns = run.var_count;
  for (int i = 1; i <= run.constraint_count; ++i) {
    Real sum = 0;
    for (int j = 1; j <= columns; ++j) {
      // Basic columns are left out, since their values are what is being found; the nonbasic ones
      // must already be on their bounds.
      if (run.basic_row[j] == 0) sum += run.tableau[i][j] * run.x_val[j];
    }
    const Real v = run.rhs[i] - sum;
    for (int k = 1; k <= columns; ++k) {
      if (run.basic_row[k] == i) run.x_val[k] = Cleared(v);
    }
  }
}

}  // namespace

void SetupStartingBasis(const LpProblem& problem, LpRun& run) {
  const int n = problem.var_count;
  const int m = problem.constraint_count;
  run = LpRun{};
  run.struct_count = n;
  run.var_count = n;
  run.constraint_count = m;
  for (int j = 1; j <= n; ++j) {
    run.cost[j] = problem.cost[j];
    run.x_min[j] = problem.x_min[j];
    run.x_max[j] = problem.x_max[j];
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) run.tableau[i][j] = problem.orig_a[i][j];
    run.rhs[i] = problem.orig_rhs[i];
  }

  for (int i = 1; i <= m; ++i) {
    run.var_count += 1;
    const int s = n + i;
    run.tableau[i][s] = 1;
    run.cost[s] = 0;
    switch (problem.con_type[i]) {
      case '=':
        run.x_min[s] = 0;
        run.x_max[s] = 0;
        run.eq_logical[s] = true;
        break;
      case '<':
        run.x_min[s] = 0;
        run.x_max[s] = BIG_BOUND;
        break;
      case '>':
        run.x_min[s] = -BIG_BOUND;
        run.x_max[s] = 0;
        break;
      default:
        break;
    }
  }
  for (int j = 1; j <= run.var_count; ++j) {
    // An upper bound goes with a negative cost and a lower bound with the rest, the pairs that
    // RatioTest accepts.
    run.x_val[j] = run.cost[j] < 0 ? run.x_max[j] : run.x_min[j];
    run.leave_count[j] = 0;
  }
  for (int i = 1; i <= m; ++i) {
    Real sum = 0;
    for (int j = 1; j <= n; ++j) sum += run.tableau[i][j] * run.x_val[j];
    run.x_val[n + i] = (run.rhs[i] - sum) / run.tableau[i][n + i];
    run.basic_row[n + i] = i;
  }
  run.obj_offset = -problem.obj_const;
}

LeavingChoice ChooseLeaving(const LpRun& run) {
  LeavingChoice choice;
  for (int j = 1; j <= run.var_count; ++j) {
    if (run.basic_row[j] == 0) continue;
    bool violated = false;
    Real amount = 0;
    if (run.x_val[j] <= run.x_min[j] - LP_TOLERANCE) {
      violated = true;
      amount = run.x_min[j] - run.x_val[j];
    }
    if (run.x_val[j] >= run.x_max[j] + LP_TOLERANCE) {
      violated = true;
      amount = run.x_val[j] - run.x_max[j];
    }
    if (violated && amount > choice.violation) {
      choice.column = j;
      choice.violation = amount;
    }
  }
  return choice;
}

std::optional<PivotPosition> RatioTest(const LpRun& run, int leaving) {
  const int r = run.basic_row[leaving];
  const bool below = run.x_val[leaving] < run.x_min[leaving];
  const bool above = !below && run.x_val[leaving] > run.x_max[leaving];
  if (!below && !above) return std::nullopt;

  int entering = 0;
  // A ratio has to be below this to be taken, so a column whose ratio reaches BIG_BOUND cannot
  // enter.
  Real best_ratio = BIG_BOUND;
  Real best_magnitude = 0;
  for (int j = 1; j <= run.var_count; ++j) {
    const Real alpha = run.tableau[r][j];
    const Real d = run.cost[j];
    const bool eligible = run.basic_row[j] == 0 && run.leave_count[j] <= CYCLING_LEAVE_COUNT &&
                          !(run.x_val[j] == 0 && run.eq_logical[j]) &&
                          std::fabs(alpha) >= LP_TOLERANCE;
    if (!eligible) continue;

    // The bounds are compared exactly: a nonbasic column sits on one.
    const bool at_max = run.x_val[j] == run.x_max[j];
    const bool at_min = run.x_val[j] == run.x_min[j];
    bool candidate = false;
    Real ratio = 0;
    // The leaving value is rhs minus alpha times x. To raise it, a column at its upper bound,
    // which can only fall, needs alpha > 0, and one at its lower bound needs alpha < 0; when the
    // value must fall, the signs swap. Ratios are therefore never negative.
    if (below) {
      candidate = (d <= 0 && alpha > 0 && at_max) || (d >= 0 && alpha < 0 && at_min);
      if (candidate) ratio = d / (-alpha);
    } else {
      candidate = (d <= 0 && alpha < 0 && at_max) || (d >= 0 && alpha > 0 && at_min);
      if (candidate) ratio = d / alpha;
    }
    if (!candidate) continue;

    // A zero reduced cost beats every ratio; among those the largest entry.
    if (d != 0) {
      if (ratio < best_ratio) {
        entering = j;
        best_ratio = ratio;
      }
    } else if (std::fabs(alpha) > best_magnitude) {
      entering = j;
      best_magnitude = std::fabs(alpha);
      // No later nonzero cost can get below 0, so from here on only a larger entry in a zero-cost
      // column replaces the choice.
      best_ratio = 0;
    }
  }
  if (entering == 0) return std::nullopt;
  return PivotPosition{r, entering};
}

void RestartLeaveCounts(LpRun& run) {
  for (int j = 1; j <= run.var_count; ++j) {
    if (run.leave_count[j] > CYCLING_LEAVE_COUNT) run.leave_count[j] = 0;
  }
}

void Pivot(LpRun& run, PivotPosition pivot, int leaving) {
  EliminateColumn(run, pivot);

  // The leaving column goes on its bound and the basis marks change before the values are
  // recomputed, because UpdateBasicValues reads both.
  if (run.x_val[leaving] < run.x_min[leaving]) run.x_val[leaving] = run.x_min[leaving];
  if (run.x_val[leaving] > run.x_max[leaving]) run.x_val[leaving] = run.x_max[leaving];
  run.basic_row[leaving] = 0;
  run.leave_count[leaving] += 1;
  run.basic_row[pivot.column] = pivot.row;

  UpdateBasicValues(run);
}

Real ObjectiveValue(const LpRun& run) {
  Real sum = 0;
  for (int j = 1; j <= run.var_count; ++j) sum += run.cost[j] * run.x_val[j];
  return sum - run.obj_offset;
}

}  // namespace linopt
