#include "common/quoted_text.h"

#include <array>
#include <cstdio>

namespace common {

namespace {

// One character of file text as a finding shows it: a tab is \t, a CR \r,
// a backslash (and `quote`, when given) gets a backslash, any other control
// character is \xNN.
void AppendShown(std::string& out, char c, char quote) {
  if (c == '\t') {
    out += "\\t";
  } else if (c == '\r') {
    out += "\\r";
  } else if (c == '\\' || (quote != 0 && c == quote)) {
    out += '\\';
    out += c;
  } else if (static_cast<unsigned char>(c) < 32 || c == 127) {
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "\\x%02X", static_cast<unsigned char>(c));
    out += hex.data();
  } else {
    out += c;
  }
}

}  // namespace

std::string QuotedText(std::string_view text) {
  std::string out = "\"";
  std::size_t shown = 0;
  for (char c : text) {
    if (shown == QUOTED_LENGTH) {
      out += "...";
      break;
    }
    ++shown;
    AppendShown(out, c, '"');
  }
  return out + "\"";
}

std::string EscapedText(std::string_view text) {
  std::string out;
  for (char c : text) AppendShown(out, c, 0);
  return out;
}

std::string FindingNumber(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.12g", value);
  return text.data();
}

}  // namespace common
