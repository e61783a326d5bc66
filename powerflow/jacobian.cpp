/*
 * Builds and fills the matrix of power derivatives for Newton's method. The pattern is laid out
 * once, and for every admittance entry the places of its four derivatives are recorded; each later
 * fill uses these places to write values directly, without searching or changing the structure.
 * Filling must therefore get an admittance matrix with the same pattern as the one used for the
 * layout.
 */
#include "powerflow/jacobian.h"

#include <cmath>
#include <cstddef>

namespace powerflow {

namespace {

// Indexes the four places kept for an admittance entry: the P or Q row crossed with the angle or
// magnitude column.
enum Slot { kPAngle, kQAngle, kPMagnitude, kQMagnitude };

}  // namespace

Jacobian BuildJacobianPattern(const ComplexCsc& ybus, std::vector<int> position) {
  Jacobian jac;
  jac.position = std::move(position);
  int variables = 0;
  for (int p : jac.position) {
    if (p >= 0) ++variables;
  }
  RealCsc& m = jac.matrix;
  m.size = 2 * variables;
  // Columns are appended in bus order but their ends are stored by position, so positions must
  // count up from 0 with the bus index.
  m.col_start.assign(static_cast<std::size_t>(m.size) + 1, 0);
  // Stays −1 where the row or column bus is not a variable, which tells the fill to skip the
  // entry.
  jac.slot.assign(ybus.row.size(), {-1, -1, -1, -1});
  m.row.reserve(ybus.row.size() * 4);
  for (int k = 0; k < ybus.size; ++k) {
    const int pk = jac.position[static_cast<std::size_t>(k)];
    if (pk < 0) continue;
    // The angle column, then the magnitude column: the same rows in each.
    for (int part = 0; part < 2; ++part) {
      const int column = 2 * pk + part;
      for (int s = ybus.col_start[static_cast<std::size_t>(k)];
           s < ybus.col_start[static_cast<std::size_t>(k) + 1]; ++s) {
        const int pi =
            jac.position[static_cast<std::size_t>(ybus.row[static_cast<std::size_t>(s)])];
        if (pi < 0) continue;
        auto& slot = jac.slot[static_cast<std::size_t>(s)];
        slot[part == 0 ? kPAngle : kPMagnitude] = static_cast<int>(m.row.size());
        // Rows come in P, Q pairs: an admittance column with entries at positions 0 and 2 gives
        // rows 0, 1, 4 and 5.
        m.row.push_back(2 * pi);
        slot[part == 0 ? kQAngle : kQMagnitude] = static_cast<int>(m.row.size());
        m.row.push_back(2 * pi + 1);
      }
      m.col_start[static_cast<std::size_t>(column) + 1] = static_cast<int>(m.row.size());
    }
  }
  m.value.assign(m.row.size(), 0.0);
  return jac;
}

void FillJacobian(const ComplexCsc& ybus, const std::vector<Complex>& v,
                  const std::vector<Complex>& current, const std::vector<bool>& holds_voltage,
                  Jacobian& jacobian) {
  std::vector<Real>& value = jacobian.matrix.value;
  const Complex j(0.0, 1.0);
  for (int k = 0; k < ybus.size; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    if (jacobian.position[kk] < 0) continue;
    const Complex vk = v[kk];
    // The direction of the voltage, by which a change in magnitude moves it; the magnitude must
    // not be 0.
    const Complex vk_unit = vk / std::abs(vk);
    for (int s = ybus.col_start[kk]; s < ybus.col_start[kk + 1]; ++s) {
      const auto ss = static_cast<std::size_t>(s);
      const auto& slot = jacobian.slot[ss];
      // The four places are set together, so testing one is enough.
      if (slot[kPAngle] < 0) continue;
      const auto i = static_cast<std::size_t>(ybus.row[ss]);
      const Complex y = ybus.value[ss];
      // dS_i/dθ_k = j·V_i·conj(δ_ik·I_i − Y_ik·V_k)
      // dS_i/dVm_k = V_i·conj(Y_ik·V_k/|V_k|) + δ_ik·conj(I_i)·V_k/|V_k|
      Complex ds_dangle = -y * vk;
      Complex ds_dmagnitude = v[i] * std::conj(y * vk_unit);
      // The bus's own current depends on its own voltage alone in this extra term, so it is added
      // just on the diagonal.
      if (i == kk) {
        ds_dangle += current[i];
        ds_dmagnitude += std::conj(current[i]) * vk_unit;
      }
      ds_dangle = j * v[i] * std::conj(ds_dangle);
      // A frozen bus gets identity rows for both unknowns, so each correction equals its own
      // right-side entry. An empty `frozen` means no bus is.
      if (!jacobian.frozen.empty() && jacobian.frozen[i]) {
        value[static_cast<std::size_t>(slot[kPAngle])] = i == kk ? 1.0 : 0.0;
        value[static_cast<std::size_t>(slot[kPMagnitude])] = 0.0;
        value[static_cast<std::size_t>(slot[kQAngle])] = 0.0;
        value[static_cast<std::size_t>(slot[kQMagnitude])] = i == kk ? 1.0 : 0.0;
        continue;
      }
      value[static_cast<std::size_t>(slot[kPAngle])] = ds_dangle.real();
      value[static_cast<std::size_t>(slot[kPMagnitude])] = ds_dmagnitude.real();
      // Only the Q equation is replaced at a held bus; its P row stays, as its angle is still
      // solved for. Zeros are written out because the places may hold values from an earlier fill.
      if (holds_voltage[i]) {
        value[static_cast<std::size_t>(slot[kQAngle])] = 0.0;
        value[static_cast<std::size_t>(slot[kQMagnitude])] = i == kk ? 1.0 : 0.0;
      } else {
        value[static_cast<std::size_t>(slot[kQAngle])] = ds_dangle.imag();
        value[static_cast<std::size_t>(slot[kQMagnitude])] = ds_dmagnitude.imag();
      }
    }
  }
}

}  // namespace powerflow
