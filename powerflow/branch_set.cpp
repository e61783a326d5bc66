/*
 * Computes the four admittances of a branch's π model and lists them as matrix entries. Parts
 * switched off in the BranchModel take neutral values, so one set of formulas serves the full and
 * the reduced matrices.
 */
#include "powerflow/branch_set.h"

#include <cmath>
#include <cstddef>

namespace powerflow {

BranchAdmittance AdmittanceOf(const BranchSet& branches, int k, const BranchModel& model) {
  const auto i = static_cast<std::size_t>(k);
  const Real r = model.resistance ? branches.r[i] : 0.0;
  const Complex ys = 1.0 / Complex(r, branches.x[i]);
  const Complex half_charging(0.0, model.charging ? branches.b[i] / 2 : 0.0);
  const Real tau = model.taps ? branches.ratio[i] : 1.0;
  const Real theta = model.shifts ? branches.shift[i] : 0.0;
  const Complex t = std::polar(tau, theta);
  BranchAdmittance y;
  y.tt = ys + half_charging;
  // The from end's charging lies behind the transformer, so it is divided by τ² together with the
  // series part.
  y.ff = y.tt / (tau * tau);
  // Only ft takes the conjugate, so ft and tf differ as soon as there is a phase shift.
  y.ft = -ys / std::conj(t);
  y.tf = -ys / t;
  return y;
}

void AddBranchAdmittances(const BranchSet& branches, const BranchModel& model,
                          std::vector<Triplet<Complex>>& entries) {
  for (int k = 0; k < branches.Count(); ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int f = branches.from[i];
    const int t = branches.to[i];
    // A branch from a bus to itself stays: with a tap or charging it is a shunt.
    if (!branches.in_service[i]) continue;
    const BranchAdmittance y = AdmittanceOf(branches, k, model);
    // Parallel branches push the same positions again, so entries at one position have to be
    // summed.
    entries.push_back({f, f, y.ff});
    entries.push_back({f, t, y.ft});
    entries.push_back({t, f, y.tf});
    entries.push_back({t, t, y.tt});
  }
}

}  // namespace powerflow
