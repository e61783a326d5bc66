/*
 * Runs the import and export tools inside the test process and compares their status, their output
 * and their messages word for word. Import and Export each wrap one call and catch both streams in
 * a ToolRun; without an output name the converted text lands in its `out`, which the tests then
 * compare with the file written under a name. Fixture files supply the input, and output files are
 * removed by the tests, because other checks take the absence of such a file as proof that nothing
 * was written. The last test covers option parsing alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/line_splitter.h"
#include "linopt/check_mode.h"
#include "linopt/export_tool.h"
#include "linopt/import_tool.h"
#include "linopt/options.h"
#include "tests/fixture_file.h"
#include "tests/memory_limit.h"
#include "tests/option_parsing.h"

namespace linopt {

namespace {

using testing_support::FileText;
using testing_support::FixtureFile;
using testing_support::ProcessFileName;

// Keeps the two streams apart, so a test can tell converted data from messages about it.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

ToolRun Import(const std::string& model, const std::string& output = "") {
  std::ostringstream out, err;
  const int status = RunImport(model, output, out, err);
  return {status, out.str(), err.str()};
}

ToolRun Export(const std::string& data, const std::string& output = "") {
  std::ostringstream out, err;
  const int status = RunExportMps(data, output, out, err);
  return {status, out.str(), err.str()};
}

const char* const SMALL_MODEL =
    "NAME SMALL\nROWS\n N OBJ\n L CAP\nCOLUMNS\n X OBJ -1 CAP 1\nRHS\n RHS CAP 4\nENDATA\n";

TEST(ConversionTools, ImportWritesTheDataFileAndReportsOnStandardError) {
  const FixtureFile model("small", SMALL_MODEL);
  const ToolRun r = Import(model.name());
  EXPECT_EQ(r.status, 0);
  // The L row arrives as "1 < 4   CAP", and the bound X lacks shows up as 4000 in the last line.
  EXPECT_EQ(r.out,
            "SMALL\nimported from " + model.name() + "\n1 1\n-1\n0\n1 < 4   CAP\n1 0 4000 X\n");
  // The warning does not count as a failure: the status above is still 0.
  EXPECT_EQ(r.err, model.name() +
                       ":6: warning: column 'X' has no upper bound: 4000 is put in place\n" +
                       model.name() + ": 1 warning\n");

  // The same import again, now with an output name: standard output must stay empty and the file
  // must hold exactly the text of the first run.
  const std::string output = ProcessFileName("small", ".out");
  const ToolRun to_file = Import(model.name(), output);
  EXPECT_EQ(to_file.status, 0);
  EXPECT_EQ(to_file.out, "");
  EXPECT_EQ(FileText(output), r.out);
  std::remove(output.c_str());
}

TEST(ConversionTools, RefusedOrMissingModelWritesNoFile) {
  const FixtureFile broken("broken", "ROWS\n N OBJ\n Q R\nENDATA\n");
  const std::string output = ProcessFileName("broken", ".out");
  const ToolRun r = Import(broken.name(), output);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, broken.name() + ":3: error: row type 'Q' is not N, L, G or E\n" + broken.name() +
                       ": 1 error\n");
  // An output name was given, so this shows that a refused model does not leave even an empty file
  // behind.
  EXPECT_FALSE(std::filesystem::exists(output));

  const ToolRun missing = Import("no-such-model.mps", output);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "no-such-model.mps: error: cannot open: No such file or directory\n"
            "no-such-model.mps: 1 error\n");
  EXPECT_FALSE(std::filesystem::exists(output));
  // A directory gets its own wording, not the system's text for a missing file.
  EXPECT_EQ(Import(".").err, ".: error: cannot open: it is a directory\n.: 1 error\n");
  // A name that holds control characters reaches the terminal escaped.
  EXPECT_EQ(Import("no\x1b[2J\x9b.mps", "out\x1b.dat").err,
            "no\\x1B[2J\\x9B.mps: error: cannot open: No such file or directory\n"
            "no\\x1B[2J\\x9B.mps: 1 error\n");
  const FixtureFile small("small", SMALL_MODEL);
  // The model is good here and the output name is at fault. The comparison starts at the warning
  // count, so only the end of the warnings and the write error after them are checked.
  const std::string written = Import(small.name(), "no-such-folder/\x1b.dat").err;
  EXPECT_EQ(written.substr(written.find(": 1 warning\n")),
            ": 1 warning\nno-such-folder/\\x1B.dat: error: cannot write: No such file or "
            "directory\n");
  EXPECT_EQ(Export("no\x1b.dat").err,
            "no\\x1B.dat: error: the file cannot be opened (\"File does not exist\")\n");

  // The model is read a line at a time, and a line too long to be one is
  // refused on its line.
  const FixtureFile long_line(
      "long", "NAME T\r\n" + std::string(common::MAX_LINE_LENGTH + 1, 'x') + "\r\nENDATA\r\n");
  EXPECT_EQ(Import(long_line.name()).err, long_line.name() +
                                              ":2: error: line longer than 1048576 characters\n" +
                                              long_line.name() + ": 1 error\n");
}

TEST(ConversionTools, OutputThatCannotBeWritten) {
  const FixtureFile model("small", SMALL_MODEL);
  const ToolRun r = Import(model.name(), "no-such-folder/out.dat");
  EXPECT_EQ(r.status, 1);
  // Searched for instead of compared whole, because the warning about X's missing bound is written
  // to the same stream.
  EXPECT_NE(r.err.find("no-such-folder/out.dat: error: cannot write: No such file or directory\n"),
            std::string::npos)
      << r.err;
}

TEST(ConversionTools, AModelTooLargeForTheMemoryEndsWithOneLineNeverAnAbort) {
  if (testing_support::ADDRESS_SPACE_RESERVED) {
    GTEST_SKIP() << "an address-space limit stops the sanitizer itself";
  }
  // 16 MiB of row names, each kept until the counts refuse the model: more
  // than 160 MB of memory.
  const std::string name = ProcessFileName("rows", ".mps");
  {
    // Binary mode writes each newline as one byte, so the file has the same bytes on every
    // platform.
    std::ofstream file(name, std::ios::binary);
    file << "NAME ROWS\nROWS\n N OBJ\n";
    // The loop stops once the file has reached 16 << 20 = 16777216 bytes; the running number makes
    // each row name different, so none is refused as a duplicate.
    for (long row = 1; file.tellp() < (std::streampos{16} << 20); ++row)
      file << " L R" << row << "\n";
    file << "COLUMNS\n X OBJ 1\nENDATA\n";
  }
  // The import runs under a limit of 160 << 20 = 167772160 bytes, which the stored names are meant
  // to exceed.
  const testing_support::LimitedRun tight = testing_support::RunUnderMemoryLimit(
      [&](std::ostream& err) {
        std::ostringstream out;
        return RunImport(name, "", out, err);
      },
      rlim_t{160} << 20);
  std::remove(name.c_str());
  // The signal number is printed on failure, to tell an import that was killed from one that
  // returned another status.
  EXPECT_EQ(tight.status, 1) << "signal " << tight.signal;
  EXPECT_EQ(tight.last_line, name + ": error: out of memory: no data file written");
}

TEST(ConversionTools, ExportWritesMpsOrWhatTheCheckFinds) {
  const FixtureFile data("plan", "T1\nT2\n1 0\n-1\n0\n1 0 4 x\n");
  const ToolRun r = Export(data.name());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The newline in front of NAME requires at least one line ahead of it in the export. The name is
  // the fixture's file name less its last four characters.
  EXPECT_NE(r.out.find("\nNAME " + data.name().substr(0, data.name().size() - 4) + "\n"),
            std::string::npos)
      << r.out;
  const std::string output = ProcessFileName("plan", ".mps");
  EXPECT_EQ(Export(data.name(), output).status, 0);
  EXPECT_EQ(FileText(output), r.out);
  // Removed before the refusal cases, which reuse this name and expect no file under it.
  std::remove(output.c_str());

  // A file the reader fails on is reported as --check reports it, naming
  // the fault where the dialog says only "Disk read error".
  struct Case {
    std::string text;
    std::string key_words;    // in the finding
    std::string reader_says;  // the dialog's own message, which the finding keeps
  };
  const Case cases[] = {
      {"T1\nT2\n1 0\nx\n", ":4: error: ", "Error in numeric format"},
      {"T1\nT2\n1 21\n", ":3: error: ", "Too many constraints: at most 20"},
      {"T1\nT2\n1 0\n-1\n0\n", ":5: error: the file ends here", "Disk read error"},
      {"T1\n" + std::string(2 << 20, '7') + "\n", ":2: error: line 2 is longer than 1,048,576", ""},
      {"T1\rT2\r1 0\r-1\r0\r", ":1: error: ", "Disk read error"},
  };
  for (const Case& c : cases) {
    const FixtureFile bad("bad", c.text);
    const ToolRun refused = Export(bad.name(), output);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    std::ostringstream check;
    RunCheck({bad.name()}, check);
    std::string findings = check.str();
    // The check ends with a summary that the export does not print. Findings continue the name
    // with a colon and a line number, so the last name followed by a colon and a space is where
    // the summary begins.
    findings.erase(findings.rfind(bad.name() + ": "));  // the summary line
    EXPECT_EQ(refused.err, findings);
    EXPECT_NE(refused.err.find(bad.name() + c.key_words), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find(c.reader_says), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(output));
  }
  const std::string missing = Export("no-such.dat").err;
  // rfind from position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(missing.rfind("no-such.dat: error: ", 0), 0u) << missing;
  EXPECT_NE(missing.find("File does not exist"), std::string::npos) << missing;
}

// A `status` without a value means parsing succeeded and the tool should go on; 2 means the
// arguments were refused.
struct OptionsCase {
  std::vector<std::string> args;
  std::optional<int> status;
  Mode mode;
  std::string input;
  std::string output;
  std::string err;
};

TEST(ConversionTools, Options) {
  const std::string hint = "; try linopt --help\n";
  // The accepted forms include a value after "=", a value joined to the short option ("-oo.mps"
  // gives o.mps) and the output named before the mode. Refused rows cover a missing argument, two
  // modes at once, -o without a mode, an empty output name and a stray argument.
  const OptionsCase cases[] = {
      {{}, std::nullopt, Mode::kDialog, "", "", ""},
      {{"--import", "m.mps"}, std::nullopt, Mode::kImport, "m.mps", "", ""},
      {{"--import=m.mps", "-o", "o.dat"}, std::nullopt, Mode::kImport, "m.mps", "o.dat", ""},
      {{"-oo.mps", "--export-mps", "p.dat"}, std::nullopt, Mode::kExportMps, "p.dat", "o.mps", ""},
      {{"--export-mps", "p.dat", "--output", "o.mps"},
       std::nullopt,
       Mode::kExportMps,
       "p.dat",
       "o.mps",
       ""},
      {{"--import"},
       2,
       Mode::kDialog,
       "",
       "",
       "linopt: option '--import' needs an argument" + hint},
      {{"--import", "a", "--export-mps", "b"},
       2,
       Mode::kDialog,
       "",
       "",
       "linopt: only one of --import and --export-mps may be given" + hint},
      {{"-o", "x"},
       2,
       Mode::kDialog,
       "",
       "",
       "linopt: -o goes with --import or --export-mps" + hint},
      {{"--import", "a", "-o", ""},
       2,
       Mode::kDialog,
       "",
       "",
       "linopt: -o needs a file name" + hint},
      {{"--import", "a", "b"}, 2, Mode::kDialog, "", "", "linopt: unknown argument 'b'" + hint},
  };
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
    const testing_support::ParsedOptions<Options> p =
        testing_support::ParseArguments<Options>("linopt", c.args, ParseOptions);
    EXPECT_EQ(p.status, c.status);
    EXPECT_EQ(p.err, c.err);
    // After a refusal the parsed fields are not compared, so the mode and names in those rows are
    // only placeholders.
    if (c.status) continue;
    EXPECT_EQ(p.options.mode, c.mode);
    EXPECT_EQ(p.options.input_file, c.input);
    EXPECT_EQ(p.options.output_file, c.output);
  }
}

}  // namespace

}  // namespace linopt
