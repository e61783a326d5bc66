#include "opsched/sort_ascending.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "opsched/study_fixture.h"

namespace opsched {

namespace {

struct SortCase {
  std::vector<Real> values;
  std::vector<int> order;
};

TEST(SortAscending, AscendingWithHigherIndexFirstOnTies) {
  const SortCase cases[] = {
      {{7}, {1}},
      {{1, 2, 3}, {1, 2, 3}},
      {{3, 2, 1}, {3, 2, 1}},
      {{3, 1, 2}, {2, 3, 1}},
      {{5, 5, 5}, {3, 2, 1}},
      {{2, 1, 2, 1}, {4, 2, 3, 1}},
      {{HUGE_COST, 173, 172}, {3, 2, 1}},
      {{0, -1, HUGE_COST, -1, 0}, {4, 2, 5, 1, 3}},
  };
  for (const SortCase& c : cases) {
    auto st = NewState();
    std::array<Real, MAX_STATES + 1> a{};
    for (std::size_t i = 0; i < c.values.size(); ++i) a[i + 1] = c.values[i];
    int n = static_cast<int>(c.values.size());
    SortAscending(*st, a, n);
    std::vector<int> got(st->sort_order.begin() + 1, st->sort_order.begin() + 1 + n);
    EXPECT_EQ(got, c.order) << "first value " << c.values[0] << ", n " << n;
  }
}

}  // namespace

}  // namespace opsched
