#pragma once

#include "linopt/lp_problem.h"
#include "linopt/lp_run.h"

namespace linopt {

// Rounding the check of a final point allows for, relative to the size of
// the terms it sums: far above the arithmetic's own 2.2E-16 (for the sums
// of many pivots), far below LP_TOLERANCE.
inline constexpr Real CHECK_ROUNDING = 1.0E-12;

// What CheckFinalPoint found first: constraints in order, then the columns
// in order.
enum class FinalPointFault {
  kNone,
  kConstraintNotMet,  // index: the constraint
  kReducedCost,       // index: the structural variable
  kPrice,             // index: the constraint whose logical's reduced cost is wrong
};

struct FinalPointFinding {
  FinalPointFault fault = FinalPointFault::kNone;
  int index = 0;
};

// Checks the point a run ended on against the problem as read, apart from
// the pivoted tableau: the method clears entries below LP_TOLERANCE, which
// can lose a small entry that a later pivot would have made large, so the
// tableau may no longer describe the problem. The point is optimal when
// both hold:
// - primal: every constraint is met by the structural values, within
//   LP_TOLERANCE plus CHECK_ROUNDING times the size of its terms;
// - dual: the prices y of the run's final basis, solved from the
//   coefficients as read (B^T y = c_B), give every nonbasic column, a
//   logical included (its value the row's slack b_i - a_i x, its bounds
//   those of its constraint type), a reduced cost c_j - y A_j of at least 0
//   unless it stands on its upper bound and of at most 0 unless on its lower
//   bound, within the same kind of tolerance.
// Returns the first fault found, or kNone. A basis that is singular in the
// coefficients as read has no prices: then only the constraints are checked.
FinalPointFinding CheckFinalPoint(const LpProblem& problem, const LpRun& run);

}  // namespace linopt
