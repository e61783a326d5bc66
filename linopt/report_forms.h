#pragma once

namespace linopt {

// The scientific forms of the echo and the progress lines: width 7 gives the
// 8-character short form (two significant digits), width 17 the
// 17-character long form (eleven significant digits).
inline constexpr int SHORT_FORM = 7;
inline constexpr int LONG_FORM = 17;

}  // namespace linopt
