// What every fuzz target shares: the input split into a data file and the
// keyboard lines, a fresh working folder per input, the keyboard fed from the
// input with the file names typed at the file-name prompts, the console kept
// as text, and the checks that abort when an invariant fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_line.h"
#include "common/console.h"

namespace fuzz {

// The name the data file has in the working folder.
inline constexpr std::string_view DATA_FILE_NAME = "data.dat";

// Reports a failed invariant on standard error and aborts, so that the
// fuzzer keeps the input as a finding (and a replayed regression fails).
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

// The input split at its first "\n====\n" line: before it the data file,
// after it the keyboard text. Without that line the whole input is the data
// file and nothing is typed.
struct SplitInput {
  std::string data;
  std::string keys;
};
SplitInput Split(const std::uint8_t* bytes, std::size_t size);

// Collects everything written to it; the console's target.
class TextSink : public std::streambuf {
 public:
  const std::string& text() const { return text_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  std::string text_;
};

// A fresh folder, made the current folder, for one input; removed with all
// it holds (and the previous current folder restored) when it goes.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  // Writes `content` to the file `name` in the folder.
  static void WriteFile(std::string_view name, std::string_view content);
  // The content of `name` (empty when it cannot be read).
  static std::string ReadFile(std::string_view name);

 private:
  std::string previous_;
};

// Keeps a typed file name inside the working folder: a name with a "/" is
// turned into "nodir/" and its last part, under a name that does not exist
// unless a session directive made it (a folder or a plain file).
std::string ConfineName(std::string_view typed);

// The answer typed at a data-file prompt: the data file's name, unless the
// keyboard line starts with "!", whose rest is typed instead (confined), so
// that an empty name or a missing file can be tried too.
std::string DataFileAnswer(std::string_view keyboard_line);

// The keyboard's standard input: the keyboard text line by line. Before each
// line is handed over (and at the end of the text) `before_read` runs with
// the console as it stands, so that checks see the program waiting for an
// answer; `answer` may replace the line (the file-name prompts).
class KeyboardFeed : public std::streambuf {
 public:
  using BeforeRead = std::function<void()>;
  using Answer = std::function<std::string(const std::string& line)>;

  explicit KeyboardFeed(std::string_view keys);
  void OnRead(BeforeRead before_read, Answer answer);
  // Runs `action` once, when the program asks for a line after `handed`
  // lines have been handed over (0: at its first read), after `before_read`.
  void AtLine(std::size_t handed, std::function<void()> action);

 protected:
  int_type underflow() override;

 private:
  std::vector<std::string> lines_;  // each with its "\n" when it had one
  std::size_t next_ = 0;
  std::string current_;
  bool at_line_start_ = true;
  BeforeRead before_read_;
  Answer answer_;
  std::size_t action_line_ = 0;
  std::function<void()> action_;
};

// One whole session's surroundings: the working folder with the data file,
// the console (a string stream, or a terminal), and the keyboard feed.
// Lines at the start of the keyboard text, in any order, set the session up
// and are not typed (a line that is none of these is the first one typed):
//   #terminal              the console is a terminal
//   #argument TEXT         TEXT is a command-line argument (one per line)
//   #spool-blocked         the spool name `spool_name` is a folder, so the
//                          printer cannot be written
//   #folder NAME           NAME is an empty folder
//   #file NAME             NAME is an empty plain file ("#file nodir": a
//                          confined typed name lies under a plain file)
//   #link NAME TARGET      NAME is a symbolic link to one fixed TARGET:
//                            full        /dev/full: a write fails for want
//                                        of space, a read never meets a
//                                        line end
//                            read-error  /proc/self/mem: reading (and
//                                        writing) its start fails with an
//                                        I/O error
//                            no-create   a name in /sys, where no file can
//                                        be created (refused, or a read-only
//                                        file system)
//                            loop        NAME itself: opening it fails
//   #descriptors-exhausted N
//                          once N keyboard lines have been handed over, the
//                          process can open no further descriptor (the
//                          limit reached) until the session ends
//   #file-size-limit N     no file can grow past N bytes (1 to 9999999)
//                          while the session runs, as under ulimit -f: a
//                          write fails part-way, like one on a disk that
//                          fills
// NAME is a plain name in the working folder: not empty, at most 64
// characters, no "/", not "." or "..". The entries are made after the data
// file, so "data.dat" names the data file itself.
class Session {
 public:
  Session(const std::uint8_t* bytes, std::size_t size, std::string_view spool_name);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // A program's parsing of main's arguments: the status it ends with, or
  // nullopt when it goes on (the program's ParseOptions into its options).
  using OptionParser = std::function<std::optional<int>(int argc, char** argv, std::ostream& out,
                                                        std::ostream& err)>;

