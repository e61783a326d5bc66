#pragma once

#include <string>
#include <vector>

#include "cases/power_case.h"
#include "powerflow/branch_set.h"
#include "powerflow/bus_elements.h"

namespace powerflow {

// The solver's bus types. A bus of the case's type 4 is kIsolated and takes
// no part; a PV or reference bus none of whose generators is in service is
// kPq.
enum class BusKind { kPq, kPv, kReference, kIsolated };

// The network that the methods solve, built from a case: buses indexed from
// 0 in the case's order, per unit on `base_mva`, angles in radians. Each
// kind of element is held by its own container.
struct Network {
  std::string name;
  Real base_mva = 100;
  std::vector<long> bus_number;  // the case's own numbers
  std::vector<BusKind> kind;
  std::vector<Real> v_set;         // pu: the set-point of a PV or reference bus, else 1
  std::vector<Real> vm_start;      // the case's own voltage, pu
  std::vector<Real> va_start;      // radians
  std::vector<bool> has_v_limits;  // whether v_min and v_max hold
  std::vector<Real> v_min, v_max;  // pu
  LoadSet loads;
  ShuntSet shunts;
  GeneratorSet generators;
  BranchSet branches;

  int BusCount() const { return static_cast<int>(bus_number.size()); }
};

// A refusal of a case: the line of the record at fault (0 where none) and
// what is wrong, in plain words.
struct ModelError {
  int line = 0;
  std::string message;
};

// Builds the network of `power_case` into `net`: the buses in the case's
// order, per unit on the case's base MVA, angles in radians; a PV or
// reference bus with no generator in service becomes PQ (an island whose
// only reference bus has none is then left out); a PV or reference bus takes the
// voltage set-point of its first in-service generator. A branch touching an
// isolated bus is taken as out of service, a generator there as off.
// Refuses (returns false and fills `error`) a base MVA that is not positive
// or not finite, a bus number used twice, a generator or branch whose bus is
// not in the case, a branch in service whose r and x are both 0, and a value
// that is not finite where the model needs one.
bool BuildNetwork(const cases::PowerCase& power_case, Network& net, ModelError& error);

// The admittance matrix of `net` under `model` (pu), with the bus shunts
// when `with_shunts`: one row and column per bus, every diagonal present.
ComplexCsc BuildAdmittanceMatrix(const Network& net, const BranchModel& model, bool with_shunts);

}  // namespace powerflow
