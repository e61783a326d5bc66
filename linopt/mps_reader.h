#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/diagnostics.h"
#include "common/line_source.h"
#include "common/real.h"

namespace linopt {

using common::Real;

// A bound, or a constraint's right-hand side or range, of this magnitude or
// more is infinite, as in the files of the common LP solvers (1E30 is the
// usual way to write one).
inline constexpr Real MPS_INFINITY = 1.0E20;

// One row of the ROWS section.
struct MpsRow {
  std::string name;
  char type = 'N';  // 'N' free (the first is the objective), 'L' <=, 'G' >=, 'E' =
  Real rhs = 0;     // +-infinity when the file gives MPS_INFINITY or more (not for N rows)
  bool has_range = false;
  Real range = 0;      // +-infinity likewise
  int line = 0;        // its ROWS record
  int rhs_line = 0;    // its RHS record, when it has one
  int range_line = 0;  // its RANGES record, when it has one
};

// One column of the COLUMNS section, with its bounds (MPS defaults: 0 and
// no upper bound; an infinite bound is +-infinity here).
struct MpsColumn {
  std::string name;
  std::vector<std::pair<int, Real>> entries;  // (index into MpsModel::rows, coefficient)
  Real lower = 0;
  Real upper = std::numeric_limits<Real>::infinity();
  bool integer = false;                    // between INTORG and INTEND markers, or BV, LI, UI
  int line = 0;                            // its first COLUMNS record
  int bound_line = 0;                      // the last BOUNDS record that set a bound, 0 if none
  int infinite_line = 0;                   // the record that made a bound infinite, 0 if none
  std::optional<std::string> description;  // from a "* column NAME:" comment
};

// A linear programme as an MPS file states it, before it is fitted to
// linopt's tables.
struct MpsModel {
  std::string name;  // of the NAME record, may be empty
  bool maximise = false;
  int sense_line = 0;               // the OBJSENSE record that said MAX
  std::vector<std::string> titles;  // from "* title:" comments, in file order
  int objective_row = -1;           // index of the first N row, -1 if none
  std::vector<MpsRow> rows;
  std::vector<MpsColumn> columns;
  // The file declares more rows or columns than linopt holds, so the
  // coefficients were not kept: the model is to be refused by its counts.
  bool coefficients_left_out = false;
};

// The largest model file read: the largest models that fit linopt's tables
// take a few kilobytes, and a file that never ends must not fill the memory
// with the names it declares. Counted as the lines' characters and one line
// end each.
inline constexpr std::size_t MAX_MODEL_FILE_BYTES = std::size_t{64} << 20;

// Reads a fixed or free MPS file from `source`, a line at a time (sections
// NAME, OBJSENSE, ROWS, COLUMNS, RHS, RANGES, BOUNDS, ENDATA; "*" comments),
// into `model`; lines after ENDATA are not read. Appends what it found to
// `findings`, each with its line. A data line is taken in the fixed columns
// when it is a valid fixed record only so (a name with blanks), else as free
// blank-separated fields. Only the first RHS, RANGES and BOUNDS set is read;
// others get a warning. Bounds of magnitude MPS_INFINITY or more, or beyond
// the range of a double, are infinite; an upper bound from BIG_BOUND up or a
// lower bound from -BIG_BOUND down is infinite too, with a warning (linopt's
// method holds no such value), and the inward ones are refused. A right-hand
// side or range of a constraint row from MPS_INFINITY up in magnitude is
// infinite. LI and UI bounds are LO and UP on an integer column. Comments of
// the form "* title: TEXT" and "* column NAME:TEXT" carry the titles and
// descriptions that --export-mps writes. Returns false after the first error:
// the file is malformed, a line is longer than common::MAX_LINE_LENGTH, the
// file passes MAX_MODEL_FILE_BYTES or a read fails (`model` is then
// incomplete).
bool ReadMps(common::LineSource& source, MpsModel& model, std::vector<common::Finding>& findings);

// A name or item of an MPS file as a finding shows it: in '...', with the
// characters a terminal would act on escaped (common::EscapedText).
std::string QuotedName(std::string_view text);

// What an item read as an MPS number is.
enum class MpsNumber { kNotANumber, kFinite, kBeyondDouble };

// Reads `text` as an MPS number: in full an optional sign, digits with an
// optional point (".5" and "5." included) and an optional exponent ("E" or
// "e"). kFinite with its value (one too small for a double reads as 0 or the
// nearest value a double has); kBeyondDouble when its magnitude passes the
// range of a double, `value` then +-infinity with its sign; kNotANumber
// otherwise, `value` untouched.
MpsNumber ReadMpsNumber(std::string_view text, Real& value);

// True when `text` is an MPS number (ReadMpsNumber) that is finite as a
// double. Sets `value` only then.
bool ParseMpsNumber(std::string_view text, Real& value);

}  // namespace linopt
