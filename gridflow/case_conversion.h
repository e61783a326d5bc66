#pragma once

#include <string>
#include <vector>

#include "cases/power_case.h"
#include "common/diagnostics.h"
#include "gridflow/network_records.h"

namespace gridflow {

using cases::PowerCase;

// Voltage limits of a bus whose case gives none, per unit.
inline constexpr Real DEFAULT_V_MIN = 0.95;
inline constexpr Real DEFAULT_V_MAX = 1.05;
// An infinite reactive limit becomes this many Mvar, which no solution of a
// network of this size reaches.
inline constexpr Real UNLIMITED_MVAR = 9999;

// What the converted network leaves out of the case, so that its solution
// differs from the case's own.
struct CaseDifferences {
  int shunts = 0;              // buses whose shunt was left out
  int off_nominal_taps = 0;    // transformers whose tap is not 1
  int phase_shifts = 0;        // branches whose phase shift was dropped
  int set_points = 0;          // buses whose generators disagreed on the voltage
  int beyond_var_limits = 0;   // generators whose Mvar in the case lies outside their limits
  int without_var_limits = 0;  // generators whose case leaves the limits blank (0 and 0 here)
  int swing_angles = 0;        // a swing bus at an angle other than 0 (taken as 0)
  int remote_controls = 0;     // generators holding another bus's voltage (held locally here)
  // A generator other than the swing one has a finite reactive limit: gridflow
  // may hold it there, where the case's own answer may not.
  bool var_limits_reachable = false;
  bool Any() const {
    return shunts + off_nominal_taps + phase_shifts + set_points + beyond_var_limits +
               without_var_limits + swing_angles + remote_controls >
           0;
  }
};

// Converts `power_case` into the records of a network data file. Buses are
// numbered 1..n in the case's order (isolated buses, type 4, left out with
// their branches and generators); names lose their blanks and keep 8
// characters (an empty one becomes "Bus" and the case's number); loads,
// generation and limits become per unit on 100 MVA, impedances and charging
// are rebased from the case's base, and a branch's total charging B gives B/2
// at each end; generators and branches out of service are left out;
// generators at one bus are merged (P, Q max, Q min added, the first's
// voltage kept), a generator at a load bus becomes a negative load; a branch
// whose tap ratio is not 0 becomes a transformer with its tap at the from
// bus. `case_name` goes into the second title. Every change that is not
// exact is a finding (a note, or a warning where the network differs, on the
// line of the record it concerns), and `differences` counts what makes the
// solution differ: a shunt, a tap other than 1, a phase shift, generators at
// one bus holding different voltages, a generator whose Mvar in the case lies
// outside its limits or whose limits the case leaves blank, a swing bus at an
// angle other than 0, a generator that holds another bus's voltage. Errors: no buses, a
// bus number given twice, no swing bus (type 3) or a second one, a swing bus
// without a generator in service, a generator or branch at a bus that is not
// in the case, a branch from a bus to itself or of zero impedance, and a
// case beyond the capacities (25 buses, 20 generators after merging, 40
// branches, 10 transformers); the caller tells them from the findings.
void ConvertCase(const PowerCase& power_case, const std::string& case_name, NetworkRecords& out,
                 CaseDifferences& differences, std::vector<common::Finding>& findings);

// The branches of `records` that are transformers.
int TransformerCount(const NetworkRecords& records);

}  // namespace gridflow
