#pragma once

#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"

namespace gridflow {

// Current and power injections of buses 1..bus_count at the present bus_v:
// bus_i = sum over j of ybus[i,j] bus_v[j] (the diagonal term taken at its
// own place in the column order), p_calc + j q_calc = bus_v conj(bus_i), per
// unit, positive into the network. Off-diagonal elements that are exactly
// 0 + j0 are skipped (the sums run over the index of ybus). Cannot fail.
void ComputeBusInjections(const Network& net, LoadFlowRun& run);

// sum := the current into bus k from all other buses, the sum over j != k of
// bus_v[j] ybus[k,j] for the non-zero elements, at bus_v as it is now (inside
// a Gauss-Seidel sweep the buses already updated count at their new values).
// Inline: every bus step of every sweep takes one.
inline void OffDiagonalSum(const Network& net, const LoadFlowRun& run, Complex& sum, int k) {
  sum = {0, 0};
  for (int n = 0; n < net.ybus_column_count[k]; ++n) {
    int j = net.ybus_columns[k][n];
    if (j == k) continue;
    Complex t;
    CMul(t, run.bus_v[j], net.ybus[k][j]);
    CAdd(sum, sum, t);
  }
}

}  // namespace gridflow
