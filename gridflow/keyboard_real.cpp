/*
 * Turns loosely typed text into a number by first building a text with digits on both sides of the
 * point and then parsing that, so unusable input ends as 0.0.
 */
#include "gridflow/keyboard_real.h"

#include <string>

#include "common/number_syntax.h"
#include "common/short_string.h"

namespace gridflow {

namespace {

// The typed text and the text built from it are short strings of this length.
constexpr std::size_t KEYBOARD_REAL_LENGTH = 20;

}  // namespace

std::string KeyboardRealText(const std::string& typed) {
  std::string t = common::Truncate(typed, KEYBOARD_REAL_LENGTH);
  for (char& c : t) {
    if (c == '\t') c = ' ';  // a tab separates like a blank
  }
  const std::size_t n = t.size();
  std::string s;
  if (n == 0) {
    s = "0.0";
  } else {
    std::size_t i = 0;
    while (i < n - 1 && t[i] == ' ') ++i;
    if (t[i] == ' ') {
      s = "0.0";
    } else if (i == n - 1) {
      s = t + ".0";
    } else {
      // A leading minus must stay ahead of the added zero: "-.5" starts as "-0", grows to "-0.5"
      // and ends as "-0.50".
      s = t[i] == '-' ? std::string("-0") : std::string("0") + t[i];
      bool dot = t[i] == '.';
      for (std::size_t j = i + 1; j < n; ++j) {
        if (t[j] == ' ') continue;
        s += t[j];
        if (t[j] == '.') dot = true;
      }
      s += dot ? "0" : ".0";
    }
  }
  // Mending adds up to three characters, so 20 typed digits lose their last digit here as well as
  // the ".0".
  return common::Truncate(s, KEYBOARD_REAL_LENGTH);
}

Real ReadKeyboardReal(common::Keyboard& keyboard) {
  std::string s = KeyboardRealText(keyboard.ReadLine(KEYBOARD_REAL_LENGTH));
  // A single character typed after blanks keeps them, as in "   5.0", so they are cut off before
  // parsing.
  std::size_t start = s.find_first_not_of(' ');
  Real value = 0.0;
  if (start == std::string::npos || !common::ParseReal(std::string_view(s).substr(start), value)) {
    value = 0.0;
  }
  return value;
}

}  // namespace gridflow
