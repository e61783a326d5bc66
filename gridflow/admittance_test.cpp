/*
 * Checks the branch-end table and the admittance matrix on networks of two buses. The tests hand
 * their records to TwoBuses, which runs the two builders in the order they need. They then compare
 * table entries and matrix elements with values worked out by hand.
 */
#include "gridflow/admittance.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace gridflow {

namespace {

// Two buses joined by `branches`, built as the reader builds them.
std::unique_ptr<Network> TwoBuses(std::initializer_list<BranchRecord> branches) {
  auto net = std::make_unique<Network>();
  net->bus_count = 2;
  BranchRecords records{};
  // The count is raised first, as records start at 1.
  for (const BranchRecord& branch : branches) records[++net->branch_count] = branch;
  BuildBranchEndTable(*net, records);
  BuildAdmittanceMatrix(*net);
  return net;
}

TEST(BuildAdmittanceMatrix, TransformerEntersLikeALineAndChargingAtBothEnds) {
  // d = 0.01, so g = 0 and b = -10: +10 off the diagonal, -10 plus the charging on it.
  auto net = TwoBuses({{1, 2, 0.0, 0.1, 0.02, 100.0, "TRAN", 1}});
  EXPECT_DOUBLE_EQ(net->ybus[1][2].re, 0.0);
  EXPECT_DOUBLE_EQ(net->ybus[1][2].im, 10.0);
  EXPECT_DOUBLE_EQ(net->ybus[2][1].im, 10.0);
  EXPECT_DOUBLE_EQ(net->ybus[1][1].im, -10.0 + 0.02);
  EXPECT_DOUBLE_EQ(net->ybus[2][2].im, -10.0 + 0.02);
  EXPECT_DOUBLE_EQ(net->ybus[1][1].re, 0.0);
  EXPECT_EQ(net->be_tran[1], 1);
  EXPECT_EQ(net->be_type[2], "TRAN");
}

TEST(BuildAdmittanceMatrix, ParallelLinesAdd) {
  // The second record runs 2-1; both must still enter the same matrix elements.
  auto net = TwoBuses(
      {{1, 2, 0.03, 0.04, 0.0, 100.0, "LINE", 0}, {2, 1, 0.03, 0.04, 0.0, 100.0, "LINE", 0}});
  EXPECT_EQ(net->be_count, 4);
  EXPECT_EQ(net->be_from[1], 1);
  EXPECT_EQ(net->be_from[2], 1);
  EXPECT_EQ(net->be_to[2], 2);
  EXPECT_EQ(net->be_from[3], 2);
  // 1 / (0.03 + j0.04) = 12 - j16, twice.
  EXPECT_NEAR(net->ybus[1][2].re, -24.0, 1e-12);
  EXPECT_NEAR(net->ybus[1][2].im, 32.0, 1e-12);
  EXPECT_NEAR(net->ybus[2][2].re, 24.0, 1e-12);
  EXPECT_NEAR(net->ybus[2][2].im, -32.0, 1e-12);
  // Compared exactly: both elements take the same subtractions in the same order.
  EXPECT_EQ(net->ybus[1][2].re, net->ybus[2][1].re);
}

TEST(BuildBranchEndTable, ABranchJoiningABusToItselfGivesOneEntry) {
  auto net =
      TwoBuses({{2, 2, 0.01, 0.1, 0.0, 50.0, "LINE", 0}, {1, 2, 0.01, 0.1, 0.0, 60.0, "", 0}});
  ASSERT_EQ(net->be_count, 3);
  EXPECT_EQ(net->be_from[1], 1);  // bus 1: the 1-2 branch
  EXPECT_EQ(net->be_to[1], 2);
  EXPECT_EQ(net->be_from[2], 2);  // bus 2: the self-joined branch, then 1-2
  EXPECT_EQ(net->be_to[2], 2);
  EXPECT_EQ(net->be_mva_limit[2], 50.0);
  EXPECT_EQ(net->be_to[3], 1);
  EXPECT_DOUBLE_EQ(net->ybus[2][2].re, net->ybus[1][1].re);  // only the 1-2 branch enters
}

}  // namespace

}  // namespace gridflow
