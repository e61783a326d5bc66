#pragma once

#include "gridflow/load_flow_progress.h"
#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"
#include "gridflow/newton_raphson_work.h"

namespace gridflow {

inline constexpr Real NR_TOLERANCE = 0.001;    // per unit of power mismatch
inline constexpr int NR_ITERATION_LIMIT = 10;  // the run stops once iteration exceeds it

// Why a Newton-Raphson run stopped before its end.
enum class NewtonRaphsonStop {
  kNone,
  kMismatchNotFinite,  // a power mismatch is Inf or NaN
  kSingularBlock,      // a diagonal Jacobian block is singular (SolveJacobianBlocks)
  kVoltageNotFinite,   // the corrected voltage would be Inf or NaN
};

// How a Newton-Raphson run ended; iterations made are in run.iteration.
struct NewtonRaphsonOutcome {
  LoadFlowEnd end = LoadFlowEnd::kConverged;
  NewtonRaphsonStop stop = NewtonRaphsonStop::kNone;  // why, when end is kStopped
  int stop_bus = 0;  // the first bus in bus order that shows it, when end is kStopped
};

// The Newton-Raphson load flow in polar form, from the bus state in `run`.
// Each iteration rebuilds the injections (bus_i, p_calc, q_calc), the
// mismatches and the Jacobian blocks (in `work`) at the present voltages,
// tells `progress` of the largest mismatches, and, unless both are below
// NR_TOLERANCE, solves for the corrections and updates bus_v_polar and bus_v.
// With both below 0.01 pu it checks the generators' reactive limits.
// Converges when both are below NR_TOLERANCE with every generator within
// limits; after 11 iterations it ends on its iteration limit. A singular
// diagonal block, or a mismatch or new voltage that is no longer finite,
// stops the run (the outcome names the reason and the bus); the voltages are
// then those the last complete iteration left. Writes run.iteration and
// run.gens_within_limits.
NewtonRaphsonOutcome NewtonRaphsonSolve(const Network& net, LoadFlowRun& run,
                                        NewtonRaphsonWork& work, LoadFlowProgress& progress);

// The largest magnitudes of the P and Q mismatches of one iteration, per unit.
struct LargestMismatch {
  Real p = 0;
  Real q = 0;
};

// One iteration's equations at the present voltages, for buses
// 1..bus_count: the injections, the mismatches (P at every bus but the
// swing bus, Q at the buses that do not hold their voltage) and the four
// Jacobian blocks, ready for SolveJacobianBlocks; the corrections are set to
// 0. Injections go to `run`, the rest to `work`. Raises `largest` to the
// largest mismatches. Cannot fail (a value that is no longer finite is left
// for the caller to find).
void BuildNewtonRaphsonEquations(const Network& net, LoadFlowRun& run, NewtonRaphsonWork& work,
                                 LargestMismatch& largest);

}  // namespace gridflow
