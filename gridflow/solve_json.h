#pragma once

#include <string>

#include "gridflow/solve_solution.h"

namespace gridflow {

// The --results document of a solved case: {"case", "converged",
// "iterations", "max_mismatch", "buses", "generators", "branches",
// "summary"}, the largest mismatch in pu, one bus entry per bus row of the case, one generator
// entry per generator row, one branch entry per branch row, in the case's order; bus numbers the
// case's own, voltages in pu, angles in degrees, powers in MW and Mvar, loadings in percent of rate
// A (null without a rating); a value that does not exist (the voltage of an islanded bus) is null.
// Numbers in the shortest form that reads back exactly. Ends with a line end.
std::string SolutionJson(const SolvedCase& solved);

}  // namespace gridflow
