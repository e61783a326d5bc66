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

// The largest magnitudes of the P and Q mismatches of one iteration, per unit.
struct LargestMismatch {
  Real p = 0;
  Real q = 0;
};

// One iteration's equations at the present voltages, for buses
// 1..bus_count: the injections, the mismatches (P at every bus but the
// swing bus, Q at the buses that do not hold their voltage) and the four
// Jacobian blocks, ready for SolveJacobianBlocks; the corrections are set to
// 0. Raises `largest` to the largest mismatches. Cannot fail (a value that
// is no longer finite is left for the caller to find).
void BuildNewtonRaphsonEquations(Network& net, LargestMismatch& largest);

}  // namespace gridflow
