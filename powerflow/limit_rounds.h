#pragma once

#include <cstddef>
#include <vector>

#include "powerflow/method_outcome.h"
#include "powerflow/reactive_limits.h"

namespace powerflow {

// Rounds of the reactive-limit rule before a case is taken as not settling.
inline constexpr int MAX_LIMIT_ROUNDS = 50;

// What a method came to over the rounds of the reactive-limit rule: the
// last round's outcome with the iterations of every round summed, and
// whether the rule settled.
struct LimitRounds {
  MethodOutcome outcome;
  bool settled = true;
};

// The state the reactive-limit rule changes between the rounds.
struct LimitState {
  std::vector<LimitHold>& hold;
  std::vector<bool>& holds_voltage;
  std::vector<Complex>& scheduled;
  Voltages& voltages;
};

// Runs `solve()` (one solve of the method from state.voltages, returning its
// outcome), and with `q_limits` after each converged solve the rule of
// ApplyReactiveLimits on the bus powers at Ybus `ybus`, solving again until
// the rule changes nothing or MAX_LIMIT_ROUNDS rounds have run. After a
// round that changed which buses hold their voltage, `changed()` must make
// the method ready for the next; its false stops with kSingular.
template <typename Solve, typename Changed>
LimitRounds SolveWithReactiveLimits(const Network& net, const ComplexCsc& ybus, bool q_limits,
                                    const BusReactiveLimits& limits,
                                    const std::vector<bool>& candidates, LimitState state,
                                    const Solve& solve, const Changed& changed) {
  LimitRounds rounds;
  int iterations = 0;
  std::vector<Complex> current, power;
  for (int round = 0;; ++round) {
    rounds.outcome = solve();
    iterations += rounds.outcome.iterations;
    rounds.outcome.iterations = iterations;
    if (rounds.outcome.stop != MethodStop::kConverged || !q_limits) break;
    MultiplyInto(ybus, state.voltages.v, current);
    power.resize(current.size());
    for (std::size_t i = 0; i < power.size(); ++i) {
      power[i] = state.voltages.v[i] * std::conj(current[i]);
    }
    if (ApplyReactiveLimits(net, limits, candidates, power, state.hold, state.holds_voltage,
                            state.scheduled, state.voltages) == 0) {
      break;
    }
    if (round + 1 >= MAX_LIMIT_ROUNDS) {
      rounds.settled = false;
      break;
    }
    if (!changed()) {
      rounds.outcome.stop = MethodStop::kSingular;
      break;
    }
  }
  return rounds;
}

}  // namespace powerflow
