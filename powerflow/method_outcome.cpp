/*
 * Turns polar voltages into complex ones and measures how far the calculated bus powers lie from
 * the scheduled ones. UpdateComplex must run after a change of vm or va, or the mismatch is taken
 * at stale voltages.
 */
#include "powerflow/method_outcome.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace powerflow {

void Voltages::UpdateComplex() {
  v.resize(vm.size());
  for (std::size_t i = 0; i < vm.size(); ++i) v[i] = std::polar(vm[i], va[i]);
}

Real LargestMismatch(const std::vector<Complex>& v, const std::vector<Complex>& current,
                     const std::vector<Complex>& scheduled, const std::vector<int>& position,
                     const std::vector<bool>& holds_voltage, std::vector<Real>* f, int& worst_bus,
                     const std::vector<bool>* frozen) {
  Real largest = 0;
  worst_bus = -1;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const int p = position[i];
    if (p < 0) continue;
    const bool fixed = frozen != nullptr && (*frozen)[i];
    const Complex mismatch = fixed ? Complex{} : v[i] * std::conj(current[i]) - scheduled[i];
    const Real dp = mismatch.real();
    const Real dq = holds_voltage[i] ? 0.0 : mismatch.imag();
    if (f != nullptr) {
      (*f)[2 * static_cast<std::size_t>(p)] = dp;
      (*f)[2 * static_cast<std::size_t>(p) + 1] = dq;
    }
    Real size = std::max(std::abs(dp), std::abs(dq));
    // A comparison with NaN is false, so a NaN would slip past the maximum; infinity makes it win.
    if (!std::isfinite(dp) || !std::isfinite(dq)) size = std::numeric_limits<Real>::infinity();
    if (size > largest) {
      largest = size;
      worst_bus = static_cast<int>(i);
    }
    // Nothing can exceed infinity. Entries of f for later buses stay unwritten, so f is not to be
    // used after an infinite result.
    if (std::isinf(largest)) break;
  }
  return largest;
}

}  // namespace powerflow
