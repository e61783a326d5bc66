// A libFuzzer program for run.sh's check of the harness itself: an input
// that starts with "hang" runs forever, and one that starts with "abort"
// aborts, each under a file-size limit of LIMIT bytes with the descriptors
// exhausted. libFuzzer's report and the reproducer it writes must still be
// whole (limits_check.sh).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/session_setup.h"

namespace {

constexpr std::size_t LIMIT = 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  fuzz::WorkFolder folder;
  const bool hang = input.starts_with("hang");
  if (hang || input.starts_with("abort")) {
    fuzz::SetFileSizeLimit(LIMIT);
    fuzz::ExhaustDescriptors();
    if (!hang) std::abort();
    for (volatile bool forever = true; forever;) {
    }
  }
  return 0;
}
