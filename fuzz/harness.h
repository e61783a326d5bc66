// What every fuzz target shares: one whole session's surroundings (the
// working folder and the directive lines, session_setup.h), the keyboard
// fed from the input (keyboard_feed.h), the console kept as text, and the
// checks that abort when an invariant fails (checks.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "fuzz/checks.h"
#include "fuzz/keyboard_feed.h"
#include "fuzz/session_setup.h"

namespace fuzz {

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

// One whole session's surroundings: the working folder with the data file,
// the console (a string stream, or a terminal), and the keyboard feed.
// The directive lines at the start of the keyboard text set it up
// (session_setup.h).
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

  common::Console& console() { return console_; }
  std::istream& keyboard_input() { return keyboard_stream_; }
  KeyboardFeed& feed() { return feed_; }
  const std::string& console_text() const { return sink_.text(); }
  bool terminal() const { return setup_.terminal; }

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
  SessionSetup setup_;  // taken from the start of input_.keys
  std::string spool_name_;
  TextSink sink_;
  std::ostream sink_stream_;
  common::Console console_;
  KeyboardFeed feed_;
  std::istream keyboard_stream_;
  bool spool_written_as_voltage_file_ = false;
  std::size_t console_seen_ = 0;
  std::size_t spool_seen_ = 0;
};

}  // namespace fuzz
