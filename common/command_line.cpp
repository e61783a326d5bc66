#include "common/command_line.h"

#include <getopt.h>

#include <algorithm>

namespace common {

#ifndef POWERSTUDIES_VERSION
#error "the build defines POWERSTUDIES_VERSION (CMakeLists.txt, project VERSION)"
#endif

namespace {

// getopt_long's codes for --help and --version, and for the table's entries
// from FIRST_ENTRY_CODE on (an entry with a short name has that character).
constexpr int HELP_CODE = 1;
constexpr int VERSION_CODE = 2;
constexpr int FIRST_ENTRY_CODE = 256;
// The column where --help's descriptions start, at least, counted after the
// two blanks that indent an option; a longer option moves them all right.
constexpr std::size_t MIN_HELP_COLUMN = 17;

void WriteVersion(const ProgramInfo& program, std::ostream& out) {
  out << program.name << " (powerstudies) " << ProjectVersion() << "\n";
}

// The option as --help shows it: "-o, --output OUT", "--duals".
std::string Label(const OptionEntry& entry) {
  std::string label;
  if (entry.short_name != 0) label = std::string("-") + entry.short_name + ", ";
  label += "--";
  label += entry.long_name;
  if (!entry.argument.empty()) label += " " + std::string(entry.argument);
  return label;
}

// The option as the refusals name it: "-o", "--check".
std::string Name(const OptionEntry& entry) {
  if (entry.short_name != 0) return std::string("-") + entry.short_name;
  return "--" + std::string(entry.long_name);
}

// Writes the descriptions of the option table, one option after another.
void WriteOptions(std::span<const OptionEntry> options, std::ostream& out) {
  std::size_t column = MIN_HELP_COLUMN;
  for (const OptionEntry& entry : options) column = std::max(column, Label(entry).size() + 1);
  out << "Options:\n";
  for (const OptionEntry& entry : options) {
    std::string label = Label(entry);
    label.resize(column, ' ');
    std::string_view help = entry.help;
    for (bool first = true;; first = false) {
      const std::size_t end = help.find('\n');
      out << "  " << (first ? label : std::string(column, ' ')) << help.substr(0, end) << "\n";
      if (end == std::string_view::npos) break;
      help.remove_prefix(end + 1);
    }
  }
}

// Writes the --help text of `program` to `out`.
void WriteHelp(const ProgramInfo& program, std::ostream& out) {
  out << "Usage: " << program.name << " [--help | --version]\n"
      << program.synopsis << program.purpose << "\n"
      << "Started without arguments it asks its questions at the prompt; the answers may\n"
      << "also come from standard input, one a line.\n";
  if (!program.options.empty()) WriteOptions(program.options, out);
  out << "The dialog, the data file and the reports: man " << program.name << "\n";
}

// The code getopt_long gives for the table's entry `index`.
int GetoptCode(std::span<const OptionEntry> options, std::size_t index) {
  const char short_name = options[index].short_name;
  return short_name != 0 ? short_name : FIRST_ENTRY_CODE + static_cast<int>(index);
}

bool TakesArgument(const OptionEntry& entry) {
  return entry.kind == ArgumentKind::kValue || entry.kind == ArgumentKind::kFile;
}

// The table getopt_long reads: the program's options, --help, --version
// and the terminating entry.
std::vector<option> LongOptions(std::span<const OptionEntry> options) {
  std::vector<option> table;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const OptionEntry& entry = options[i];
    table.push_back({entry.long_name.data(), TakesArgument(entry) ? required_argument : no_argument,
                     nullptr, GetoptCode(options, i)});
  }
  table.push_back({"help", no_argument, nullptr, HELP_CODE});
  table.push_back({"version", no_argument, nullptr, VERSION_CODE});
  table.push_back({nullptr, 0, nullptr, 0});
  return table;
}

// The short options in getopt's form, after a ':' that makes getopt_long
// tell a missing argument (':') from an unknown option ('?').
std::string ShortOptions(std::span<const OptionEntry> options) {
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on "text" + string.
  std::string table(1, ':');
  for (const OptionEntry& entry : options) {
    if (entry.short_name == 0) continue;
    table += entry.short_name;
    if (TakesArgument(entry)) table += ':';
  }
  return table;
}

// The entry getopt_long's `code` stands for, or nullptr.
const OptionEntry* EntryOf(std::span<const OptionEntry> options, int code) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (GetoptCode(options, i) == code) return &options[i];
  }
  return nullptr;
}

// The text of the argument getopt_long just refused.
std::string RefusedArgument(char** argv) {
  std::string word = argv[optind - 1];
  if (word.starts_with("--")) return word;
  // A short option, which may stand in a group ("-xo").
  if (optopt > 0 && optopt < 128) return std::string("-") + static_cast<char>(optopt);
  return word;
}

// "A", "A or B", "A, B or C".
std::string Alternatives(const std::vector<std::string>& words, std::string_view last_joint) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? std::string(last_joint) : ", ";
    text += words[i];
  }
  return text;
}

// The program's tool options that take no others along, by name.
std::vector<std::string> ToolNames(std::span<const OptionEntry> options) {
  std::vector<std::string> names;
  for (const OptionEntry& entry : options) {
    if (entry.role == OptionRole::kTool) names.push_back(Name(entry));
  }
  return names;
}

