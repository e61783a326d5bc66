#pragma once

#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"
#include "gridflow/newton_raphson_work.h"

namespace gridflow {

// Solves the linearised power-flow equations of one Newton-Raphson iteration,
//   p_mismatch[i] = sum over k of jac_h[i,k] angle_step[k] + jac_n[i,k] vmag_step[k]
//   q_mismatch[i] = sum over k of jac_j[i,k] angle_step[k] + jac_l[i,k] vmag_step[k],
// by Gaussian elimination on the 2x2 bus blocks in bus order, without
// pivoting, in place on the Jacobian blocks and the mismatches of `work`,
// with the bus types of `run`. Relies on
// the structure the Jacobian pass gives them: zero rows and columns at the
// swing bus, no reactive row or magnitude column at a type-1 bus. Writes
// angle_step (radians) and vmag_step (relative) for buses 1..bus_count; the
// swing bus gets 0, a type-1 bus vmag_step 0 exactly.
// Returns 0, or the number of the first bus whose diagonal block is singular
// when its row is normalised (determinant 0, or jac_h 0 at a type-1 bus);
// the corrections are then not written.
int SolveJacobianBlocks(const Network& net, const LoadFlowRun& run, NewtonRaphsonWork& work);

}  // namespace gridflow
