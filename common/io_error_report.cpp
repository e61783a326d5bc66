#include <cstdio>
#include <ostream>

#include "common/console.h"
#include "common/io_status.h"
#include "common/number_format.h"

namespace common {

namespace {

// Row of the screen that holds the file-error messages.
constexpr int ERROR_ROW = 24;

struct IoMessage {
  int code;
  const char* text;
};

constexpr IoMessage IO_MESSAGES[] = {
    {2, "File does not exist"},
    {3, "Path not found  "},
    {4, "Too many files open "},
    {5, "File access denied "},
    {12, "Invalid file access code "},
    {15, "Invalid drive number "},
    {100, "Disk read error "},
    {101, "Disk write error "},
    {102, "File not assigned "},
    {103, "File not open"},
    {104, "File not open for input"},
    {105, "File not open for output"},
    {106, "Error in numeric format"},
    {150, "Disk is write protected"},
    {151, "Unknown unit"},
    {152, "Drive not ready"},
    {153, "Unknown command "},
    {154, "CRC error in data "},
    {155, "Bad drive structure length "},
    {156, "Disk seek error "},
    {157, "Unknown media type "},
    {158, "Selector not found "},
    {159, "Printer out of paper "},
    {160, "Device write fault "},
    {161, "Device read fault "},
    {162, "Hardware failure "},
};

// The message for a status code, without line end.
const char* IoMessageText(int code, char* buffer, int buffer_size) {
  for (const IoMessage& m : IO_MESSAGES) {
    if (m.code == code) return m.text;
  }
  std::snprintf(buffer, static_cast<std::size_t>(buffer_size), "Unknown I/O error:  %s",
                FormatInteger(code, 3).c_str());
  return buffer;
}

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
  io.pending = 0;
  io.io_failed = io.io_code != 0;
  console.MoveTo(ERROR_ROW, 1);
  console.ClearToEndOfRow();
  if (!io.io_failed) return;
  char buffer[64];
  WriteFailure(line, console, IoMessageText(io.io_code, buffer, sizeof buffer));
}

void IoRefusalReport(IoStatus& io, int line, Console& console, std::string_view problem) {
  io.pending = 0;
  io.io_code = IO_DATA_REFUSED;
  io.io_failed = true;
  console.MoveTo(ERROR_ROW, 1);
  console.ClearToEndOfRow();
  WriteFailure(line, console, problem);
}

}  // namespace common
