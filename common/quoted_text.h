#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// Characters of a data-file item shown in a finding; a longer item is cut.
inline constexpr std::size_t QUOTED_LENGTH = 40;

// `text` between double quotes for a finding, safe on a terminal: a tab is
// \t, a CR \r, a quote or backslash gets a backslash, any other control
// character is \xNN; after QUOTED_LENGTH characters, "...".
std::string QuotedText(std::string_view text);

// `text` whole and safe on a terminal, for a finding that marks it off its
// own way (a name in '...'): the escapes of QuotedText but for the quote.
std::string EscapedText(std::string_view text);

// A value read from a data file, as a finding shows it: up to 12
// significant digits, no trailing zeros ("0.95", "1e+09").
std::string FindingNumber(double value);

}  // namespace common
