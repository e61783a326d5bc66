#pragma once

#include <ostream>

#include "linopt/lp_run.h"

namespace linopt {

// " pivot row = " and " pivot col = " with the pivot position of the
// iteration, four columns each.
void PrintPivot(std::ostream& out, PivotPosition pivot);

// An empty line, then the iteration number and the objective at the present
// point; with diagnostic output also one line per basic column outside its
// bounds, giving its row and by how much it lies outside.
void PrintIteration(std::ostream& out, const LpRun& run, bool diag_output);

}  // namespace linopt
