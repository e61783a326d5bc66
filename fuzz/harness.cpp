/*
 * Sets up the folder, console and keyboard that a fuzzed program runs against, and checks what it
 * leaves behind. Console output gathers in one growing string, and the spool is read back from its
 * file. Two offsets remember how much of each was already handed out, so a caller gets only the
 * new text at each read. The whole-line check belongs at the end of a session, once the names
 * typed for voltage files have been noted.
 */
#include "fuzz/harness.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "tests/argument_vector.h"

namespace fuzz {

TextSink::int_type TextSink::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof()))
    text_.push_back(traits_type::to_char_type(c));
  // Even for eof this returns a value other than eof, since eof would tell the stream that the
  // write failed.
  return traits_type::not_eof(c);
}

std::streamsize TextSink::xsputn(const char* s, std::streamsize n) {
  text_.append(s, static_cast<std::size_t>(n));
  return n;
}

// Members are built in the order the class declares them: setup_ takes the directive lines off
// input_.keys before feed_ splits the rest into keyboard lines.
Session::Session(const std::uint8_t* bytes, std::size_t size, std::string_view spool_name)
    : input_(Split(bytes, size)),
      setup_(TakeSetup(input_.keys, spool_name)),
      spool_name_(spool_name),
      sink_stream_(&sink_),
      console_(sink_stream_, setup_.terminal),
      feed_(input_.keys),
      keyboard_stream_(&feed_) {
  // As standard input is tied to standard output.
  keyboard_stream_.tie(&sink_stream_);
  WorkFolder::WriteFile(DATA_FILE_NAME, input_.data);
  MakeFolderEntries(setup_.entries);
  if (setup_.exhausted_after) feed_.AtLine(*setup_.exhausted_after, ExhaustDescriptors);
  // Set last, so that the data file and the folder entries above are written without the limit.
  if (setup_.file_size_limit) SetFileSizeLimit(*setup_.file_size_limit);
}

// The limits belong to the process and would outlast the session into the next input. This body
// runs before the members are destroyed, so folder_ goes after the release.
Session::~Session() { ReleaseProcessLimits(); }

std::optional<int> Session::CommandLine(std::string_view program_name, const OptionParser& parse) {
  testing_support::ArgumentVector arguments(std::string(program_name), setup_.arguments);
  std::ostringstream out, err;
  std::optional<int> status = parse(arguments.argc(), arguments.argv(), out, err);
  if (setup_.arguments.empty() && status)
    Fail("a program without arguments does not run its dialog");
  if (status && *status != 0 && *status != 2)
    Fail("the command line ends with a status not 0 or 2");
  if (status && *status == 2 && Lines(err.str()).size() != 1) {
    Fail("a refused argument is not one line on standard error", err.str());
  }
  if (status && *status == 0 && (out.str().empty() || !err.str().empty())) {
    Fail("--help or --version does not write standard output alone", out.str() + err.str());
  }
  if (!status) common::PrepareStandardStreams();
  return status;
}

std::string Session::NewConsoleText() {
  std::string text = sink_.text().substr(console_seen_);
  console_seen_ = sink_.text().size();
  return text;
}

std::string Session::NewSpoolText() {
  DescriptorPause pause;
  std::error_code error;
  // A link names a place outside the folder, which the session only writes.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(spool_name_, error)))
    return {};
  std::string all = WorkFolder::ReadFile(spool_name_);
  // The spool is appended to; a voltage file given its name starts it anew.
  if (all.size() < spool_seen_) spool_seen_ = 0;
  // With 100 bytes seen and 130 in the file, the last 30 are returned; with only 20 in the file,
  // the offset was reset and all 20 are.
  std::string text = all.substr(spool_seen_);
  spool_seen_ = all.size();
  return text;
}

void Session::CheckFilesHoldWholeLines() const {
  DescriptorPause pause;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
    if (!std::filesystem::is_regular_file(entry.symlink_status(error))) continue;
    std::string name = entry.path().filename().string();
    std::string content = WorkFolder::ReadFile(name);
    // The data file is raw input and may end inside a line, so it is exempt while unchanged.
    if (name == DATA_FILE_NAME && content == input_.data) continue;
    bool cut_by_limit = setup_.file_size_limit && content.size() >= *setup_.file_size_limit;
    // A voltage file stays as far as it was written.
    if (cut_by_limit && (name != spool_name_ || spool_written_as_voltage_file_)) continue;
    if (!content.empty() && content.back() != '\n') {
      Fail("a file the session wrote does not end in a line end: " + name,
           content.substr(content.size() > 400 ? content.size() - 400 : 0));
    }
  }
}

void Session::VoltageFileNamed(std::string_view typed) {
  // The keyboard drops the CR of a CR LF.
  if (!typed.empty() && typed.back() == '\r') typed.remove_suffix(1);
  if (typed == spool_name_) spool_written_as_voltage_file_ = true;
}

}  // namespace fuzz
