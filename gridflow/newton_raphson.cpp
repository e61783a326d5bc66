#include "gridflow/newton_raphson.h"

#include <cmath>

#include "gridflow/jacobian_blocks.h"
#include "gridflow/var_limits.h"

namespace gridflow {

namespace {

void RaiseTo(Real& largest, Real mismatch) {
  if (std::fabs(mismatch) > largest) largest = std::fabs(mismatch);
}

// Clears row i of the Jacobian and bus i's injection, mismatches and steps.
void ClearRow(const Network& net, LoadFlowRun& run, NewtonRaphsonWork& work, int i) {
  run.bus_i[i] = {0, 0};
  work.p_mismatch[i] = 0.0;
  work.q_mismatch[i] = 0.0;
  work.vmag_step[i] = 0.0;
  work.angle_step[i] = 0.0;
  for (int k = 1; k <= net.bus_count; ++k) {
    work.jac_h[i][k] = 0.0;
    work.jac_n[i][k] = 0.0;
    work.jac_j[i][k] = 0.0;
    work.jac_l[i][k] = 0.0;
  }
}

// The computed power of bus i from its current injection, then its
// mismatches and the diagonal entries of row i.
void FinishRow(const Network& net, LoadFlowRun& run, NewtonRaphsonWork& work, int i, BusRole row,
               LargestMismatch& largest) {
  Real e = run.bus_v[i].re, f = run.bus_v[i].im;
  Complex current = run.bus_i[i];
  run.p_calc[i] = e * current.re + f * current.im;
  run.q_calc[i] = f * current.re - e * current.im;

  Real g = net.ybus[i][i].re, b = net.ybus[i][i].im;
  Real m2 = run.bus_v_polar[i].re * run.bus_v_polar[i].re;
  if (row == BusRole::kLoad) {
    work.p_mismatch[i] = run.p_sched[i] - run.p_calc[i];
    work.q_mismatch[i] = run.q_sched[i] - run.q_calc[i];
    RaiseTo(largest.p, work.p_mismatch[i]);
    RaiseTo(largest.q, work.q_mismatch[i]);
    work.jac_h[i][i] = -run.q_calc[i] - b * m2;
    work.jac_n[i][i] = g * m2 + run.p_calc[i];
    work.jac_j[i][i] = run.p_calc[i] - g * m2;
    work.jac_l[i][i] = run.q_calc[i] - b * m2;
  } else if (row == BusRole::kHoldsVoltage) {
    work.p_mismatch[i] = run.p_sched[i] - run.p_calc[i];
    RaiseTo(largest.p, work.p_mismatch[i]);
    work.jac_h[i][i] = -run.q_calc[i] - b * m2;
  }
}

// Row i of the Jacobian, the injections and the mismatches of bus i at the
// present voltages.
void BuildRow(const Network& net, LoadFlowRun& run, NewtonRaphsonWork& work, int i,
              LargestMismatch& largest) {
  ClearRow(net, run, work, i);
  BusRole row = RoleOf(run.bus_type[i]);
  Real e = run.bus_v[i].re, f = run.bus_v[i].im;
  // Only the elements of the index: a zero element gives zero entries.
  for (int entry = 0; entry < net.ybus_column_count[i]; ++entry) {
    int k = net.ybus_columns[i][entry];
    Real g = net.ybus[i][k].re, b = net.ybus[i][k].im;
    Complex vk = run.bus_v[k];
    if (k != i) {
      // The product is formed whole, as the Jacobian entries need it, and
      // then added; ComputeBusInjections adds its parts one by one, (acc +
      // Re V G) - Im V B. Both orders are the defined ones, and they round
      // apart in the last bits (up to 2^-49 on the five-bus network), so the
      // two injection sums are not written as one.
      Real a = vk.re * g - vk.im * b;
      Real c = vk.re * b + vk.im * g;
      run.bus_i[i].re += a;
      run.bus_i[i].im += c;
      Real h = f * a - e * c;
      Real n = e * a + f * c;
      BusRole column = RoleOf(run.bus_type[k]);
      if (row == BusRole::kSwing || column == BusRole::kSwing) continue;
      work.jac_h[i][k] = h;
      if (column == BusRole::kLoad) work.jac_n[i][k] = n;
      if (row == BusRole::kLoad) {
        work.jac_j[i][k] = -n;
        if (column == BusRole::kLoad) work.jac_l[i][k] = h;
      }
    } else {
      run.bus_i[i].re = (run.bus_i[i].re + vk.re * g) - vk.im * b;
      run.bus_i[i].im = (run.bus_i[i].im + vk.re * b) + vk.im * g;
    }
  }
  FinishRow(net, run, work, i, row, largest);
}

// The first bus whose mismatch is Inf or NaN, else 0. The swing bus has no
// mismatch, so its own computed injection never names it.
int FirstNonFiniteMismatch(const Network& net, const NewtonRaphsonWork& work) {
  for (int i = 1; i <= net.bus_count; ++i) {
    if (!std::isfinite(work.p_mismatch[i]) || !std::isfinite(work.q_mismatch[i])) return i;
  }
  return 0;
}

// The first bus, in bus order, whose corrected voltage would not be finite,
// else 0. The swing bus is passed over: its corrections are zero times the
// others', so it is not finite only when another bus is not.
int FirstNonFiniteUpdate(const Network& net, const LoadFlowRun& run,
                         const NewtonRaphsonWork& work) {
  for (int i = 1; i <= net.bus_count; ++i) {
    if (RoleOf(run.bus_type[i]) == BusRole::kSwing) continue;
    Real angle = run.bus_v_polar[i].im + work.angle_step[i];
    Real magnitude = run.bus_v_polar[i].re * (1 + work.vmag_step[i]);
    if (!std::isfinite(angle) || !std::isfinite(magnitude)) return i;
  }
  return 0;
}

void UpdateVoltages(const Network& net, LoadFlowRun& run, const NewtonRaphsonWork& work) {
  for (int i = 1; i <= net.bus_count; ++i) {
    Complex& polar = run.bus_v_polar[i];
    polar.im = polar.im + work.angle_step[i];
    polar.re = polar.re * (1 + work.vmag_step[i]);
    run.bus_v[i] = {polar.re * std::cos(polar.im), polar.re * std::sin(polar.im)};
  }
}

}  // namespace

void BuildNewtonRaphsonEquations(const Network& net, LoadFlowRun& run, NewtonRaphsonWork& work,
                                 LargestMismatch& largest) {
  for (int i = 1; i <= net.bus_count; ++i) BuildRow(net, run, work, i, largest);
}

NewtonRaphsonOutcome NewtonRaphsonSolve(const Network& net, LoadFlowRun& run,
                                        NewtonRaphsonWork& work, LoadFlowProgress& progress) {
  run.iteration = 0;
  for (;;) {
    ++run.iteration;
    LargestMismatch largest;
    BuildNewtonRaphsonEquations(net, run, work, largest);
    if (int bus = FirstNonFiniteMismatch(net, work); bus != 0) {
      return {LoadFlowEnd::kStopped, NewtonRaphsonStop::kMismatchNotFinite, bus};
    }
    progress.NewtonRaphsonIteration(run.iteration, largest.p, largest.q);
    bool converged = largest.q < NR_TOLERANCE && largest.p < NR_TOLERANCE;
    if (!converged) {
      if (int bus = SolveJacobianBlocks(net, run, work); bus != 0) {
        return {LoadFlowEnd::kStopped, NewtonRaphsonStop::kSingularBlock, bus};
      }
      if (int bus = FirstNonFiniteUpdate(net, run, work); bus != 0) {
        return {LoadFlowEnd::kStopped, NewtonRaphsonStop::kVoltageNotFinite, bus};
      }
      UpdateVoltages(net, run, work);
    }
    if (largest.q < 10 * NR_TOLERANCE && largest.p < 10 * NR_TOLERANCE) {
      run.gens_within_limits = CheckGeneratorVarLimits(net, run, progress);
    }
    if (converged && run.gens_within_limits) {
      return {LoadFlowEnd::kConverged, NewtonRaphsonStop::kNone, 0};
    }
    if (run.iteration > NR_ITERATION_LIMIT) {
      return {LoadFlowEnd::kIterationLimit, NewtonRaphsonStop::kNone, 0};
    }
  }
}

}  // namespace gridflow
