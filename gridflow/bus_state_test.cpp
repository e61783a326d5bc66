/*
 * Checks the starting state on five buses with two generators at bus 5, over a state that already
 * holds another voltage.
 */
#include "gridflow/bus_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "gridflow/gridflow_state.h"

namespace gridflow {

namespace {

TEST(InitBusState, TwoGeneratorsAtOneBus) {
  auto st = std::make_unique<GridflowState>();
  st->net.bus_count = 5;
  st->net.swing_bus = 1;
  for (int i = 1; i <= 5; ++i) {
    st->net.p_load[i] = 0.1;
    st->net.q_load[i] = 0.05;
  }
  st->net.gen_count = 2;
  st->net.gen_bus[1] = st->net.gen_bus[2] = 5;
  st->net.gen_p[1] = 0.3;
  st->net.gen_v_sched[1] = 1.02;
  st->net.gen_p[2] = 0.2;
  st->net.gen_v_sched[2] = 1.04;
  st->run.bus_v[3] = {0.5, 0.5};  // left by an earlier run
  InitBusState(st->net, st->run);
  // 0.3 + 0.2 generated, less 0.1 of load.
  EXPECT_DOUBLE_EQ(st->run.p_sched[5], 0.4);
  // Generators add nothing to the reactive schedule, so the load alone remains.
  EXPECT_DOUBLE_EQ(st->run.q_sched[5], -0.05);
  EXPECT_EQ(st->run.bus_type[5], BUS_GENERATOR);
  EXPECT_EQ(st->run.bus_type[1], BUS_SWING);
  EXPECT_EQ(st->run.bus_type[2], BUS_LOAD);
  EXPECT_DOUBLE_EQ(st->run.bus_v_polar[5].re, 1.04);  // the last generator's voltage
  EXPECT_DOUBLE_EQ(st->run.bus_v[5].re, 1.04);
  // No generator sits at bus 3, so both parts of its leftover voltage must be reset.
  EXPECT_EQ(st->run.bus_v[3].re, 1.0);
  EXPECT_EQ(st->run.bus_v[3].im, 0.0);
  EXPECT_DOUBLE_EQ(st->run.p_sched[2], -0.1);
}

}  // namespace

}  // namespace gridflow
