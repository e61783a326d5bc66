#include "gridflow/jacobian_blocks.h"

#include <gtest/gtest.h>

#include <memory>

#include "gridflow/gridflow_state.h"

namespace gridflow {

namespace {

// A network of `bus_count` buses with the given types and an all-zero
// Jacobian; the tests fill in the blocks they need.
std::unique_ptr<GridflowState> Blocks(std::initializer_list<std::uint8_t> types) {
  auto st = std::make_unique<GridflowState>();
  for (std::uint8_t type : types) st->run.bus_type[++st->net.bus_count] = type;
  for (int i = 1; i <= st->net.bus_count; ++i) {
    st->nr_work.angle_step[i] = 99;  // must be overwritten
    st->nr_work.vmag_step[i] = 99;
  }
  return st;
}

void SetBlock(GridflowState& st, int i, int k, Real h, Real n, Real j, Real l) {
  st.nr_work.jac_h[i][k] = h;
  st.nr_work.jac_n[i][k] = n;
  st.nr_work.jac_j[i][k] = j;
  st.nr_work.jac_l[i][k] = l;
}

TEST(SolveJacobianBlocks, LoadBusBesideTheSwingBusSolvesItsTwoByTwoSystem) {
  auto st = Blocks({BUS_SWING, BUS_LOAD});
  SetBlock(*st, 2, 2, 10, 2, -3, 8);  // det = 80 - (-3)(2) = 86
  st->nr_work.p_mismatch[2] = 0.5;
  st->nr_work.q_mismatch[2] = -0.2;
  ASSERT_EQ(SolveJacobianBlocks(st->net, st->run, st->nr_work), 0);
  EXPECT_NEAR(st->nr_work.angle_step[2], (8 * 0.5 - 2 * -0.2) / 86, 1e-15);   // (l p - n q) / det
  EXPECT_NEAR(st->nr_work.vmag_step[2], (10 * -0.2 - -3 * 0.5) / 86, 1e-15);  // (h q - j p) / det
  EXPECT_EQ(st->nr_work.angle_step[1], 0.0);
  EXPECT_EQ(st->nr_work.vmag_step[1], 0.0);
}

TEST(SolveJacobianBlocks, VoltageHoldingBusBesideTheSwingBusGetsNoMagnitudeStep) {
  auto st = Blocks({BUS_GENERATOR, BUS_SWING});
  SetBlock(*st, 1, 1, 12.5, 0, 0, 0);
  st->nr_work.p_mismatch[1] = 0.25;
  ASSERT_EQ(SolveJacobianBlocks(st->net, st->run, st->nr_work), 0);
  EXPECT_DOUBLE_EQ(st->nr_work.angle_step[1], 0.02);  // p / h
  EXPECT_EQ(st->nr_work.vmag_step[1], 0.0);
  EXPECT_EQ(st->nr_work.angle_step[2], 0.0);
}

TEST(SolveJacobianBlocks, BlockWhoseOnlyEntryIsItsNIsEliminated) {
  // Buses 2 and 3 are load buses; the solution is x2 = (1, 2), x3 = (1, 5):
  //   row 2: [2 0; 0 4] x2 + [1 0; 0 1] x3 = (3, 13)
  //   row 3: [0 3; 0 0] x2 + [1 0; 0 1] x3 = (7, 5)
  // Skipping the block left of row 3's diagonal would leave angle_step[3] at 7.
  auto st = Blocks({BUS_SWING, BUS_LOAD, BUS_LOAD});
  SetBlock(*st, 2, 2, 2, 0, 0, 4);
  SetBlock(*st, 2, 3, 1, 0, 0, 1);
  SetBlock(*st, 3, 2, 0, 3, 0, 0);
  SetBlock(*st, 3, 3, 1, 0, 0, 1);
  st->nr_work.p_mismatch[2] = 3;
  st->nr_work.q_mismatch[2] = 13;
  st->nr_work.p_mismatch[3] = 7;
  st->nr_work.q_mismatch[3] = 5;
  ASSERT_EQ(SolveJacobianBlocks(st->net, st->run, st->nr_work), 0);
  EXPECT_DOUBLE_EQ(st->nr_work.angle_step[2], 1);
  EXPECT_DOUBLE_EQ(st->nr_work.vmag_step[2], 2);
  EXPECT_DOUBLE_EQ(st->nr_work.angle_step[3], 1);
  EXPECT_DOUBLE_EQ(st->nr_work.vmag_step[3], 5);
}

TEST(SolveJacobianBlocks, OnlyTheSwingBusGivesZeroCorrections) {
  auto st = Blocks({BUS_SWING});
  ASSERT_EQ(SolveJacobianBlocks(st->net, st->run, st->nr_work), 0);
  EXPECT_EQ(st->nr_work.angle_step[1], 0.0);
  EXPECT_EQ(st->nr_work.vmag_step[1], 0.0);
}

TEST(SolveJacobianBlocks, SingularDiagonalBlockNamesItsBus) {
  struct Case {
    const char* name;
    std::uint8_t type;
    Real h, n, j, l;
  } cases[] = {
      {"load bus, det = 0", BUS_LOAD, 1, 2, 2, 4},
      {"held at a limit, all zero", BUS_AT_MAX_VARS, 0, 0, 0, 0},
      {"voltage-holding bus, h = 0", BUS_GENERATOR, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto st = Blocks({BUS_SWING, BUS_LOAD, c.type});
    SetBlock(*st, 2, 2, 10, 0, 0, 10);
    SetBlock(*st, 3, 3, c.h, c.n, c.j, c.l);
    st->nr_work.p_mismatch[3] = 0.5;
    EXPECT_EQ(SolveJacobianBlocks(st->net, st->run, st->nr_work), 3);
    EXPECT_EQ(st->nr_work.angle_step[3], 99);  // no corrections written
  }
}

}  // namespace

}  // namespace gridflow
