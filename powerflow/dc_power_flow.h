#pragma once

#include "powerflow/method_outcome.h"
#include "powerflow/network_model.h"
#include "powerflow/sparse_lu.h"

namespace powerflow {

// The DC power flow over the variable buses `position` (as for
// BuildJacobianPattern): every magnitude 1 pu, resistances, charging and
// shunt susceptances left out, each branch a susceptance 1/(x·τ) with its
// phase shift as an injection, and the angles (radians) from
// B·θ = P_scheduled − P_shift − Gs, the reference buses keeping theirs.
// `voltages` gets vm = 1 and the angles at every bus of `solved`. One
// factorisation, one solve: iterations 0, the largest mismatch that of the
// DC equations. kSingular when B cannot be factored. Never prints.
MethodOutcome SolveDcPowerFlow(const Network& net, const std::vector<int>& position,
                               const std::vector<bool>& solved,
                               const std::vector<Complex>& scheduled, SparseLu& lu,
                               Voltages& voltages);

// The DC flow of branch `k` at the angles `va` (radians): the MW at its
// from end over the base, pu (the to end takes its negative).
Real DcBranchFlow(const BranchSet& branches, int k, const std::vector<Real>& va);

}  // namespace powerflow
