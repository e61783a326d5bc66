#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/line_source.h"

namespace gridflow {

// The kinds of line of a network data file.
enum class RecordKind { kTitle, kCount, kBus, kGenerator, kBranch };

// The first thing wrong with a line, in the order the reader takes its fields.
enum class LineProblem {
  kNone,
  kMissing,     // the file ends before this line
  kTooLong,     // longer than the reader takes (status 100 there)
  kEmpty,       // no value where a count or a record belongs
  kShort,       // fewer values than the record has: the reader reads on into the next line
  kNotANumber,  // a field that is not the number it must be (status 106)
  kRefused,     // a value the program refuses: a range, a repetition, a capacity
};

// One line of the layout, taken as the reader would take it if every record
// stood on its own line.
struct LayoutLine {
  int line = 0;  // counted from 1
  RecordKind kind = RecordKind::kTitle;
  int index = 0;     // record number within its kind, from 1 (counts: 1 bus_count .. 4 swing_bus)
  int of = 0;        // records of its kind that the counts announce
  int values = 0;    // values the line holds, counted as the reader reads them
  int number = 0;    // bus record: its bus number, 0 when it could not be read
  std::string name;  // bus record: the whole name as the reader reads it
  std::string type_rest;  // branch record: the rest of the line after the one
                          // separator that follows mva_limit
  // A record or count line whose items have the shape of a kind of record
  // (a name second: a bus record; five numbers: a generator record; six
  // numbers or more: a branch record), or its own kind; a title line that
  // holds one integer alone, as a count does: kCount.
  RecordKind looks_like = RecordKind::kTitle;
  // A record read whole whose line goes on with a second record of its kind.
  bool joined = false;
  // A record line that is the same as the record line before it (its line).
  int repeats = 0;
  LineProblem problem = LineProblem::kNone;
  std::string message;  // the problem in words, naming the record and the field
};

// The lines of a network data file against the layout: titles, counts, then
// bus, generator and branch records, one a line.
struct RecordLayout {
  std::vector<LayoutLine> lines;  // in file order; they end where the layout cannot be followed
  int bus_count = 0;              // counts as lines 3 to 5 give them; 0 when not readable
  int gen_count = 0;
  int branch_count = 0;
  // The first line after the last record whose first item is a number, a
  // record the counts leave out (the reader reads no further); 0 when none.
  int extra_line = 0;
  RecordKind extra_looks_like = RecordKind::kTitle;  // its shape; kTitle when unclear
};

// A pass over the lines of `source` that counts the values on each line of the
// layout, with the number syntax, field rules and refusals of the network
// reader, as if each record stood on its own line. It finds the short or
// long line behind a failure that the reader notices only further on; where a
// record runs on into the next line its findings past that point are only
// hints. Reads at most the lines the layout needs and the first line with
// an item after them, each kept to the longest line the reader takes; a
// line with no item before a count or a record is passed over as the reader
// passes it. Never fails.
RecordLayout ReadRecordLayout(common::LineSource& source);

// The first line of `layout` with a problem, or nullptr.
const LayoutLine* FirstProblem(const RecordLayout& layout);

// The record of a line in words: "bus record 2 of 4", "gen_count",
// "title line 1".
std::string RecordName(const LayoutLine& line);

// The fields of a record of `kind` in the words of the manual's DATA FILE
// section: "a bus record is number, name, p_load, q_load, v_min, v_max".
std::string RecordFields(RecordKind kind, bool transformer = false);

}  // namespace gridflow
