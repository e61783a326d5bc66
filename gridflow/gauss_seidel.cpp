#include "gridflow/gauss_seidel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/number_format.h"
#include "gridflow/injections.h"
#include "gridflow/progress_blocks.h"
#include "gridflow/var_limits.h"

namespace gridflow {

namespace {

constexpr std::string_view GS_METHOD = "Gauss-Seidel";

bool IsFinite(Complex c) { return std::isfinite(c.re) && std::isfinite(c.im); }

const char* StopReason(GaussSeidelStop stop) {
  switch (stop) {
    case GaussSeidelStop::kNoConnection:
      return " has no connection to another bus";
    case GaussSeidelStop::kZeroVoltage:
      return " has a voltage of zero";
    case GaussSeidelStop::kVoltageBecomesZero:
      return " would get a voltage of zero";
    case GaussSeidelStop::kNotFinite:
      return " gets a voltage update that is no longer finite";
    case GaussSeidelStop::kInjectionNotFinite:
      return " gets a power injection that is no longer finite";
    case GaussSeidelStop::kNone:
      break;
  }
  return "";
}

// The first bus whose computed injection is Inf or NaN, else 0.
int FirstNonFiniteInjection(const Network& net) {
  for (int i = 1; i <= net.bus_count; ++i) {
    if (!std::isfinite(net.p_calc[i]) || !std::isfinite(net.q_calc[i])) return i;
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

void Keep(const Network& net, SweepStart& kept) {
  for (int i = 1; i <= net.bus_count; ++i) {
    kept.bus_v[i] = net.bus_v[i];
    kept.bus_v_polar[i] = net.bus_v_polar[i];
    kept.q_sched[i] = net.q_sched[i];
  }
}

void Restore(Network& net, const SweepStart& kept) {
  for (int i = 1; i <= net.bus_count; ++i) {
    net.bus_v[i] = kept.bus_v[i];
    net.bus_v_polar[i] = kept.bus_v_polar[i];
    net.q_sched[i] = kept.q_sched[i];
  }
}

}  // namespace

GaussSeidelStop GaussSeidelBusStep(Network& net, int i, GaussSeidelRun& run) {
  Complex v_old = net.bus_v[i];
  Complex y = net.ybus[i][i];
  if (!IsNonZero(y)) return GaussSeidelStop::kNoConnection;
  if (!IsNonZero(v_old)) return GaussSeidelStop::kZeroVoltage;

  Complex s{net.p_sched[i], net.q_sched[i]};
  Complex t;
  CDiv(t, s, v_old);
  CConj(t, t);
  Complex sum;
  OffDiagonalSum(net, sum, i);
  CSub(t, t, sum);
  Complex v_new;
  CDiv(v_new, t, y);
  if (!IsFinite(v_new)) return GaussSeidelStop::kNotFinite;
  if (!IsNonZero(v_new)) return GaussSeidelStop::kVoltageBecomesZero;
  Complex polar;
  CToPolar(polar, v_new);
  // Parts near 1E154 are finite while their squared magnitude is not.
  if (!IsFinite(polar)) return GaussSeidelStop::kNotFinite;

  Real q_held = net.q_sched[i];
  if (net.bus_type[i] == BUS_GENERATOR) {
    polar.re = net.bus_v_polar[i].re;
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

  net.q_sched[i] = q_held;
  net.bus_v[i] = v_new;
  net.bus_v_polar[i] = polar;
  if (change > run.max_change) {
    run.max_change = change;
    run.max_change_bus = i;
  }
  return GaussSeidelStop::kNone;
}

void GaussSeidelSolve(Network& net, common::Console& console) {
  SweepStart kept;
  const Real largest_admittance = LargestAdmittancePart(net);
  net.iteration = 0;
  for (;;) {
    ++net.iteration;
    GaussSeidelRun run;
    Keep(net, kept);
    int stop_bus = 0;
    GaussSeidelStop stop = GaussSeidelStop::kNone;
    for (int i = 1; i <= net.bus_count && stop == GaussSeidelStop::kNone; ++i) {
      if (net.bus_type[i] == BUS_SWING) continue;
      stop = GaussSeidelBusStep(net, i, run);
      stop_bus = i;
    }
    // Voltages near 1E154 are finite while the powers they carry are not.
    // The injections are computed only when that may be so, and where the
    // run uses them: they depend on nothing but the voltages of the moment.
    if (stop == GaussSeidelStop::kNone &&
        !InjectionsSurelyFinite(largest_admittance, LargestPart(net.bus_v, net.bus_count))) {
      ComputeBusInjections(net);
      stop_bus = FirstNonFiniteInjection(net);
      if (stop_bus != 0) stop = GaussSeidelStop::kInjectionNotFinite;
    }
    if (stop != GaussSeidelStop::kNone) {
      Restore(net, kept);
      // The injections of the voltages restored, as the iteration that
      // left them computed them (none before the first).
      if (net.iteration > 1) ComputeBusInjections(net);
      StartStopLine(GS_METHOD, net.iteration, console)
          << "bus " << common::Integer(stop_bus, 0) << StopReason(stop) << "\n";
      return;
    }
    WriteGaussSeidelProgress(net.iteration, run.max_change, run.max_change_bus, console.out);
    // The var limits read the injections, and a run ends with them only near
    // convergence or at the iteration limit.
    bool near = run.max_change < 10 * GS_TOLERANCE;
    if (near || net.iteration > GS_ITERATION_LIMIT) ComputeBusInjections(net);
    if (near) CheckGeneratorVarLimits(net, console);
    if (run.max_change < GS_TOLERANCE && net.gens_within_limits) return;
    if (net.iteration > GS_ITERATION_LIMIT) {
      WriteIterationLimitLine(GS_METHOD, console);
      return;
    }
  }
}

}  // namespace gridflow