// The long names of the tools the modifier `entry` goes with (none: the dialog).
std::vector<std::string_view> ToolsItGoesWith(const OptionEntry& entry) {
  std::vector<std::string_view> names;
  std::string_view rest = entry.goes_with;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    names.push_back(rest.substr(0, blank));
    if (blank == std::string_view::npos) break;
    rest.remove_prefix(blank + 1);
  }
  return names;
}

// True when the modifier `entry` goes with the tool `tool` (nullptr: the dialog).
bool GoesWith(const OptionEntry& entry, const OptionEntry* tool) {
  const std::vector<std::string_view> tools = ToolsItGoesWith(entry);
  if (tool == nullptr) return tools.empty();
  return std::find(tools.begin(), tools.end(), tool->long_name) != tools.end();
}

// "-o goes with --import or --export-mps, not with --duals": the refusal of
// a modifier given without a tool it goes with.
std::string GoesWithRefusal(const OptionEntry& entry, const OptionEntry* tool) {
  std::vector<std::string> tools;
  for (std::string_view name : ToolsItGoesWith(entry)) tools.push_back("--" + std::string(name));
  std::string text = Name(entry) + " goes with " +
                     (tools.empty() ? std::string("the dialog") : Alternatives(tools, " or "));
  if (tool != nullptr) text += ", not with " + Name(*tool);
  return text;
}

std::string UnknownArgument(std::string_view argument) {
  return "unknown argument '" + std::string(argument) + "'";
}

// The rules between the options given (`given`, in order) and the
// operands: the refusal's text, or empty.
std::string Combination(std::span<const OptionEntry> options,
                        const std::vector<const OptionEntry*>& given,
                        const std::vector<std::string>& operands, const OptionEntry*& tool) {
  tool = nullptr;
  int tools = 0;
  for (const OptionEntry* entry : given) {
    if (entry->role == OptionRole::kModifier) continue;
    ++tools;
    if (tool == nullptr) tool = entry;
  }
  for (const OptionEntry* entry : given) {
    if (entry->role != OptionRole::kAlone) continue;
    if (std::any_of(given.begin(), given.end(), [&](const auto* e) { return e != entry; })) {
      return Name(*entry) + " goes alone, without other options";
    }
  }
  if (tools > 1 && tool->role == OptionRole::kTool) {
    const std::vector<std::string> names = ToolNames(options);
    if (names.size() == 1) return "only one " + names[0] + " may be given";
    return "only one of " + Alternatives(names, " and ") + " may be given";
  }
  const bool takes_operands = tool != nullptr && tool->kind == ArgumentKind::kOperands;
  if (takes_operands && operands.empty()) return Name(*tool) + " needs a file";
  if (!takes_operands && !operands.empty()) return UnknownArgument(operands[0]);
  for (const OptionEntry* entry : given) {
    if (entry->role == OptionRole::kModifier && !GoesWith(*entry, tool)) {
      return GoesWithRefusal(*entry, tool);
    }
  }
  return {};
}

}  // namespace

std::string_view ProjectVersion() { return POWERSTUDIES_VERSION; }

int RefuseCommandLine(const ProgramInfo& program, std::string_view what, std::ostream& err) {
  err << program.name << ": " << what << "; try " << program.name << " --help\n";
  return USAGE_ERROR;
}

std::optional<int> ParseCommandLine(const ProgramInfo& program, int argc, char** argv,
                                    const OptionHandler& handle, CommandLine& line,
                                    std::ostream& out, std::ostream& err) {
  const std::vector<option> long_options = LongOptions(program.options);
  const std::string short_options = ShortOptions(program.options);
  std::vector<const OptionEntry*> given;
  bool help = false;
  bool version = false;
  optind = 0;  // 0, not 1: getopt_long starts afresh, also when called again
  opterr = 0;  // its own messages would bypass `err`
  for (;;) {
    optopt = 0;
    const int code = getopt_long(argc, argv, short_options.c_str(), long_options.data(), nullptr);
    if (code == -1) break;
    if (code == HELP_CODE) {
      help = true;
      continue;
    }
    if (code == VERSION_CODE) {
      version = true;
      continue;
    }
    if (code == '?') return RefuseCommandLine(program, UnknownArgument(RefusedArgument(argv)), err);
    if (code == ':') {
      return RefuseCommandLine(program, "option '" + RefusedArgument(argv) + "' needs an argument",
                               err);
    }
    const OptionEntry* entry = EntryOf(program.options, code);
    if (entry == nullptr) continue;  // not reached: getopt_long gives the table's codes
    if (entry->kind == ArgumentKind::kFile && *optarg == '\0') {
      return RefuseCommandLine(program, Name(*entry) + " needs a file name", err);
    }
    given.push_back(entry);
    if (handle) {
      if (std::string problem = handle(entry->code, optarg); !problem.empty()) {
        return RefuseCommandLine(program, problem, err);
      }
    }
  }
  std::vector<std::string> operands(argv + optind, argv + argc);
  if (help || version) {
    if (help) {
      WriteHelp(program, out);
    } else {
      WriteVersion(program, out);
    }
    out.flush();
    return 0;
  }
  const OptionEntry* tool = nullptr;
  if (std::string problem = Combination(program.options, given, operands, tool); !problem.empty()) {
    return RefuseCommandLine(program, problem, err);
  }
  line.tool = tool == nullptr ? 0 : tool->code;
  line.operands = std::move(operands);
  return std::nullopt;
}

}  // namespace common
