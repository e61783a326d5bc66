#include "powerflow/elimination_order.h"

#include <amd.h>

#include <cstddef>

namespace powerflow {

std::vector<int> EliminationOrder(const ComplexCsc& ybus, const std::vector<int>& position,
                                  int variables) {
  // The bus graph over the variables, in compressed-column form; ybus's
  // rows ascend and positions follow bus order, so each column's rows do
  // too, as AMD prefers.
  std::vector<int> col_start(static_cast<std::size_t>(variables) + 1, 0);
  std::vector<int> row;
  row.reserve(ybus.row.size());
  for (int k = 0; k < ybus.size; ++k) {
    const int pk = position[static_cast<std::size_t>(k)];
    if (pk < 0) continue;
    for (int s = ybus.col_start[static_cast<std::size_t>(k)];
         s < ybus.col_start[static_cast<std::size_t>(k) + 1]; ++s) {
      const int pi = position[static_cast<std::size_t>(ybus.row[static_cast<std::size_t>(s)])];
      if (pi >= 0) row.push_back(pi);
    }
    col_start[static_cast<std::size_t>(pk) + 1] = static_cast<int>(row.size());
  }
  std::vector<int> bus_order(static_cast<std::size_t>(variables));
  const int status =
      amd_order(variables, col_start.data(), row.data(), bus_order.data(), nullptr, nullptr);
  if (status != AMD_OK && status != AMD_OK_BUT_JUMBLED) return {};
  std::vector<int> order(2 * bus_order.size());
  for (std::size_t q = 0; q < bus_order.size(); ++q) {
    order[2 * q] = 2 * bus_order[q];
    order[2 * q + 1] = 2 * bus_order[q] + 1;
  }
  return order;
}

}  // namespace powerflow
