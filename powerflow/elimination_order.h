#pragma once

#include <vector>

#include "powerflow/sparse_matrix.h"

namespace powerflow {

// A fill-reducing elimination order (approximate minimum degree) of the
// Jacobian of `ybus` over the variable buses of `position` (per bus its
// place among the variables, or -1), computed on the bus graph and
// expanded to the pairs of unknowns: entry 2q and 2q + 1 of the result are
// the angle and magnitude columns 2p and 2p + 1 of the q-th bus in the
// order. Each bus's two unknowns share all their neighbours, so the bus
// graph's order is the pair graph's, found on a quarter of the entries.
// Empty when AMD fails (no memory); the caller then lets the LU order.
std::vector<int> EliminationOrder(const ComplexCsc& ybus, const std::vector<int>& position);

}  // namespace powerflow
