#pragma once

#include "gridflow/network.h"

namespace gridflow {

// The work arrays of one Newton-Raphson iteration: the four Jacobian blocks
// (H = dP/d angle, N = dP/d|V| |V|, J = dQ/d angle, L = dQ/d|V| |V|), the
// power mismatches (per unit) and the corrections. Written by
// BuildNewtonRaphsonEquations and, in place, by SolveJacobianBlocks; nothing
// else reads them. Kept apart from the run so that a run allocates nothing.
struct NewtonRaphsonWork {
  Table<Real, MAX_BUSES> p_mismatch{}, q_mismatch{};
  Table<Real, MAX_BUSES> angle_step{};  // radians
  Table<Real, MAX_BUSES> vmag_step{};   // relative to the magnitude
  BusMatrix<Real> jac_h{}, jac_n{}, jac_j{}, jac_l{};
};

}  // namespace gridflow
