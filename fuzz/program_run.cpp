/*
 * Runs a program's main function inside the calling process and returns its status and what it
 * wrote to the standard streams. RunProgram redirects them with scoped swaps, calls main, collects
 * the text and lets the destructors put everything back. The streams and descriptors belong to the
 * whole process, so two runs must not overlap.
 */
#include "fuzz/program_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <system_error>

#include "common/console.h"
#include "fuzz/checks.h"
#include "fuzz/harness.h"
#include "fuzz/session_setup.h"
#include "tests/argument_vector.h"

namespace fuzz {

namespace {

// Descriptor `fd` on `source` while it lives, then as it was.
class DescriptorSwap {
 public:
  // Takes over `source`: once dup2 has made `fd` a copy of it, the original number is closed. A
  // failed open arrives here as -1 and ends in Fail.
  DescriptorSwap(int fd, int source) : fd_(fd), saved_(dup(fd)) {
    if (saved_ < 0 || source < 0 || dup2(source, fd) < 0) Fail("cannot redirect a descriptor");
    close(source);
  }
  ~DescriptorSwap() {
    dup2(saved_, fd_);
    close(saved_);
  }
  DescriptorSwap(const DescriptorSwap&) = delete;
  DescriptorSwap& operator=(const DescriptorSwap&) = delete;

 private:
  int fd_;
  int saved_;
};

// A standard stream on `buffer` while it lives, then as it was, its state
// cleared both times (a run that met the end of input leaves it set).
class StreamSwap {
 public:
  // rdbuf returns the buffer it replaces, kept for the destructor. `buffer` is not owned and must
  // outlive this object.
  StreamSwap(std::ios& stream, std::streambuf* buffer)
      : stream_(stream), saved_(stream.rdbuf(buffer)) {
    stream_.clear();
  }
  ~StreamSwap() {
    stream_.rdbuf(saved_);
    stream_.clear();
  }
  StreamSwap(const StreamSwap&) = delete;
  StreamSwap& operator=(const StreamSwap&) = delete;

 private:
  std::ios& stream_;
  std::streambuf* saved_;
};

// Set, it has every run shown on standard error, to follow a reproducer.
constexpr const char* SHOW_RUNS_VARIABLE = "FUZZ_SHOW_RUNS";

void ShowRun(std::string_view program, const std::vector<std::string>& arguments,
             std::string_view input, const ProgramOutput& output) {
  std::string shown = "--- run: " + std::string(program);
  for (const std::string& argument : arguments) shown += " '" + argument + "'";
  shown += "\n--- standard input:\n" + std::string(input) + "\n--- status " +
           std::to_string(output.status) + ", standard output:\n" + output.out +
           "\n--- standard error:\n" + output.err + "\n";
  std::fputs(shown.c_str(), stderr);
}

// A real file lets reads of descriptor 0 find the same bytes as std::cin. The caller must close
// the descriptor.
int OpenInput(std::string_view input) {
  const std::string path = ScratchPath("standard-input");
  WorkFolder::WriteFile(path, input);
  return open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

ProgramOutput RunProgram(ProgramMain main, std::string_view program,
                         const std::vector<std::string>& arguments, std::string_view input,
                         const std::function<void()>& limits) {
  // The first call gives the standard streams buffers of their own, which
  // would replace those put in below.
  static const bool prepared = (common::PrepareStandardStreams(), true);
  (void)prepared;
  testing_support::ArgumentVector argv(std::string(program), arguments);
  ProgramOutput output;
  {
    DescriptorSwap standard_input(STDIN_FILENO, OpenInput(input));
    // Output written straight to descriptor 1 is dropped; what passes through std::cout is
    // captured.
    DescriptorSwap standard_output(STDOUT_FILENO, open("/dev/null", O_WRONLY | O_CLOEXEC));
    // The text buffers are declared before the swaps that use them: destruction runs in reverse,
    // so the streams get their old buffers back first.
    std::istringstream typed{std::string(input)};
    TextSink out, err;
    StreamSwap keyboard(std::cin, typed.rdbuf());
    StreamSwap console(std::cout, &out);
    StreamSwap errors(std::cerr, &err);
    if (limits) limits();
    output.status = main(argv.argc(), argv.argv());
    ReleaseProcessLimits();
    std::cout.flush();
    // Copied inside the block, since the sinks end with it.
    output.out = out.text();
    output.err = err.text();
  }
  if (std::getenv(SHOW_RUNS_VARIABLE) != nullptr) ShowRun(program, arguments, input, output);
  return output;
}

void WriteScratchFile(std::string_view name, std::string_view content) {
  std::error_code error;
  // Whatever has the name goes first, a folder with its content included.
  std::filesystem::remove_all(std::string(name), error);
  WorkFolder::WriteFile(name, content);
}

bool DialogReads(ProgramMain main, std::string_view program, std::string_view typed,
                 std::string_view refused_mark) {
  const ProgramOutput run = RunProgram(main, program, {}, typed);
  std::string_view console = run.out;
  while (console.ends_with('\n')) console.remove_suffix(1);
  // For "A\nB?\n" the loop leaves "A\nB?", rfind gives 1 and the last line is "B?". With no
  // newline left, the whole text is the line.
  const std::size_t start = console.rfind('\n');
  const std::string_view last_line =
      console.substr(start == std::string_view::npos ? 0 : start + 1);
  return last_line.find(refused_mark) == std::string_view::npos;
}

}  // namespace fuzz
