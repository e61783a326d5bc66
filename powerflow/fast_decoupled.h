#pragma once

#include <memory>

#include "powerflow/method_outcome.h"
#include "powerflow/network_model.h"
#include "powerflow/sparse_lu.h"

namespace powerflow {

// The two factored matrices of the fast-decoupled (XB) method over the
// variable buses: B' from the branch reactances alone (no resistance,
// charging, taps or bus shunts; the phase shifts kept), B'' from the full
// model without phase shifts. A bus that holds its voltage has a row of B''
// with a single 1, as in the Jacobian, so one pattern serves every choice
// of held buses.
struct FastDecoupledMatrices {
  std::vector<int> position;  // per bus: its place among the variables, or -1
  RealCsc b_prime, b_double_prime;
  std::unique_ptr<SparseLu> b_prime_lu, b_double_prime_lu;
};

// Builds both matrices of `net` for the variables `position` (as for
// BuildJacobianPattern), analyses and factors them with LUs made by
// `make_lu`; B'' with the rows of `holds_voltage` fixed. False when either
// cannot be factored.
bool PrepareFastDecoupled(const Network& net, std::vector<int> position,
                          const std::vector<bool>& holds_voltage,
                          const std::function<std::unique_ptr<SparseLu>()>& make_lu,
                          FastDecoupledMatrices& matrices);

// Factors B'' afresh for another choice of held buses. False when singular.
bool RefactorFastDecoupled(const std::vector<bool>& holds_voltage, FastDecoupledMatrices& matrices);

// The fast-decoupled load flow: alternate half-iterations, the angles from
// B'·Δθ = ΔP/Vm, then the magnitudes from B''·ΔVm = ΔQ/Vm, with the
// mismatches S_calc − S_scheduled (pu) of the full model `ybus`; the stop
// rule, the iteration count (one per pair of half-iterations) and the
// outcome as for SolveNewtonRaphson. Never prints.
MethodOutcome SolveFastDecoupled(const ComplexCsc& ybus, const std::vector<Complex>& scheduled,
                                 const std::vector<bool>& holds_voltage,
                                 FastDecoupledMatrices& matrices, const MethodSettings& settings,
                                 Voltages& voltages);

}  // namespace powerflow
