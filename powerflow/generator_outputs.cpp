/*
 * Splits the solved power of each bus among its generators. A first pass gathers totals per bus
 * over the units in service; a second uses them to set each unit's output, so the totals must be
 * complete before any sharing starts. Rows skipped in the second pass keep the 0 they were created
 * with.
 */
#include "powerflow/generator_outputs.h"

#include <cmath>
#include <cstddef>

namespace powerflow {

std::vector<Complex> GeneratorOutputs(const Network& net, const std::vector<bool>& solved,
                                      const std::vector<bool>& reactive_from_solution,
                                      const std::vector<Complex>& bus_power) {
  const GeneratorSet& g = net.generators;
  const auto n = static_cast<std::size_t>(net.BusCount());
  std::vector<Complex> out(g.bus.size());
  // Per bus: its first in-service generator, the sum of the others' P, the
  // sums of the Q limits, the count, and whether every range is finite.
  std::vector<int> first(n, -1);
  std::vector<Real> other_p(n, 0.0), q_min(n, 0.0), range(n, 0.0);
  std::vector<int> count(n, 0);
  std::vector<bool> finite(n, true);
  for (std::size_t k = 0; k < g.bus.size(); ++k) {
    if (!g.in_service[k]) continue;
    const auto b = static_cast<std::size_t>(g.bus[k]);
    if (first[b] < 0) {
      first[b] = static_cast<int>(k);
    } else {
      other_p[b] += g.power[k].real();
    }
    ++count[b];
    // The difference is also not finite when just one limit is infinite, and then the whole bus is
    // shared equally.
    if (!std::isfinite(g.q_max[k] - g.q_min[k])) finite[b] = false;
    q_min[b] += g.q_min[k];
    range[b] += g.q_max[k] - g.q_min[k];
  }
  for (std::size_t k = 0; k < g.bus.size(); ++k) {
    const auto b = static_cast<std::size_t>(g.bus[k]);
    if (!g.in_service[k] || !solved[b]) continue;
    Real p = g.power[k].real();
    if (net.kind[b] == BusKind::kReference && first[b] == static_cast<int>(k)) {
      // Adding the load back turns the net injection into the power generated at the bus.
      p = bus_power[b].real() + net.loads.power[b].real() - other_p[b];
    }
    Real q = g.power[k].imag();
    if (reactive_from_solution[b]) {
      const Real made = bus_power[b].imag() + net.loads.power[b].imag();
      if (finite[b] && range[b] > 0) {
        // Each unit sits at the same fraction of its range. With limits −0.2 to 0.2 and 0 to 0.4
        // and 0.2 to make, the fraction is (0.2 + 0.2) / 0.8 = 0.5, giving 0 and 0.2. Nothing is
        // clamped, so a demand beyond the summed limits takes the units past theirs.
        q = g.q_min[k] + (made - q_min[b]) * (g.q_max[k] - g.q_min[k]) / range[b];
      } else {
        q = made / count[b];
      }
    }
    out[k] = Complex(p, q);
  }
  return out;
}

}  // namespace powerflow
