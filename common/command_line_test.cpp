/*
 * Runs ParseCommandLine on sample command lines and compares what comes back: the status, the text
 * on both streams, the handler's calls, the tool and the operands. Invoke carries the cases: it
 * builds an argument vector, parses it with a handler that records its calls, and returns an
 * Outcome for the test to check. The cases share one constant table, and two tests add a table
 * with a single entry, where the wording depends on what the table holds. Help and refusals are
 * compared as whole text, so a change of wording in the parser must be matched here.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "tests/argument_vector.h"

namespace common {

namespace {

// Starts at 1 because CommandLine::tool uses 0 for the dialog. The tests below spell these codes
// as digits, so reordering them breaks the expected lists: "5=9" is kLimit with the argument 9.
enum Code : int { kCheck = 1, kImport, kExport, kOutput, kLimit, kQuiet };

// A table with an option of each kind and role.
constexpr std::array<OptionEntry, 6> TABLE{{
    {.long_name = "check",
     .argument = "FILE...",
     .help = "check data files\nand say what is wrong",
     .code = kCheck,
     .kind = ArgumentKind::kOperands,
     .role = OptionRole::kAlone},
    {.long_name = "import",
     .argument = "CASE",
     .help = "convert a case",
     .code = kImport,
     .kind = ArgumentKind::kFile,
     .role = OptionRole::kTool},
    {.long_name = "export",
     .argument = "FILE",
     .help = "convert a data file",
     .code = kExport,
     .kind = ArgumentKind::kFile,
     .role = OptionRole::kTool},
    {.long_name = "output",
     .short_name = 'o',
     .argument = "OUT",
     .help = "write it to OUT",
     .code = kOutput,
     .kind = ArgumentKind::kFile,
     .goes_with = "import export"},
    {.long_name = "iteration-limit",
     .argument = "N",
     .help = "stop after N iterations",
     .code = kLimit,
     .kind = ArgumentKind::kValue},
    {.long_name = "quiet", .help = "say less", .code = kQuiet},
}};

// The initializers are positional and follow ProgramInfo's field order. The options are a span,
// which only views TABLE, so the table must outlive this object. The synopsis brings its own
// indent and line end and appears unchanged in the help.
constexpr ProgramInfo PROGRAM{"gridflow", "AC load flow of a network of up to 25 buses.",
                              "       gridflow --check FILE...\n", TABLE};

struct Outcome {
  std::optional<int> status;
  std::string out;
  std::string err;
  std::vector<std::string> seen;  // "CODE" or "CODE=ARGUMENT", in order
  CommandLine line;
};

// Parses `args` behind the fixed program name "gridflow", whichever program is passed. Messages
// take their name from `program` instead, so the table for "opsched" below still prints "opsched".
Outcome Invoke(const ProgramInfo& program, std::vector<std::string> args) {
  testing_support::ArgumentVector argv("gridflow", std::move(args));
  Outcome o;
  auto handle = [&](int code, const char* argument) -> std::string {
    // Stands in for a program's own check of a value. It returns before the call is recorded, so a
    // refused option leaves nothing in `seen`. The code is tested first because a switch passes a
    // null argument, from which no string may be built.
    if (code == kLimit && std::string(argument) == "0") return "the limit must be 1 to 10000";
    // Tells a switch from an option with an argument: kQuiet is recorded as "6", while an empty
    // argument would still leave the "=".
    o.seen.push_back(std::to_string(code) + (argument ? std::string("=") + argument : ""));
    return {};
  };
  std::ostringstream out, err;
  o.status = ParseCommandLine(program, argv.argc(), argv.argv(), handle, o.line, out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

Outcome Invoke(std::vector<std::string> args) { return Invoke(PROGRAM, std::move(args)); }

TEST(CommandLine, NoArgumentsLetsTheProgramGoOnAndWritesNothing) {
  Outcome o = Invoke({});
  EXPECT_FALSE(o.status.has_value());
  // The joined text is empty only if both streams are.
  EXPECT_EQ(o.out + o.err, "");
  EXPECT_TRUE(o.seen.empty());
  EXPECT_EQ(o.line.tool, 0);
  EXPECT_TRUE(o.line.operands.empty());
}

// The options' lines come from the table: "-o, --long ARG", the
// descriptions in one column one blank after the longest (at least column
// 17 after the indent), continued lines under it.
TEST(CommandLine, HelpIsMadeFromTheOptionTable) {
  // Help wins over a command line that is otherwise incomplete: --check without a file and -o
  // without its tool are refused when they stand without --help, yet here both give status 0.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"--check", "--help"}, {"-o", "x.dat", "--help"}}) {
    Outcome o = Invoke(args);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out,
              "Usage: gridflow [--help | --version]\n"
              "       gridflow --check FILE...\n"
              "AC load flow of a network of up to 25 buses.\n"
              "Started without arguments it asks its questions at the prompt; the answers may\n"
              "also come from standard input, one a line.\n"
              "Options:\n"
              "  --check FILE...     check data files\n"
              "                      and say what is wrong\n"
              "  --import CASE       convert a case\n"
              "  --export FILE       convert a data file\n"
              "  -o, --output OUT    write it to OUT\n"
              "  --iteration-limit N stop after N iterations\n"
              "  --quiet             say less\n"
              "The dialog, the data file and the reports: man gridflow\n");
  }
  // The only label, "--quiet", has 7 characters, so the least column, 17, decides where the
  // description begins. In the table above, "--iteration-limit N" has 19, which puts the
  // descriptions at 20. The empty synopsis adds no line.
  const std::array<OptionEntry, 1> short_table{{{.long_name = "quiet", .help = "say less"}}};
  const ProgramInfo short_labels{"opsched", "Unit commitment.", "", short_table};
  EXPECT_EQ(Invoke(short_labels, {"--help"}).out,
            "Usage: opsched [--help | --version]\n"
            "Unit commitment.\n"
            "Started without arguments it asks its questions at the prompt; the answers may\n"
            "also come from standard input, one a line.\n"
            "Options:\n"
            "  --quiet          say less\n"
            "The dialog, the data file and the reports: man opsched\n");
}

TEST(CommandLine, VersionGivesNameAndProjectVersion) {
  Outcome o = Invoke({"--version"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, "gridflow (powerstudies) " + std::string(ProjectVersion()) + "\n");
}

// Checks the form and not the value, so a new version number needs no change here: digits and
// exactly two dots, neither of them at an end, as in "1.2.3".
TEST(CommandLine, ProjectVersionIsThreeNumbers) {
  std::string v(ProjectVersion());
  int dots = 0;
  for (char c : v) {
    if (c == '.') {
      ++dots;
    } else {
      EXPECT_TRUE(c >= '0' && c <= '9') << v;
    }
  }
  EXPECT_EQ(dots, 2) << v;
  EXPECT_NE(v.front(), '.');
  EXPECT_NE(v.back(), '.');
}

TEST(CommandLine, OptionsReachTheHandlerInOrderWithTheirCodes) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> seen;
    int tool;
    std::vector<std::string> operands;
  };
  // An operand may come before its option, and after "--" even "--help" is an operand. In the
  // -ox.dat row the modifier precedes its tool, so whether the two go together can't be decided
  // when -o is met. A row without a tool option expects tool 0.
  const Case cases[] = {
      {{"--check", "a.dat", "b.dat"}, {"1"}, kCheck, {"a.dat", "b.dat"}},
      {{"a.dat", "--check"}, {"1"}, kCheck, {"a.dat"}},
      {{"--check", "--", "--help", "-"}, {"1"}, kCheck, {"--help", "-"}},
      {{"--chec", "x"}, {"1"}, kCheck, {"x"}},  // an unambiguous abbreviation, as in GNU programs
      {{"--iteration-limit", "9", "--quiet"}, {"5=9", "6"}, 0, {}},
      {{"--import", "c.m", "-o", "x.dat"}, {"2=c.m", "4=x.dat"}, kImport, {}},
      {{"-ox.dat", "--export=d.dat"}, {"4=x.dat", "3=d.dat"}, kExport, {}},
      {{"--import=c.m", "--output", "x.dat"}, {"2=c.m", "4=x.dat"}, kImport, {}},
  };
  for (const Case& c : cases) {
    // Adds the arguments to each failure message, since the rows share the same checks.
    SCOPED_TRACE(::testing::PrintToString(c.args));
    Outcome o = Invoke(c.args);
    EXPECT_FALSE(o.status.has_value()) << o.err;
    EXPECT_EQ(o.seen, c.seen);
    EXPECT_EQ(o.line.tool, c.tool);
    EXPECT_EQ(o.line.operands, c.operands);
    EXPECT_EQ(o.out + o.err, "");
  }
}

// The refusals every program shares, worded here once.
TEST(CommandLine, MisuseIsOneLineOnErrorAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* refusal;  // between "gridflow: " and "; try gridflow --help"
  };
  // An empty argument is not a missing one: "--import=" lacks a file name, while a final "-o"
  // lacks its argument. "--helpme" is longer than the option's name, so it is no abbreviation.
  // With -o before --check, the rule that --check goes alone is the one reported. A repeated
  // --import counts as two tools, and the refusal lists the kTool options without --check.
  const Case cases[] = {
      {{"-h"}, "unknown argument '-h'"},
      {{"--HELP"}, "unknown argument '--HELP'"},
      {{"--helpme"}, "unknown argument '--helpme'"},
      {{"--check=x"}, "unknown argument '--check=x'"},
      {{"x.dat"}, "unknown argument 'x.dat'"},
      {{"--import", "c.m", "d.m"}, "unknown argument 'd.m'"},
      {{"--iteration-limit"}, "option '--iteration-limit' needs an argument"},
      {{"--import", "c.m", "-o"}, "option '-o' needs an argument"},
      {{"--iteration-limit", "0"}, "the limit must be 1 to 10000"},
      {{"--import", "c.m", "-o", ""}, "-o needs a file name"},
      {{"--import="}, "--import needs a file name"},
      {{"--check"}, "--check needs a file"},
      {{"--check", "a.dat", "--quiet"}, "--check goes alone, without other options"},
      {{"-o", "x", "--check", "a.dat"}, "--check goes alone, without other options"},
      {{"--import", "c.m", "--export", "d.dat"}, "only one of --import and --export may be given"},
      {{"--import", "c.m", "--import", "d.m"}, "only one of --import and --export may be given"},
      {{"-o", "x.dat"}, "-o goes with --import or --export"},
      {{"--quiet", "--import", "c.m"}, "--quiet goes with the dialog, not with --import"},
  };
  for (const Case& c : cases) {
    Outcome o = Invoke(c.args);
    EXPECT_EQ(o.status, USAGE_ERROR) << c.refusal;
    EXPECT_EQ(o.out, "") << c.refusal;
    // Comparing the whole stream also proves that a single refusal is written, even where a
    // command line breaks several rules.
    EXPECT_EQ(o.err, "gridflow: " + std::string(c.refusal) + "; try gridflow --help\n");
  }
  // With one tool option in the table there is no second name to list, so a repeated --import gets
  // a wording of its own.
  const std::array<OptionEntry, 1> one_tool{{{.long_name = "import",
                                              .argument = "CASE",
                                              .help = "convert a case",
                                              .code = kImport,
                                              .kind = ArgumentKind::kFile,
                                              .role = OptionRole::kTool}}};
  const ProgramInfo one{"gridflow", "AC load flow.", "", one_tool};
  EXPECT_EQ(Invoke(one, {"--import", "a.m", "--import", "b.m"}).err,
            "gridflow: only one --import may be given; try gridflow --help\n");
}

}  // namespace

}  // namespace common
