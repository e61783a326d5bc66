#include "opsched/sort_ascending.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace opsched {

namespace {

// The list insertion that defines the order: each index in turn goes in
// front of the first listed index whose value is not below its own. Kept for
// values that hold a NaN, where that rule is not a sort by value and
// std::sort would have no order to follow. The study's costs never hold one
// (its average costs are finite or infinite, its state costs finite), so
// only the tests take this path.
void InsertionOrder(OpschedState& st, std::span<const Real> a, int n) {
  std::array<int, MAX_STATES + 1> next{};
  int head = 1;
  next[1] = 0;
  for (int b = 2; b <= n; ++b) {
    int before = 0;
    int c = head;
    while (c != 0 && !(a[c] >= a[b])) {
      before = c;
      c = next[c];
    }
    next[b] = c;
    if (before == 0) {
      head = b;
    } else {
      next[before] = b;
    }
  }
  int position = 0;
  for (int c = head; c != 0 && position < n; c = next[c]) st.sort_order[++position] = c;
}

}  // namespace

void SortAscending(OpschedState& st, std::span<const Real> a, int n) {
  if (n < 1) return;
  bool has_nan = false;
  for (int i = 1; i <= n; ++i) has_nan = has_nan || std::isnan(a[i]);
  if (has_nan) {
    InsertionOrder(st, a, n);
    return;
  }
  // Without a NaN the insertion rule is the order of (value ascending, index
  // descending): an index goes in front of every equal value listed before it.
  for (int i = 1; i <= n; ++i) st.sort_order[i] = i;
  std::sort(st.sort_order.begin() + 1, st.sort_order.begin() + 1 + n,
            [a](int x, int y) { return a[x] < a[y] || (a[x] == a[y] && x > y); });
}

}  // namespace opsched
