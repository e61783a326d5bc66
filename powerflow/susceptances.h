#pragma once

#include <vector>

#include "powerflow/sparse_matrix.h"

namespace powerflow {

// −Im(Y) of the admittance matrix `y` (pu) over the variable buses of
// `position` (per bus its place among the variables, or -1), in
// compressed-column form with each column's rows ascending: the matrices
// of the fast-decoupled method, and the bus graph that orders the
// Newton-Raphson Jacobian. Cannot fail.
RealCsc Susceptances(const ComplexCsc& y, const std::vector<int>& position);

}  // namespace powerflow
