/*
 * Solves the load flow that remains when one branch is taken out, over and over from the same base
 * solution. The constructor prepares the base starting state and, for Newton-Raphson, the
 * admittance matrix, Jacobian pattern and factorisation that later solves reuse. Solve then takes
 * the branch out, finds which buses keep a reference and goes either through SolveWhole, which
 * edits the shared matrices in place, or through SolveAfresh, which runs SolvePowerFlow on a copy.
 * Both the network and the matrices are put back before the next outage, so calls on one object
 * must not overlap.
 */
#include "powerflow/outage_solver.h"

#include <algorithm>
#include <cstddef>

#include "powerflow/branch_flows.h"
#include "powerflow/bridges.h"
#include "powerflow/islands.h"
#include "powerflow/klu_lu.h"
#include "powerflow/limit_rounds.h"
#include "powerflow/newton_raphson.h"

namespace powerflow {

namespace {

// The place of entry (row, col) in `m`, or -1.
int SlotOf(const ComplexCsc& m, int row, int col) {
  // The binary search needs the rows within each column in ascending order.
  const auto c = static_cast<std::size_t>(col);
  const auto first = m.row.begin() + m.col_start[c];
  const auto last = m.row.begin() + m.col_start[c + 1];
  const auto found = std::lower_bound(first, last, row);
  return found != last && *found == row ? static_cast<int>(found - m.row.begin()) : -1;
}

// The buses of every island of `net` that has a reference bus.
std::vector<bool> ReferencedBuses(const Network& net) {
  std::vector<bool> solved(static_cast<std::size_t>(net.BusCount()), false);
  for (const Island& island : FindIslands(net)) {
    if (!island.has_reference) continue;
    for (int b : island.buses) solved[static_cast<std::size_t>(b)] = true;
  }
  return solved;
}

}  // namespace

// Keeps a reference to `base`, so the caller must keep that result alive as long as the solver.
// The network and the options are copied.
OutageSolver::OutageSolver(const Network& net, const PowerFlowResult& base,
                           const SolveOptions& options)
    : net_(net), base_(base), options_(options) {
  options_.progress = nullptr;
  const auto n = static_cast<std::size_t>(net_.BusCount());
  settings_.tolerance = options_.tolerance;
  // Serves SolveWhole alone; SolveAfresh passes options_ on and lets SolvePowerFlow pick the
  // limit.
  settings_.max_iterations =
      options_.max_iterations > 0 ? options_.max_iterations : NR_MAX_ITERATIONS;
  limits_ = SumReactiveLimits(net_);
  bridge_ = FindBridges(net_);
  candidates_.assign(n, false);
  base_holds_voltage_.assign(n, false);
  base_scheduled_ = ScheduledInjections(net_.loads, net_.generators);
  std::vector<int> position(n, -1);
  int variables = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Reference buses and unsolved buses keep position -1 and get no variable.
    if (!base_.solved[i] || net_.kind[i] == BusKind::kReference) continue;
    position[i] = variables++;
    candidates_[i] = net_.kind[i] == BusKind::kPv;
    // A bus the base case holds at a reactive limit starts held there.
    base_holds_voltage_[i] = candidates_[i] && base_.hold[i] == LimitHold::kNone;
    // Injection is generation less load: with q_max 0.5 and a reactive load of 0.2, the bus is
    // scheduled at 0.3 pu.
    if (base_.hold[i] == LimitHold::kAtMax) {
      base_scheduled_[i].imag(limits_.q_max[i] - net_.loads.power[i].imag());
    } else if (base_.hold[i] == LimitHold::kAtMin) {
      base_scheduled_[i].imag(limits_.q_min[i] - net_.loads.power[i].imag());
    }
  }
  // For the other methods analysed_ stays false, which sends every Solve to SolveAfresh.
  if (options_.method != Method::kNewtonRaphson) return;
  // Built with all in-service branches present, so the pattern has a place for whatever an outage
  // changes.
  ybus_ = BuildAdmittanceMatrix(net_, BranchModel{}, true);
  branch_slot_.assign(static_cast<std::size_t>(net_.branches.Count()), {-1, -1, -1, -1});
  for (int k = 0; k < net_.branches.Count(); ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int f = net_.branches.from[i];
    const int t = net_.branches.to[i];
    if (!net_.branches.in_service[i]) continue;
    branch_slot_[i] = {SlotOf(ybus_, f, f), SlotOf(ybus_, f, t), SlotOf(ybus_, t, f),
                       SlotOf(ybus_, t, t)};
  }
  jacobian_ = BuildJacobianPattern(ybus_, position);
  jacobian_.frozen.assign(n, false);
  lu_ = options_.make_lu ? options_.make_lu() : std::make_unique<KluLu>();
  const std::vector<Complex> current = Multiply(ybus_, base_.voltages.v);
  FillJacobian(ybus_, base_.voltages.v, current, base_holds_voltage_, jacobian_);
  base_jacobian_ = jacobian_.matrix.value;
  // The pivots come from the Jacobian at the base solution. If either step fails, Solve falls back
  // to SolveAfresh.
  analysed_ = lu_->Analyse(jacobian_.matrix, jacobian_.order) && lu_->Factor(base_jacobian_);
  pivot_choices_ = lu_->PivotChoices();
  settings_.keep_pivots = true;
}

OutageSolver::~OutageSolver() = default;

