#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/fixture_file.h"

namespace testing_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool ADDRESS_SPACE_RESERVED = true;  // the sanitizer maps terabytes of shadow
#else
inline constexpr bool ADDRESS_SPACE_RESERVED = false;
#endif

// How a run in a child process under an address-space limit ended: its
// status (-1 and the signal's number when a signal ended it) and the last
// line it wrote to its report.
struct LimitedRun {
  int status = 0;
  int signal = 0;
  std::string last_line;
};

// Runs `run(err)` in a child process whose address space is limited to
// `limit_bytes`; `run` returns the exit status and writes its report to `err`.
template <typename Run>
LimitedRun RunUnderMemoryLimit(Run&& run, rlim_t limit_bytes) {
  const std::string report = ProcessFileName("memreport", ".txt");
  pid_t child = fork();
  if (child == 0) {
    rlimit limit{limit_bytes, limit_bytes};
    setrlimit(RLIMIT_AS, &limit);
    std::ofstream err(report);
    int status = run(err);
    err.flush();
    _exit(status);
  }
  int wait_status = 0;
  waitpid(child, &wait_status, 0);
  LimitedRun result;
  if (WIFSIGNALED(wait_status)) {
    result.status = -1;
    result.signal = WTERMSIG(wait_status);
  } else {
    result.status = WEXITSTATUS(wait_status);
  }
  std::string text = FileText(report);
  std::remove(report.c_str());
  if (!text.empty()) text.pop_back();
  result.last_line = text.substr(text.rfind('\n') + 1);
  return result;
}

}  // namespace testing_support
