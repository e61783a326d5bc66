#include "gridflow/solution_report.h"

#include <cmath>

#include "common/number_format.h"

namespace {

struct Totals {
  Real mw_gen = 0, mvar_gen = 0, mw_load = 0, mvar_load = 0;
  Real i2r_losses = 0, i2x_losses = 0, charging = 0;
};

// The first generator (lowest number) at bus f, 0 when it has none.
int FirstGeneratorAt(const Network& net, int f) {
  for (int g = 1; g <= net.gen_count; ++g) {
    if (net.gen_bus[g] == f) return g;
  }
  return 0;
}

void WriteHeading(const Network& net, std::ostream& out) {
  out << "\nLoad Flow Solution:\n\n";
  out << "file: " << net.input_file_name << "\n\n";
  out << net.title1 << "\n" << net.title2 << "\n\n";
  out << "From Volt.  Volt.   Mw      Mvar     Mw     Mvar   To    Mw      Mvar    Mva   \n";
  out << "Bus  Mag.   Angle   Load    Load     Gen.   Gen.   Bus   Flow    Flow    Flow  \n";
  out << "---- ------ ------ ------- ------- ------- ------- ---- ------- ------- -------\n";
}

void WriteBusLine(const Network& net, int f, std::ostream& out) {
  out << "\n"
      << FormatInteger(f, 4) << " " << FormatFixed(net.bus_v_polar[f].re, 6, 4) << " "
      << FormatFixed(net.bus_v_polar[f].im * RAD_TO_DEG, 6, 3) << " "
      << FormatFixed(BASE_MVA * net.p_load[f], 7, 2) << " "
      << FormatFixed(BASE_MVA * net.q_load[f], 7, 2) << " ";
  if (net.bus_type[f] != BUS_LOAD) {
    if (int g = FirstGeneratorAt(net, f); g != 0) {
      out << FormatFixed(BASE_MVA * net.gen_p[g], 7, 2) << " "
          << FormatFixed(BASE_MVA * net.gen_q[g], 7, 2) << " ";
    }
  }
  out << "\n";
}

// The flow out of be_from[e] into branch end e; adds its losses (once per
// branch, at the lower-numbered end) and its charging to the totals.
void WriteBranchLine(const Network& net, int e, Totals& totals, std::ostream& out) {
  int f = net.be_from[e];
  int t = net.be_to[e];
  Complex vf = net.bus_v[f];
  Complex y = net.ybus[f][t];
  Real c = net.be_charging[e];

  Complex series;
  CSub(series, vf, net.bus_v[t]);
  CMul(series, y, series);
  if (f < t) {
    Real series_abs, y_abs;
    CAbs(series_abs, series);
    CAbs(y_abs, y);
    Real r = -y.re / (y_abs * y_abs);
    Real x = y.im / (y_abs * y_abs);
    totals.i2r_losses += r * series_abs * series_abs;
    totals.i2x_losses += x * series_abs * series_abs;
  }
  Real vf_abs;
  CAbs(vf_abs, vf);
  totals.charging += c * vf_abs * vf_abs;

  Complex current;
  CMul(current, Complex{0, c}, vf);
  CSub(current, current, series);
  Complex power;
  CConj(current, current);
  CMul(power, vf, current);
  Real mva = std::sqrt(power.re * power.re + power.im * power.im);

  out << std::string(51, ' ') << FormatInteger(t, 4) << " "
      << FormatFixed(BASE_MVA * power.re, 7, 2) << " " << FormatFixed(BASE_MVA * power.im, 7, 2)
      << " " << FormatFixed(BASE_MVA * mva, 7, 2) << "\n";
}

void WriteTotal(const char* label, Real value, std::ostream& out) {
  out << label << FormatFixed(BASE_MVA * value, 7, 2) << "\n";
}

}  // namespace

void PrintSolution(Network& net, std::ostream& out) {
  Totals totals;
  for (int g = 1; g <= net.gen_count; ++g) {
    int b = net.gen_bus[g];
    if (net.bus_type[b] == BUS_SWING) net.gen_p[g] = net.p_calc[b] + net.p_load[b];
    net.gen_q[g] = net.q_calc[b] + net.q_load[b];
    totals.mw_gen += net.gen_p[g];
    totals.mvar_gen += net.gen_q[g];
  }
  for (int i = 1; i <= net.bus_count; ++i) {
    totals.mw_load += net.p_load[i];
    totals.mvar_load += net.q_load[i];
  }

  WriteHeading(net, out);
  int current_bus = 0;
  for (int e = 1; e <= net.be_count; ++e) {
    if (net.be_from[e] != current_bus) {
      current_bus = net.be_from[e];
      WriteBusLine(net, current_bus, out);
    }
    WriteBranchLine(net, e, totals, out);
  }

  out << "\n\n";
  WriteTotal("  Mw gen                 = ", totals.mw_gen, out);
  WriteTotal("  Mvar gen               = ", totals.mvar_gen, out);
  WriteTotal("  Mw load                = ", totals.mw_load, out);
  WriteTotal("  Mvar load              = ", totals.mvar_load, out);
  WriteTotal("  Total I2R Mw losses    = ", totals.i2r_losses, out);
  WriteTotal("  Total I2X Mvar losses  = ", totals.i2x_losses, out);
  WriteTotal("  Total charging Mvar    = ", totals.charging, out);
}