  // The program's handling of its command line, as main does it first (then
  // main prepares the standard streams, and so does this); a status means
  // the program ends with it (checked: 0 after --help or --version with
  // output, 2 after one line on standard error; no arguments run the
  // dialog).
  std::optional<int> CommandLine(std::string_view program_name, const OptionParser& parse);

  common::Console& console() { return *console_; }
  std::istream& keyboard_input() { return keyboard_stream_; }
  KeyboardFeed& feed() { return feed_; }
  const std::string& console_text() const { return sink_.text(); }
  bool terminal() const { return terminal_; }
  const std::string& data() const { return input_.data; }

  // The console text and spool text written since the last call, for the
  // report checks.
  std::string NewConsoleText();
  std::string NewSpoolText();

  // Every file the session wrote in its folder (the spool, voltage files)
  // holds whole lines: empty or ending in a line end. Under a file-size
  // limit a voltage file stays as far as it was written, so one that
  // reached the limit may end inside a line; the spool never does.
  void CheckFilesHoldWholeLines() const;
  // Notes a name typed for a voltage file (which may be the spool's).
  void VoltageFileNamed(std::string_view typed);

 private:
  WorkFolder folder_;
  SplitInput input_;
  bool terminal_ = false;
  std::vector<std::string> arguments_;
  std::string spool_name_;
  TextSink sink_;
  std::ostream sink_stream_;
  std::unique_ptr<common::Console> console_;
  KeyboardFeed feed_;
  std::istream keyboard_stream_;
  std::optional<std::size_t> file_size_limit_;
  bool spool_written_as_voltage_file_ = false;
  std::size_t console_seen_ = 0;
  std::size_t spool_seen_ = 0;
};

// True when `text` ends with `suffix`.
bool EndsWith(std::string_view text, std::string_view suffix);

// Number of characters by which values written since the program started
// passed the width of their fields (counted by the wrapped number writer;
// 0 in targets that are not linked with it).
long FieldOverflow();
// The counter behind FieldOverflow, raised by the wrapped number writer.
extern long field_overflow_columns;

// Checks every line of `text`: none is longer than `limit` columns plus
// `allowed_excess` (what values too wide for their fields added). ANSI
// sequences and the bell take no column; a console message line (a file-error
// report, the printer's failure line, a run's stop line) is not a report line
// and is skipped.
// A last line without its line end is checked too.
void CheckLineLengths(std::string_view text, std::size_t limit, long allowed_excess,
                      std::string_view where);

// Checks the report lines written since the previous call (the new console
// and spool text) against `limit`, allowing what fields overflowed since the
// call before (a line may have begun before the previous check).
class TextLineCheck {
 public:
  // On a terminal the typed answer's Enter ends the console's row, so the
  // console text of one check does not continue the line of the last.
  TextLineCheck(std::size_t limit, bool terminal) : limit_(limit), terminal_(terminal) {}
  void Check(std::string_view console, std::string_view spool);

 private:
  std::size_t limit_;
  bool terminal_;
  long overflow_before_previous_ = 0;
  long overflow_at_previous_ = 0;
  std::string console_partial_, spool_partial_;
};

// Reads the number at the start of `token` ("Inf", "-Inf", "NaN" included);
// false when there is none.
bool ParseNumber(std::string_view token, double& value);

// The blank-separated words of `line`.
std::vector<std::string_view> Words(std::string_view line);

// The lines of `text` (line ends removed).
std::vector<std::string_view> Lines(std::string_view text);

}  // namespace fuzz
