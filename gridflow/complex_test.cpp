/*
 * Checks the complex operations against values worked out by hand: products and quotients, a
 * result written over its own operand, and the polar form there and back. The polar table pins
 * down that the angle is a plain arctangent, so a value with a negative real part comes back
 * negated.
 */
#include "gridflow/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace gridflow {

namespace {

constexpr Real PI = std::numbers::pi;

TEST(ComplexArithmetic, ProductsAndQuotients) {
  Complex c;
  CMul(c, {0, 1}, {0, 1});
  EXPECT_EQ(c.re, -1.0);
  EXPECT_EQ(c.im, 0.0);
  // 1 / 2j = -0.5j.
  CDiv(c, {1, 0}, {0, 2});
  EXPECT_EQ(c.re, 0.0);
  EXPECT_EQ(c.im, -0.5);
  CDiv(c, {3, 4}, {1, 2});  // (3 + 4j) / (1 + 2j) = 2.2 - 0.4j
  EXPECT_NEAR(c.re, 2.2, 1e-15);
  EXPECT_NEAR(c.im, -0.4, 1e-15);
}

TEST(ComplexArithmetic, ResultMayBeAnOperand) {
  Complex x{1, 2};
  // Each step works on the last result: (1 + 2j) + (3 + 4j) = 4 + 6j, whose conjugate 4 - 6j is
  // then squared.
  CAdd(x, x, {3, 4});
  EXPECT_EQ(x.re, 4.0);
  EXPECT_EQ(x.im, 6.0);
  CConj(x, x);
  EXPECT_EQ(x.im, -6.0);
  CMul(x, x, x);  // (4 - 6j)^2 = -20 - 48j
  EXPECT_EQ(x.re, -20.0);
  EXPECT_EQ(x.im, -48.0);
}

struct PolarCase {
  Complex a;
  Real magnitude;
  Real angle;
  Complex back;  // CFromPolar of the polar pair
};

TEST(ComplexArithmetic, PolarFormUsesThePrincipalArctangent) {
  const PolarCase cases[] = {
      {{1, 1}, std::sqrt(2.0), PI / 4, {1, 1}},
      {{-1, 0}, 1, 0, {1, 0}},  // the angle of the opposite value
      {{-1, 1}, std::sqrt(2.0), -PI / 4, {1, -1}},
      {{0, 2}, 2, PI / 2, {0, 2}},  // exactly 90 degrees, no division by zero
      {{0, -2}, 2, -PI / 2, {0, -2}},
      {{0, 0}, 0, 0, {0, 0}},
  };
  for (const PolarCase& c : cases) {
    Complex p;
    CToPolar(p, c.a);
    EXPECT_NEAR(p.re, c.magnitude, 1e-15) << c.a.re << "," << c.a.im;
    EXPECT_NEAR(p.im, c.angle, 1e-15) << c.a.re << "," << c.a.im;
    Real m;
    CAbs(m, c.a);
    // Compared exactly, as both are the root of the same sum.
    EXPECT_EQ(m, p.re);
    Complex back;
    CFromPolar(back, p);
    EXPECT_NEAR(back.re, c.back.re, 1e-15);
    EXPECT_NEAR(back.im, c.back.im, 1e-15);
  }
}

}  // namespace

}  // namespace gridflow
