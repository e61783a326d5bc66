#pragma once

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
// copies, so the result may be one of them.

// c := a + b
void CAdd(Complex& c, Complex a, Complex b);
// c := a - b
void CSub(Complex& c, Complex a, Complex b);
// c := conjugate of a
void CConj(Complex& c, Complex a);
// c := a * b
void CMul(Complex& c, Complex a, Complex b);
// c := a / b, multiplying by the one reciprocal 1 / |b|^2. Divides by zero
// when b is 0 (the callers test first).
void CDiv(Complex& c, Complex a, Complex b);
// m := |a|
void CAbs(Real& m, Complex a);
// p := (|a|, arctan(a.im / a.re)), the principal angle in (-pi/2, pi/2).
// With a.re = 0 the angle is exactly +-pi/2 (0 for a = 0).
void CToPolar(Complex& p, Complex a);
// c := (p.re cos p.im, p.re sin p.im)
void CFromPolar(Complex& c, Complex p);

}  // namespace gridflow
