#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

// For the child process of a death test: files may grow to `bytes` at most,
// and a write past that fails with EFBIG (as on a disk that fills) instead
// of raising SIGXFSZ. Returns the limit in force before, for a child that
// lifts it again before it writes its own results.
inline rlimit LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit limit = before;
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
  return before;
}

}  // namespace testing_support
