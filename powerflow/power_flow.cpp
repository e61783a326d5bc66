/*
 * Runs one load flow from network to finished result. SolvePowerFlow first marks the buses that
 * can be solved, since the start voltages and the numbering of variables both depend on that set.
 * It then hands the equations to the DC solver or to SolveAc, which wraps the iterative methods in
 * the reactive-limit rounds. PowerFlowResult is the shared state throughout: its voltages begin as
 * the starting point, are overwritten by the solver, and are finally read by ComputeOutputs to
 * derive the powers.
 */
#include "powerflow/power_flow.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "powerflow/branch_flows.h"
#include "powerflow/dc_power_flow.h"
#include "powerflow/fast_decoupled.h"
#include "powerflow/generator_outputs.h"
#include "powerflow/islands.h"
#include "powerflow/jacobian.h"
#include "powerflow/klu_lu.h"
#include "powerflow/limit_rounds.h"
#include "powerflow/newton_raphson.h"

namespace powerflow {

namespace {

// The fallback wherever options.make_lu is empty.
std::unique_ptr<SparseLu> MakeKlu() { return std::make_unique<KluLu>(); }

// The start: the case's own voltages or a flat profile, PV and reference
// buses at their set-points; 0 at a bus not solved.
Voltages StartVoltages(const Network& net, const std::vector<bool>& solved, bool flat) {
  Voltages v;
  const auto n = static_cast<std::size_t>(net.BusCount());
  v.vm.assign(n, 0.0);
  v.va.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    if (!solved[i]) continue;
    const bool fixed = net.kind[i] == BusKind::kPv || net.kind[i] == BusKind::kReference;
    // A PQ bus with a case voltage of 0.97 starts at 0.97, or at 1.0 when flat; a PV bus set to
    // 1.02 starts at 1.02 either way.
    v.vm[i] = fixed ? net.v_set[i] : (flat ? 1.0 : net.vm_start[i]);
    v.va[i] = flat && net.kind[i] != BusKind::kReference ? 0.0 : net.va_start[i];
  }
  // A flat start takes its angles from the island's reference.
  v.UpdateComplex();
  return v;
}

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so changes to the system time cannot distort it.
double MillisecondsSince(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// The equations' side of a solution: the variables, the buses that hold
// their voltage, the scheduled injections (pu) and the admittance matrix.
struct Equations {
  // The variable number of each bus, or -1 for a reference or unsolved bus.
  std::vector<int> position;
  std::vector<bool> holds_voltage;
  int variables = 0;
  std::vector<Complex> scheduled;
  ComplexCsc ybus;
};

// Marks the buses of the islands that have a reference bus as solved, and
// lists the others.
void MarkSolvedIslands(const Network& net, PowerFlowResult& result) {
  result.solved.assign(static_cast<std::size_t>(net.BusCount()), false);
  for (const Island& island : FindIslands(net)) {
    if (!island.has_reference) {
      // The first bus in the island's list stands for the island.
      result.unreferenced.push_back(
          {static_cast<int>(island.buses.size()),
           net.bus_number[static_cast<std::size_t>(island.buses.front())]});
      continue;
    }
    for (int b : island.buses) result.solved[static_cast<std::size_t>(b)] = true;
  }
}

// The PV and PQ buses of the solved islands, in bus order, as variables.
void NumberVariables(const Network& net, const std::vector<bool>& solved, Equations& eq) {
  const auto n = static_cast<std::size_t>(net.BusCount());
  eq.position.assign(n, -1);
  eq.holds_voltage.assign(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    if (!solved[i] || net.kind[i] == BusKind::kReference) continue;
    // Numbers run without gaps: a reference, a PV and a PQ bus, all solved, get -1, 0 and 1, and
    // `variables` ends at 2.
    eq.position[i] = eq.variables++;
    eq.holds_voltage[i] = net.kind[i] == BusKind::kPv;
  }
}

// Newton-Raphson or fast-decoupled, with the reactive-limit rounds: one
// symbolic analysis, then solutions until the limits change nothing.
void SolveAc(const Network& net, const SolveOptions& options, const MethodSettings& settings,
             Equations& eq, PowerFlowResult& result) {
  const Clock::time_point analysis_start = Clock::now();
  // One factory serves both methods: Newton-Raphson calls it once here, while the fast-decoupled
  // preparation receives the factory itself.
  const auto make_lu = options.make_lu ? options.make_lu : MakeKlu;
  const bool nr = options.method == Method::kNewtonRaphson;
  Jacobian jacobian;
  std::unique_ptr<SparseLu> lu;
  FastDecoupledMatrices fd;
  bool ready = false;
  if (nr) {
    jacobian = BuildJacobianPattern(eq.ybus, eq.position);
    lu = make_lu();
    ready = lu->Analyse(jacobian.matrix, jacobian.order);
  } else {
    ready = PrepareFastDecoupled(net, eq.position, eq.holds_voltage, make_lu, fd);
  }
  // No round runs after a failed preparation, so result.voltages still holds the start voltages.
  if (!ready) result.outcome.stop = MethodStop::kSingular;
  result.analyse_ms = MillisecondsSince(analysis_start);
  const Clock::time_point iterations_start = Clock::now();
  const BusReactiveLimits limits = SumReactiveLimits(net);
  // A copy of the PV buses as they stand before the rounds, which are also handed eq.holds_voltage
  // itself as working state.
  const std::vector<bool> candidates = eq.holds_voltage;
  if (ready) {
    const LimitRounds rounds = SolveWithReactiveLimits(
        net, eq.ybus, options.q_limits, limits, candidates,
        {result.hold, eq.holds_voltage, eq.scheduled, result.voltages},
        [&] {
          // Both methods start from result.voltages and write to it, so a later round continues
          // from the previous solution.
          return nr ? SolveNewtonRaphson(eq.ybus, eq.scheduled, eq.holds_voltage, jacobian, *lu,
                                         settings, result.voltages)
                    : SolveFastDecoupled(eq.ybus, eq.scheduled, eq.holds_voltage, fd, settings,
                                         result.voltages);
        },
        [&] { return nr || RefactorFastDecoupled(eq.holds_voltage, fd); });
    result.outcome = rounds.outcome;
    result.limits_settled = rounds.settled;
  }
  result.iterations_ms = MillisecondsSince(iterations_start);
}

// The bus powers, the generator outputs and the branch-end powers at the
// solution's voltages.
void ComputeOutputs(const Network& net, const ComplexCsc& ybus, PowerFlowResult& result) {
  const auto n = static_cast<std::size_t>(net.BusCount());
  const bool dc = result.dc;
  result.bus_power.assign(n, Complex{});
  ComputeBranchPowers(net, result.voltages.v, result.voltages.va, dc, result.from_power,
                      result.to_power);
  if (dc) {
    // Without reactive power or losses, a bus injects what flows into its branches plus its shunt
    // conductance taken at 1 pu: flows of 0.4 and -0.1 with a shunt of 0.02 give 0.32.
    for (std::size_t k = 0; k < result.from_power.size(); ++k) {
      if (!net.branches.in_service[k]) continue;
      result.bus_power[static_cast<std::size_t>(net.branches.from[k])] +=
          result.from_power[k].real();
      result.bus_power[static_cast<std::size_t>(net.branches.to[k])] += result.to_power[k].real();
    }
    for (std::size_t i = 0; i < n; ++i) result.bus_power[i] += net.shunts.admittance[i].real();
  } else {
    const std::vector<Complex> current = Multiply(ybus, result.voltages.v);
    for (std::size_t i = 0; i < n; ++i) {
      result.bus_power[i] = result.voltages.v[i] * std::conj(current[i]);
    }
  }
  std::vector<bool> reactive_from_solution(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    if (result.hold[i] != LimitHold::kNone) result.kind[i] = BusKind::kPq;
    // Tests net.kind and not result.kind, so a PV bus held at a limit, now reported as PQ, still
    // takes its generators' Q from the solution.
    reactive_from_solution[i] =
        !dc && (net.kind[i] == BusKind::kPv || net.kind[i] == BusKind::kReference);
  }
  result.generator_power =
      GeneratorOutputs(net, result.solved, reactive_from_solution, result.bus_power);
  if (dc) {
    for (auto& s : result.generator_power) s.imag(0.0);
  }
  // Needed because the DC sum above adds the shunt at every bus, solved or not.
  for (std::size_t i = 0; i < n; ++i) {
    if (!result.solved[i]) result.bus_power[i] = Complex{};
  }
}

}  // namespace

// Returns early when no island has a reference bus, leaving the power vectors empty, so callers
// should test nothing_to_solve before reading them. Otherwise the outputs are computed whether or
// not the method converged; after a failure they reflect the last voltages reached, and Converged
// tells the two cases apart.
PowerFlowResult SolvePowerFlow(const Network& net, const SolveOptions& options) {
  PowerFlowResult result;
  MarkSolvedIslands(net, result);
  result.kind = net.kind;
  result.hold.assign(result.solved.size(), LimitHold::kNone);
  result.voltages = StartVoltages(net, result.solved, options.flat_start);
  result.dc = options.method == Method::kDc;
  if (std::find(result.solved.begin(), result.solved.end(), true) == result.solved.end()) {
    result.nothing_to_solve = true;
    return result;
  }
  Equations eq;
  NumberVariables(net, result.solved, eq);
  eq.scheduled = ScheduledInjections(net.loads, net.generators);
  eq.ybus = BuildAdmittanceMatrix(net, BranchModel{}, true);
  MethodSettings settings;
  settings.tolerance = options.tolerance;
  settings.progress = options.progress;
  // A limit of 0 or below becomes 100 for fast-decoupled and 20 for Newton-Raphson. The DC branch
  // below does not use these settings.
  settings.max_iterations = options.max_iterations > 0                 ? options.max_iterations
                            : options.method == Method::kFastDecoupled ? FD_MAX_ITERATIONS
                                                                       : NR_MAX_ITERATIONS;
  if (eq.variables == 0) {
    // Islands of a reference bus alone have no equations: nothing to iterate.
    result.outcome.stop = MethodStop::kConverged;
  } else if (result.dc) {
    const auto make_lu = options.make_lu ? options.make_lu : MakeKlu;
    std::unique_ptr<SparseLu> lu = make_lu();
    result.outcome =
        SolveDcPowerFlow(net, eq.position, result.solved, eq.scheduled, *lu, result.voltages);
  } else {
    SolveAc(net, options, settings, eq, result);
  }
  ComputeOutputs(net, eq.ybus, result);
  return result;
}

}  // namespace powerflow
