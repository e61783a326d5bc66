#pragma once

#include "gridflow/load_flow_progress.h"
#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"

namespace gridflow {

inline constexpr Real GS_TOLERANCE = 0.0001;   // per unit of voltage change
inline constexpr int GS_ITERATION_LIMIT = 75;  // the run stops once iteration exceeds it

// Largest voltage change of the present sweep and its bus (0: none changed).
struct GaussSeidelSweepChange {
  Real max_change = 0;
  int max_change_bus = 0;
};

// Why a bus step could not be made; the bus is then left untouched.
enum class GaussSeidelStop {
  kNone,
  kNoConnection,        // ybus[i,i] is 0 + j0
  kZeroVoltage,         // bus_v[i] is 0 + j0
  kVoltageBecomesZero,  // the new estimate is exactly 0 + j0
  kNotFinite,           // the new estimate, its reactive power or its change is Inf or NaN
  kInjectionNotFinite,  // the injection at the voltages of the whole sweep is Inf or NaN
};

// Updates bus i once from its scheduled injection and the present voltages
// of the others: bus_v and bus_v_polar, and for a voltage-holding generator
// bus (type 1) the magnitude held in bus_v_polar and a new q_sched, all in
// `run`. Raises sweep.max_change/max_change_bus when the change is strictly
// larger. A division by zero or a non-finite result returns its reason and
// writes nothing.
GaussSeidelStop GaussSeidelBusStep(const Network& net, LoadFlowRun& run, int i,
                                   GaussSeidelSweepChange& sweep);

// How a Gauss-Seidel run ended; iterations made are in run.iteration.
struct GaussSeidelOutcome {
  LoadFlowEnd end = LoadFlowEnd::kConverged;
  GaussSeidelStop stop = GaussSeidelStop::kNone;  // why, when end is kStopped
  int stop_bus = 0;                               // the bus of the stop, when end is kStopped
};

// The Gauss-Seidel load flow: sweeps the buses (the swing bus excepted) in
// ascending order from the bus state in `run`, tells `progress` of each
// sweep, checks the generators' reactive limits once the largest change is
// below 0.001 pu, and converges when it is below GS_TOLERANCE with every
// generator within limits; after 76 sweeps it ends on its iteration limit. A
// bus step that cannot be made stops the run (the outcome names the bus and
// the reason); the voltages (and q_sched) are then those the last complete
// sweep left. The injections (bus_i, p_calc, q_calc) are those of the
// voltages left, as after every complete sweep; a stop in the first sweep
// leaves them as they were. Writes run.iteration and run.gens_within_limits.
GaussSeidelOutcome GaussSeidelSolve(const Network& net, LoadFlowRun& run,
                                    LoadFlowProgress& progress);

}  // namespace gridflow
