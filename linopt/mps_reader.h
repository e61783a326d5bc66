#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/diagnostics.h"
#include "common/real.h"

namespace linopt {

using common::Real;

// A bound value of this magnitude or more stands for no bound, as in the
// files of the common LP solvers (1E30 is the usual way to write one).
inline constexpr Real MPS_INFINITY = 1.0E20;

// One row of the ROWS section.
struct MpsRow {
  std::string name;
  char type = 'N';  // 'N' free (the first is the objective), 'L' <=, 'G' >=, 'E' =
  Real rhs = 0;
  bool has_range = false;
  Real range = 0;
  int line = 0;        // its ROWS record
  int range_line = 0;  // its RANGES record, when it has one
};

// One column of the COLUMNS section, with its bounds (MPS defaults: 0 and
// no upper bound; an infinite bound is +-infinity here).
struct MpsColumn {
  std::string name;
  std::vector<std::pair<int, Real>> entries;  // (index into MpsModel::rows, coefficient)
  Real lower = 0;
  Real upper = std::numeric_limits<Real>::infinity();
  bool integer = false;                    // between INTORG and INTEND markers, or a BV bound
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
};

// Reads a fixed or free MPS file, given as its lines without their line
// ends (line 1 first; sections NAME, OBJSENSE, ROWS, COLUMNS, RHS, RANGES,
// BOUNDS, ENDATA; "*" comments), into `model`; lines after ENDATA are not
// looked at. Appends what it found to `findings`, each with its line. A data
// line is taken in the fixed columns when it is a valid fixed record only so (a name
// appends what it found to `findings`, each with its line. A data line is
// taken in the fixed columns when it is a valid fixed record only so (a name
// with blanks), else as free blank-separated fields. Only the first RHS,
// RANGES and BOUNDS set is read; others get a warning. Returns false after
// the first error (the file is malformed; `model` is then incomplete).
// Comments of the form "* title: TEXT" and "* column NAME:TEXT" carry the
// titles and descriptions that --export-mps writes.
bool ReadMps(const std::vector<std::string>& lines, MpsModel& model,
             std::vector<common::Finding>& findings);

// A name or item of an MPS file as a finding shows it: in '...', with the
// characters a terminal would act on escaped (common::EscapedText).
std::string QuotedName(std::string_view text);

// True when `text` is, in full, an MPS number: an optional sign, digits with
// an optional point (".5" and "5." included), an optional exponent ("E" or
// "e"), and finite as a double. Sets `value` only then.
bool ParseMpsNumber(std::string_view text, Real& value);

}  // namespace linopt
