#include "common/quoted_text.h"

#include <array>
#include <cstdio>

namespace common {

std::string QuotedText(std::string_view text) {
  std::string out = "\"";
  std::size_t shown = 0;
  for (char c : text) {
    if (shown == QUOTED_LENGTH) {
      out += "...";
      break;
    }
    ++shown;
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '"' || c == '\\') {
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
  return out + "\"";
}

std::string FindingNumber(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.12g", value);
  return text.data();
}

}  // namespace common
