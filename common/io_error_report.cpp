/*
 * Turns the file layer's pending status into a console report and into the flags that callers
 * test. IoErrorReport takes the status, clears the message row and, on a failure, looks up the
 * text and hands it to WriteFailure. IoRefusalReport ends in the same two-line output but brings
 * its own text, for data that was read and then refused. Both overwrite the shared IoStatus, so
 * its fields describe the latest report alone.
 */
#include <cstdio>
#include <ostream>

#include "common/console.h"
#include "common/io_status.h"
#include "common/number_format.h"

namespace common {

namespace {

// Row of the screen that holds the file-error messages.
constexpr int ERROR_ROW = 24;
// Room for the message of a code the table does not hold.
constexpr int IO_MESSAGE_ROOM = 64;

struct IoMessage {
  int code;
  const char* text;
};

constexpr IoMessage IO_MESSAGES[] = {
    {IO_FILE_NOT_FOUND, "File does not exist"},
    {IO_PATH_NOT_FOUND, "Path not found  "},
    {IO_TOO_MANY_FILES, "Too many files open "},
    {IO_ACCESS_DENIED, "File access denied "},
    {IO_INVALID_ACCESS_CODE, "Invalid file access code "},
    {IO_INVALID_DRIVE, "Invalid drive number "},
    {IO_READ_ERROR, "Disk read error "},
    {IO_WRITE_ERROR, "Disk write error "},
    {IO_FILE_NOT_ASSIGNED, "File not assigned "},
    {IO_FILE_NOT_OPEN, "File not open"},
    {IO_NOT_OPEN_FOR_INPUT, "File not open for input"},
    {IO_NOT_OPEN_FOR_OUTPUT, "File not open for output"},
    {IO_NUMERIC_FORMAT, "Error in numeric format"},
    {IO_WRITE_PROTECTED, "Disk is write protected"},
    {IO_UNKNOWN_UNIT, "Unknown unit"},
    {IO_DRIVE_NOT_READY, "Drive not ready"},
    {IO_UNKNOWN_COMMAND, "Unknown command "},
    {IO_CRC_ERROR, "CRC error in data "},
    {IO_BAD_DRIVE_STRUCTURE, "Bad drive structure length "},
    {IO_SEEK_ERROR, "Disk seek error "},
    {IO_UNKNOWN_MEDIA, "Unknown media type "},
    {IO_SELECTOR_NOT_FOUND, "Selector not found "},
    {IO_OUT_OF_PAPER, "Printer out of paper "},
    {IO_DEVICE_WRITE_FAULT, "Device write fault "},
    {IO_DEVICE_READ_FAULT, "Device read fault "},
    {IO_HARDWARE_FAILURE, "Hardware failure "},
};

// The message for a status code, without line end.
const char* IoMessageText(int code, char* buffer, int buffer_size) {
  for (const IoMessage& m : IO_MESSAGES) {
    if (m.code == code) return m.text;
  }
  // The text goes into the caller's buffer, which must outlive the returned pointer; snprintf cuts
  // it to fit and ends it with a NUL.
  std::snprintf(buffer, static_cast<std::size_t>(buffer_size), "Unknown I/O error:  %s",
                FormatInteger(code, 3).c_str());
  return buffer;
}

}  // namespace

std::string IoStatusMessage(int code) {
  char buffer[IO_MESSAGE_ROOM];
  // The returned string copies the text before `buffer` goes out of scope.
  return IoMessageText(code, buffer, sizeof buffer);
}

namespace {

void WriteFailure(int line, Console& console, std::string_view message) {
  console.StartMessageLine();
  console.Bell();
  console.out << message;
  console.EndLine();
  console.out << " error on line " << line << " of input file ";
  console.EndLine();
}

}  // namespace

void IoErrorReport(IoStatus& io, int line, Console& console) {
  io.io_code = io.pending;
  // SetPendingStatus stores only over a zero, so without this reset no later failure would be
  // recorded. Pending 2 gives io_code 2 and io_failed true; a second call with nothing new gives 0
  // and false.
  io.pending = 0;
  io.io_failed = io.io_code != 0;
  // Comes before the failure test so that a success also wipes an earlier message; FileNameRefused
  // uses such a call to place the cursor.
  console.MoveTo(ERROR_ROW, 1);
  console.ClearToEndOfRow();
  if (!io.io_failed) return;
  char buffer[IO_MESSAGE_ROOM];
  WriteFailure(line, console, IoMessageText(io.io_code, buffer, sizeof buffer));
}

void IoRefusalReport(IoStatus& io, int line, Console& console, std::string_view problem) {
  // Drops any status still waiting, which the next IoErrorReport would otherwise report after this
  // refusal.
  io.pending = 0;
  io.io_code = IO_DATA_REFUSED;
  io.io_failed = true;
  console.MoveTo(ERROR_ROW, 1);
  console.ClearToEndOfRow();
  WriteFailure(line, console, problem);
}

}  // namespace common
