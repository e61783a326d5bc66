// A program's whole run from its Main, as a shell starts it, for the targets
// of the tool modes: they call what program.cpp calls, so that they follow
// the program as its parts change.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A program's Main: main's arguments in, the exit status out.
using ProgramMain = int (*)(int argc, char** argv);

// What a run left: its exit status and its standard output and error.
struct ProgramOutput {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs `main` with the arguments `program` then `arguments`, in the current
// folder: standard input gives `input` (on descriptor 0, and through
// std::cin), standard output and standard error (std::cout, std::cerr) are
// kept as text, and descriptor 1 is /dev/null, so that the console is never
// a terminal. `limits`, when given, runs right before Main (a session's
// process limits); the limits are lifted when Main returns.
ProgramOutput RunProgram(ProgramMain main, std::string_view program,
                         const std::vector<std::string>& arguments, std::string_view input = {},
                         const std::function<void()>& limits = {});

// The name under which a target gives a converted file to the dialog or to
// a further conversion: short enough for the dialog's 25 characters.
inline constexpr std::string_view READ_BACK_NAME = "readback.dat";

// Writes `content` to `name` in the current folder, in place of whatever
// entry has that name (a directive may have made one).
void WriteScratchFile(std::string_view name, std::string_view content);

// Whether the dialog of `program` reads a data file without a file failure
// or a refusal: the program runs without arguments with `typed` (the
// answers, the data file's name among them) until its input ends. A refused
// file ends the dialog's console with a line holding `refused_mark` (the
// file-error report, or the question that follows it); the data file's own
// lines, which the dialog echoes, are never the last.
bool DialogReads(ProgramMain main, std::string_view program, std::string_view typed,
                 std::string_view refused_mark);

// The marks of gridflow's and linopt's file-error report, and of the
// question after it in opsched.
inline constexpr std::string_view FILE_ERROR_MARK = " error on line ";
inline constexpr std::string_view RUN_AGAIN_MARK = "DO YOU WANT TO RUN OPSCHED AGAIN?";

}  // namespace fuzz
