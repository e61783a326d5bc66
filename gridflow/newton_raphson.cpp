#include "gridflow/newton_raphson.h"

#include <cmath>

#include "common/number_format.h"
#include "gridflow/jacobian_blocks.h"
#include "gridflow/progress_blocks.h"
#include "gridflow/var_limits.h"

namespace gridflow {

namespace {

constexpr std::string_view NR_METHOD = "Newton-Raphson";

void RaiseTo(Real& largest, Real mismatch) {
  if (std::fabs(mismatch) > largest) largest = std::fabs(mismatch);
}

// Clears row i of the Jacobian and bus i's injection, mismatches and steps.
void ClearRow(Network& net, int i) {
  net.bus_i[i] = {0, 0};
  net.p_mismatch[i] = 0.0;
  net.q_mismatch[i] = 0.0;
  net.vmag_step[i] = 0.0;
  net.angle_step[i] = 0.0;
  for (int k = 1; k <= net.bus_count; ++k) {
    net.jac_h[i][k] = 0.0;
    net.jac_n[i][k] = 0.0;
    net.jac_j[i][k] = 0.0;
    net.jac_l[i][k] = 0.0;
  }
}

// The computed power of bus i from its current injection, then its
// mismatches and the diagonal entries of row i.
void FinishRow(Network& net, int i, BusRole row, LargestMismatch& largest) {
  Real e = net.bus_v[i].re, f = net.bus_v[i].im;
  Complex current = net.bus_i[i];
  net.p_calc[i] = e * current.re + f * current.im;
  net.q_calc[i] = f * current.re - e * current.im;

  Real g = net.ybus[i][i].re, b = net.ybus[i][i].im;
  Real m2 = net.bus_v_polar[i].re * net.bus_v_polar[i].re;
  if (row == BusRole::kLoad) {
    net.p_mismatch[i] = net.p_sched[i] - net.p_calc[i];
    net.q_mismatch[i] = net.q_sched[i] - net.q_calc[i];
    RaiseTo(largest.p, net.p_mismatch[i]);
    RaiseTo(largest.q, net.q_mismatch[i]);
    net.jac_h[i][i] = -net.q_calc[i] - b * m2;
    net.jac_n[i][i] = g * m2 + net.p_calc[i];
    net.jac_j[i][i] = net.p_calc[i] - g * m2;
    net.jac_l[i][i] = net.q_calc[i] - b * m2;
  } else if (row == BusRole::kHoldsVoltage) {
    net.p_mismatch[i] = net.p_sched[i] - net.p_calc[i];
    RaiseTo(largest.p, net.p_mismatch[i]);
    net.jac_h[i][i] = -net.q_calc[i] - b * m2;
  }
}

// Row i of the Jacobian, the injections and the mismatches of bus i at the
// present voltages.
void BuildRow(Network& net, int i, LargestMismatch& largest) {
  ClearRow(net, i);
  BusRole row = RoleOf(net.bus_type[i]);
  Real e = net.bus_v[i].re, f = net.bus_v[i].im;
  // Only the elements of the index: a zero element gives zero entries.
  for (int entry = 0; entry < net.ybus_column_count[i]; ++entry) {
    int k = net.ybus_columns[i][entry];
    Real g = net.ybus[i][k].re, b = net.ybus[i][k].im;
    Complex vk = net.bus_v[k];
    if (k != i) {
      // The product is formed whole, as the Jacobian entries need it, and
      // then added; ComputeBusInjections adds its parts one by one, (acc +
      // Re V G) - Im V B. Both orders are the defined ones, and they round
      // apart in the last bits (up to 2^-49 on the five-bus network), so the
      // two injection sums are not written as one.
      Real a = vk.re * g - vk.im * b;
      Real c = vk.re * b + vk.im * g;
      net.bus_i[i].re += a;
      net.bus_i[i].im += c;
      Real h = f * a - e * c;
      Real n = e * a + f * c;
      BusRole column = RoleOf(net.bus_type[k]);
      if (row == BusRole::kSwing || column == BusRole::kSwing) continue;
      net.jac_h[i][k] = h;
      if (column == BusRole::kLoad) net.jac_n[i][k] = n;
      if (row == BusRole::kLoad) {
        net.jac_j[i][k] = -n;
        if (column == BusRole::kLoad) net.jac_l[i][k] = h;
      }
    } else {
      net.bus_i[i].re = (net.bus_i[i].re + vk.re * g) - vk.im * b;
      net.bus_i[i].im = (net.bus_i[i].im + vk.re * b) + vk.im * g;
    }
  }
  FinishRow(net, i, row, largest);
}

// One line that ends the run, on a line of its own as a file-error report.
void WriteStop(const Network& net, common::Console& console, int bus, const char* reason) {
  StartStopLine(NR_METHOD, net.iteration, console)
      << reason << " " << common::Integer(bus, 0) << "\n";
}

// The first bus whose mismatch is Inf or NaN, else 0. The swing bus has no
// mismatch, so its own computed injection never names it.
int FirstNonFiniteMismatch(const Network& net) {
  for (int i = 1; i <= net.bus_count; ++i) {
    if (!std::isfinite(net.p_mismatch[i]) || !std::isfinite(net.q_mismatch[i])) return i;
  }
  return 0;
}

// The first bus, in bus order, whose corrected voltage would not be finite,
// else 0. The swing bus is passed over: its corrections are zero times the
// others', so it is not finite only when another bus is not.
int FirstNonFiniteUpdate(const Network& net) {
  for (int i = 1; i <= net.bus_count; ++i) {
    if (RoleOf(net.bus_type[i]) == BusRole::kSwing) continue;
    Real angle = net.bus_v_polar[i].im + net.angle_step[i];
    Real magnitude = net.bus_v_polar[i].re * (1 + net.vmag_step[i]);
    if (!std::isfinite(angle) || !std::isfinite(magnitude)) return i;
  }
  return 0;
}

void UpdateVoltages(Network& net) {
  for (int i = 1; i <= net.bus_count; ++i) {
    Complex& polar = net.bus_v_polar[i];
    polar.im = polar.im + net.angle_step[i];
    polar.re = polar.re * (1 + net.vmag_step[i]);
    net.bus_v[i] = {polar.re * std::cos(polar.im), polar.re * std::sin(polar.im)};
  }
}

}  // namespace

void BuildNewtonRaphsonEquations(Network& net, LargestMismatch& largest) {
  for (int i = 1; i <= net.bus_count; ++i) BuildRow(net, i, largest);
}

void NewtonRaphsonSolve(Network& net, common::Console& console) {
  net.iteration = 0;
  for (;;) {
    ++net.iteration;
    LargestMismatch largest;
    BuildNewtonRaphsonEquations(net, largest);
    if (int bus = FirstNonFiniteMismatch(net); bus != 0) {
      WriteStop(net, console, bus, "the power mismatch is no longer finite at bus");
      return;
    }
    WriteNewtonRaphsonProgress(net.iteration, largest.p, largest.q, console.out);
    bool converged = largest.q < NR_TOLERANCE && largest.p < NR_TOLERANCE;
    if (!converged) {
      if (int bus = SolveJacobianBlocks(net); bus != 0) {
        WriteStop(net, console, bus, "singular Jacobian block at bus");
        return;
      }
      if (int bus = FirstNonFiniteUpdate(net); bus != 0) {
        WriteStop(net, console, bus, "the voltage would no longer be finite at bus");
        return;
      }
      UpdateVoltages(net);
    }
    if (largest.q < 10 * NR_TOLERANCE && largest.p < 10 * NR_TOLERANCE) {
      CheckGeneratorVarLimits(net, console);
    }
    if (converged && net.gens_within_limits) return;
    if (net.iteration > NR_ITERATION_LIMIT) {
      WriteIterationLimitLine(NR_METHOD, console);
      return;
    }
  }
}

}  // namespace gridflow
