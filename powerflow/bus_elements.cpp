/*
 * Turns the per-bus loads and shunts and the generator rows into inputs of the network equations:
 * diagonal admittance entries and net scheduled powers.
 */
#include "powerflow/bus_elements.h"

#include <cstddef>

namespace powerflow {

void AddShuntAdmittances(const ShuntSet& shunts, std::vector<Triplet<Complex>>& entries) {
  for (std::size_t i = 0; i < shunts.admittance.size(); ++i) {
    if (shunts.admittance[i] != Complex{}) {
      entries.push_back({static_cast<int>(i), static_cast<int>(i), shunts.admittance[i]});
    }
  }
}

std::vector<Complex> ScheduledInjections(const LoadSet& loads, const GeneratorSet& generators) {
  std::vector<Complex> injection(loads.power.size());
  for (std::size_t i = 0; i < loads.power.size(); ++i) injection[i] = -loads.power[i];
  for (std::size_t g = 0; g < generators.bus.size(); ++g) {
    if (generators.in_service[g]) {
      // Generators at one bus add up: a load of 0.5 with units of 0.3 and 0.4 leaves an injection
      // of 0.2.
      injection[static_cast<std::size_t>(generators.bus[g])] += generators.power[g];
    }
  }
  return injection;
}

}  // namespace powerflow
