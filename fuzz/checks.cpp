/*
 * Reports broken invariants and measures text for the fuzz targets. Fail ends the process, so
 * nothing after a call to it runs. TextLineCheck joins new console and spool text to the
 * unfinished line it kept, and CheckLineLengths splits the result with Lines and measures it with
 * Columns, under a limit widened by the growth of the overflow counter.
 */
#include "fuzz/checks.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>

#include "fuzz/session_setup.h"

namespace fuzz {

long field_overflow_columns = 0;

long FieldOverflow() { return field_overflow_columns; }

void Fail(std::string_view what, std::string_view detail) {
  ReleaseProcessLimits();  // the fuzzer writes the input out
  // A view need not end in a zero byte, so the precision carries its length.
  std::fprintf(stderr, "\n*** invariant failed: %.*s\n", static_cast<int>(what.size()),
               what.data());
  if (!detail.empty()) {
    std::fprintf(stderr, "--- detail:\n%.*s\n---\n", static_cast<int>(detail.size()),
                 detail.data());
  }
  std::fflush(stderr);
  std::abort();
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

namespace {

// Columns of a line: without ANSI sequences (ESC [ digits and ; then a
// letter), the bell and a CR at its end.
std::size_t Columns(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t columns = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\a') continue;
    // A complete sequence is skipped up to its letter, so ESC "[1;31mAB" takes 2 columns. An
    // incomplete one is counted like other characters.
    if (c == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
      std::size_t j = i + 2;
      while (j < line.size() &&
             (std::isdigit(static_cast<unsigned char>(line[j])) || line[j] == ';')) {
        ++j;
      }
      if (j < line.size() && std::isalpha(static_cast<unsigned char>(line[j]))) {
        i = j;
        continue;
      }
    }
    ++columns;
  }
  return columns;
}

// Console messages: one line each, of free length (they name a file, a
// reason, a bus, a limit).
bool IsMessageLine(std::string_view line) {
  for (std::string_view message :
       {" error on line ", "Printer file ", " run stopped in iteration ",
        " run reached its iteration limit", " Iteration limit of ",
        "Complete enumeration is limited to ", " loads are left unchanged"}) {
    if (line.find(message) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

void CheckLineLengths(std::string_view text, std::size_t limit, long allowed_excess,
                      std::string_view where) {
  for (std::string_view line : Lines(text)) {
    if (IsMessageLine(line)) continue;
    std::size_t columns = Columns(line);
    // Without the maximum, a negative excess would wrap round when made unsigned.
    if (columns > limit + static_cast<std::size_t>(std::max(0L, allowed_excess))) {
      Fail(std::string(where) + ": a line of " + std::to_string(columns) +
               " columns passes the layout's " + std::to_string(limit) +
               " (values too wide: " + std::to_string(allowed_excess) + " columns)",
           line);
    }
  }
}

void TextLineCheck::Check(std::string_view console, std::string_view spool) {
  long overflow = FieldOverflow();
  // Subtracts the reading of two checks ago: readings of 0, 3, 10 and 10 allow 0, 3, 10 and 7
  // columns.
  long allowed = overflow - overflow_before_previous_;
  for (auto [text, partial, where] : {std::tuple{console, &console_partial_, "console"},
                                      std::tuple{spool, &spool_partial_, "spool"}}) {
    std::string all = *partial + std::string(text);
    // Splits after the last line end: "ab\ncd" gives a `whole` of 3, and "cd" is kept for the next
    // call.
    std::size_t end = all.rfind('\n');
    std::size_t whole = end == std::string::npos ? 0 : end + 1;
    CheckLineLengths(std::string_view(all).substr(0, whole), limit_, allowed, where);
    *partial = all.substr(whole);
    // An unfinished line is checked as it stands and again when it is done.
    CheckLineLengths(*partial, limit_, allowed, where);
    // The spool's unfinished line is kept even on a terminal.
    if (terminal_ && partial == &console_partial_) partial->clear();
  }
  // Shifted in this order; the other way round, both would hold the newest reading and the next
  // check would allow for one interval only.
  overflow_before_previous_ = overflow_at_previous_;
  overflow_at_previous_ = overflow;
}

bool ParseNumber(std::string_view token, double& value) {
  // strtod needs a terminated string, which a view does not promise.
  std::string text(token);
  if (text == "Inf") {
    value = HUGE_VAL;
    return true;
  }
  if (text == "-Inf") {
    value = -HUGE_VAL;
    return true;
  }
  if (text == "NaN") {
    value = NAN;
    return true;
  }
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  // Text after the number is accepted, so "12abc" gives 12, and a number too large for a double
  // still returns true, with an infinite value.
  return end != text.c_str();
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\r') ++i;
    // Blanks at the end of the line leave `i` equal to `start`, which must not add an empty word.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The views point into `text`, which must outlive them. Empty lines are kept, but a final line end
// adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace fuzz
