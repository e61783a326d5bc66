#pragma once

#include "common/real.h"
#include "linopt/lp_problem.h"

namespace linopt {

inline constexpr Real LP_TOLERANCE = 1.0E-6;
inline constexpr Real BIG_BOUND = 1.0E9;
inline constexpr int LP_ITERATION_LIMIT = 40;
// A column that has left the basis more than this many times is passed over
// once by the ratio test, against cycling.
inline constexpr int CYCLING_LEAVE_COUNT = 5;

// Adds one logical column per constraint (bounds by the constraint's type:
// "=" fixed at 0, "<" from 0 to BIG_BOUND, ">" from -BIG_BOUND to 0), puts
// every column on the bound its cost favours (upper when the cost is
// negative, else lower) and makes the logicals basic with the values that
// satisfy the rows. Needs every con_type to be "<", "=" or ">".
void SetupStartingBasis(LpProblem& lp);

// The basic column farthest outside its bounds (by more than LP_TOLERANCE;
// the lowest-numbered on a tie) into `column`, its violation into
// `violation`; 0 and 0 when every basic column lies within its bounds.
void ChooseLeaving(const LpProblem& lp, int& column, Real& violation);

// The dual ratio test along the row of the leaving column: `row` is that row,
// `column` the entering column (0 for none) and `found` whether there is one.
// Skips basic columns, fixed equality logicals at 0, entries below
// LP_TOLERANCE, and columns that have left the basis more than five times
// (their counts start again from 0).
void RatioTest(LpProblem& lp, bool& found, int leaving, int& row, int& column);

// Pivots the tableau, right-hand sides and reduced costs on (row, column),
// clearing results below LP_TOLERANCE; puts the leaving column lp.leave_var
// on the bound it violated and recomputes the basic values. The entry at
// (row, column) must not be 0.
void Pivot(LpProblem& lp, int row, int column);

// The objective at the present point, constant included.
Real ObjectiveValue(const LpProblem& lp);

}  // namespace linopt
