#pragma once

#include <string>
#include <vector>

#include "common/real.h"

namespace gridflow {

using common::Real;

// The records of a network data file, as it is written: powers per unit on
// 100 MVA, voltages, impedances and susceptances per unit, the MVA limit in
// MVA. Buses are numbered by their place: buses[0] is bus 1.
struct NetworkRecords {
  struct Bus {
    std::string name;  // no blanks, at most 8 characters
    Real p_load = 0, q_load = 0;
    Real v_min = 0, v_max = 0;
  };
  struct Generator {
    int bus = 0;
    Real p = 0, v_sched = 0, q_max = 0, q_min = 0;
  };
  struct Branch {
    int from_bus = 0, to_bus = 0;
    Real r = 0, x = 0;
    Real charging = 0;  // at each end
    Real mva_limit = 0;
    bool transformer = false;  // a TRAN record, its tap at the from bus
    Real tap_ratio = 0;
  };

  std::string title1, title2;
  int swing_bus = 0;
  std::vector<Bus> buses;
  std::vector<Generator> generators;
  std::vector<Branch> branches;
};

}  // namespace gridflow
