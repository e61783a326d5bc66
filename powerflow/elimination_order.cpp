#include "powerflow/elimination_order.h"

#include <amd.h>

#include <cstddef>

#include "powerflow/susceptances.h"

namespace powerflow {

std::vector<int> EliminationOrder(const ComplexCsc& ybus, const std::vector<int>& position) {
  // The bus graph over the variables: the pattern of their susceptances,
  // each column's rows ascending, as AMD prefers.
  RealCsc graph = Susceptances(ybus, position);
  std::vector<int> bus_order(static_cast<std::size_t>(graph.size));
  const int status = amd_order(graph.size, graph.col_start.data(), graph.row.data(),
                               bus_order.data(), nullptr, nullptr);
  if (status != AMD_OK && status != AMD_OK_BUT_JUMBLED) return {};
  std::vector<int> order(2 * bus_order.size());
  for (std::size_t q = 0; q < bus_order.size(); ++q) {
    order[2 * q] = 2 * bus_order[q];
    order[2 * q + 1] = 2 * bus_order[q] + 1;
  }
  return order;
}

}  // namespace powerflow
