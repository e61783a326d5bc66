#include "gridflow/jacobian_blocks.h"

#include <gtest/gtest.h>

#include <memory>

namespace gridflow {

namespace {

// A network of `bus_count` buses with the given types and an all-zero
// Jacobian; the tests fill in the blocks they need.
std::unique_ptr<Network> Blocks(std::initializer_list<std::uint8_t> types) {
  auto net = std::make_unique<Network>();
  for (std::uint8_t type : types) net->bus_type[++net->bus_count] = type;
  for (int i = 1; i <= net->bus_count; ++i) {
    net->angle_step[i] = 99;  // must be overwritten
    net->vmag_step[i] = 99;
  }
  return net;
}

void SetBlock(Network& net, int i, int k, Real h, Real n, Real j, Real l) {
  net.jac_h[i][k] = h;
  net.jac_n[i][k] = n;
  net.jac_j[i][k] = j;
  net.jac_l[i][k] = l;
}

TEST(SolveJacobianBlocks, LoadBusBesideTheSwingBusSolvesItsTwoByTwoSystem) {
  auto net = Blocks({BUS_SWING, BUS_LOAD});
  SetBlock(*net, 2, 2, 10, 2, -3, 8);  // det = 80 - (-3)(2) = 86
  net->p_mismatch[2] = 0.5;
  net->q_mismatch[2] = -0.2;
  ASSERT_EQ(SolveJacobianBlocks(*net), 0);
  EXPECT_NEAR(net->angle_step[2], (8 * 0.5 - 2 * -0.2) / 86, 1e-15);   // (l p - n q) / det
  EXPECT_NEAR(net->vmag_step[2], (10 * -0.2 - -3 * 0.5) / 86, 1e-15);  // (h q - j p) / det
  EXPECT_EQ(net->angle_step[1], 0.0);
  EXPECT_EQ(net->vmag_step[1], 0.0);
}

TEST(SolveJacobianBlocks, VoltageHoldingBusBesideTheSwingBusGetsNoMagnitudeStep) {
  auto net = Blocks({BUS_GENERATOR, BUS_SWING});
  SetBlock(*net, 1, 1, 12.5, 0, 0, 0);
  net->p_mismatch[1] = 0.25;
  ASSERT_EQ(SolveJacobianBlocks(*net), 0);
  EXPECT_DOUBLE_EQ(net->angle_step[1], 0.02);  // p / h
  EXPECT_EQ(net->vmag_step[1], 0.0);
  EXPECT_EQ(net->angle_step[2], 0.0);
}

TEST(SolveJacobianBlocks, BlockWhoseOnlyEntryIsItsNIsEliminated) {
  // Buses 2 and 3 are load buses; the solution is x2 = (1, 2), x3 = (1, 5):
  //   row 2: [2 0; 0 4] x2 + [1 0; 0 1] x3 = (3, 13)
  //   row 3: [0 3; 0 0] x2 + [1 0; 0 1] x3 = (7, 5)
  // Skipping the block left of row 3's diagonal would leave angle_step[3] at 7.
  auto net = Blocks({BUS_SWING, BUS_LOAD, BUS_LOAD});
  SetBlock(*net, 2, 2, 2, 0, 0, 4);
  SetBlock(*net, 2, 3, 1, 0, 0, 1);
  SetBlock(*net, 3, 2, 0, 3, 0, 0);
  SetBlock(*net, 3, 3, 1, 0, 0, 1);
  net->p_mismatch[2] = 3;
  net->q_mismatch[2] = 13;
  net->p_mismatch[3] = 7;
  net->q_mismatch[3] = 5;
  ASSERT_EQ(SolveJacobianBlocks(*net), 0);
  EXPECT_DOUBLE_EQ(net->angle_step[2], 1);
  EXPECT_DOUBLE_EQ(net->vmag_step[2], 2);
  EXPECT_DOUBLE_EQ(net->angle_step[3], 1);
  EXPECT_DOUBLE_EQ(net->vmag_step[3], 5);
}

TEST(SolveJacobianBlocks, OnlyTheSwingBusGivesZeroCorrections) {
  auto net = Blocks({BUS_SWING});
  ASSERT_EQ(SolveJacobianBlocks(*net), 0);
  EXPECT_EQ(net->angle_step[1], 0.0);
  EXPECT_EQ(net->vmag_step[1], 0.0);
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
    auto net = Blocks({BUS_SWING, BUS_LOAD, c.type});
    SetBlock(*net, 2, 2, 10, 0, 0, 10);
    SetBlock(*net, 3, 3, c.h, c.n, c.j, c.l);
    net->p_mismatch[3] = 0.5;
    EXPECT_EQ(SolveJacobianBlocks(*net), 3);
    EXPECT_EQ(net->angle_step[3], 99);  // no corrections written
  }
}

}  // namespace

}  // namespace gridflow
