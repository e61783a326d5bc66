#include "linopt/simplex_run.h"

#include <cmath>

#include "linopt/dual_simplex.h"
#include "linopt/progress_lines.h"

namespace linopt {

void RunSimplex(LpProblem& lp, std::ostream& out) {
  lp.obj_offset = -lp.obj_const;
  PrintIteration(out, lp);
  lp.pivot_found = true;
  do {
    lp.iteration += 1;
    ChooseLeaving(lp, lp.leave_var, lp.max_violation);
    if (lp.leave_var != 0) {
      RatioTest(lp, lp.pivot_found, lp.leave_var, lp.pivot_row, lp.pivot_col);
      if (lp.pivot_found) {
        PrintPivot(out, lp);
        Pivot(lp, lp.pivot_row, lp.pivot_col);
      }
    }
    PrintIteration(out, lp);
  } while (lp.pivot_found && lp.leave_var != 0 && lp.iteration != LP_ITERATION_LIMIT);
}

LpOutcome RunOutcome(const LpProblem& lp) {
  if (!lp.pivot_found) return LpOutcome::kInfeasible;
  int outside = 0;
  Real violation = 0;
  ChooseLeaving(lp, outside, violation);
  return outside != 0 ? LpOutcome::kIterationLimit : LpOutcome::kOptimal;
}

int RowHeldBySlackBound(const LpProblem& lp) {
  for (int i = 1; i <= lp.constraint_count; ++i) {
    const int s = lp.struct_count + i;
    // Only the far bound counts: a "<" row's logical at 0 is a binding row.
    Real far_bound = 0;
    if (lp.con_type[i] == '<') far_bound = lp.x_max[s];
    if (lp.con_type[i] == '>') far_bound = lp.x_min[s];
    if (far_bound != 0 && std::fabs(lp.x_val[s] - far_bound) <= LP_TOLERANCE) return i;
  }
  return 0;
}

}  // namespace linopt