// A branch that is no bridge leaves the islands as they were, so the base set is reused without a
// search. A bridge may still cut nothing off, when both sides have a reference bus; hence the
// comparison with the base set.
bool OutageSolver::CutsBusesOff(int branch, std::vector<bool>& solved) const {
  if (!bridge_[static_cast<std::size_t>(branch)]) {
    solved = base_.solved;
    return false;
  }
  solved = ReferencedBuses(net_);
  for (std::size_t i = 0; i < solved.size(); ++i) {
    if (base_.solved[i] && !solved[i]) return true;
  }
  return false;
}

OutageResult OutageSolver::Solve(int branch) {
  const auto k = static_cast<std::size_t>(branch);
  // Out before CutsBusesOff runs, since the island search there reads net_.
  net_.branches.in_service[k] = false;
  std::vector<bool> solved;
  const bool cut = CutsBusesOff(branch, solved);
  OutageResult result;
  if (options_.method == Method::kNewtonRaphson && analysed_) {
    // Buses cut off stay as they stand; the rest solves in the base pattern.
    for (std::size_t i = 0; i < solved.size(); ++i) {
      jacobian_.frozen[i] = base_.solved[i] && !solved[i];
    }
    result = SolveWhole(branch, solved);
  } else {
    result = SolveAfresh(solved);
  }
  if (cut) {
    // Counted even when the rest diverged; in that case the status stays kDiverged.
    for (std::size_t i = 0; i < solved.size(); ++i) {
      if (!base_.solved[i] || solved[i]) continue;
      ++result.islanded_buses;
      result.lost_load += net_.loads.power[i].real();
    }
    if (result.status == OutageStatus::kConverged) result.status = OutageStatus::kIslanded;
  }
  net_.branches.in_service[k] = true;
  result.branch = branch;
  return result;
}

// Returns kDiverged, with the iterations filled in, unless the solution converged and the limits
// settled. Expects jacobian_.frozen to be set for this outage.
OutageResult OutageSolver::SolveWhole(int branch, const std::vector<bool>& solved) {
  const auto k = static_cast<std::size_t>(branch);
  // The branch leaves the admittance matrix by its values alone.
  const std::array<int, 4>& slot = branch_slot_[k];
  std::array<Complex, 4> kept{};
  // Branches out of service in the base network have -1 slots and were never in ybus_, so there is
  // nothing to subtract.
  const bool stamped = slot[0] >= 0;
  if (stamped) {
    const BranchAdmittance y = AdmittanceOf(net_.branches, branch, BranchModel{});
    const std::array<Complex, 4> part = {y.ff, y.ft, y.tf, y.tt};
    for (std::size_t s = 0; s < 4; ++s) {
      auto& value = ybus_.value[static_cast<std::size_t>(slot[s])];
      // The old value is saved instead of adding the part back later, which could leave rounding
      // errors to build up over many outages.
      kept[s] = value;
      value -= part[s];
    }
  }
  // Work on copies, so the base state stays intact for the next outage.
  Voltages voltages = base_.voltages;
  std::vector<bool> holds_voltage = base_holds_voltage_;
  std::vector<Complex> scheduled = base_scheduled_;
  std::vector<LimitHold> hold = base_.hold;
  // A bus cut off keeps its generators as they stand.
  std::vector<bool> candidates = candidates_;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    candidates[i] = candidates[i] && !jacobian_.frozen[i];
  }
  OutageResult result;
  const LimitRounds rounds = SolveWithReactiveLimits(
      net_, ybus_, options_.q_limits, limits_, candidates,
      {hold, holds_voltage, scheduled, voltages},
      [&] {
        return SolveNewtonRaphson(ybus_, scheduled, holds_voltage, jacobian_, *lu_, settings_,
                                  voltages);
      },
      [] { return true; });
  result.iterations = rounds.outcome.iterations;
  if (stamped) {
    // In reverse: a branch from a bus to itself has its four parts in one slot.
    for (std::size_t s = 4; s-- > 0;) ybus_.value[static_cast<std::size_t>(slot[s])] = kept[s];
  }
  // A changed count means this outage chose its own pivots. Should refactoring the base Jacobian
  // fail, analysed_ turns false and later outages are solved afresh.
  if (lu_->PivotChoices() != pivot_choices_) {
    analysed_ = lu_->Factor(base_jacobian_);
    pivot_choices_ = lu_->PivotChoices();
  }
  // Comes after the matrix and pivots are restored, so a failed solve leaves nothing behind.
  if (rounds.outcome.stop != MethodStop::kConverged || !rounds.settled) return result;
  result.status = OutageStatus::kConverged;
  std::vector<Complex> from_power, to_power;
  ComputeBranchPowers(net_, voltages.v, voltages.va, false, from_power, to_power);
  // `solved` leaves out the buses cut off, whose voltages are only the base values.
  result.figures = FiguresOf(net_, voltages.vm, solved, from_power, to_power);
  return result;
}

OutageResult OutageSolver::SolveAfresh(const std::vector<bool>& solved) {
  // The base solution is the start: PQ buses at its voltages, PV and
  // reference buses at their set-points and its angles.
  Network net = net_;
  net.vm_start = base_.voltages.vm;
  net.va_start = base_.voltages.va;
  SolveOptions options = options_;
  options.flat_start = false;
  const PowerFlowResult solution = SolvePowerFlow(net, options);
  OutageResult result;
  result.iterations = solution.outcome.iterations;
  // With no bus left to solve, the outage is reported as kDiverged.
  if (solution.nothing_to_solve || !Converged(solution)) return result;
  result.status = OutageStatus::kConverged;
  result.figures =
      FiguresOf(net, solution.voltages.vm, solved, solution.from_power, solution.to_power);
  return result;
}

}  // namespace powerflow
