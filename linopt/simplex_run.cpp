#include "linopt/simplex_run.h"

#include <cmath>

#include "linopt/dual_simplex.h"
#include "linopt/progress_lines.h"

namespace linopt {

LpOutcome RunSimplex(LpRun& run, const SimplexSettings& settings, std::ostream& out) {
  PrintIteration(out, run, settings.diag_output);
  bool pivot_found = true;
  LeavingChoice leaving;
  do {
    run.iteration += 1;
    leaving = ChooseLeaving(run);
    if (leaving.column != 0) {
      const std::optional<PivotPosition> pivot = RatioTest(run, leaving.column);
      RestartLeaveCounts(run);
      pivot_found = pivot.has_value();
      if (pivot) {
        PrintPivot(out, *pivot);
        Pivot(run, *pivot, leaving.column);
      }
    }
    PrintIteration(out, run, settings.diag_output);
  } while (pivot_found && leaving.column != 0 && run.iteration != settings.iteration_limit);
  if (!pivot_found) return LpOutcome::kInfeasible;
  // After the last pivot: still a column outside its bounds, the limit stopped it.
  return ChooseLeaving(run).column != 0 ? LpOutcome::kIterationLimit : LpOutcome::kOptimal;
}

int RowHeldBySlackBound(const LpRun& run) {
  for (int i = 1; i <= run.constraint_count; ++i) {
    const int s = run.struct_count + i;
    // Only the far bound counts: a "<" row's logical at 0 is a binding row.
    const bool held =
        (run.x_max[s] == BIG_BOUND && std::fabs(run.x_val[s] - BIG_BOUND) <= LP_TOLERANCE) ||
        (run.x_min[s] == -BIG_BOUND && std::fabs(run.x_val[s] + BIG_BOUND) <= LP_TOLERANCE);
    if (held) return i;
  }
  return 0;
}

}  // namespace linopt
