/*
 * Checks the mended text and the number parsed from it side by side, then the reading of a number
 * from what is left of a line after an integer.
 */
#include "gridflow/keyboard_real.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gridflow {

namespace {

// One input with both expected results: text is what KeyboardRealText must build from typed, value
// what ReadKeyboardReal must return for the same line.
struct KeyboardRealCase {
  const char* typed;
  const char* text;
  Real value;
};

TEST(ReadKeyboardReal, MendsTheTypedNumberOrGivesZero) {
  const KeyboardRealCase cases[] = {
      {"", "0.0", 0.0},
      {"   ", "0.0", 0.0},
      {"5", "5.0", 5.0},
      {"   5", "   5.0", 5.0},
      {"12", "012.0", 12.0},
      {".5", "0.50", 0.5},
      {"-.5", "-0.50", -0.5},
      {"-3", "-03.0", -3.0},
      {"1.", "01.0", 1.0},
      {"1.5", "01.50", 1.5},
      {"1 000", "01000.0", 1000.0},
      {"+5", "0+5.0", 0.0},
      {"1e3", "01e3.0", 0.0},
      {"abc", "0abc.0", 0.0},
      {"\t1.05", "01.050", 1.05},  // a tab separates like a blank
      {"12345678901234567890", "01234567890123456789", 1234567890123456789.0},
  };
  for (const KeyboardRealCase& c : cases) {
    EXPECT_EQ(KeyboardRealText(c.typed), c.text) << '"' << c.typed << '"';
    std::istringstream in(std::string(c.typed) + "\n");
    common::Keyboard keyboard(in);
    EXPECT_DOUBLE_EQ(ReadKeyboardReal(keyboard), c.value) << '"' << c.typed << '"';
  }
}

// After the 2, the rest of the line is mended to "01.050"; after the 3 nothing is left, and the
// empty text gives 0.0.
TEST(ReadKeyboardReal, TakesTheRestOfTheLineAfterABusNumber) {
  std::istringstream in("2 1.05\n3\n");
  common::Keyboard keyboard(in);
  EXPECT_EQ(keyboard.ReadInteger(true), 2);
  EXPECT_DOUBLE_EQ(ReadKeyboardReal(keyboard), 1.05);
  EXPECT_EQ(keyboard.ReadInteger(true), 3);
  EXPECT_DOUBLE_EQ(ReadKeyboardReal(keyboard), 0.0);  // a bus number typed alone
}

}  // namespace

}  // namespace gridflow
