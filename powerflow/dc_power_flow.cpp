/*
 * Solves the linear power flow for the bus angles. Scheduled powers, shunt conductances, phase
 * shifts and fixed angles form the right side while the same pass over the branches collects the
 * matrix; one factorisation and solve then gives the angles. These are put back into the
 * per-branch flow formula, and the largest imbalance found at a variable bus goes into the
 * outcome. Matrix and check share one susceptance function, so they describe the same model.
 */
#include "powerflow/dc_power_flow.h"

#include <cmath>
#include <cstddef>

namespace powerflow {

namespace {

// Needs a reactance and a ratio that are not 0. A reactance of 0.1 gives 10 at ratio 1 and 8 at
// ratio 1.25.
Real DcSusceptance(const BranchSet& branches, std::size_t k) {
  return 1.0 / (branches.x[k] * branches.ratio[k]);
}

}  // namespace

Real DcBranchFlow(const BranchSet& branches, int k, const std::vector<Real>& va) {
  const auto i = static_cast<std::size_t>(k);
  if (!branches.in_service[i]) return 0;
  return DcSusceptance(branches, i) *
         (va[static_cast<std::size_t>(branches.from[i])] -
          va[static_cast<std::size_t>(branches.to[i])] - branches.shift[i]);
}

namespace {

// The residual of B·θ = P at each variable bus (position >= 0) at the
// angles `va`, as the largest mismatch of `outcome` and its bus; a residual
// that is not finite makes it kNotFinite.
void LargestDcResidual(const Network& net, const std::vector<int>& position,
                       const std::vector<Complex>& scheduled, const std::vector<Real>& va,
                       MethodOutcome& outcome) {
  const auto n = static_cast<std::size_t>(net.BusCount());
  const BranchSet& br = net.branches;
  std::vector<Real> net_flow(n, 0.0);
  for (std::size_t k = 0; k < br.from.size(); ++k) {
    // A branch from a bus to itself would add and subtract the same flow, so it is left out here
    // as it is from the matrix.
    if (!br.in_service[k] || br.from[k] == br.to[k]) continue;
    const Real flow = DcBranchFlow(br, static_cast<int>(k), va);
    net_flow[static_cast<std::size_t>(br.from[k])] += flow;
    net_flow[static_cast<std::size_t>(br.to[k])] -= flow;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (position[i] < 0) continue;
    const Real residual =
        std::abs(net_flow[i] + net.shunts.admittance[i].real() - scheduled[i].real());
    if (!std::isfinite(residual)) outcome.stop = MethodStop::kNotFinite;
    // Written as a negated <= so that a NaN residual, for which every comparison is false, is
    // taken as well.
    if (!(residual <= outcome.max_mismatch)) {
      outcome.max_mismatch = residual;
      outcome.worst_bus = static_cast<int>(i);
    }
  }
}

}  // namespace

MethodOutcome SolveDcPowerFlow(const Network& net, const std::vector<int>& position,
                               const std::vector<bool>& solved,
                               const std::vector<Complex>& scheduled, SparseLu& lu,
                               Voltages& voltages) {
  MethodOutcome outcome;
  const auto n = static_cast<std::size_t>(net.BusCount());
  for (std::size_t i = 0; i < n; ++i) {
    if (!solved[i]) continue;
    voltages.vm[i] = 1.0;
    // Only variable buses start from 0; the other angles are kept because they enter the right
    // side below.
    if (position[i] >= 0) voltages.va[i] = 0.0;
  }
  // The right side: P less the shunts' and the phase shifts' parts, less
  // the reference angles' part of B·θ.
  std::vector<Real> p(n);
  for (std::size_t i = 0; i < n; ++i) {
    p[i] = scheduled[i].real() - net.shunts.admittance[i].real();
  }
  std::vector<Triplet<Real>> entries;
  int variables = 0;
  for (int q : position) variables += q >= 0 ? 1 : 0;
  const BranchSet& br = net.branches;
  for (std::size_t k = 0; k < br.from.size(); ++k) {
    if (!br.in_service[k] || br.from[k] == br.to[k]) continue;
    const auto f = static_cast<std::size_t>(br.from[k]);
    const auto t = static_cast<std::size_t>(br.to[k]);
    const Real b = DcSusceptance(br, k);
    // The flow is b·(θf − θt − shift), so moving the constant part to the right side adds b·shift
    // at the from end and takes it off at the to end.
    p[f] += b * br.shift[k];
    p[t] -= b * br.shift[k];
    const int pf = position[f];
    const int pt = position[t];
    // Each branch adds its own b to the diagonal, so a bus with two branches of 10 ends up with 20
    // once the entries are summed.
    if (pf >= 0) entries.push_back({pf, pf, b});
    if (pt >= 0) entries.push_back({pt, pt, b});
    if (pf >= 0 && pt >= 0) {
      entries.push_back({pf, pt, -b});
      entries.push_back({pt, pf, -b});
    }
    // With a fixed angle of 0.1, b = 10 and a load of 0.5 at the variable end, the right side
    // becomes −0.5 + 1 = 0.5 and the angle 0.05; the flow is then 10·(0.1 − 0.05) = 0.5, the load.
    if (pf >= 0 && pt < 0) p[f] += b * voltages.va[t];
    if (pt >= 0 && pf < 0) p[t] += b * voltages.va[f];
  }
  if (variables == 0) {  // a reference bus alone: no equations
    outcome.stop = MethodStop::kConverged;
    voltages.UpdateComplex();
    return outcome;
  }
  const RealCsc b_matrix = AssembleCsc(variables, entries);
  std::vector<Real> theta(static_cast<std::size_t>(variables));
  for (std::size_t i = 0; i < n; ++i) {
    if (position[i] >= 0) theta[static_cast<std::size_t>(position[i])] = p[i];
  }
  // The order matters: analysis, factors, then the solve, which replaces the right side in `theta`
  // by the angles. The first failure skips the rest.
  if (!lu.Analyse(b_matrix) || !lu.Factor(b_matrix.value) || !lu.Solve(theta)) {
    outcome.stop = MethodStop::kSingular;
    return outcome;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (position[i] >= 0) voltages.va[i] = theta[static_cast<std::size_t>(position[i])];
  }
  voltages.UpdateComplex();
  outcome.stop = MethodStop::kConverged;
  // Comes after the stop is set to converged, because the check may replace it with kNotFinite.
  LargestDcResidual(net, position, scheduled, voltages.va, outcome);
  return outcome;
}

}  // namespace powerflow
