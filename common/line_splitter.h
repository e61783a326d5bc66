#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// The longest line a data file may hold, line end not counted. A longer line
// fails with status 100, so a file that never ends its line (a device, a huge
// file of digits) costs no more memory than this.
inline constexpr std::size_t MAX_LINE_LENGTH = 1048576;
// The same limit as the data-file checks write it.
inline constexpr std::string_view MAX_LINE_LENGTH_TEXT = "1,048,576";
static_assert(MAX_LINE_LENGTH == 1048576, "MAX_LINE_LENGTH_TEXT must name the limit");

// One line of a text file.
struct SplitLine {
  int number = 0;         // from 1
  std::string_view text;  // without its line end; at most MAX_LINE_LENGTH characters
  bool too_long = false;  // the line held more than MAX_LINE_LENGTH characters;
                          // `text` is then its first MAX_LINE_LENGTH
};

// Cuts bytes into lines, the one place that decides what a line is: LF and
// CR LF end a line, a CR before anything else is an ordinary character, the
// last line may lack its line end, and a line longer than MAX_LINE_LENGTH is
// marked too long (only its first MAX_LINE_LENGTH characters are kept, so a
// line that never ends costs no more memory than that). A line too long is
// yielded as soon as it has passed the limit, before its end is seen; the
// rest of it, up to its line end, is passed over.
//
// It is fed blocks of bytes and yields lines from them; a line that lies
// whole inside the block is a view of the block, with no copy. A line from
// Next or Finish stays valid until the next call of Feed, Next or Finish.
class LineSplitter {
 public:
  // Hands over the next bytes; the block must stay alive until Next has
  // returned false. Lines of an earlier block must all have been taken.
  void Feed(std::string_view block);
  // The next line ended inside the bytes fed so far; false when more bytes
  // are needed (the start of an unfinished line is kept).
  bool Next(SplitLine& line);
  // After the last block: the last line when it lacks its line end.
  bool Finish(SplitLine& line);
  // The number of lines yielded so far.
  int LinesYielded() const { return number_; }

 private:
  // Adds `bytes` to the carried start of a line, up to the limit.
  void Carry(std::string_view bytes);
  // Makes `text` the next line; `ended_by_lf` when a LF ended it.
  void Yield(std::string_view text, bool ended_by_lf, SplitLine& line);
  // Forgets the carried line once it has been yielded and taken.
  void DropYieldedCarry();
  // Passes over the rest of a line yielded too long; false while its end is
  // not in the block.
  bool SkipRest();

  std::string_view block_;      // the bytes fed and not yet split
  std::string carry_;           // the start of a line begun in an earlier block
  bool carrying_ = false;       // a line has begun in carry_ (it may be empty: a lone CR cut off)
  bool carry_yielded_ = false;  // the last line yielded is carry_
  bool overflow_ = false;       // bytes of the carried line were dropped
  bool skipping_ = false;       // the rest of a line yielded too long is passed over
  int number_ = 0;
};

}  // namespace common
