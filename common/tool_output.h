#pragma once

#include <functional>
#include <ostream>

namespace common {

// The standard streams as the process found them when it started.
struct StartedStreams {
  bool output_closed = false;  // descriptor 1 was closed
};

// Notes whether standard output is closed, then sets up the standard
// streams with PrepareStandardStreams (console.h), which gives a closed one
// /dev/null. To be called first thing, before any file is opened.
StartedStreams PrepareProcessStreams();

// Standard output for a tool mode (--check, --import, ...), whose product it
// is: std::cout, made to fail every write when standard output was closed at
// the start, so that the tool reports it as it reports a full one. The
// dialog keeps its console on /dev/null instead.
std::ostream& ToolOutput(const StartedStreams& started);

// Flushes `out`, a tool mode's standard output. When it has failed (closed,
// full, a pipe whose reader has gone), writes "standard output: error:
// cannot write" on `err` and returns false.
bool FlushToolOutput(std::ostream& out, std::ostream& err);

// Runs `tool`, a tool mode whose whole product is written on standard
// output (--check), on ToolOutput(started), then FlushToolOutput. Returns
// the tool's status, or 1 when standard output has failed.
int RunOnToolOutput(const StartedStreams& started, const std::function<int(std::ostream&)>& tool,
                    std::ostream& err);

}  // namespace common
