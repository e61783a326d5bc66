#include "gridflow/bus_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace gridflow {

namespace {

TEST(InitBusState, TwoGeneratorsAtOneBus) {
  auto net = std::make_unique<Network>();
  net->bus_count = 5;
  net->swing_bus = 1;
  for (int i = 1; i <= 5; ++i) {
    net->p_load[i] = 0.1;
    net->q_load[i] = 0.05;
  }
  net->gen_count = 2;
  net->gen_bus[1] = net->gen_bus[2] = 5;
  net->gen_p[1] = 0.3;
  net->gen_v_sched[1] = 1.02;
  net->gen_p[2] = 0.2;
  net->gen_v_sched[2] = 1.04;
  net->bus_v[3] = {0.5, 0.5};  // left by an earlier run
  InitBusState(*net);
  EXPECT_DOUBLE_EQ(net->p_sched[5], 0.4);
  EXPECT_DOUBLE_EQ(net->q_sched[5], -0.05);
  EXPECT_EQ(net->bus_type[5], BUS_GENERATOR);
  EXPECT_EQ(net->bus_type[1], BUS_SWING);
  EXPECT_EQ(net->bus_type[2], BUS_LOAD);
  EXPECT_DOUBLE_EQ(net->bus_v_polar[5].re, 1.04);  // the last generator's voltage
  EXPECT_DOUBLE_EQ(net->bus_v[5].re, 1.04);
  EXPECT_EQ(net->bus_v[3].re, 1.0);
  EXPECT_EQ(net->bus_v[3].im, 0.0);
  EXPECT_DOUBLE_EQ(net->p_sched[2], -0.1);
}

}  // namespace

}  // namespace gridflow
