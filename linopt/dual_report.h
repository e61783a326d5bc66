#pragma once

#include <ostream>

#include "linopt/dual_values.h"
#include "linopt/lp_problem.h"
#include "linopt/lp_run.h"

namespace linopt {

// The section of --duals: an empty line, " SHADOW PRICES ", its heading and
// one line per constraint (number, price); an empty line, " REDUCED COSTS ",
// its heading and one line per variable (number, reduced cost,
// description). Numbers of width 2, values fixed(14, 6).
void PrintDuals(std::ostream& out, const LpProblem& problem, const DualValues& duals);

// The section of --duals after the solution report of `run`, which ended in
// `outcome`, on `report`: nothing after an infeasible run; after a run that
// stopped at its iteration limit outside the bounds, one line first saying
// that the prices are not those of an optimum.
void ReportDuals(const LpProblem& problem, const LpRun& run, LpOutcome outcome,
                 std::ostream& report);

}  // namespace linopt
