#include "common/command_line.h"

#include <array>

namespace common {

#ifndef POWERSTUDIES_VERSION
#error "the build defines POWERSTUDIES_VERSION (CMakeLists.txt, project VERSION)"
#endif

namespace {

constexpr int HELP_CODE = 'h';
constexpr int VERSION_CODE = 'V';

void WriteVersion(const ProgramInfo& program, std::ostream& out) {
  out << program.name << " (powerstudies) " << ProjectVersion() << "\n";
}

// The table getopt_long reads: the program's options, --help, --version
// and the terminating entry.
std::vector<option> FullTable(std::span<const option> options) {
  std::vector<option> table(options.begin(), options.end());
  table.push_back({"help", no_argument, nullptr, HELP_CODE});
  table.push_back({"version", no_argument, nullptr, VERSION_CODE});
  table.push_back({nullptr, 0, nullptr, 0});
  return table;
}

// The text of the argument getopt_long just refused.
std::string RefusedArgument(char** argv) {
  std::string word = argv[optind - 1];
  if (word.starts_with("--")) return word;
  // A short option, which may stand in a group ("-xo").
  if (optopt > 0 && optopt < 128) return std::string("-") + static_cast<char>(optopt);
  return word;
}

// Writes the --help text of `program` to `out`.
void WriteHelp(const ProgramInfo& program, std::ostream& out) {
  out << "Usage: " << program.name << " [--help | --version]\n"
      << program.synopsis << program.purpose << "\n"
      << "Started without arguments it asks its questions at the prompt; the answers may\n"
      << "also come from standard input, one a line.\n";
  if (!program.options.empty()) out << "Options:\n" << program.options;
  out << "The dialog, the data file and the reports: man " << program.name << "\n";
}

}  // namespace

std::string_view ProjectVersion() { return POWERSTUDIES_VERSION; }

int RefuseCommandLine(const ProgramInfo& program, std::string_view what, std::ostream& err) {
  err << program.name << ": " << what << "; try " << program.name << " --help\n";
  return USAGE_ERROR;
}

int RefuseOperand(const ProgramInfo& program, std::string_view operand, std::ostream& err) {
  return RefuseCommandLine(program, "unknown argument '" + std::string(operand) + "'", err);
}

std::optional<int> TakeOperands(const ProgramInfo& program, bool check,
                                const std::vector<std::string>& operands,
                                std::vector<std::string>& files, std::ostream& err) {
  if (!check) {
    if (!operands.empty()) return RefuseOperand(program, operands[0], err);
    return std::nullopt;
  }
  if (operands.empty()) return RefuseCommandLine(program, "--check needs a file", err);
  files = operands;
  return std::nullopt;
}

std::optional<int> ParseCommandLine(const ProgramInfo& program, int argc, char** argv,
                                    std::span<const option> options, std::string_view short_options,
                                    const OptionHandler& handle, std::vector<std::string>& operands,
                                    std::ostream& out, std::ostream& err) {
  std::vector<option> table = FullTable(options);
  // With a leading ':' getopt_long tells a missing argument (':') from an
  // unknown option ('?'). Operands may stand anywhere, as in GNU programs.
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on "text" + string.
  std::string short_table(1, ':');
  short_table += short_options;
  bool help = false;
  bool version = false;
  optind = 0;  // 0, not 1: getopt_long starts afresh, also when called again
  opterr = 0;  // its own messages would bypass `err`
  for (;;) {
    optopt = 0;
    int code = getopt_long(argc, argv, short_table.c_str(), table.data(), nullptr);
    if (code == -1) break;
    if (code == HELP_CODE) {
      help = true;
    } else if (code == VERSION_CODE) {
      version = true;
    } else if (code == '?') {
      return RefuseOperand(program, RefusedArgument(argv), err);
    } else if (code == ':') {
      return RefuseCommandLine(program, "option '" + RefusedArgument(argv) + "' needs an argument",
                               err);
    } else if (std::string problem = handle(code, optarg); !problem.empty()) {
      return RefuseCommandLine(program, problem, err);
    }
  }
  for (int i = optind; i < argc; ++i) operands.emplace_back(argv[i]);
  if (help) {
    WriteHelp(program, out);
  } else if (version) {
    WriteVersion(program, out);
  } else {
    return std::nullopt;
  }
  out.flush();
  return 0;
}

}  // namespace common
