#include "opsched/sort_ascending.h"

#include <array>

namespace opsched {

void SortAscending(OpschedState& st, std::span<const Real> a, int n) {
  std::array<int, MAX_STATES + 1> next{};
  int head = 1;
  next[1] = 0;
  for (int b = 2; b <= n; ++b) {
    // b goes in front of the first element not below it, so in front of
    // every equal element already in the list.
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

}  // namespace opsched
