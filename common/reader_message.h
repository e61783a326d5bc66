#pragma once

#include <string>
#include <string_view>

namespace common {

// The message line of the last file-error or refusal report in `console`,
// the text a reader wrote to a console captured into a string: what follows
// the last bell up to its line end, trailing blanks kept (some file-error
// texts end in blanks). Empty when no report was written.
std::string ReportedMessage(std::string_view console);

}  // namespace common
