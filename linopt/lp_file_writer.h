#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "linopt/lp_problem.h"

namespace linopt {

// `value` in the shortest decimal form that reads back as the same double
// ("5", "0.1", "1e+20"), a form linopt's reader accepts; zero has no sign.
std::string ExactNumber(Real value);

// Writes the problem as read (titles, counts, costs, objective constant,
// constraint rows from orig_a and orig_rhs, bounds and descriptions) as a
// linopt data file that ReadProblemFile reads back to the same values.
// `row_notes`, where given, are written after a constraint's right-hand side,
// where the reader ignores the rest of the line. A description that does not
// start with a blank gets one, since the reader takes the characters after
// XMAX, the separator included. Needs var_count and constraint_count within
// the capacities. Never fails; the stream's state tells whether it wrote.
void WriteLpFile(std::ostream& out, const LpProblem& lp,
                 const std::vector<std::string>& row_notes = {});

}  // namespace linopt
