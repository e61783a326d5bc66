#include "common/command_line.h"

namespace common {

#ifndef POWERSTUDIES_VERSION
#error "the build defines POWERSTUDIES_VERSION (CMakeLists.txt, project VERSION)"
#endif

namespace {

constexpr int USAGE_ERROR = 2;

void WriteHelp(const ProgramInfo& program, std::ostream& out) {
  out << "Usage: " << program.name << " [--help | --version]\n"
      << program.purpose << "\n"
      << "Started without arguments it asks its questions at the prompt; the answers may\n"
      << "also come from standard input, one a line.\n"
      << "The dialog, the data file and the reports: man " << program.name << "\n";
}

// One line on `err` naming the argument; always USAGE_ERROR.
int Refuse(const ProgramInfo& program, std::string_view what, std::string_view arg,
           std::ostream& err) {
  err << program.name << ": " << what << " '" << arg << "'; try " << program.name << " --help\n";
  return USAGE_ERROR;
}

}  // namespace

std::string_view ProjectVersion() { return POWERSTUDIES_VERSION; }

std::optional<int> HandleCommandLine(const ProgramInfo& program, std::span<const char* const> args,
                                     std::ostream& out, std::ostream& err) {
  if (args.empty()) return std::nullopt;
  std::string_view first = args[0];
  bool help = first == "--help";
  if (!help && first != "--version") return Refuse(program, "unknown argument", first, err);
  if (args.size() > 1) return Refuse(program, "unexpected argument", args[1], err);
  if (help) {
    WriteHelp(program, out);
  } else {
    out << program.name << " (powerstudies) " << ProjectVersion() << "\n";
  }
  out.flush();
  return 0;
}

std::optional<int> HandleCommandLine(const ProgramInfo& program, int argc, char** argv,
                                     std::ostream& out, std::ostream& err) {
  std::span<const char* const> args;
  if (argc > 1) args = std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1));
  return HandleCommandLine(program, args, out, err);
}

}  // namespace common
