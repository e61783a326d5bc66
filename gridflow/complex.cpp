#include "gridflow/complex.h"

#include <cmath>
#include <numbers>

namespace gridflow {

void CAbs(Real& m, Complex a) { m = std::sqrt((a.re * a.re) + (a.im * a.im)); }

void CToPolar(Complex& p, Complex a) {
  Real magnitude = std::sqrt((a.re * a.re) + (a.im * a.im));
  Real angle;
  if (a.re != 0) {
    angle = std::atan(a.im / a.re);
  } else if (a.im > 0) {
    angle = std::numbers::pi / 2;
  } else if (a.im < 0) {
    angle = -std::numbers::pi / 2;
  } else {
    angle = 0;
  }
  p = {magnitude, angle};
}

void CFromPolar(Complex& c, Complex p) { c = {p.re * std::cos(p.im), p.re * std::sin(p.im)}; }

}  // namespace gridflow
