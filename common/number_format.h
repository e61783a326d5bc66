#pragma once

#include <ostream>
#include <string>

#include "common/real.h"
#include "common/report_line.h"

namespace common {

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
// reports that solution loops write).
void WriteInteger(ReportLine& line, long value, int width);
void WriteFixed(ReportLine& line, Real value, int width, int decimals);
void WriteScientific(ReportLine& line, Real value, int width);
// The same texts written straight into `out`, through a report line of their
// own: the report line forms are the one way a number reaches a stream.
inline void WriteInteger(std::ostream& out, long value, int width) {
  ReportLine line(out);
  WriteInteger(line, value, width);
}
inline void WriteFixed(std::ostream& out, Real value, int width, int decimals) {
  ReportLine line(out);
  WriteFixed(line, value, width, decimals);
}
inline void WriteScientific(std::ostream& out, Real value, int width) {
  ReportLine line(out);
  WriteScientific(line, value, width);
}

// The same as fields of an insertion into a stream or a report line, so that
// `out << Fixed(x, 7, 2)` writes FormatFixed(x, 7, 2) without building a
// string.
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
inline std::ostream& operator<<(std::ostream& out, IntegerField field) {
  WriteInteger(out, field.value, field.width);
  return out;
}
inline std::ostream& operator<<(std::ostream& out, FixedField field) {
  WriteFixed(out, field.value, field.width, field.decimals);
  return out;
}
inline std::ostream& operator<<(std::ostream& out, ScientificField field) {
  WriteScientific(out, field.value, field.width);
  return out;
}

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

}  // namespace common
