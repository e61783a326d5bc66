#pragma once

#include <optional>
#include <vector>

#include "powerflow/network_model.h"

namespace powerflow {

// The powers into every branch at its two ends at the bus voltages `v`
// (pu), from the π model: S_f = V_f·conj(I_f), S_t = V_t·conj(I_t), pu; 0
// for a branch out of service. With `dc`, the DC flows: P_f from the angles
// `va`, P_t = −P_f, no Q.
void ComputeBranchPowers(const Network& net, const std::vector<Complex>& v,
                         const std::vector<Real>& va, bool dc, std::vector<Complex>& from_power,
                         std::vector<Complex>& to_power);

// The loading of branch `k`, percent: the larger MVA of its two ends over
// its rate A; none for a branch out of service or without a rating.
std::optional<Real> BranchLoading(const Network& net, int k, Complex from_power, Complex to_power);

// The series losses (I²·z, P + jQ) and the charging (Mvar made by b/2 at
// each end, as +Q) of branch `k` at `v`, pu; 0 for a branch out of service.
struct BranchLosses {
  Complex series;
  Real charging = 0;
};
BranchLosses LossesOf(const Network& net, int k, const std::vector<Complex>& v);

}  // namespace powerflow
