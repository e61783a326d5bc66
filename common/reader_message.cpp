/*
 * Cuts the last report out of captured console text by searching backwards for its bell character.
 */
#include "common/reader_message.h"

namespace common {

std::string ReportedMessage(std::string_view console) {
  const std::size_t bell = console.rfind('\a');
  if (bell == std::string_view::npos) return {};
  std::string_view rest = console.substr(bell + 1);
  rest = rest.substr(0, rest.find('\n'));
  return std::string(rest);
}

}  // namespace common
