#include "powerflow/power_flow.h"

#include <chrono>
#include <cstddef>

#include "powerflow/branch_flows.h"
#include "powerflow/dc_power_flow.h"
#include "powerflow/fast_decoupled.h"
#include "powerflow/generator_outputs.h"
#include "powerflow/islands.h"
#include "powerflow/jacobian.h"
#include "powerflow/klu_lu.h"
#include "powerflow/newton_raphson.h"

namespace powerflow {

namespace {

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
    v.vm[i] = fixed ? net.v_set[i] : (flat ? 1.0 : net.vm_start[i]);
    v.va[i] = flat && net.kind[i] != BusKind::kReference ? 0.0 : net.va_start[i];
  }
  // A flat start takes its angles from the island's reference.
  v.UpdateComplex();
  return v;
}

}  // namespace

PowerFlowResult SolvePowerFlow(const Network& net, const SolveOptions& options) {
  PowerFlowResult result;
  const auto n = static_cast<std::size_t>(net.BusCount());
  result.solved.assign(n, false);
  for (const Island& island : FindIslands(net)) {
    if (!island.has_reference) {
      result.unreferenced.push_back(
          {static_cast<int>(island.buses.size()),
           net.bus_number[static_cast<std::size_t>(island.buses.front())]});
      continue;
    }
    for (int b : island.buses) result.solved[static_cast<std::size_t>(b)] = true;
  }
  result.kind = net.kind;
  result.hold.assign(n, LimitHold::kNone);
  std::vector<int> position(n, -1);
  std::vector<bool> holds_voltage(n, false);
  int variables = 0;
  bool any_solved = false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!result.solved[i]) continue;
    any_solved = true;
    if (net.kind[i] == BusKind::kReference) continue;
    position[i] = variables++;
    holds_voltage[i] = net.kind[i] == BusKind::kPv;
  }
  result.voltages = StartVoltages(net, result.solved, options.flat_start);
  if (!any_solved) {
    result.nothing_to_solve = true;
    return result;
  }
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
  };
  const Clock::time_point analysis_start = Clock::now();
  const auto make_lu = options.make_lu ? options.make_lu : MakeKlu;
  std::vector<Complex> scheduled = ScheduledInjections(net.loads, net.generators);
  const BranchModel full;
  const ComplexCsc ybus = BuildAdmittanceMatrix(net, full, true);
  MethodSettings settings;
  settings.tolerance = options.tolerance;
  settings.progress = options.progress;
  settings.max_iterations = options.max_iterations > 0                 ? options.max_iterations
                            : options.method == Method::kFastDecoupled ? FD_MAX_ITERATIONS
                                                                       : NR_MAX_ITERATIONS;
  const bool dc = options.method == Method::kDc;
  result.dc = dc;
  const BusReactiveLimits limits = SumReactiveLimits(net);
  std::vector<bool> candidates(n, false);
  for (std::size_t i = 0; i < n; ++i) candidates[i] = holds_voltage[i];

  if (dc) {
    std::unique_ptr<SparseLu> lu = make_lu();
    result.outcome =
        SolveDcPowerFlow(net, position, result.solved, scheduled, *lu, result.voltages);
  } else {
    Jacobian jacobian;
    std::unique_ptr<SparseLu> lu;
    FastDecoupledMatrices fd;
    bool ready = true;
    if (variables == 0) {
    } else if (options.method == Method::kNewtonRaphson) {
      jacobian = BuildJacobianPattern(ybus, position);
      lu = make_lu();
      ready = lu->Analyse(jacobian.matrix);
    } else {
      ready = PrepareFastDecoupled(net, position, holds_voltage, make_lu, fd);
    }
    if (!ready) {
      result.outcome.stop = MethodStop::kSingular;
    }
    // Islands of a reference bus alone have no equations: nothing to iterate.
    if (variables == 0) {
      ready = false;
      result.outcome.stop = MethodStop::kConverged;
    }
    result.analyse_ms = since(analysis_start);
    const Clock::time_point iterations_start = Clock::now();
    int total_iterations = 0;
    for (int round = 0; ready; ++round) {
      MethodOutcome outcome =
          options.method == Method::kNewtonRaphson
              ? SolveNewtonRaphson(ybus, scheduled, holds_voltage, jacobian, *lu, settings,
                                   result.voltages)
              : SolveFastDecoupled(ybus, scheduled, holds_voltage, fd, settings, result.voltages);
      total_iterations += outcome.iterations;
      outcome.iterations = total_iterations;
      result.outcome = outcome;
      if (outcome.stop != MethodStop::kConverged || !options.q_limits) break;
      const std::vector<Complex> current = Multiply(ybus, result.voltages.v);
      std::vector<Complex> power(n);
      for (std::size_t i = 0; i < n; ++i) power[i] = result.voltages.v[i] * std::conj(current[i]);
      if (ApplyReactiveLimits(net, limits, candidates, power, result.hold, holds_voltage, scheduled,
                              result.voltages) == 0) {
        break;
      }
      if (round + 1 >= MAX_LIMIT_ROUNDS) {
        result.limits_settled = false;
        break;
      }
      if (options.method == Method::kFastDecoupled && !RefactorFastDecoupled(holds_voltage, fd)) {
        result.outcome.stop = MethodStop::kSingular;
        break;
      }
    }
    result.iterations_ms = since(iterations_start);
  }

  // The bus powers, generator outputs and branch-end powers at the last
  // voltages.
  result.bus_power.assign(n, Complex{});
  ComputeBranchPowers(net, result.voltages.v, result.voltages.va, dc, result.from_power,
                      result.to_power);
  if (dc) {
    for (std::size_t k = 0; k < result.from_power.size(); ++k) {
      if (!net.branches.in_service[k]) continue;
      result.bus_power[static_cast<std::size_t>(net.branches.from[k])] +=
          result.from_power[k].real();
      result.bus_power[static_cast<std::size_t>(net.branches.to[k])] += result.to_power[k].real();
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (result.solved[i]) result.bus_power[i] += net.shunts.admittance[i].real();
    }
  } else {
    const std::vector<Complex> current = Multiply(ybus, result.voltages.v);
    for (std::size_t i = 0; i < n; ++i) {
      if (result.solved[i]) result.bus_power[i] = result.voltages.v[i] * std::conj(current[i]);
    }
  }
  std::vector<bool> reactive_from_solution(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    if (result.hold[i] != LimitHold::kNone) result.kind[i] = BusKind::kPq;
    reactive_from_solution[i] =
        !dc && (net.kind[i] == BusKind::kPv || net.kind[i] == BusKind::kReference);
  }
  result.generator_power =
      GeneratorOutputs(net, result.solved, reactive_from_solution, result.bus_power);
  if (dc) {
    for (auto& s : result.generator_power) s.imag(0.0);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!result.solved[i]) result.bus_power[i] = Complex{};
  }
  return result;
}

}  // namespace powerflow
