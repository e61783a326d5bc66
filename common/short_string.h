#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace common {

// Longest texts that every program keeps: a typed file name, a title line.
inline constexpr std::size_t FILE_NAME_LENGTH = 25;
inline constexpr std::size_t TITLE_LENGTH = 80;

// Keeps the first `max_length` characters, as assigning to a short string of
// that maximum length does.
inline std::string Truncate(std::string_view text, std::size_t max_length) {
  return std::string(text.substr(0, std::min(text.size(), max_length)));
}

}  // namespace common
