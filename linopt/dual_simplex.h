#pragma once

#include <optional>

#include "common/real.h"
#include "linopt/lp_problem.h"
#include "linopt/lp_run.h"

namespace linopt {

inline constexpr Real LP_TOLERANCE = 1.0E-6;
inline constexpr Real BIG_BOUND = 1.0E9;
inline constexpr int LP_ITERATION_LIMIT = 40;
// A column that has left the basis more than this many times is passed over
// once by the ratio test, against cycling.
inline constexpr int CYCLING_LEAVE_COUNT = 5;

// The steps of one dual simplex iteration, in the order RunSimplex takes
// them: ChooseLeaving (CHUZR), RatioTest (CHUZC), RestartLeaveCounts, Pivot.

// Builds the run on `problem` in `run`: the structural columns with their
// costs, bounds and coefficients as read, one logical column per constraint
// (bounds by the constraint's type: "=" fixed at 0, "<" from 0 to BIG_BOUND,
// ">" from -BIG_BOUND to 0), every column on the bound its cost favours
// (upper when the cost is negative, else lower), the logicals basic with
// the values that satisfy the rows, obj_offset -K and iteration 0. Needs
// every con_type to be "<", "=" or ">".
void SetupStartingBasis(const LpProblem& problem, LpRun& run);

// CHUZR: the basic column farthest outside its bounds (by more than
// LP_TOLERANCE; the lowest-numbered on a tie) and its violation; column 0
// and violation 0 when every basic column lies within its bounds.
LeavingChoice ChooseLeaving(const LpRun& run);

// CHUZC, the dual ratio test along the row of the basic column `leaving`:
// the pivot (that row and the entering column), or nothing when no column
// can enter or `leaving` lies within its bounds. Passes over basic columns,
// fixed equality logicals at 0, entries below LP_TOLERANCE, and columns that
// have left the basis more than CYCLING_LEAVE_COUNT times.
std::optional<PivotPosition> RatioTest(const LpRun& run, int leaving);

// The end of the pass-over against cycling, after a ratio test on a
// leaving column outside its bounds: the columns that test passed over for
// their leave count start counting again from 0.
void RestartLeaveCounts(LpRun& run);

// Pivots the tableau, right-hand sides and reduced costs on `pivot`,
// clearing results below LP_TOLERANCE; puts the column `leaving` on the
// bound it violated, makes it nonbasic and counts its leaving, and
// recomputes the basic values. The entry at the pivot must not be 0.
void Pivot(LpRun& run, PivotPosition pivot, int leaving);

// The objective at the present point, constant included.
Real ObjectiveValue(const LpRun& run);

}  // namespace linopt
