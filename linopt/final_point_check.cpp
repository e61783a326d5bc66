#include "linopt/final_point_check.h"

#include <array>
#include <cmath>
#include <utility>

#include "linopt/dual_simplex.h"

namespace linopt {

namespace {

using RowMatrix = std::array<std::array<Real, MAX_ROWS + 1>, MAX_ROWS + 1>;
using RowVector = std::array<Real, MAX_ROWS + 1>;

// Entry of row i in column k of [A I] as read: the logical of row i is
// column n + i.
Real Entry(const LpProblem& problem, int i, int k) {
  const int n = problem.var_count;
  if (k <= n) return problem.orig_a[i][k];
  return k - n == i ? 1 : 0;
}

Real Cost(const LpProblem& problem, int k) { return k <= problem.var_count ? problem.cost[k] : 0; }

// Solves g y = rhs (m equations) by elimination with partial pivoting;
// false when g is singular.
bool Solve(RowMatrix g, RowVector rhs, int m, RowVector& y) {
  for (int col = 1; col <= m; ++col) {
    int best = col;
    for (int i = col + 1; i <= m; ++i) {
      if (std::fabs(g[i][col]) > std::fabs(g[best][col])) best = i;
    }
    if (g[best][col] == 0) return false;
    std::swap(g[best], g[col]);
    std::swap(rhs[best], rhs[col]);
    for (int i = col + 1; i <= m; ++i) {
      const Real factor = g[i][col] / g[col][col];
      for (int j = col; j <= m; ++j) g[i][j] -= factor * g[col][j];
      rhs[i] -= factor * rhs[col];
    }
  }
  for (int i = m; i >= 1; --i) {
    Real sum = 0;
    for (int j = i + 1; j <= m; ++j) sum += g[i][j] * y[j];
    y[i] = (rhs[i] - sum) / g[i][i];
  }
  return true;
}

// The prices of the run's final basis from the coefficients as read: the
// column basic in row i gives equation i, its column of [A I] times y equal
// to its cost.
bool BasisPrices(const LpProblem& problem, const LpRun& run, RowVector& y) {
  const int m = problem.constraint_count;
  RowMatrix g{};
  RowVector rhs{};
  std::array<bool, MAX_ROWS + 1> has_basic{};
  for (int k = 1; k <= run.var_count; ++k) {
    const int i = run.basic_row[k];
    if (i == 0) continue;
    has_basic[i] = true;
    for (int r = 1; r <= m; ++r) g[i][r] = Entry(problem, r, k);
    rhs[i] = Cost(problem, k);
  }
  for (int i = 1; i <= m; ++i) {
    if (!has_basic[i]) return false;
  }
  return Solve(g, rhs, m, y);
}

}  // namespace

FinalPointFinding CheckFinalPoint(const LpProblem& problem, const LpRun& run) {
  const int n = problem.var_count;
  const int m = problem.constraint_count;

  // Each row's slack and how far it may be off.
  RowVector slack{};
  RowVector slack_tolerance{};
  for (int i = 1; i <= m; ++i) {
    Real activity = 0;
    Real size = std::fabs(problem.orig_rhs[i]);
    for (int j = 1; j <= n; ++j) {
      activity += problem.orig_a[i][j] * run.x_val[j];
      size += std::fabs(problem.orig_a[i][j] * run.x_val[j]);
    }
    slack[i] = problem.orig_rhs[i] - activity;
    slack_tolerance[i] = LP_TOLERANCE + CHECK_ROUNDING * size;
    const char type = problem.con_type[i];
    const bool met = (type != '<' || slack[i] >= -slack_tolerance[i]) &&
                     (type != '>' || slack[i] <= slack_tolerance[i]) &&
                     (type != '=' || std::fabs(slack[i]) <= slack_tolerance[i]);
    if (!met) return {FinalPointFault::kConstraintNotMet, i};
  }

  RowVector y{};
  if (!BasisPrices(problem, run, y)) return {};
  for (int k = 1; k <= run.var_count; ++k) {
    if (run.basic_row[k] != 0) continue;
    const bool logical = k > n;
    const int row = k - n;
    Real reduced = Cost(problem, k);
    Real size = std::fabs(reduced);
    Real priced = 0;
    for (int i = 1; i <= m; ++i) {
      priced += y[i] * Entry(problem, i, k);
      size += std::fabs(y[i] * Entry(problem, i, k));
    }
    reduced -= priced;
    const Real tolerance = LP_TOLERANCE + CHECK_ROUNDING * size;
    // A logical's bounds are those the method gives its row's type.
    const Real value = logical ? slack[row] : run.x_val[k];
    const Real at = logical ? slack_tolerance[row] : LP_TOLERANCE;
    const bool at_min = std::fabs(value - run.x_min[k]) <= at;
    const bool at_max = std::fabs(value - run.x_max[k]) <= at;
    const bool wrong = (reduced > tolerance && !at_min) || (reduced < -tolerance && !at_max);
    if (wrong) {
      return logical ? FinalPointFinding{FinalPointFault::kPrice, row}
                     : FinalPointFinding{FinalPointFault::kReducedCost, k};
    }
  }
  return {};
}

}  // namespace linopt
