/*
 * Repeats a cycle of measuring the mismatch, testing whether to stop, and correcting the voltages.
 * The vector f carries the mismatch into the linear solve and comes out as the correction. Because
 * the tests come before the correction, a start that already fits returns with 0 iterations and
 * needs no factorisation.
 */
#include "powerflow/newton_raphson.h"

#include <cmath>
#include <cstddef>

namespace powerflow {

MethodOutcome SolveNewtonRaphson(const ComplexCsc& ybus, const std::vector<Complex>& scheduled,
                                 const std::vector<bool>& holds_voltage, Jacobian& jacobian,
                                 SparseLu& lu, const MethodSettings& settings, Voltages& voltages) {
  MethodOutcome outcome;
  const std::vector<int>& position = jacobian.position;
  std::vector<Real> f(static_cast<std::size_t>(jacobian.matrix.size));
  voltages.UpdateComplex();
  for (int iteration = 0;; ++iteration) {
    const std::vector<Complex> current = Multiply(ybus, voltages.v);
    outcome.iterations = iteration;
    outcome.max_mismatch =
        LargestMismatch(voltages.v, current, scheduled, position, holds_voltage, &f,
                        outcome.worst_bus, jacobian.frozen.empty() ? nullptr : &jacobian.frozen);
    if (settings.progress) settings.progress({"Newton-Raphson", iteration, outcome.max_mismatch});
    if (!std::isfinite(outcome.max_mismatch)) {
      outcome.stop = MethodStop::kNotFinite;
      return outcome;
    }
    if (outcome.max_mismatch < settings.tolerance) {
      outcome.stop = MethodStop::kConverged;
      return outcome;
    }
    // With a limit of 20, up to 20 corrections are made and the mismatch is measured 21 times, so
    // the last correction is judged too.
    if (iteration >= settings.max_iterations) {
      outcome.stop = MethodStop::kIterationLimit;
      return outcome;
    }
    FillJacobian(ybus, voltages.v, current, holds_voltage, jacobian);
    const bool factored = iteration == 0 && !settings.keep_pivots
                              ? lu.Factor(jacobian.matrix.value)
                              : lu.Refactor(jacobian.matrix.value);
    if (!factored || !lu.Solve(f)) {
      outcome.stop = MethodStop::kSingular;
      return outcome;
    }
    for (std::size_t i = 0; i < position.size(); ++i) {
      const int p = position[i];
      if (p < 0) continue;
      // The solve gives d in J·d = S_calc − S_scheduled, so the step is subtracted. A held
      // magnitude has a 0 in f and a unit row, and so stays put.
      voltages.va[i] -= f[2 * static_cast<std::size_t>(p)];
      voltages.vm[i] -= f[2 * static_cast<std::size_t>(p) + 1];
    }
    voltages.UpdateComplex();
  }
}

}  // namespace powerflow
