#include "gridflow/jacobian_blocks.h"

namespace gridflow {

namespace {

// Row i := row i - B[i,k] row k, for the columns from k on, with row k
// already normalised.
void EliminateBlock(Network& net, int i, int k) {
  Real sh = net.jac_h[i][k], sn = net.jac_n[i][k], sj = net.jac_j[i][k], sl = net.jac_l[i][k];
  net.p_mismatch[i] = net.p_mismatch[i] - (sh * net.p_mismatch[k] + sn * net.q_mismatch[k]);
  net.q_mismatch[i] = net.q_mismatch[i] - (sj * net.p_mismatch[k] + sl * net.q_mismatch[k]);
  for (int m = k; m <= net.bus_count; ++m) {
    Real h = net.jac_h[k][m], n = net.jac_n[k][m], j = net.jac_j[k][m], l = net.jac_l[k][m];
    net.jac_h[i][m] = net.jac_h[i][m] - (h * sh + j * sn);
    net.jac_n[i][m] = net.jac_n[i][m] - (n * sh + l * sn);
    net.jac_j[i][m] = net.jac_j[i][m] - (h * sj + j * sl);
    net.jac_l[i][m] = net.jac_l[i][m] - (n * sj + l * sl);
  }
}

// Row i := W row i, W the inverse of its diagonal block (for a type-1 bus
// 1/h in the first entry and zero elsewhere). False when the block is
// singular; nothing is changed then.
bool NormaliseRow(Network& net, int i) {
  Real w11, w12, w21, w22;
  if (RoleOf(net.bus_type[i]) == BusRole::kLoad) {
    Real h = net.jac_h[i][i], n = net.jac_n[i][i], j = net.jac_j[i][i], l = net.jac_l[i][i];
    Real det = h * l - j * n;
    if (det == 0.0) return false;
    w11 = l / det;
    w12 = -n / det;
    w21 = -j / det;
    w22 = h / det;
  } else {
    if (net.jac_h[i][i] == 0.0) return false;
    w11 = 1 / net.jac_h[i][i];
    w12 = w21 = w22 = 0.0;
  }
  Real p = net.p_mismatch[i], q = net.q_mismatch[i];
  net.p_mismatch[i] = w11 * p + w12 * q;
  net.q_mismatch[i] = w21 * p + w22 * q;
  for (int m = i; m <= net.bus_count; ++m) {
    Real h = net.jac_h[i][m], n = net.jac_n[i][m], j = net.jac_j[i][m], l = net.jac_l[i][m];
    net.jac_h[i][m] = h * w11 + j * w12;
    net.jac_n[i][m] = n * w11 + l * w12;
    net.jac_j[i][m] = h * w21 + j * w22;
    net.jac_l[i][m] = n * w21 + l * w22;
  }
  return true;
}

}  // namespace

int SolveJacobianBlocks(Network& net) {
  for (int i = 1; i <= net.bus_count; ++i) {
    if (RoleOf(net.bus_type[i]) == BusRole::kSwing) continue;
    for (int k = 1; k < i; ++k) {
      if (net.jac_h[i][k] != 0.0 || net.jac_n[i][k] != 0.0 || net.jac_j[i][k] != 0.0 ||
          net.jac_l[i][k] != 0.0) {
        EliminateBlock(net, i, k);
      }
    }
    if (!NormaliseRow(net, i)) return i;
  }
  for (int i = net.bus_count; i >= 1; --i) {
    net.angle_step[i] = net.p_mismatch[i];
    net.vmag_step[i] = net.q_mismatch[i];
    for (int k = i + 1; k <= net.bus_count; ++k) {
      net.angle_step[i] = net.angle_step[i] - (net.jac_h[i][k] * net.angle_step[k] +
                                               net.jac_n[i][k] * net.vmag_step[k]);
      net.vmag_step[i] = net.vmag_step[i] -
                         (net.jac_j[i][k] * net.angle_step[k] + net.jac_l[i][k] * net.vmag_step[k]);
    }
  }
  return 0;
}

}  // namespace gridflow
