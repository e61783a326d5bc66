#pragma once

#include <ostream>

#include "linopt/lp_problem.h"
#include "linopt/lp_run.h"

namespace common {
class Console;
}  // namespace common

namespace linopt {

inline constexpr Real BINDING_TOLERANCE = 0.001;

// The structural variables (lower bound, value of the run, upper bound,
// description) and the constraints (activity from the coefficients as
// read, type, right-hand side, "BINDING" when the activity is within
// BINDING_TOLERANCE of it).
void PrintLpSolution(std::ostream& out, const LpProblem& problem, const LpRun& run);

// The end of a run that ended in `outcome` (RunSimplex's result): " infeasible
// solution " on the console when no column could enter, else the solution on
// `report` (the printer or the console, as chosen). A run that stopped at its
// iteration limit outside the bounds first
// says on the console that the values reported are not a solution, naming
// the limit in force, `iteration_limit`; a
// solution held by the slack bound of a row (RowHeldBySlackBound) first says
// on the console that it may not be the optimum.
void ReportOutcome(const LpProblem& problem, const LpRun& run, LpOutcome outcome,
                   int iteration_limit, common::Console& console, std::ostream& report);

}  // namespace linopt
