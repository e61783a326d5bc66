#pragma once

#include <ostream>

#include "linopt/lp_problem.h"

namespace linopt {

// " pivot row = " and " pivot col = " with the pivot position of the
// iteration (lp.pivot_row, lp.pivot_col), four columns each.
void PrintPivot(std::ostream& out, const LpProblem& lp);

// An empty line, then the iteration number and the objective at the present
// point; with diagnostic output also one line per basic column outside its
// bounds, giving its row and by how much it lies outside.
void PrintIteration(std::ostream& out, const LpProblem& lp);

}  // namespace linopt
