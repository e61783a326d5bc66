#include "linopt/progress_lines.h"

#include "common/number_format.h"
#include "linopt/dual_simplex.h"

namespace linopt {

namespace {

constexpr int LONG_FORM = 17;

void WriteViolation(std::ostream& out, int row, Real amount) {
  out << " constraint " << row << " violation = " << common::Scientific(amount, LONG_FORM) << '\n';
}

}  // namespace

void PrintPivot(std::ostream& out, const LpProblem& lp) {
  out << " pivot row = " << common::Integer(lp.pivot_row, 4)
      << "   pivot col = " << common::Integer(lp.pivot_col, 4) << '\n';
}

void PrintIteration(std::ostream& out, const LpProblem& lp) {
  const Real value = ObjectiveValue(lp);
  out << '\n'
      << "    ITER = " << lp.iteration << "  COST = " << common::Scientific(value, LONG_FORM)
      << '\n';
  if (!lp.diag_output) return;
  for (int j = 1; j <= lp.var_count; ++j) {
    if (lp.basic_row[j] == 0) continue;
    if (lp.x_val[j] > lp.x_max[j]) WriteViolation(out, lp.basic_row[j], lp.x_val[j] - lp.x_max[j]);
    if (lp.x_val[j] < lp.x_min[j]) WriteViolation(out, lp.basic_row[j], lp.x_min[j] - lp.x_val[j]);
  }
}

}  // namespace linopt
