#include "powerflow/elimination_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace powerflow {

namespace {

// A star: bus 0 in the middle, tied to buses 1 .. 4, each with a branch's
// admittance pattern (the diagonal and both off-diagonals).
ComplexCsc Star(int leaves) {
  std::vector<Triplet<Complex>> entries;
  for (int leaf = 1; leaf <= leaves; ++leaf) {
    const Complex y(1.0, -10.0);
    entries.push_back({0, 0, y});
    entries.push_back({leaf, leaf, y});
    entries.push_back({0, leaf, -y});
    entries.push_back({leaf, 0, -y});
  }
  return AssembleCsc(leaves + 1, entries);
}

// The order eliminates leaves of a star before its middle (the middle
// first would fill the whole matrix; by minimum degree it can tie only with
// the last leaf), and keeps each bus's angle and
// magnitude together, in their places 2p and 2p + 1; a bus that is not a
// variable has no place in it.
TEST(EliminationOrder, LeavesBeforeTheMiddleInPairs) {
  const ComplexCsc ybus = Star(4);
  // Bus 3 is the reference: the variables are buses 0, 1, 2, 4.
  const std::vector<int> position = {0, 1, 2, -1, 3};
  const std::vector<int> order = EliminationOrder(ybus, position);
  ASSERT_EQ(order.size(), 8u);
  std::vector<bool> seen(8, false);
  std::size_t middle_at = 0;
  for (std::size_t q = 0; q < 4; ++q) {
    if (order[2 * q] == 0) middle_at = q;
    EXPECT_EQ(order[2 * q] % 2, 0);
    EXPECT_EQ(order[2 * q + 1], order[2 * q] + 1);
    seen[static_cast<std::size_t>(order[2 * q])] = true;
    seen[static_cast<std::size_t>(order[2 * q + 1])] = true;
  }
  EXPECT_EQ(std::vector<bool>(8, true), seen);
  EXPECT_GE(middle_at, 2u);
}

}  // namespace

}  // namespace powerflow
