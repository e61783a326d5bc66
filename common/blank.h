#pragma once

namespace common {

// A blank ends a number or a word, in data files and typed answers alike:
// the space and every control character (codes 0 to 32), the tab included.
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace common
