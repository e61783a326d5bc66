#include "gridflow/injections.h"

#include <gtest/gtest.h>

#include "gridflow/admittance.h"
#include "gridflow/gridflow_state.h"
#include "gridflow/test_networks.h"

namespace gridflow {

namespace {

TEST(ComputeBusInjections, TwoBusNetworkByHand) {
  // Series admittance 1 / (0.1 + j0.2) = 2 - j4, charging 0.01 at each end:
  // ybus[1,1] = ybus[2,2] = 2 - j3.99, ybus[1,2] = -2 + j4. V1 = 1.05, V2 = 1.
  //   I1 = 2.1 - j4.1895 - 2 + j4 = 0.1 - j0.1895;  S1 = 1.05 (0.1 + j0.1895)
  //   I2 = -2.1 + j4.2 + 2 - j3.99 = -0.1 + j0.21;  S2 = -0.1 - j0.21
  auto st = BuildNetwork(2, 1, {}, {{1, 0, 1.05, 9, -9}}, {{1, 2, 0.1, 0.2, 0.01}});
  ComputeBusInjections(st->net, st->run);
  EXPECT_NEAR(st->run.bus_i[1].re, 0.1, 1e-12);
  EXPECT_NEAR(st->run.bus_i[1].im, -0.1895, 1e-12);
  EXPECT_NEAR(st->run.p_calc[1], 0.105, 1e-12);
  EXPECT_NEAR(st->run.q_calc[1], 0.198975, 1e-12);
  EXPECT_NEAR(st->run.bus_i[2].re, -0.1, 1e-12);
  EXPECT_NEAR(st->run.bus_i[2].im, 0.21, 1e-12);
  EXPECT_NEAR(st->run.p_calc[2], -0.1, 1e-12);
  EXPECT_NEAR(st->run.q_calc[2], -0.21, 1e-12);
}

TEST(OffDiagonalSum, ElementsWithOneZeroPartCountAndAnIsolatedBusGetsNothing) {
  GridflowState st;
  st.net.bus_count = 4;
  st.net.ybus[1][1] = {1, -1};
  st.net.ybus[1][2] = {0, 5};    // lossless
  st.net.ybus[1][3] = {2, 0};    // purely resistive
  st.net.ybus[4][4] = {0, 0.5};  // bus 4 touches nothing
  IndexAdmittanceMatrix(st.net);
  st.run.bus_v[1] = {1, 0};
  st.run.bus_v[2] = {1, 0.1};
  st.run.bus_v[3] = {0.9, -0.2};
  st.run.bus_v[4] = {1.02, 0};
  Complex sum{9, 9};
  // j5 (1 + j0.1) + 2 (0.9 - j0.2) = (-0.5 + j5) + (1.8 - j0.4)
  OffDiagonalSum(st.net, st.run, sum, 1);
  EXPECT_NEAR(sum.re, 1.3, 1e-12);
  EXPECT_NEAR(sum.im, 4.6, 1e-12);
  OffDiagonalSum(st.net, st.run, sum, 4);
  EXPECT_EQ(sum.re, 0.0);
  EXPECT_EQ(sum.im, 0.0);

  ComputeBusInjections(st.net, st.run);
  EXPECT_NEAR(st.run.bus_i[1].re, 1.3 + 1, 1e-12);  // the diagonal (1 - j1) x 1 added
  EXPECT_NEAR(st.run.bus_i[1].im, 4.6 - 1, 1e-12);
  EXPECT_NEAR(st.run.bus_i[4].re, 0.0, 1e-15);  // j0.5 x 1.02 alone
  EXPECT_NEAR(st.run.bus_i[4].im, 0.51, 1e-15);
  EXPECT_NEAR(st.run.q_calc[4], -1.02 * 0.51, 1e-15);
}

}  // namespace

}  // namespace gridflow
