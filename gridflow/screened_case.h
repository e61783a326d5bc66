#pragma once

#include <string>
#include <vector>

#include "powerflow/operating_limits.h"
#include "powerflow/outage_screening.h"

namespace gridflow {

// An N-1 screening as its writers read it.
struct ScreenedCase {
  std::string case_name;  // the case file as named on the command line
  const char* method = "";
  const powerflow::Network* net = nullptr;
  int base_iterations = 0;
  powerflow::OperatingFigures base;  // the base case's own figures
  int outage_count = 0;              // outages of the whole case, every shard's
  powerflow::Shard shard;
  const std::vector<powerflow::OutageResult>* outages = nullptr;  // this shard's, in order
};

// The name an output gives an outage's status: "converged", "islanded",
// "diverged".
const char* OutageStatusName(powerflow::OutageStatus status);

}  // namespace gridflow
