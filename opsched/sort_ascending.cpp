#include "opsched/sort_ascending.h"

#include <algorithm>

namespace opsched {

StateInts SortAscending(std::span<const Real> a, int n) {
  StateInts order{};
  if (n < 1) return order;
  // The list insertion that defines the order puts each index in front of
  // the first listed index whose value is not below its own: the order of
  // (value ascending, index descending). The values are never NaN: every
  // figure the reader takes is at most 1.7E38 in magnitude, so the costs,
  // sums of products of four such figures, stay finite, and an average cost
  // is a finite cost over a maximum output that is not 0 (or infinite for
  // a unit of no output, which comes last).
  for (int i = 1; i <= n; ++i) order[i] = i;
  std::sort(order.begin() + 1, order.begin() + 1 + n,
            [a](int x, int y) { return a[x] < a[y] || (a[x] == a[y] && x > y); });
  return order;
}

}  // namespace opsched
