/*
 * Carries the state of descriptor 1 at process start through to the exit status:
 * PrepareProcessStreams records it, ToolOutput turns a closed one into a failed std::cout, and
 * FlushToolOutput finds a failure once the tool has written.
 */
#include "common/tool_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "common/console.h"
#include "common/diagnostics.h"

namespace common {

StartedStreams PrepareProcessStreams() {
  StartedStreams started;
  // Asked before PrepareStandardStreams, which puts /dev/null there and would hide the closed
  // descriptor.
  started.output_closed = fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF;
  PrepareStandardStreams();
  return started;
}

std::ostream& ToolOutput(const StartedStreams& started) {
  if (started.output_closed) std::cout.setstate(std::ios::badbit);
  return std::cout;
}

bool FlushToolOutput(std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return true;
  WriteFinding(err, "standard output", {0, Severity::kError, "cannot write"});
  return false;
}

int RunOnToolOutput(const StartedStreams& started, const std::function<int(std::ostream&)>& tool,
                    std::ostream& err) {
  std::ostream& out = ToolOutput(started);
  const int status = tool(out);
  return FlushToolOutput(out, err) ? status : 1;
}

}  // namespace common
