#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/diagnostics.h"
#include "linopt/lp_problem.h"
#include "linopt/mps_reader.h"

namespace linopt {

// How much room an infinite bound gets: the finite bound put in its place
// is this many times the model's largest right-hand side or finite bound
// (at least 1)...
inline constexpr Real UNBOUNDED_SCALE = 1000;
// ...kept so far below the method's slack bound (BIG_BOUND) that every
// row's value at the starting point stays within a tenth of it.
inline constexpr Real UNBOUNDED_ROOM = 0.1;

// A model fitted to linopt's tables, with the names its rows had.
struct ImportedProblem {
  std::vector<std::string> row_names;  // per constraint, in order
};

// Fits `model`, read from the file `model_file`, to linopt's tables in `lp`
// (titles, counts, costs, objective constant, constraints, bounds,
// descriptions) and `imported`, and appends to `findings` what it had to
// change: an N row other than the first is left out (note); OBJSENSE MAX
// becomes the minimisation of the negative (note); a range row becomes two
// constraints, or one "=" row when its range is 0 (note); an infinite bound
// becomes a finite one, never across the column's other bound (one warning
// per column); an integer column is relaxed (warning); a title or
// description is cut to its field, without a CR at its end (the data file
// would read it as part of the line end). The objective constant is the
// negative of the objective row's right-hand side. Returns false, with an
// error finding, when the model is beyond the capacities (more than
// MAX_ROWS constraints, more than MAX_COLUMNS columns and constraints), a
// column's lower bound is above its upper bound, or a lower bound is plus
// infinity or an upper bound minus infinity; `lp` is then not to be used.
// Puts all of
// `findings` (the reader's too) in line order, those without a line last.
bool FitMpsModel(const MpsModel& model, std::string_view model_file, LpProblem& lp,
                 ImportedProblem& imported, std::vector<common::Finding>& findings);

}  // namespace linopt
