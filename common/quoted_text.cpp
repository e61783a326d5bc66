#include "common/quoted_text.h"

#include <array>
#include <cstdio>

namespace common {

namespace {

void AppendHex(std::string& out, unsigned char c) {
  std::array<char, 8> hex{};
  std::snprintf(hex.data(), hex.size(), "\\x%02X", c);
  out += hex.data();
}

bool IsC1(unsigned char c) { return c >= 0x80 && c <= 0x9F; }

// The length of the UTF-8 sequence that begins `text` (2 to 4), 0 when it
// begins none.
std::size_t Utf8Length(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if (next < 0x80 || next > 0xBF) return 0;
  }
  return length;
}

// Appends the character that begins `text` as a finding shows it and
// returns the bytes it took: a tab is \t, a CR \r, a backslash (and
// `quote`, when given) gets a backslash when `escape_backslash`, any other
// control character is \xNN: C0, DEL and C1, a C1 byte alone (a terminal
// of 8-bit controls takes 0x9B for CSI) or written in UTF-8 (C2 80 to C2 9F).
// Other UTF-8 characters are shown as they are.
std::size_t AppendShown(std::string& out, std::string_view text, char quote,
                        bool escape_backslash = true) {
  const char c = text[0];
  const auto byte = static_cast<unsigned char>(c);
  if (c == '\t') {
    out += "\\t";
  } else if (c == '\r') {
    out += "\\r";
  } else if ((escape_backslash && c == '\\') || (quote != 0 && c == quote)) {
    out += '\\';
    out += c;
  } else if (byte < 32 || byte == 127 || IsC1(byte)) {
    AppendHex(out, byte);
  } else if (const std::size_t length = Utf8Length(text); length != 0) {
    if (length == 2 && byte == 0xC2 && IsC1(static_cast<unsigned char>(text[1]))) {
      AppendHex(out, byte);
      AppendHex(out, static_cast<unsigned char>(text[1]));
    } else {
      out.append(text.substr(0, length));
    }
    return length;
  } else {
    out += c;
  }
  return 1;
}

}  // namespace

std::string QuotedText(std::string_view text) {
  std::string out = "\"";
  std::size_t shown = 0;
  while (!text.empty()) {
    if (shown == QUOTED_LENGTH) {
      out += "...";
      break;
    }
    ++shown;
    text.remove_prefix(AppendShown(out, text, '"'));
  }
  return out + "\"";
}

std::string EscapedText(std::string_view text) {
  std::string out;
  while (!text.empty()) text.remove_prefix(AppendShown(out, text, 0));
  return out;
}

std::string ShownFileName(std::string_view name) {
  std::string out;
  while (!name.empty()) name.remove_prefix(AppendShown(out, name, 0, false));
  return out;
}

std::string FindingNumber(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.12g", value);
  return text.data();
}

}  // namespace common
