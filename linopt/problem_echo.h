#pragma once

#include <ostream>
#include <string_view>

#include "linopt/lp_problem.h"

namespace linopt {

// The report header: an empty line, " file: " and the data file name as
// typed, an empty line, the two titles.
void PrintProblemHeader(std::ostream& out, std::string_view input_file_name,
                        const LpProblem& problem);

// The diagnostic echo of the data as read: the counts, the cost row and each
// constraint row five values to a line in the short scientific form (the type
// and right-hand side after the last coefficient), then each variable's
// number with its upper and lower bound in the long form.
void EchoProblem(std::ostream& out, const LpProblem& problem);

}  // namespace linopt
