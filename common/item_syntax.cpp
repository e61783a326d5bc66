/*
 * Words the reason a number text was refused. The shared parser alone decides whether a text is
 * accepted; only after it refuses does a scan of the text's shape run, to tell a well-formed
 * number out of range from text that is no number. The scans compute no value, so digits of any
 * length cannot overflow them.
 */
#include "common/item_syntax.h"

#include <cctype>

#include "common/number_syntax.h"
#include "common/real.h"

namespace common {

namespace {

// An optional sign and at least one digit from `pos`; `pos` is left after
// the digits.
bool SignedDigits(std::string_view text, std::size_t& pos) {
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const std::size_t start = pos;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) != 0) ++pos;
  return pos > start;
}

bool IntegerForm(std::string_view text) {
  std::size_t pos = 0;
  return SignedDigits(text, pos) && pos == text.size();
}

bool RealForm(std::string_view text) {
  std::size_t pos = 0;
  if (!SignedDigits(text, pos)) return false;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) != 0) ++pos;
    // A point needs digits on both sides: "1." fails here, ".5" already at the first digits.
    if (pos == start) return false;
  }
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    if (!SignedDigits(text, pos)) return false;
  }
  return pos == text.size();
}

}  // namespace

std::string IntegerProblem(std::string_view text) {
  int value = 0;
  if (ParseInteger(text, value)) return {};
  // "70000" scans to its end, so its range is at fault; "7x" stops at position 1 of 2.
  return IntegerForm(text) ? "outside -32768 to 32767" : "not an integer";
}

std::string RealProblem(std::string_view text) {
  Real value = 0;
  if (ParseReal(text, value)) return {};
  return RealForm(text) ? "beyond 1.7E38 in magnitude" : "not a real";
}

}  // namespace common
