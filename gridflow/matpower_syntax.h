#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "common/real.h"

namespace gridflow {

using common::Real;

// The value assigned to one field of a MATPOWER case (mpc.NAME = value).
struct MatpowerValue {
  enum class Kind { kNumber, kString, kMatrix, kCell };
  Kind kind = Kind::kNumber;
  int line = 0;                         // where the assignment begins
  std::vector<std::vector<Real>> rows;  // a matrix's rows; a number is one row of one
  std::vector<int> row_lines;           // the line each row begins on
  std::vector<std::string> texts;       // a string; a cell's elements in order
};

// What a MATPOWER case file assigns, and the words that name the case.
struct MatpowerText {
  std::string function_name;  // NAME of "function mpc = NAME"
  std::string first_comment;  // the first % comment, its % signs and blanks removed
  std::map<std::string, MatpowerValue> fields;  // by NAME of mpc.NAME
};

// Parses the lines of a MATPOWER case file: "function mpc = NAME", "end" and
// "return" lines, and assignments mpc.NAME = value of a number (Inf and NaN
// included), a quoted string, a matrix [...] (elements parted by blanks or
// commas, rows by ; or line ends) or a cell {...}; % starts a comment to the
// line end and ... continues a line. Anything else is an error, as is a field
// assigned twice or a matrix whose rows differ in length. Appends its
// findings; false at the first error.
bool ParseMatpowerText(const std::vector<std::string>& lines, MatpowerText& out,
                       std::vector<common::Finding>& findings);

}  // namespace gridflow
