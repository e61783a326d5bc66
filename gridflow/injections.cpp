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

void ComputeBusInjections(Network& net) {
  for (int i = 1; i <= net.bus_count; ++i) {
    Complex current{0, 0};
    for (int n = 0; n < net.ybus_column_count[i]; ++n) {
      int j = net.ybus_columns[i][n];
      AccumulateProduct(current, net.ybus[i][j], net.bus_v[j]);
    }
    net.bus_i[i] = current;
    Complex v = net.bus_v[i];
    net.p_calc[i] = v.re * current.re + v.im * current.im;
    net.q_calc[i] = v.im * current.re - v.re * current.im;
  }
}

}  // namespace gridflow
