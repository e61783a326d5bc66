#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "powerflow/limit_rounds.h"
#include "powerflow/method_outcome.h"
#include "powerflow/network_model.h"
#include "powerflow/reactive_limits.h"
#include "powerflow/sparse_lu.h"

namespace powerflow {

enum class Method { kNewtonRaphson, kFastDecoupled, kDc };

// The iteration limits a method has when none is asked for.
inline constexpr int NR_MAX_ITERATIONS = 20;
inline constexpr int FD_MAX_ITERATIONS = 100;
inline constexpr Real DEFAULT_TOLERANCE = 1e-8;  // pu

// What to solve and how.
struct SolveOptions {
  Method method = Method::kNewtonRaphson;
  bool flat_start = false;  // 1 pu at PQ buses, every angle the reference's
  Real tolerance = DEFAULT_TOLERANCE;
  int max_iterations = 0;  // 0: the method's own limit
  bool q_limits = false;
  ProgressCallback progress;                           // may be empty
  std::function<std::unique_ptr<SparseLu>()> make_lu;  // empty: KLU
};

// An island left out of the solution for want of a reference bus.
struct UnreferencedIsland {
  int bus_count = 0;
  long lowest_bus = 0;  // the case's number
};

// What SolvePowerFlow came to: the method's outcome (iterations summed over
// the reactive-limit rounds), and per bus (in the case's order) the voltage
// and the power S_calc injected into the network, per generator row and per
// branch row the powers: all per unit, angles in radians. A bus that was
// not solved (isolated, or in an island without a reference bus) has
// `solved` false and voltage 0.
struct PowerFlowResult {
  MethodOutcome outcome;
  bool limits_settled = true;  // false: the limit rule did not settle
  bool nothing_to_solve = false;
  bool dc = false;  // solved by the DC method: no Q, no losses
  // Wall-clock times, milliseconds: the admittance matrix, the Jacobian
  // pattern and its symbolic analysis; then the iterations.
  double analyse_ms = 0, iterations_ms = 0;
  std::vector<UnreferencedIsland> unreferenced;
  std::vector<bool> solved;
  std::vector<BusKind> kind;  // as solved: a bus held at a limit is PQ
  std::vector<LimitHold> hold;
  Voltages voltages;
  std::vector<Complex> bus_power;
  std::vector<Complex> generator_power;       // 0 for one out of service or not solved
  std::vector<Complex> from_power, to_power;  // into the branch at each end
};

// Solves the load flow of `net` by options.method: the islands over the
// branches in service, each with a reference bus solved together (its PV
// and PQ buses the variables), each without one listed in `unreferenced`
// and left out; from the case's own voltages (PQ buses at Vm∠Va, PV and
// reference buses at their set-points and the case's angles) or a flat
// start; with options.q_limits the reactive-limit rule after each converged
// solution, repeated until it changes nothing. Then the generator outputs
// (a reference bus's first in-service generator takes the rest of its P;
// the Q of a PV or reference bus shared among its generators in proportion
// to their Q ranges) and the branch-end powers. Never prints: progress goes
// through options.progress. With no bus to solve, nothing_to_solve.
PowerFlowResult SolvePowerFlow(const Network& net, const SolveOptions& options);

// Whether `result` converged, with its reactive limits settled.
inline bool Converged(const PowerFlowResult& result) {
  return result.outcome.stop == MethodStop::kConverged && result.limits_settled;
}

}  // namespace powerflow
