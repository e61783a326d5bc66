#include "linopt/dual_simplex.h"

#include <cmath>

namespace linopt {

namespace {

Real Cleared(Real value) { return std::fabs(value) < LP_TOLERANCE ? 0 : value; }

}  // namespace

void SetupStartingBasis(LpProblem& lp) {
  const int n = lp.var_count;
  lp.struct_count = n;
  for (int i = 1; i <= lp.constraint_count; ++i) {
    lp.var_count += 1;
    const int s = n + i;
    lp.tableau[i][s] = 1;
    lp.cost[s] = 0;
    switch (lp.con_type[i]) {
      case '=':
        lp.x_min[s] = 0;
        lp.x_max[s] = 0;
        lp.eq_logical[s] = true;
        break;
      case '<':
        lp.x_min[s] = 0;
        lp.x_max[s] = BIG_BOUND;
        break;
      case '>':
        lp.x_min[s] = -BIG_BOUND;
        lp.x_max[s] = 0;
        break;
      default:
        break;
    }
  }
  for (int j = 1; j <= lp.var_count; ++j) {
    lp.x_val[j] = lp.cost[j] < 0 ? lp.x_max[j] : lp.x_min[j];
    lp.leave_count[j] = 0;
  }
  for (int i = 1; i <= lp.constraint_count; ++i) {
    Real sum = 0;
    for (int j = 1; j <= n; ++j) sum += lp.tableau[i][j] * lp.x_val[j];
    lp.x_val[n + i] = (lp.rhs[i] - sum) / lp.tableau[i][n + i];
    lp.basic_row[n + i] = i;
  }
}

void ChooseLeaving(const LpProblem& lp, int& column, Real& violation) {
  column = 0;
  violation = 0;
  for (int j = 1; j <= lp.var_count; ++j) {
    if (lp.basic_row[j] == 0) continue;
    bool violated = false;
    Real amount = 0;
    if (lp.x_val[j] <= lp.x_min[j] - LP_TOLERANCE) {
      violated = true;
      amount = lp.x_min[j] - lp.x_val[j];
    }
    if (lp.x_val[j] >= lp.x_max[j] + LP_TOLERANCE) {
      violated = true;
      amount = lp.x_val[j] - lp.x_max[j];
    }
    if (violated && amount > violation) {
      column = j;
      violation = amount;
    }
  }
}

void RatioTest(LpProblem& lp, bool& found, int leaving, int& row, int& column) {
  const int r = lp.basic_row[leaving];
  row = r;
  column = 0;
  const bool below = lp.x_val[leaving] < lp.x_min[leaving];
  const bool above = !below && lp.x_val[leaving] > lp.x_max[leaving];
  if (below || above) {
    Real best_ratio = BIG_BOUND;
    Real best_magnitude = 0;
    for (int j = 1; j <= lp.var_count; ++j) {
      const Real alpha = lp.tableau[r][j];
      const Real d = lp.cost[j];
      bool eligible = lp.basic_row[j] == 0;
      // A column that keeps leaving is passed over once, against cycling.
      if (lp.leave_count[j] > CYCLING_LEAVE_COUNT) {
        lp.leave_count[j] = 0;
        eligible = false;
      }
      if (lp.x_val[j] == 0 && lp.eq_logical[j]) eligible = false;
      if (std::fabs(alpha) < LP_TOLERANCE) eligible = false;
      if (!eligible) continue;

      const bool at_max = lp.x_val[j] == lp.x_max[j];
      const bool at_min = lp.x_val[j] == lp.x_min[j];
      bool candidate = false;
      Real ratio = 0;
      if (below) {
        candidate = (d <= 0 && alpha > 0 && at_max) || (d >= 0 && alpha < 0 && at_min);
        if (candidate) ratio = d / (-alpha);
      } else {
        candidate = (d <= 0 && alpha < 0 && at_max) || (d >= 0 && alpha > 0 && at_min);
        if (candidate) ratio = d / alpha;
      }
      if (!candidate) continue;

      if (d != 0) {
        if (ratio < best_ratio) {
          column = j;
          best_ratio = ratio;
        }
      } else if (std::fabs(alpha) > best_magnitude) {
        column = j;
        best_magnitude = std::fabs(alpha);
        best_ratio = 0;
      }
    }
  }
  found = column != 0;
}

void Pivot(LpProblem& lp, int r, int c) {
  const int m = lp.constraint_count;
  const int columns = lp.var_count;
  auto& pivot_row = lp.tableau[r];

  const Real p = pivot_row[c];
  for (int j = 1; j <= columns; ++j) {
    if (j != c) pivot_row[j] = Cleared(pivot_row[j] / p);
  }
  lp.rhs[r] = Cleared(lp.rhs[r] / p);
  pivot_row[c] = 1;

  for (int i = 1; i <= m; ++i) {
    if (i == r) continue;
    auto& row = lp.tableau[i];
    const Real q = row[c];
    for (int j = 1; j <= columns; ++j) {
      if (j != c) row[j] = Cleared(row[j] - pivot_row[j] * q);
    }
    lp.rhs[i] = Cleared(lp.rhs[i] - q * lp.rhs[r]);
    row[c] = 0;
  }

  for (int j = 1; j <= columns; ++j) {
    if (j != c) lp.cost[j] = Cleared(lp.cost[j] - pivot_row[j] * lp.cost[c]);
  }
  lp.obj_offset = lp.obj_offset - lp.rhs[r] * lp.cost[c];
  lp.cost[c] = 0;

  const int leaving = lp.leave_var;
  if (lp.x_val[leaving] < lp.x_min[leaving]) lp.x_val[leaving] = lp.x_min[leaving];
  if (lp.x_val[leaving] > lp.x_max[leaving]) lp.x_val[leaving] = lp.x_max[leaving];
  lp.basic_row[leaving] = 0;
  lp.leave_count[leaving] += 1;

  lp.basic_row[c] = r;

  for (int i = 1; i <= m; ++i) {
    Real sum = 0;
    for (int j = 1; j <= columns; ++j) {
      if (lp.basic_row[j] == 0) sum += lp.tableau[i][j] * lp.x_val[j];
    }
    const Real v = lp.rhs[i] - sum;
    for (int k = 1; k <= columns; ++k) {
      if (lp.basic_row[k] == i) lp.x_val[k] = Cleared(v);
    }
  }
}

Real ObjectiveValue(const LpProblem& lp) {
  Real sum = 0;
  for (int j = 1; j <= lp.var_count; ++j) sum += lp.cost[j] * lp.x_val[j];
  return sum - lp.obj_offset;
}

}  // namespace linopt
