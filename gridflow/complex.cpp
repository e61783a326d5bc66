/*
 * Magnitude and polar-to-rectangular conversion, the two complex operations that are not inline.
 */
#include "gridflow/complex.h"

#include <cmath>

namespace gridflow {

void CAbs(Real& m, Complex a) { m = std::sqrt((a.re * a.re) + (a.im * a.im)); }

void CFromPolar(Complex& c, Complex p) { c = {p.re * std::cos(p.im), p.re * std::sin(p.im)}; }

}  // namespace gridflow
