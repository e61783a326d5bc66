#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "linopt/lp_problem.h"

namespace linopt {

// Names the export gives: the objective row, constraint i is ROW_PREFIX i,
// column j is COLUMN_PREFIX j, and the sets of the RHS and BOUNDS sections.
inline constexpr std::string_view OBJECTIVE_ROW = "COST";
inline constexpr std::string_view ROW_PREFIX = "R";
inline constexpr std::string_view COLUMN_PREFIX = "X";
inline constexpr std::string_view RHS_SET = "RHS";
inline constexpr std::string_view BOUND_SET = "BND";

// The NAME of a model taken from the data file `file`: its name without
// folders and extension, blanks made "_" (free MPS names hold none);
// "LINOPT" when nothing is left.
std::string MpsModelName(std::string_view file);

// Writes the problem as read as free MPS: the titles and descriptions in
// comments ("* title: ", "* column NAME:") that --import reads back, NAME,
// the objective row and one row per constraint with its type (L, E, G), the
// nonzero coefficients column by column (a column without any gets an
// explicit 0 in the objective, so that it is declared), the right-hand
// sides (the objective row's is minus the objective constant, as CPLEX,
// Gurobi and HiGHS read it), and both bounds of every column (LO and UP).
// Numbers are written exactly (ExactNumber). Never fails; the stream's state
// tells whether it wrote.
void WriteMps(std::ostream& out, const LpProblem& lp, std::string_view model_name);

}  // namespace linopt
