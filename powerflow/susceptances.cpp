/*
 * Copies the part of an admittance matrix that belongs to the variable buses, renumbered by
 * position and with the imaginary parts negated. Entries that are zero are kept, so the pattern
 * depends only on that of y and on position.
 */
#include "powerflow/susceptances.h"

#include <cstddef>

namespace powerflow {

RealCsc Susceptances(const ComplexCsc& y, const std::vector<int>& position) {
  RealCsc m;
  int variables = 0;
  for (int p : position) variables += p >= 0 ? 1 : 0;
  m.size = variables;
  m.col_start.assign(static_cast<std::size_t>(variables) + 1, 0);
  m.row.reserve(y.row.size());
  m.value.reserve(y.row.size());
  for (int k = 0; k < y.size; ++k) {
    const int pk = position[static_cast<std::size_t>(k)];
    if (pk < 0) continue;
    for (int s = y.col_start[static_cast<std::size_t>(k)];
         s < y.col_start[static_cast<std::size_t>(k) + 1]; ++s) {
      const int pi = position[static_cast<std::size_t>(y.row[static_cast<std::size_t>(s)])];
      if (pi < 0) continue;
      m.row.push_back(pi);
      m.value.push_back(-y.value[static_cast<std::size_t>(s)].imag());
    }
    // Columns are appended in bus order, so places must rise with the bus index, as in -1, 0, 1;
    // any other order would give wrong column bounds and unsorted rows.
    m.col_start[static_cast<std::size_t>(pk) + 1] = static_cast<int>(m.row.size());
  }
  return m;
}

}  // namespace powerflow
