#pragma once

#include <ostream>
#include <string>

#include "common/real.h"
#include "common/report_line.h"

namespace common {

// The number writer of every report, dialog and file. Its digits come from
// an exact 128-bit path for the magnitudes reports mostly hold (1E-8 up to
// 1E15), about three times faster than std::to_chars, which serves the rest.
// proof/number_format_reference.h is the frozen yardstick it is measured
// against: the writer as it was before either path, printf's digits and
// string joins, written to be read rather than to be fast. The programs never
// link it; it stays so that the proof (build/bin/number_format_proof and its
// reduced unit test) can show, value by value, that every change of the
// fast writer left every text as it was.

// Integer right-justified in `width` columns (width 0: no blanks).
std::string FormatInteger(long value, int width);

// Fixed point with `decimals` decimals (no point when 0), right-justified in
// `width` columns. The value is taken to 15 significant digits and rounded
// half away from zero; "-" only when the value is negative before rounding.
// A value wider than its field is written in full; Inf, -Inf and NaN are
// written as such.
std::string FormatFixed(Real value, int width, int decimals);

// Scientific form: blank or "-", one digit, point, further digits, "E", the
// exponent's sign and two (or three) digits, with clamp(width - 6, 2, 11)
// significant digits, right-justified in `width` columns.
std::string FormatScientific(Real value, int width);

// The same texts added to a report line, allocating nothing (for the
// reports that solution loops write). Every number that reaches a stream is
// written by one of these.
void WriteInteger(ReportLine& line, long value, int width);
void WriteFixed(ReportLine& line, Real value, int width, int decimals);
void WriteScientific(ReportLine& line, Real value, int width);

// The same as fields of an insertion into a report line or a stream, so that
// `out << Fixed(x, 7, 2)` writes FormatFixed(x, 7, 2) without building a
// string. The one stream form: into a stream the field goes through a report
// line of its own.
struct IntegerField {
  long value;
  int width;
};
struct FixedField {
  Real value;
  int width;
  int decimals;
};
struct ScientificField {
  Real value;
  int width;
};
inline IntegerField Integer(long value, int width) { return {value, width}; }
inline FixedField Fixed(Real value, int width, int decimals) { return {value, width, decimals}; }
inline ScientificField Scientific(Real value, int width) { return {value, width}; }
inline ReportLine& operator<<(ReportLine& line, IntegerField field) {
  WriteInteger(line, field.value, field.width);
  return line;
}
inline ReportLine& operator<<(ReportLine& line, FixedField field) {
  WriteFixed(line, field.value, field.width, field.decimals);
  return line;
}
inline ReportLine& operator<<(ReportLine& line, ScientificField field) {
  WriteScientific(line, field.value, field.width);
  return line;
}
inline std::ostream& operator<<(std::ostream& out, IntegerField field) {
  ReportLine line(out);
  line << field;
  return out;
}
inline std::ostream& operator<<(std::ostream& out, FixedField field) {
  ReportLine line(out);
  line << field;
  return out;
}
inline std::ostream& operator<<(std::ostream& out, ScientificField field) {
  ReportLine line(out);
  line << field;
  return out;
}

}  // namespace common
