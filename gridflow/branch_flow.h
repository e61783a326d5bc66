#pragma once

#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"

namespace gridflow {

// What flows out of bus be_from[e] into branch end e at the present
// voltages, per unit, and what the end adds to the system totals.
struct BranchEndFlow {
  Real p = 0, q = 0;  // power leaving the bus into the branch
  Real mva = 0;       // sqrt(p^2 + q^2)
  Real i2r_loss = 0;  // series losses, counted at the lower-numbered end only
  Real i2x_loss = 0;
  Real charging = 0;  // the charging reactive power at this end
};

// The series current comes from ybus between the two buses (parallel
// branches share it); the charging term is the branch's own. Tap ratios take
// no part. A zero ybus element (branches that cancel) gives NaN losses.
BranchEndFlow ComputeBranchEndFlow(const Network& net, const LoadFlowRun& run, int e);

}  // namespace gridflow
