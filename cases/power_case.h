#pragma once

#include <string>
#include <vector>

#include "common/real.h"

namespace cases {

using common::Real;

// A load-flow case as a case file of the field gives it, in the case's own
// units, for every program that reads cases: powers in MW and Mvar, a bus
// shunt in MW and Mvar drawn at 1 per unit voltage, impedances and line
// charging in per unit on `base_mva`, voltages in per unit, angles in
// degrees. Bus numbers are the case's own. Every record keeps the line of
// the file it came from (from 1), for findings. Nothing here knows the
// capacities of any program: a case holds as many records as its file.

enum class CaseBusType { kLoad, kGenerator, kSwing, kIsolated };  // PQ, PV, reference, type 4

struct CaseBus {
  int line = 0;
  long number = 0;
  std::string name;  // as the case gives it, blanks included; may be empty
  CaseBusType type = CaseBusType::kLoad;
  Real p_load = 0, q_load = 0;    // MW, Mvar
  Real g_shunt = 0, b_shunt = 0;  // MW, Mvar at 1 pu
  Real vm = 1, va = 0;  // the case's own voltage: pu (1 where a CDF card leaves it blank), degrees
  Real base_kv = 0;     // kV; 0 when not given
  bool has_v_limits = false;
  Real v_min = 0, v_max = 0;  // pu, when has_v_limits
};

struct CaseGenerator {
  int line = 0;
  long bus = 0;
  Real p = 0, q = 0;          // output as the case gives it (the case's own Mvar), MW and Mvar
  bool has_q_limits = true;   // false where the case leaves them blank (CDF columns 91-106)
  Real q_max = 0, q_min = 0;  // Mvar; may be infinite
  Real p_max = 0, p_min = 0;  // MW; infinite where the case gives none
  Real v_set = 1;             // voltage set-point, pu
  long regulated_bus = 0;     // the bus whose voltage it holds (CDF columns 124-127); 0: its own
  bool in_service = true;
};

struct CaseBranch {
  int line = 0;
  long from_bus = 0, to_bus = 0;
  Real r = 0, x = 0;                        // series impedance, pu
  Real b = 0;                               // total line charging, pu
  Real rate_a = 0, rate_b = 0, rate_c = 0;  // MVA; 0 none, may be infinite
  Real ratio = 0;  // off-nominal tap ratio at the from bus; 0 for a line (a ratio of 1)
  Real shift = 0;  // phase shift, degrees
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

}  // namespace cases
