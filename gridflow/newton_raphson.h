#pragma once

#include "common/console.h"
#include "gridflow/network.h"

namespace gridflow {

inline constexpr Real NR_TOLERANCE = 0.001;    // per unit of power mismatch
inline constexpr int NR_ITERATION_LIMIT = 10;  // the run stops once iteration exceeds it

// The Newton-Raphson load flow in polar form. Each iteration rebuilds the
// injections (bus_i, p_calc, q_calc), the mismatches and the Jacobian blocks
// at the present voltages, writes a progress block to the console, and,
// unless both largest mismatches are below NR_TOLERANCE, solves for the
// corrections and updates bus_v_polar and bus_v. With both below 0.01 pu it
// checks the generators' reactive limits. Stops when converged with every
// generator within limits, or after 11 iterations.
// A singular diagonal block, or a mismatch or new voltage that is no longer
// finite, ends the run with one console line; the voltages are then those
// the last complete iteration left.
void NewtonRaphsonSolve(Network& net, common::Console& console);

}  // namespace gridflow
