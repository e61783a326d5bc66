#pragma once

#include <vector>

#include "powerflow/sparse_matrix.h"

namespace powerflow {

// The loads of the case, one entry a bus: P + jQ drawn, per unit.
struct LoadSet {
  std::vector<Complex> power;
};

// The bus shunts Gs + jBs of the case, one entry a bus: the admittance in
// per unit (the MW and Mvar drawn at 1 pu over the base MVA).
struct ShuntSet {
  std::vector<Complex> admittance;
};

// The generator rows of the case, in its order. Powers per unit.
struct GeneratorSet {
  std::vector<int> bus;  // internal bus index, 0-based
  std::vector<bool> in_service;
  std::vector<Complex> power;      // the case's Pg + jQg
  std::vector<Real> q_max, q_min;  // may be infinite
  std::vector<Real> v_set;         // pu

  int Count() const { return static_cast<int>(bus.size()); }
};

// Appends each bus shunt that is not 0 as a diagonal admittance entry.
void AddShuntAdmittances(const ShuntSet& shunts, std::vector<Triplet<Complex>>& entries);

// The scheduled injection of every bus, pu: the in-service generators'
// Pg + jQg less the load.
std::vector<Complex> ScheduledInjections(const LoadSet& loads, const GeneratorSet& generators);

}  // namespace powerflow
