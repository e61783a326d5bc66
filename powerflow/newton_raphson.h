#pragma once

#include "powerflow/jacobian.h"
#include "powerflow/method_outcome.h"
#include "powerflow/sparse_lu.h"

namespace powerflow {

// The polar Newton-Raphson load flow. From `voltages`, each iteration takes
// the mismatches S_calc − S_scheduled (pu) of the variable buses of
// `jacobian` (P at each, Q where the bus does not hold its voltage), fills
// the Jacobian's values, factors them with `lu` (whose Analyse has been
// given jacobian.matrix: the first iteration factors, later ones refactor)
// and corrects the angles (radians) and magnitudes (pu). Stops when the
// largest mismatch is below settings.tolerance (converged), after
// settings.max_iterations corrections, when the Jacobian is singular, or
// when a value is no longer finite; `voltages` are those of the last
// iteration. Reports each iteration through settings.progress. Never prints.
MethodOutcome SolveNewtonRaphson(const ComplexCsc& ybus, const std::vector<Complex>& scheduled,
                                 const std::vector<bool>& holds_voltage, Jacobian& jacobian,
                                 SparseLu& lu, const MethodSettings& settings, Voltages& voltages);

}  // namespace powerflow
