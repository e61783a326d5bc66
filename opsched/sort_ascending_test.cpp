/*
 * Checks the order of the returned indices on small hand-written lists and on one table filled to
 * capacity. Both tests place values from index 1 up and read the result from position 1, since
 * index 0 is unused. Ties get most attention, because equal values must come out with the higher
 * index first.
 */
#include "opsched/sort_ascending.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "opsched/commitment_run.h"

namespace opsched {

namespace {

struct SortCase {
  std::vector<Real> values;
  std::vector<int> order;
};

constexpr Real kInf = std::numeric_limits<Real>::infinity();

TEST(SortAscending, AscendingWithHigherIndexFirstOnTies) {
  // In {2, 1, 2, 1} the ones at 4 and 2 come first, then the twos at 3 and 1. Zero and negative
  // zero compare equal, so they count as a tie.
  const SortCase cases[] = {
      {{7}, {1}},
      {{1, 2, 3}, {1, 2, 3}},
      {{3, 2, 1}, {3, 2, 1}},
      {{3, 1, 2}, {2, 3, 1}},
      {{5, 5, 5}, {3, 2, 1}},
      {{2, 1, 2, 1}, {4, 2, 3, 1}},
      {{HUGE_COST, 173, 172}, {3, 2, 1}},
      {{0, -1, HUGE_COST, -1, 0}, {4, 2, 5, 1, 3}},
      {{0.0, -0.0}, {2, 1}},
      {{kInf, 3, kInf}, {2, 3, 1}},
  };
  for (const SortCase& c : cases) {
    std::array<Real, MAX_STATES + 1> a{};
    for (std::size_t i = 0; i < c.values.size(); ++i) a[i + 1] = c.values[i];
    int n = static_cast<int>(c.values.size());
    StateInts order = SortAscending(a, n);
    std::vector<int> got(order.begin() + 1, order.begin() + 1 + n);
    EXPECT_EQ(got, c.order) << "first value " << c.values[0] << ", n " << n;
  }
}

// A full table of many ties: each value in ascending order, and within one
// value the indices from the highest down.
TEST(SortAscending, FullTableOfTies) {
  std::array<Real, MAX_STATES + 1> a{};
  // 7919 ends in 9, so indices 1, 2, 3 get 9, 8, 7 and index 10 gets 0; each value occurs 25 or 26
  // times.
  for (int i = 1; i <= MAX_STATES; ++i) a[i] = static_cast<Real>((i * 7919) % 10);
  StateInts order = SortAscending(a, MAX_STATES);
  std::vector<int> expected;
  for (int v = 0; v < 10; ++v) {
    for (int i = MAX_STATES; i >= 1; --i) {
      if (a[i] == v) expected.push_back(i);
    }
  }
  std::vector<int> got(order.begin() + 1, order.begin() + 1 + MAX_STATES);
  EXPECT_EQ(got, expected);
}

}  // namespace

}  // namespace opsched
