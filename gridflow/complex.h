#pragma once

#include <cmath>
#include <numbers>

#include "common/real.h"

namespace gridflow {

using common::Real;

// A complex value (re, im); in polar form re is the magnitude and im the
// angle in radians.
struct Complex {
  Real re = 0;
  Real im = 0;
};

// Each operation writes its result to the first parameter; the operands are
// copies, so the result may be one of them. The arithmetic ones are inline:
// the network sums call them for every admittance element.

// c := a + b
inline void CAdd(Complex& c, Complex a, Complex b) { c = {a.re + b.re, a.im + b.im}; }
// c := a - b
inline void CSub(Complex& c, Complex a, Complex b) { c = {a.re - b.re, a.im - b.im}; }
// c := conjugate of a
inline void CConj(Complex& c, Complex a) { c = {a.re, -a.im}; }
// c := a * b
inline void CMul(Complex& c, Complex a, Complex b) {
  c = {(a.re * b.re) - (a.im * b.im), (a.re * b.im) + (a.im * b.re)};
}
// c := a / b, multiplying by the one reciprocal 1 / |b|^2. Divides by zero
// when b is 0 (the callers test first).
inline void CDiv(Complex& c, Complex a, Complex b) {
  Real s = 1 / ((b.re * b.re) + (b.im * b.im));
  c = {((a.re * b.re) + (a.im * b.im)) * s, ((b.re * a.im) - (a.re * b.im)) * s};
}
// m := |a|
void CAbs(Real& m, Complex a);
// p := (|a|, arctan(a.im / a.re)), the principal angle in (-pi/2, pi/2).
// With a.re = 0 the angle is exactly +-pi/2 (0 for a = 0). Inline, as every
// Gauss-Seidel bus step takes one.
inline void CToPolar(Complex& p, Complex a) {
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
// c := (p.re cos p.im, p.re sin p.im)
void CFromPolar(Complex& c, Complex p);

}  // namespace gridflow
