#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace common {
class Console;

// Status codes of the file layer (0 is success). The file layer sets these:
inline constexpr int IO_FILE_NOT_FOUND = 2;
inline constexpr int IO_PATH_NOT_FOUND = 3;
inline constexpr int IO_TOO_MANY_FILES = 4;
inline constexpr int IO_ACCESS_DENIED = 5;
inline constexpr int IO_READ_ERROR = 100;
inline constexpr int IO_WRITE_ERROR = 101;
inline constexpr int IO_FILE_NOT_OPEN = 103;
inline constexpr int IO_NUMERIC_FORMAT = 106;
inline constexpr int IO_WRITE_PROTECTED = 150;
// and the report knows the text of every other code of the same family,
// which this platform never sets:
inline constexpr int IO_INVALID_ACCESS_CODE = 12;
inline constexpr int IO_INVALID_DRIVE = 15;
inline constexpr int IO_FILE_NOT_ASSIGNED = 102;
inline constexpr int IO_NOT_OPEN_FOR_INPUT = 104;
inline constexpr int IO_NOT_OPEN_FOR_OUTPUT = 105;
inline constexpr int IO_UNKNOWN_UNIT = 151;
inline constexpr int IO_DRIVE_NOT_READY = 152;
inline constexpr int IO_UNKNOWN_COMMAND = 153;
inline constexpr int IO_CRC_ERROR = 154;
inline constexpr int IO_BAD_DRIVE_STRUCTURE = 155;
inline constexpr int IO_SEEK_ERROR = 156;
inline constexpr int IO_UNKNOWN_MEDIA = 157;
inline constexpr int IO_SELECTOR_NOT_FOUND = 158;
inline constexpr int IO_OUT_OF_PAPER = 159;
inline constexpr int IO_DEVICE_WRITE_FAULT = 160;
inline constexpr int IO_DEVICE_READ_FAULT = 161;
inline constexpr int IO_HARDWARE_FAILURE = 162;

// The file-status variables a program holds once. The file layer leaves the
// status of a failed operation in `pending`; IoErrorReport takes it.
struct IoStatus {
  int pending = 0;  // status of the last failed operation, still to be taken
  int io_code = 0;  // status taken by the last IoErrorReport
  bool io_failed = false;
};

// Records a file operation's failure status for IoErrorReport to take.
// While one is pending the file layer does nothing, so the first
// failure is the one reported.
inline void SetPendingStatus(IoStatus& io, int code) {
  if (io.pending == 0) io.pending = code;
}

// The message IoErrorReport writes for status `code` ("Disk read error "),
// without line end. Cannot fail.
std::string IoStatusMessage(int code);

// Takes the pending status into io_code (resetting it), sets io_failed, and
// on a failure sounds the bell and writes the code's message and
// " error on line <line> of input file " to the console. On a terminal the
// cursor first goes to column 1 of row 24 and that row is cleared.
// Never fails.
void IoErrorReport(IoStatus& io, int line, Console& console);

// The check after every item read or written: IoErrorReport, then whether
// it reported a failure (the caller then leaves its reading or writing).
inline bool IoErrorReported(IoStatus& io, int line, Console& console) {
  IoErrorReport(io, line, console);
  return io.io_failed;
}

// Status of a data file that was read but refused (its content does not fit
// the program's tables); not a file-layer code, so it has no message text.
inline constexpr int IO_DATA_REFUSED = -1;

// Reports a refused data file like a file failure: the bell, `problem` (one
// line naming the problem and the limit), then " error on line <line> of
// input file ". Sets io_failed (io_code IO_DATA_REFUSED), so the caller
// leaves its reading as after a file failure.
void IoRefusalReport(IoStatus& io, int line, Console& console, std::string_view problem);

}  // namespace common
