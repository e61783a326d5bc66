#pragma once

#include <numbers>
#include <string>

#include "powerflow/network_model.h"
#include "powerflow/power_flow.h"
#include "powerflow/solution_totals.h"

namespace gridflow {

using common::Real;

// Degrees per radian: the outputs give angles in degrees.
inline constexpr Real RADIANS_TO_DEGREES = 180.0 / std::numbers::pi;

// A solved case as its writers read it: the network, the solver's result
// and its totals, with the names the outputs give them.
struct SolvedCase {
  std::string case_name;    // the case file as named on the command line
  std::string format;       // "MATPOWER case", "IEEE Common Data Format", ...
  const char* method = "";  // "Newton-Raphson", "fast-decoupled", "DC"
  const powerflow::Network* net = nullptr;
  const powerflow::PowerFlowResult* result = nullptr;
  const powerflow::SolutionTotals* totals = nullptr;

  bool Converged() const { return powerflow::Converged(*result); }
};

// The name each output gives a bus type: "PQ", "PV", "ref", "isolated".
const char* BusTypeName(powerflow::BusKind kind);

}  // namespace gridflow
