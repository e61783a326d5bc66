/*
 * Solves the power flow by correcting angles and magnitudes in turn with two constant matrices.
 * Preparation builds both from simplified admittance models and factors them; the solve then only
 * does cheap substitutions, taking fresh mismatches from the full admittance matrix before each
 * half step. When the set of buses holding their voltage changes, only the second matrix has to be
 * factored again, and this must be done before the next solve so that its factors fit the new set.
 */
#include "powerflow/fast_decoupled.h"

#include <cmath>
#include <cstddef>

namespace powerflow {

namespace {

// −Im(Y) over the variable buses; with `holds_voltage`, a held bus's row
// is 1 at its diagonal and 0 elsewhere.
RealCsc Susceptances(const ComplexCsc& y, const std::vector<int>& position) {
  RealCsc m;
  int variables = 0;
  for (int p : position) variables += p >= 0 ? 1 : 0;
  m.size = variables;
  // The columns are appended in bus order while their ends are stored by position, so the
  // positions must count up from 0 with the bus index. For example {0, -1, 1} makes bus 0 column 0
  // and bus 2 column 1.
  m.col_start.assign(static_cast<std::size_t>(variables) + 1, 0);
  for (int k = 0; k < y.size; ++k) {
    const int pk = position[static_cast<std::size_t>(k)];
    if (pk < 0) continue;
    for (int s = y.col_start[static_cast<std::size_t>(k)];
         s < y.col_start[static_cast<std::size_t>(k) + 1]; ++s) {
      const int pi = position[static_cast<std::size_t>(y.row[static_cast<std::size_t>(s)])];
      // Rows of buses that are not variables are dropped: their corrections are 0, so they have no
      // part in the equations.
      if (pi < 0) continue;
      m.row.push_back(pi);
      m.value.push_back(-y.value[static_cast<std::size_t>(s)].imag());
    }
    m.col_start[static_cast<std::size_t>(pk) + 1] = static_cast<int>(m.row.size());
  }
  return m;
}

// Returns a copy of the values in which each held bus's row is that of the identity. The zeros
// stay stored, so the pattern already analysed still fits. With rows (10, −10) and (−10, 10) and
// the first bus held, the result is (1, 0) and (−10, 10).
std::vector<Real> HeldRows(const RealCsc& m, const std::vector<Real>& values,
                           const std::vector<int>& position,
                           const std::vector<bool>& holds_voltage) {
  std::vector<bool> held(static_cast<std::size_t>(m.size), false);
  for (std::size_t i = 0; i < position.size(); ++i) {
    if (position[i] >= 0 && holds_voltage[i]) held[static_cast<std::size_t>(position[i])] = true;
  }
  std::vector<Real> out = values;
  for (int c = 0; c < m.size; ++c) {
    for (int s = m.col_start[static_cast<std::size_t>(c)];
         s < m.col_start[static_cast<std::size_t>(c) + 1]; ++s) {
      const int r = m.row[static_cast<std::size_t>(s)];
      if (held[static_cast<std::size_t>(r)]) out[static_cast<std::size_t>(s)] = r == c ? 1.0 : 0.0;
    }
  }
  return out;
}

}  // namespace

bool PrepareFastDecoupled(const Network& net, std::vector<int> position,
                          const std::vector<bool>& holds_voltage,
                          const std::function<std::unique_ptr<SparseLu>()>& make_lu,
                          FastDecoupledMatrices& matrices) {
  matrices.position = std::move(position);
  BranchModel reactance_only;
  reactance_only.resistance = false;
  reactance_only.charging = false;
  reactance_only.taps = false;
  BranchModel no_shifts;
  no_shifts.shifts = false;
  matrices.b_prime =
      Susceptances(BuildAdmittanceMatrix(net, reactance_only, false), matrices.position);
  matrices.b_double_prime =
      Susceptances(BuildAdmittanceMatrix(net, no_shifts, true), matrices.position);
  matrices.b_prime_lu = make_lu();
  matrices.b_double_prime_lu = make_lu();
  // Both matrices are analysed once here. B' is also factored for good, since held voltages do not
  // touch it; the factors of B'' are left to the call below.
  if (!matrices.b_prime_lu->Analyse(matrices.b_prime) ||
      !matrices.b_prime_lu->Factor(matrices.b_prime.value) ||
      !matrices.b_double_prime_lu->Analyse(matrices.b_double_prime)) {
    return false;
  }
  return RefactorFastDecoupled(holds_voltage, matrices);
}

// The stored B'' is never overwritten, only a changed copy is factored, so a bus that was held can
// be released by a later call. Needs the analysis done in PrepareFastDecoupled.
bool RefactorFastDecoupled(const std::vector<bool>& holds_voltage,
                           FastDecoupledMatrices& matrices) {
  return matrices.b_double_prime_lu->Factor(HeldRows(
      matrices.b_double_prime, matrices.b_double_prime.value, matrices.position, holds_voltage));
}

MethodOutcome SolveFastDecoupled(const ComplexCsc& ybus, const std::vector<Complex>& scheduled,
                                 const std::vector<bool>& holds_voltage,
                                 FastDecoupledMatrices& matrices, const MethodSettings& settings,
                                 Voltages& voltages) {
  MethodOutcome outcome;
  const std::vector<int>& position = matrices.position;
  // Two mismatches for each variable p: active power at 2p, reactive power at 2p + 1.
  std::vector<Real> f(2 * static_cast<std::size_t>(matrices.b_prime.size));
  std::vector<Real> rhs(static_cast<std::size_t>(matrices.b_prime.size));
  // The mismatches are computed from the complex voltages, so these must first agree with the
  // magnitudes and angles passed in.
  voltages.UpdateComplex();
  // Takes the mismatches; true when the method stops here.
  auto stops = [&](int iteration) {
    const std::vector<Complex> current = Multiply(ybus, voltages.v);
    outcome.iterations = iteration;
    outcome.max_mismatch = LargestMismatch(voltages.v, current, scheduled, position, holds_voltage,
                                           &f, outcome.worst_bus);
    if (!std::isfinite(outcome.max_mismatch)) {
      outcome.stop = MethodStop::kNotFinite;
      return true;
    }
    if (outcome.max_mismatch < settings.tolerance) {
      outcome.stop = MethodStop::kConverged;
      return true;
    }
    return false;
  };
  // One half-iteration: part 0 the angles, part 1 the magnitudes.
  auto correct = [&](int part, SparseLu& lu) {
    // Both halves share `rhs`, which is refilled for every variable because the solve overwrites
    // it. Dividing by the magnitude needs one that is not 0.
    for (std::size_t i = 0; i < position.size(); ++i) {
      const int p = position[i];
      if (p >= 0)
        rhs[static_cast<std::size_t>(p)] =
            f[2 * static_cast<std::size_t>(p) + static_cast<std::size_t>(part)] / voltages.vm[i];
    }
    if (!lu.Solve(rhs)) return false;
    // Subtracted because the mismatch is calculated less scheduled power: a bus injecting too much
    // must have its angle lowered.
    for (std::size_t i = 0; i < position.size(); ++i) {
      const int p = position[i];
      if (p < 0) continue;
      (part == 0 ? voltages.va : voltages.vm)[i] -= rhs[static_cast<std::size_t>(p)];
    }
    voltages.UpdateComplex();
    return true;
  };
  for (int iteration = 0;; ++iteration) {
    if (stops(iteration)) break;
    if (settings.progress) settings.progress({"fast-decoupled", iteration, outcome.max_mismatch});
    // Tested after the mismatches, so a limit of 0 still accepts a start that already meets the
    // tolerance, and the result of the last permitted pair is judged before giving up.
    if (iteration >= settings.max_iterations) {
      outcome.stop = MethodStop::kIterationLimit;
      break;
    }
    if (!correct(0, *matrices.b_prime_lu)) {
      outcome.stop = MethodStop::kSingular;
      break;
    }
    // The angle step may be enough by itself; the pair then counts as a full iteration although
    // its magnitude step is skipped. Otherwise this refreshes `f`, so the magnitude step works
    // with the new angles.
    if (stops(iteration + 1)) break;
    if (!correct(1, *matrices.b_double_prime_lu)) {
      outcome.stop = MethodStop::kSingular;
      break;
    }
  }
  if (settings.progress)
    settings.progress({"fast-decoupled", outcome.iterations, outcome.max_mismatch});
  return outcome;
}

}  // namespace powerflow
