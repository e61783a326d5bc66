#pragma once

#include <ostream>

#include "linopt/dual_simplex.h"
#include "linopt/lp_run.h"

namespace linopt {

// What the user asked of a run.
struct SimplexSettings {
  bool diag_output = false;                  // the violation lines after every progress line
  int iteration_limit = LP_ITERATION_LIMIT;  // the run stops after this iteration
};

// The iterations after SetupStartingBasis: the line of iteration 0, then per
// iteration the choice of the leaving column, the ratio test, the pivot (with
// its pivot line) and the progress line, until every basic column lies within
// its bounds, no column can enter, or settings.iteration_limit iterations
// have run. Progress goes to `out`. Returns how it ended: infeasible when no
// column could enter; the iteration limit when it stopped there with a basic
// column still outside its bounds (by more than LP_TOLERANCE, as
// ChooseLeaving tests); else optimal.
LpOutcome RunSimplex(LpRun& run, const SimplexSettings& settings, std::ostream& out);

// The first constraint (1 .. m) whose logical stands at the far bound of a
// "<" row (BIG_BOUND) or of a ">" row (-BIG_BOUND), within LP_TOLERANCE, or 0
// for none. That bound is then a constraint the data did not ask for, so the
// point reached may not be the optimum.
int RowHeldBySlackBound(const LpRun& run);

}  // namespace linopt
