#include "gridflow/gauss_seidel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gridflow/injections.h"
#include "gridflow/var_limits.h"

namespace gridflow {

namespace {

bool IsFinite(Complex c) { return std::isfinite(c.re) && std::isfinite(c.im); }

// The first bus whose computed injection is Inf or NaN, else 0.
int FirstNonFiniteInjection(const Network& net, const LoadFlowRun& run) {
  for (int i = 1; i <= net.bus_count; ++i) {
    if (!std::isfinite(run.p_calc[i]) || !std::isfinite(run.q_calc[i])) return i;
  }
  return 0;
}

// The largest magnitude of a part of any of `values[1..count]`; +Inf when one
// is not finite.
template <class Values>
Real LargestPart(const Values& values, int count) {
  Real largest = 0;
  for (int i = 1; i <= count; ++i) {
    Real m = std::max(std::fabs(values[i].re), std::fabs(values[i].im));
    if (!(m <= largest)) largest = std::isnan(m) ? INFINITY : m;
  }
  return largest;
}

// The largest magnitude of a part of any element of the admittance matrix.
Real LargestAdmittancePart(const Network& net) {
  Real largest = 0;
  for (int i = 1; i <= net.bus_count; ++i) {
    largest = std::max(largest, LargestPart(net.ybus[i], net.bus_count));
  }
  return largest;
}

// Whether the injections of the present voltages are sure to be finite
// without computing them, from the largest part `y` of an admittance and `v`
// of a voltage: a current sums at most 2 MAX_BUSES products of at most y v,
// and a power two products of a voltage part and a current part, so with
// y v and y v v at most 1E300 no value comes near the largest double.
bool InjectionsSurelyFinite(Real y, Real v) {
  constexpr Real SAFE_PRODUCT = 1e300;
  static_assert(4 * MAX_BUSES * SAFE_PRODUCT < 1e303);
  return y * v <= SAFE_PRODUCT && y * v * v <= SAFE_PRODUCT;
}

// The bus state one sweep changes, kept so that a stopped sweep can be undone.
struct SweepStart {
  std::array<Complex, MAX_BUSES + 1> bus_v;
  std::array<Complex, MAX_BUSES + 1> bus_v_polar;
  std::array<Real, MAX_BUSES + 1> q_sched;
};

void Keep(const Network& net, const LoadFlowRun& run, SweepStart& kept) {
  for (int i = 1; i <= net.bus_count; ++i) {
    kept.bus_v[i] = run.bus_v[i];
    kept.bus_v_polar[i] = run.bus_v_polar[i];
    kept.q_sched[i] = run.q_sched[i];
  }
}

void Restore(const Network& net, LoadFlowRun& run, const SweepStart& kept) {
  for (int i = 1; i <= net.bus_count; ++i) {
    run.bus_v[i] = kept.bus_v[i];
    run.bus_v_polar[i] = kept.bus_v_polar[i];
    run.q_sched[i] = kept.q_sched[i];
  }
}

}  // namespace

GaussSeidelStop GaussSeidelBusStep(const Network& net, LoadFlowRun& run, int i,
                                   GaussSeidelSweepChange& sweep) {
  Complex v_old = run.bus_v[i];
  Complex y = net.ybus[i][i];
  if (!IsNonZero(y)) return GaussSeidelStop::kNoConnection;
  if (!IsNonZero(v_old)) return GaussSeidelStop::kZeroVoltage;

  Complex s{run.p_sched[i], run.q_sched[i]};
  Complex t;
  CDiv(t, s, v_old);
  CConj(t, t);
  Complex sum;
  OffDiagonalSum(net, run, sum, i);
  CSub(t, t, sum);
  Complex v_new;
  CDiv(v_new, t, y);
  if (!IsFinite(v_new)) return GaussSeidelStop::kNotFinite;
  if (!IsNonZero(v_new)) return GaussSeidelStop::kVoltageBecomesZero;
  Complex polar;
  CToPolar(polar, v_new);
  // Parts near 1E154 are finite while their squared magnitude is not.
  if (!IsFinite(polar)) return GaussSeidelStop::kNotFinite;

  Real q_held = run.q_sched[i];
  if (run.bus_type[i] == BUS_GENERATOR) {
    polar.re = run.bus_v_polar[i].re;
    CFromPolar(v_new, polar);
    Complex current;
    CMul(current, y, v_new);
    CAdd(current, current, sum);
    Complex w;
    CConj(w, current);
    CMul(w, w, v_new);
    q_held = w.im;
    if (!IsFinite(v_new) || !std::isfinite(q_held)) return GaussSeidelStop::kNotFinite;
  }

  Complex difference;
  CSub(difference, v_old, v_new);
  Real change = std::sqrt(difference.re * difference.re + difference.im * difference.im);
  if (!std::isfinite(change)) return GaussSeidelStop::kNotFinite;

  run.q_sched[i] = q_held;
  run.bus_v[i] = v_new;
  run.bus_v_polar[i] = polar;
  if (change > sweep.max_change) {
    sweep.max_change = change;
    sweep.max_change_bus = i;
  }
  return GaussSeidelStop::kNone;
}

GaussSeidelOutcome GaussSeidelSolve(const Network& net, LoadFlowRun& run,
                                    LoadFlowProgress& progress) {
  SweepStart kept;
  const Real largest_admittance = LargestAdmittancePart(net);
  run.iteration = 0;
  for (;;) {
    ++run.iteration;
    GaussSeidelSweepChange sweep;
    Keep(net, run, kept);
    int stop_bus = 0;
    GaussSeidelStop stop = GaussSeidelStop::kNone;
    for (int i = 1; i <= net.bus_count && stop == GaussSeidelStop::kNone; ++i) {
      if (run.bus_type[i] == BUS_SWING) continue;
      stop = GaussSeidelBusStep(net, run, i, sweep);
      stop_bus = i;
    }
    // Voltages near 1E154 are finite while the powers they carry are not.
    // The injections are computed only when that may be so, and where the
    // run uses them: they depend on nothing but the voltages of the moment.
    if (stop == GaussSeidelStop::kNone &&
        !InjectionsSurelyFinite(largest_admittance, LargestPart(run.bus_v, net.bus_count))) {
      ComputeBusInjections(net, run);
      stop_bus = FirstNonFiniteInjection(net, run);
      if (stop_bus != 0) stop = GaussSeidelStop::kInjectionNotFinite;
    }
    if (stop != GaussSeidelStop::kNone) {
      Restore(net, run, kept);
      // The injections of the voltages restored, as the iteration that
      // left them computed them (none before the first).
      if (run.iteration > 1) ComputeBusInjections(net, run);
      return {LoadFlowEnd::kStopped, stop, stop_bus};
    }
    progress.GaussSeidelSweep(run.iteration, sweep.max_change, sweep.max_change_bus);
    // The var limits read the injections, and a run ends with them only near
    // convergence or at the iteration limit.
    bool near = sweep.max_change < 10 * GS_TOLERANCE;
    if (near || run.iteration > GS_ITERATION_LIMIT) ComputeBusInjections(net, run);
    if (near) run.gens_within_limits = CheckGeneratorVarLimits(net, run, progress);
    if (sweep.max_change < GS_TOLERANCE && run.gens_within_limits) {
      return {LoadFlowEnd::kConverged, GaussSeidelStop::kNone, 0};
    }
    if (run.iteration > GS_ITERATION_LIMIT)
      return {LoadFlowEnd::kIterationLimit, GaussSeidelStop::kNone, 0};
  }
}

}  // namespace gridflow
