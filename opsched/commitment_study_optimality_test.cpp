// With equal fuel prices, complete enumeration, every state searched and no
// minimum times, the forward search must find the cheapest schedule. The
// references here share no code with the search: one prices every sequence
// of unit combinations, the other recurses backwards over all combinations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "opsched/commitment_study.h"
#include "opsched/study_fixture.h"

namespace opsched {

namespace {

constexpr double NO_COST = std::numeric_limits<double>::infinity();

struct Unit {
  double min, max, heat_rate, no_load, start;
  int status;
};

struct Study {
  int units;
  int periods;
  double hours;
  double fuel;  // the one fuel price of every unit
  std::vector<Unit> unit;
  std::vector<double> load;
};

// A fixed pseudo-random sequence, so that each study is the same every run.
struct Sequence {
  std::uint32_t x;
  double Next(double low, double high) {
    x = x * 1664525u + 1013904223u;
    return low + (high - low) * (x >> 8) / double(1u << 24);
  }
  int Whole(int low, int high) {
    return low + int(Next(0, 1) * (high - low + 1)) % (high - low + 1);
  }
};

Study MakeStudy(std::uint32_t seed, int units, int periods) {
  Sequence r{seed};
  Study s{units, periods, r.Whole(1, 3) / 2.0 + 0.5, r.Next(1, 3), {}, {}};
  double total_min = 0, total_max = 0;
  for (int u = 0; u < units; ++u) {
    Unit unit;
    unit.min = std::round(r.Next(0, 30));
    unit.max = unit.min + std::round(r.Next(5, 80));
    unit.heat_rate = std::round(r.Next(700, 1300));
    unit.no_load = std::round(r.Next(0, 120));
    unit.start = std::round(r.Next(0, 300));
    unit.status = r.Whole(1, 3) * (r.Next(0, 1) < 0.5 ? -1 : 1);
    total_min += unit.min;
    total_max += unit.max;
    s.unit.push_back(unit);
  }
  for (int t = 0; t < periods; ++t) {
    s.load.push_back(std::round(r.Next(total_min + 1, total_max - 1) * 10) / 10);
  }
  return s;
}

// Least cost of carrying `load` for one period with exactly the units of
// `mask` (bit u-1 for unit u): every unit at its minimum, the rest of the
// load to the cheapest incremental costs first.
double DispatchCost(const Study& s, unsigned mask, double load) {
  std::vector<int> on;
  double low = 0, high = 0;
  for (int u = 0; u < s.units; ++u) {
    if (mask & (1u << u)) {
      on.push_back(u);
      low += s.unit[u].min;
      high += s.unit[u].max;
    }
  }
  if (!(low < load && load < high)) return NO_COST;
  std::stable_sort(on.begin(), on.end(), [&](int a, int b) {
    return s.fuel * s.unit[a].heat_rate < s.fuel * s.unit[b].heat_rate;
  });
  double left = load - low;
  double per_hour = 0;
  for (int u : on) {
    double extra = std::min(left, s.unit[u].max - s.unit[u].min);
    left -= extra;
    double output = s.unit[u].min + extra;
    per_hour += s.fuel * s.unit[u].heat_rate * output / 1000 + s.unit[u].no_load;
  }
  return per_hour * s.hours;
}

double StartCost(const Study& s, unsigned from, unsigned to) {
  double cost = 0;
  for (int u = 0; u < s.units; ++u) {
    if ((to & (1u << u)) && !(from & (1u << u))) cost += s.unit[u].start;
  }
  return cost;
}

unsigned InitialMask(const Study& s) {
  unsigned mask = 0;
  for (int u = 0; u < s.units; ++u) {
    if (s.unit[u].status > 0) mask |= 1u << u;
  }
  return mask;
}

double SequenceCost(const Study& s, const std::vector<unsigned>& masks) {
  double cost = 0;
  unsigned before = InitialMask(s);
  for (int t = 0; t < s.periods; ++t) {
    cost += DispatchCost(s, masks[t], s.load[t]) + StartCost(s, before, masks[t]);
    before = masks[t];
  }
  return cost;
}

// Every sequence of non-empty combinations, one per period.
double CheapestByEnumeration(const Study& s) {
  unsigned last = (1u << s.units) - 1;
  std::vector<unsigned> masks(s.periods, 1);
  double best = NO_COST;
  for (;;) {
    best = std::min(best, SequenceCost(s, masks));
    int t = 0;
    while (t < s.periods && masks[t] == last) masks[t++] = 1;
    if (t == s.periods) return best;
    ++masks[t];
  }
}

// Backward recursion: the cheapest cost from period t on, entering in `mask`.
double CheapestByRecursion(const Study& s) {
  unsigned last = (1u << s.units) - 1;
  std::vector<double> after(last + 1, 0.0);  // cost of the periods after t
  for (int t = s.periods - 1; t >= 0; --t) {
    std::vector<double> here(last + 1, NO_COST);
    for (unsigned mask = 1; mask <= last; ++mask) {
      double now = DispatchCost(s, mask, s.load[t]);
      if (now == NO_COST) continue;
      double rest = t == s.periods - 1 ? 0.0 : NO_COST;
      if (t < s.periods - 1) {
        for (unsigned next = 1; next <= last; ++next) {
          rest = std::min(rest, StartCost(s, mask, next) + after[next]);
        }
      }
      here[mask] = now + rest;
    }
    after = here;
  }
  double best = NO_COST;
  for (unsigned mask = 1; mask <= last; ++mask) {
    best = std::min(best, StartCost(s, InitialMask(s), mask) + after[mask]);
  }
  return best;
}

// Runs the forward search on the study; returns the least final cost and
// the reported schedule's combinations.
double ForwardSearch(const Study& s, std::vector<unsigned>& masks) {
  auto st = NewState();
  for (const Unit& u : s.unit) {
    AddUnit(*st, {u.min, u.max, u.heat_rate, u.no_load, u.start, s.fuel, 0, 0, u.status});
  }
  for (double load : s.load) AddPeriod(*st, load);
  st->data.period_hours = s.hours;
  st->options.order_option = 2;
  st->options.search_n = MAX_STATES;
  st->options.search_x = MAX_STATES;
  std::ostringstream out;
  RunStudy(*st, out);
  EXPECT_EQ(out.str().find("THERE IS NO SOLUTION"), std::string::npos);
  const PeriodRecord& end = st->run.period[s.periods];
  int b = 0;
  double best = 0;
  for (int i = 1; i <= st->run.state_count; ++i) {
    if (!end.reached[i]) continue;
    if (b == 0 || end.fcost[i] <= best) {
      best = end.fcost[i];
      b = i;
    }
  }
  masks.assign(s.periods, 0);
  for (int t = s.periods; t >= 1; --t) {
    unsigned mask = 0;
    for (int u = 1; u <= s.units; ++u) {
      if (InSet(st->run.state_units[b], u)) mask |= 1u << (u - 1);
    }
    masks[t - 1] = mask;
    b = st->run.period[t].path[b];
  }
  return best;
}

void ExpectExact(const Study& s, double reference) {
  ASSERT_LT(reference, NO_COST);
  std::vector<unsigned> masks;
  double found = ForwardSearch(s, masks);
  double tolerance = 1e-9 * reference;
  EXPECT_NEAR(found, reference, tolerance) << s.units << " units, " << s.periods << " periods";
  // The schedule reported is one that costs what the search says.
  EXPECT_NEAR(SequenceCost(s, masks), reference, tolerance);
}

TEST(CommitmentStudyOptimality, MatchesEverySequenceOnSmallStudies) {
  const struct {
    std::uint32_t seed;
    int units, periods;
  } studies[] = {{11, 1, 3}, {12, 2, 4}, {13, 3, 3}, {14, 3, 4}, {15, 4, 3}, {16, 4, 4}};
  for (const auto& c : studies) {
    Study s = MakeStudy(c.seed, c.units, c.periods);
    ExpectExact(s, CheapestByEnumeration(s));
  }
}

TEST(CommitmentStudyOptimality, MatchesBackwardRecursionOnLargerStudies) {
  const struct {
    std::uint32_t seed;
    int units, periods;
  } studies[] = {{21, 5, 6}, {22, 6, 8}, {23, 7, 7}, {24, 8, 8}, {25, 8, 5}};
  for (const auto& c : studies) {
    Study s = MakeStudy(c.seed, c.units, c.periods);
    ExpectExact(s, CheapestByRecursion(s));
  }
}

TEST(CommitmentStudyOptimality, ReferencesAgreeWithEachOther) {
  for (std::uint32_t seed : {31u, 32u, 33u}) {
    Study s = MakeStudy(seed, 3, 3);
    EXPECT_NEAR(CheapestByEnumeration(s), CheapestByRecursion(s), 1e-6);
  }
}

}  // namespace

}  // namespace opsched
