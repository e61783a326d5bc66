#pragma once

#include <ostream>

#include "linopt/lp_problem.h"

namespace linopt {

// The iterations after SetupStartingBasis: the line of iteration 0, then per
// iteration the choice of the leaving column, the ratio test, the pivot (with
// its pivot line) and the progress line, until every basic column lies within
// its bounds, no column can enter (lp.pivot_found false: infeasible), or
// LP_ITERATION_LIMIT iterations have run. Progress goes to `out`.
void RunSimplex(LpProblem& lp, std::ostream& out);

// How a run ended.
enum class LpOutcome { kOptimal, kInfeasible, kIterationLimit };

// The outcome of the run RunSimplex made: infeasible when no column could
// enter; the iteration limit when it stopped there with a basic column still
// outside its bounds (by more than LP_TOLERANCE, as ChooseLeaving tests);
// else optimal.
LpOutcome RunOutcome(const LpProblem& lp);

// The first constraint (1 .. m) of type "<" or ">" whose logical stands at
// its bound of BIG_BOUND or -BIG_BOUND, within LP_TOLERANCE, or 0 for none.
// That bound is then a constraint the data did not ask for, so the point
// reached may not be the optimum. Reads the state SetupStartingBasis and
// RunSimplex left.
int RowHeldBySlackBound(const LpProblem& lp);

}  // namespace linopt
