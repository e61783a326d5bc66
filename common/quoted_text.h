#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// Characters of a data-file item shown in a finding; a longer item is cut.
inline constexpr std::size_t QUOTED_LENGTH = 40;

// `text` between double quotes for a finding, safe on a terminal: a tab is
// \t, a CR \r, a quote or backslash gets a backslash, any other control
// character is \xNN (C0, DEL, and C1: a byte 0x80 to 0x9F alone, or U+0080
// to U+009F in UTF-8, each byte shown); other UTF-8 characters stay as they
// are. After QUOTED_LENGTH characters (a UTF-8 character counts one), "...".
std::string QuotedText(std::string_view text);

// `text` whole and safe on a terminal, for a finding that marks it off its
// own way (a name in '...'): the escapes of QuotedText but for the quote.
std::string EscapedText(std::string_view text);

// A file name as a finding begins with it, safe on a terminal: the control
// characters escaped as in EscapedText, a backslash left as it is, so that
// every name without control characters is shown unchanged.
std::string ShownFileName(std::string_view name);

// A value read from a data file, as a finding shows it: up to 12
// significant digits, no trailing zeros ("0.95", "1e+09").
std::string FindingNumber(double value);

}  // namespace common
