#include "gridflow/complex.h"

#include <cmath>
#include <numbers>

namespace gridflow {

void CAdd(Complex& c, Complex a, Complex b) { c = {a.re + b.re, a.im + b.im}; }

void CSub(Complex& c, Complex a, Complex b) { c = {a.re - b.re, a.im - b.im}; }

void CConj(Complex& c, Complex a) { c = {a.re, -a.im}; }

void CMul(Complex& c, Complex a, Complex b) {
  c = {(a.re * b.re) - (a.im * b.im), (a.re * b.im) + (a.im * b.re)};
}

void CDiv(Complex& c, Complex a, Complex b) {
  Real s = 1 / ((b.re * b.re) + (b.im * b.im));
  c = {((a.re * b.re) + (a.im * b.im)) * s, ((b.re * a.im) - (a.re * b.im)) * s};
}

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
