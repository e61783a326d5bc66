#pragma once

#include <array>
#include <vector>

#include "powerflow/sparse_matrix.h"

namespace powerflow {

// The polar Newton-Raphson Jacobian over the variable buses, in
// compressed-column form. Variable bus p (position[bus] = p) owns column 2p
// (its angle) and 2p + 1 (its magnitude), and row 2p (its P equation) and
// 2p + 1 (its Q equation). A bus that holds its voltage keeps its Q row with
// a single 1 at its magnitude, so that ΔVm = 0 there: the pattern then does
// not depend on which buses hold their voltage, and is analysed once.
struct Jacobian {
  std::vector<int> position;  // per bus: its place among the variables, or -1
  RealCsc matrix;
  // For each entry of the admittance matrix, in its order, the places in
  // matrix.value of dP/dθ, dQ/dθ, dP/dVm, dQ/dVm; -1 where a bus is not a
  // variable.
  std::vector<std::array<int, 4>> slot;
  // Per bus, or empty for none: the buses held at their voltage and angle,
  // whose P and Q rows fix both (buses an outage has cut off, left as they
  // stand while the rest is solved in the same pattern).
  std::vector<bool> frozen;
};

// The Jacobian pattern of `ybus` over the variables marked in `position`
// (one entry per bus, -1 for a bus that is not a variable, others 0, 1, ...
// in ascending bus order), with the index maps. Values are 0.
Jacobian BuildJacobianPattern(const ComplexCsc& ybus, std::vector<int> position);

// Fills the values of `jacobian` at the voltages `v` (pu) with the bus
// currents `current` = Ybus·V; `holds_voltage[bus]` gives the buses whose
// Q row fixes their magnitude, jacobian.frozen those whose rows fix both.
// Only values change. Cannot fail.
void FillJacobian(const ComplexCsc& ybus, const std::vector<Complex>& v,
                  const std::vector<Complex>& current, const std::vector<bool>& holds_voltage,
                  Jacobian& jacobian);

}  // namespace powerflow
