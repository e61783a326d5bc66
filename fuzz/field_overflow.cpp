// Linked with -Wl,--wrap for the number writers (the string forms and the
// report line forms, which the stream forms write through), so that the
// session targets know how far values passed the width of their fields: a
// report line may be longer than its layout by that much and no more.
#include <string>

#include "common/report_line.h"
#include "fuzz/harness.h"

namespace {

void Count(const std::string& text, int width) {
  // Width 0 asks for no blanks: such a value has no field to pass.
  if (width > 0 && static_cast<long>(text.size()) > width) {
    fuzz::field_overflow_columns += static_cast<long>(text.size()) - width;
  }
}

}  // namespace

// The writers as the library defines them, and the wrappers every caller in
// the program libraries reaches instead (names as the linker sees them).
std::string RealFormatInteger(long value,
                              int width) asm("__real__ZN6common13FormatIntegerB5cxx11Eli");
std::string RealFormatFixed(double value, int width,
                            int decimals) asm("__real__ZN6common11FormatFixedB5cxx11Edii");
std::string RealFormatScientific(double value,
                                 int width) asm("__real__ZN6common16FormatScientificB5cxx11Edi");
std::string WrapFormatInteger(long value,
                              int width) asm("__wrap__ZN6common13FormatIntegerB5cxx11Eli");
std::string WrapFormatFixed(double value, int width,
                            int decimals) asm("__wrap__ZN6common11FormatFixedB5cxx11Edii");
std::string WrapFormatScientific(double value,
                                 int width) asm("__wrap__ZN6common16FormatScientificB5cxx11Edi");

void RealLineInteger(common::ReportLine& line, long value,
                     int width) asm("__real__ZN6common12WriteIntegerERNS_10ReportLineEli");
void RealLineFixed(common::ReportLine& line, double value, int width,
                   int decimals) asm("__real__ZN6common10WriteFixedERNS_10ReportLineEdii");
void RealLineScientific(common::ReportLine& line, double value,
                        int width) asm("__real__ZN6common15WriteScientificERNS_10ReportLineEdi");
void WrapLineInteger(common::ReportLine& line, long value,
                     int width) asm("__wrap__ZN6common12WriteIntegerERNS_10ReportLineEli");
void WrapLineFixed(common::ReportLine& line, double value, int width,
                   int decimals) asm("__wrap__ZN6common10WriteFixedERNS_10ReportLineEdii");
void WrapLineScientific(common::ReportLine& line, double value,
                        int width) asm("__wrap__ZN6common15WriteScientificERNS_10ReportLineEdi");

// The report line writers write the text the string writers return.
void WrapLineInteger(common::ReportLine& line, long value, int width) {
  Count(RealFormatInteger(value, width), width);
  RealLineInteger(line, value, width);
}

void WrapLineFixed(common::ReportLine& line, double value, int width, int decimals) {
  Count(RealFormatFixed(value, width, decimals), width);
  RealLineFixed(line, value, width, decimals);
}

void WrapLineScientific(common::ReportLine& line, double value, int width) {
  Count(RealFormatScientific(value, width), width);
  RealLineScientific(line, value, width);
}

std::string WrapFormatInteger(long value, int width) {
  std::string text = RealFormatInteger(value, width);
  Count(text, width);
  return text;
}

std::string WrapFormatFixed(double value, int width, int decimals) {
  std::string text = RealFormatFixed(value, width, decimals);
  Count(text, width);
  return text;
}

std::string WrapFormatScientific(double value, int width) {
  std::string text = RealFormatScientific(value, width);
  Count(text, width);
  return text;
}
