#pragma once

#include <string>
#include <string_view>

#include "common/diagnostics.h"

namespace common {

// The message line of the last file-error or refusal report in `console`,
// the text a reader wrote to a console captured into a string: what follows
// the last bell up to its line end, trailing blanks kept (some file-error
// texts end in blanks). Empty when no report was written.
std::string ReportedMessage(std::string_view console);

// The findings that the three programs' checks share, worded once, so that
// one fault gets one finding on one line whichever program checks it.
//
// A line longer than MAX_LINE_LENGTH, on that line (`line`, from 1).
Finding LineTooLongFinding(int line);
// A file with no line at all, on line 1.
Finding EmptyFileFinding();
// A file that ends after line `last_line` (from 1), before `what` (a title
// line, a count, a record in the program's words), on that last line.
Finding FileEndsFinding(int last_line, std::string_view what);
// A file that failed to be read (`error` an errno value) on line `line`
// (from 1), the line being read.
Finding ReadFailedFinding(int line, int error);
// A file `path` the reader could not open, `said` what the program said
// (line 0); where that is only the dialog's "Disk read error", what the
// system says of it follows ("File name too long").
Finding CannotOpenFinding(std::string_view said, const std::string& path);

// The note on title line `title` (1 or 2), on `line`, when the first lines
// look shifted by one: the title holds only numbers, as the counts do, and
// `evidence` says what the line after it holds ("line 6, read as swing_bus,
// looks like a bus record").
Finding MissingTitleNote(int line, int title, std::string_view evidence);

// `found`, where a reader stopped, with what `program` said there quoted
// after it, and, when the program's own count of lines (`reported`, one a
// record) names another line, "; PROGRAM reports it as line N".
Finding WithReaderMessage(Finding found, std::string_view said, std::string_view program,
                          int reported);

}  // namespace common
