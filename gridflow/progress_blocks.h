#pragma once

#include <ostream>
#include <string_view>

#include "common/real.h"

namespace common {
class Console;
}  // namespace common

namespace gridflow {

using common::Real;

// The block written to the console after each Gauss-Seidel sweep: the
// iteration and the largest voltage change (per unit) with its bus.
void WriteGaussSeidelProgress(int iteration, Real max_change, int max_change_bus,
                              std::ostream& out);

// The block written to the console after each Newton-Raphson Jacobian pass:
// the iteration and the largest real and reactive mismatches (per unit).
void WriteNewtonRaphsonProgress(int iteration, Real max_p_mismatch, Real max_q_mismatch,
                                std::ostream& out);

// The start of the one line that ends a `method` run early, on a line of its
// own: " <method> run stopped in iteration <iteration>: "; the caller writes
// the reason and the line end.
std::ostream& StartStopLine(std::string_view method, int iteration, common::Console& console);

// The line after the last progress block of a `method` run that ended on its
// iteration limit without meeting its stop rule.
void WriteIterationLimitLine(std::string_view method, common::Console& console);

}  // namespace gridflow
