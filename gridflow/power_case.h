#pragma once

#include <string>
#include <vector>

#include "common/real.h"

namespace gridflow {

using common::Real;

// A load-flow case as a case file of the field gives it, before conversion,
// in the case's own units: powers in MW and Mvar, a bus shunt in MW and Mvar
// drawn at 1 per unit voltage, impedances and line charging per unit on
// `base_mva`, voltages per unit, angles in degrees. Every record keeps the
// line of the file it came from, for the conversion report.

enum class CaseBusType { kLoad, kGenerator, kSwing, kIsolated };

struct CaseBus {
  int line = 0;
  long number = 0;
  std::string name;  // as the case gives it, blanks included
  CaseBusType type = CaseBusType::kLoad;
  Real p_load = 0, q_load = 0;    // MW, Mvar
  Real g_shunt = 0, b_shunt = 0;  // MW, Mvar at 1 pu
  bool has_v_limits = false;
  Real v_min = 0, v_max = 0;  // pu, when has_v_limits
};

struct CaseGenerator {
  int line = 0;
  long bus = 0;
  Real p = 0, q = 0;          // output, MW and Mvar
  Real q_max = 0, q_min = 0;  // Mvar; may be infinite
  Real v_set = 0;             // voltage set-point, pu
  bool in_service = true;
};

struct CaseBranch {
  int line = 0;
  long from_bus = 0, to_bus = 0;
  Real r = 0, x = 0;  // series impedance, pu
  Real b = 0;         // total line charging, pu
  Real rating = 0;    // long-term rating, MVA; 0 none, may be infinite
  Real ratio = 0;     // off-nominal tap at the from bus; 0 for a line
  Real shift = 0;     // phase shift, degrees
  bool in_service = true;
};

struct PowerCase {
  std::string format;  // "IEEE Common Data Format", "MATPOWER case"
  std::string title;
  Real base_mva = 0;
  int base_line = 0;
  std::vector<CaseBus> buses;  // in file order
  std::vector<CaseGenerator> generators;
  std::vector<CaseBranch> branches;
};

}  // namespace gridflow
