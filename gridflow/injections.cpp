#include "gridflow/injections.h"

namespace gridflow {

namespace {

// acc := acc + y v, written out on the parts in the order the network
// equation is accumulated.
void AccumulateProduct(Complex& acc, Complex y, Complex v) {
  acc.re = (acc.re + v.re * y.re) - v.im * y.im;
  acc.im = (acc.im + v.re * y.im) + v.im * y.re;
}

}  // namespace

void ComputeBusInjections(const Network& net, LoadFlowRun& run) {
  for (int i = 1; i <= net.bus_count; ++i) {
    Complex current{0, 0};
    for (int n = 0; n < net.ybus_column_count[i]; ++n) {
      int j = net.ybus_columns[i][n];
      AccumulateProduct(current, net.ybus[i][j], run.bus_v[j]);
    }
    run.bus_i[i] = current;
    Complex v = run.bus_v[i];
    run.p_calc[i] = v.re * current.re + v.im * current.im;
    run.q_calc[i] = v.im * current.re - v.re * current.im;
  }
}

}  // namespace gridflow
