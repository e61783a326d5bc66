/*
 * Solves for the angle and magnitude steps in two passes over the buses. The forward pass clears
 * the blocks left of each row's diagonal with EliminateBlock, then turns the diagonal block into
 * the identity with NormaliseRow, carrying the mismatches along as the right-hand side. The
 * backward pass reads the steps off the reduced rows. The blocks and mismatches are used up on the
 * way, so they must be built afresh before another call.
 */
#include "gridflow/jacobian_blocks.h"

namespace gridflow {

namespace {

// Row i := row i - B[i,k] row k, for the columns from k on, with row k
// already normalised.
void EliminateBlock(const Network& net, NewtonRaphsonWork& work, int i, int k) {
  // Copied first because the pass at m = k overwrites this very block, while the later columns
  // still need its old values as multipliers.
  Real sh = work.jac_h[i][k], sn = work.jac_n[i][k], sj = work.jac_j[i][k], sl = work.jac_l[i][k];
  work.p_mismatch[i] = work.p_mismatch[i] - (sh * work.p_mismatch[k] + sn * work.q_mismatch[k]);
  work.q_mismatch[i] = work.q_mismatch[i] - (sj * work.p_mismatch[k] + sl * work.q_mismatch[k]);
  for (int m = k; m <= net.bus_count; ++m) {
    Real h = work.jac_h[k][m], n = work.jac_n[k][m], j = work.jac_j[k][m], l = work.jac_l[k][m];
    work.jac_h[i][m] = work.jac_h[i][m] - (h * sh + j * sn);
    work.jac_n[i][m] = work.jac_n[i][m] - (n * sh + l * sn);
    work.jac_j[i][m] = work.jac_j[i][m] - (h * sj + j * sl);
    work.jac_l[i][m] = work.jac_l[i][m] - (n * sj + l * sl);
  }
}

// Row i := W row i, W the inverse of its diagonal block (for a type-1 bus
// 1/h in the first entry and zero elsewhere). False when the block is
// singular; nothing is changed then.
bool NormaliseRow(const Network& net, const LoadFlowRun& run, NewtonRaphsonWork& work, int i) {
  Real w11, w12, w21, w22;
  if (RoleOf(run.bus_type[i]) == BusRole::kLoad) {
    Real h = work.jac_h[i][i], n = work.jac_n[i][i], j = work.jac_j[i][i], l = work.jac_l[i][i];
    // With h = 4, n = 2, j = 1, l = 3 the determinant is 10 and W is 0.3, -0.2, -0.1, 0.4;
    // mismatches (1, 2) then become (-0.1, 0.7).
    Real det = h * l - j * n;
    if (det == 0.0) return false;
    w11 = l / det;
    w12 = -n / det;
    w21 = -j / det;
    w22 = h / det;
  } else {
    if (work.jac_h[i][i] == 0.0) return false;
    w11 = 1 / work.jac_h[i][i];
    // The zeros clear the whole reactive row, which makes this bus's magnitude step come out as
    // exactly 0.
    w12 = w21 = w22 = 0.0;
  }
  // Both old values are needed for both results, so they are saved before p_mismatch is
  // overwritten.
  Real p = work.p_mismatch[i], q = work.q_mismatch[i];
  work.p_mismatch[i] = w11 * p + w12 * q;
  work.q_mismatch[i] = w21 * p + w22 * q;
  for (int m = i; m <= net.bus_count; ++m) {
    Real h = work.jac_h[i][m], n = work.jac_n[i][m], j = work.jac_j[i][m], l = work.jac_l[i][m];
    work.jac_h[i][m] = h * w11 + j * w12;
    work.jac_n[i][m] = n * w11 + l * w12;
    work.jac_j[i][m] = h * w21 + j * w22;
    work.jac_l[i][m] = n * w21 + l * w22;
  }
  return true;
}

}  // namespace

int SolveJacobianBlocks(const Network& net, const LoadFlowRun& run, NewtonRaphsonWork& work) {
  for (int i = 1; i <= net.bus_count; ++i) {
    // The zero diagonal of the swing bus could not be normalised. Its mismatches are later copied
    // as its steps, so they must be 0 on entry.
    if (RoleOf(run.bus_type[i]) == BusRole::kSwing) continue;
    for (int k = 1; k < i; ++k) {
      // Tested at each k in rising order, since eliminating an earlier column can fill a block
      // that was zero before.
      if (work.jac_h[i][k] != 0.0 || work.jac_n[i][k] != 0.0 || work.jac_j[i][k] != 0.0 ||
          work.jac_l[i][k] != 0.0) {
        EliminateBlock(net, work, i, k);
      }
    }
    if (!NormaliseRow(net, run, work, i)) return i;
  }
  // Runs from the last bus down because each row needs the finished steps of all higher-numbered
  // buses.
  for (int i = net.bus_count; i >= 1; --i) {
    work.angle_step[i] = work.p_mismatch[i];
    work.vmag_step[i] = work.q_mismatch[i];
    for (int k = i + 1; k <= net.bus_count; ++k) {
      work.angle_step[i] = work.angle_step[i] - (work.jac_h[i][k] * work.angle_step[k] +
                                                 work.jac_n[i][k] * work.vmag_step[k]);
      work.vmag_step[i] = work.vmag_step[i] - (work.jac_j[i][k] * work.angle_step[k] +
                                               work.jac_l[i][k] * work.vmag_step[k]);
    }
  }
  return 0;
}

}  // namespace gridflow
