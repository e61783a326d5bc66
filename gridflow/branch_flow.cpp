/*
 * Computes the complex power entering a branch at one end. The current is the end's charging
 * current plus the series current found through ybus, and the power is the voltage times its
 * conjugate. Ybus must be built beforehand.
 */
#include "gridflow/branch_flow.h"

#include <cmath>

namespace gridflow {

BranchEndFlow ComputeBranchEndFlow(const Network& net, const LoadFlowRun& run, int e) {
  int f = net.be_from[e];
  int t = net.be_to[e];
  Complex vf = run.bus_v[f];
  Complex y = net.ybus[f][t];
  Real c = net.be_charging[e];
  BranchEndFlow flow;

  Complex series;
  CSub(series, vf, run.bus_v[t]);
  CMul(series, y, series);
  if (f < t) {
    Real series_abs, y_abs;
    CAbs(series_abs, series);
    CAbs(y_abs, y);
    // y is the negated series admittance, hence the sign.
    Real r = -y.re / (y_abs * y_abs);
    Real x = y.im / (y_abs * y_abs);
    flow.i2r_loss = r * series_abs * series_abs;
    flow.i2x_loss = x * series_abs * series_abs;
  }
  Real vf_abs;
  CAbs(vf_abs, vf);
  flow.charging = c * vf_abs * vf_abs;

  Complex current;
  CMul(current, Complex{0, c}, vf);
  // With y negated, subtracting adds the series current.
  CSub(current, current, series);
  Complex power;
  CConj(current, current);
  CMul(power, vf, current);
  flow.p = power.re;
  flow.q = power.im;
  flow.mva = std::sqrt(power.re * power.re + power.im * power.im);
  return flow;
}

}  // namespace gridflow
