/*
 * Turns a bus kind into its output text; kPq, or a value outside the enum, ends at "PQ".
 */
#include "gridflow/solve_solution.h"

namespace gridflow {

const char* BusTypeName(powerflow::BusKind kind) {
  switch (kind) {
    case powerflow::BusKind::kPv:
      return "PV";
    case powerflow::BusKind::kReference:
      return "ref";
    case powerflow::BusKind::kIsolated:
      return "isolated";
    case powerflow::BusKind::kPq:
      break;
  }
  return "PQ";
}

}  // namespace gridflow
