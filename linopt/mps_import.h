#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/diagnostics.h"
#include "linopt/import_bounds.h"
#include "linopt/lp_problem.h"
#include "linopt/mps_reader.h"

namespace linopt {

// A model fitted to linopt's tables, with the names its rows had.
struct ImportedProblem {
  std::vector<std::string> row_names;  // per constraint, in order
};

// Fits `model`, read from the file `model_file`, to linopt's tables in `lp`
// (titles, counts, costs, objective constant, constraints, bounds,
// descriptions) and `imported`, and appends to `findings` what it had to
// change: an N row other than the first is left out (note); OBJSENSE MAX
// becomes the minimisation of the negative (note); a range row becomes two
// constraints, or one "=" row when its range is 0, or one constraint when
// its range is infinite (note); a row whose right-hand side is an infinite
// bound on nothing (an L row's plus infinity, a G row's minus infinity) is
// left out (warning); an infinite bound becomes a finite one, as PlaceBounds
// puts it and verifies it by solving the model (one finding per column: a
// note where it is what the rows imply, else a warning, which says when the
// model appears unbounded in the column or linopt finds it infeasible within
// the bounds put in place); an integer column is relaxed (warning); a title or
// description is cut to its field, without a CR at its end (the data file
// would read it as part of the line end). The objective constant is the
// negative of the objective row's right-hand side. Returns false, with an
// error finding, when the model is beyond the capacities (more than
// MAX_ROWS constraints, more than MAX_COLUMNS columns and constraints), a
// constraint row's right-hand side is infinite the other way or an E row's
// is infinite, a column's lower bound is above its upper bound, or a lower
// bound is plus infinity or an upper bound minus infinity; `lp` is then not
// to be used. Puts all of `findings` (the reader's too) in line order, those
// without a line last.
bool FitMpsModel(const MpsModel& model, std::string_view model_file, LpProblem& lp,
                 ImportedProblem& imported, std::vector<common::Finding>& findings);

}  // namespace linopt
