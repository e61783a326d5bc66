#pragma once

#include <ostream>

#include "common/real.h"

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

}  // namespace gridflow
