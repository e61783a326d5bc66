/*
 * Maps an outage status to a fixed word for output; any value without its own return reads
 * "diverged".
 */
#include "gridflow/screened_case.h"

namespace gridflow {

const char* OutageStatusName(powerflow::OutageStatus status) {
  switch (status) {
    case powerflow::OutageStatus::kConverged:
      return "converged";
    case powerflow::OutageStatus::kIslanded:
      return "islanded";
    case powerflow::OutageStatus::kDiverged:
      break;
  }
  return "diverged";
}

}  // namespace gridflow
