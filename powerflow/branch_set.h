#pragma once

#include <vector>

#include "powerflow/sparse_matrix.h"

namespace powerflow {

// Which parts of the branch model an admittance matrix takes: the full
// model for the load flow, reduced ones for the fast-decoupled method's B'
// and B'' matrices.
struct BranchModel {
  bool resistance = true;  // false: r taken as 0
  bool charging = true;    // false: b taken as 0
  bool taps = true;        // false: τ taken as 1
  bool shifts = true;      // false: θ taken as 0
};

// The branch rows of the case, in its order: each a π with series r + jx,
// the total charging b split b/2 to each end, and an ideal transformer of
// complex ratio t = τ·e^(jθ) at the from end.
struct BranchSet {
  std::vector<int> from, to;  // internal bus indexes, 0-based
  std::vector<bool> in_service;
  std::vector<Real> r, x, b;  // pu
  std::vector<Real> ratio;    // τ (1 for a line)
  std::vector<Real> shift;    // θ, radians
  std::vector<Real> rate_a;   // MVA; 0 for none

  int Count() const { return static_cast<int>(from.size()); }
};

// The four admittances of one branch under `model`, pu: I_f = ff·V_f +
// ft·V_t and I_t = tf·V_f + tt·V_t.
struct BranchAdmittance {
  Complex ff, ft, tf, tt;
};
BranchAdmittance AdmittanceOf(const BranchSet& branches, int k, const BranchModel& model);

// Appends the admittance entries of every branch in service under `model`
// to `entries`; a branch from a bus to itself adds its four to that bus's
// own entry (a shunt, with a tap or charging). Cannot fail.
void AddBranchAdmittances(const BranchSet& branches, const BranchModel& model,
                          std::vector<Triplet<Complex>>& entries);

}  // namespace powerflow
