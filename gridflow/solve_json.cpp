#include "gridflow/solve_json.h"

#include <cstddef>
#include <optional>

#include "gridflow/solve_numbers.h"

namespace gridflow {

namespace {

// A JSON string: the text with its quotes, backslashes and control
// characters escaped.
void AppendString(std::string& out, const std::string& text) {
  out += '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      static const char* const HEX = "0123456789abcdef";
      out += "\\u00";
      out += HEX[c >> 4];
      out += HEX[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

struct JsonObject {
  std::string& out;
  bool first = true;

  void Key(const char* key) {
    if (!first) out += ", ";
    first = false;
    out += '"';
    out += key;
    out += "\": ";
  }
  void Number(const char* key, std::optional<Real> value) {
    Key(key);
    AppendNumber(out, value);
  }
  void Integer(const char* key, long value) {
    Key(key);
    out += std::to_string(value);
  }
  void Boolean(const char* key, bool value) {
    Key(key);
    out += value ? "true" : "false";
  }
  void Text(const char* key, const std::string& value) {
    Key(key);
    AppendString(out, value);
  }
};

std::optional<Real> When(bool present, Real value) {
  return present ? std::optional<Real>(value) : std::nullopt;
}

void AppendBuses(std::string& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const Real base = net.base_mva;
  out += "[";
  for (std::size_t i = 0; i < net.bus_number.size(); ++i) {
    out += i == 0 ? "\n  {" : ",\n  {";
    JsonObject bus{out};
    const bool on = r.solved[i];
    bus.Integer("bus", net.bus_number[i]);
    bus.Text("type", BusTypeName(r.kind[i]));
    bus.Number("vm", When(on, r.voltages.vm[i]));
    bus.Number("va", When(on, r.voltages.va[i] * RADIANS_TO_DEGREES));
    bus.Number("p", When(on, r.bus_power[i].real() * base));
    bus.Number("q", When(on, r.bus_power[i].imag() * base));
    bus.Boolean("islanded", !on);
    out += "}";
  }
  out += "]";
}

void AppendGenerators(std::string& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::SolutionTotals& t = *solved.totals;
  const Real base = net.base_mva;
  out += "[";
  const powerflow::GeneratorSet& g = net.generators;
  for (std::size_t k = 0; k < g.bus.size(); ++k) {
    out += k == 0 ? "\n  {" : ",\n  {";
    JsonObject gen{out};
    gen.Integer("bus", net.bus_number[static_cast<std::size_t>(g.bus[k])]);
    gen.Boolean("in_service", g.in_service[k]);
    gen.Number("pg", r.generator_power[k].real() * base);
    gen.Number("qg", r.generator_power[k].imag() * base);
    gen.Key("at_limit");
    out += t.at_limit[k] > 0 ? "\"max\"" : t.at_limit[k] < 0 ? "\"min\"" : "null";
    out += "}";
  }
  out += "]";
}

void AppendBranches(std::string& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::SolutionTotals& t = *solved.totals;
  const Real base = net.base_mva;
  out += "[";
  const powerflow::BranchSet& br = net.branches;
  for (std::size_t k = 0; k < br.from.size(); ++k) {
    out += k == 0 ? "\n  {" : ",\n  {";
    JsonObject branch{out};
    branch.Integer("from", net.bus_number[static_cast<std::size_t>(br.from[k])]);
    branch.Integer("to", net.bus_number[static_cast<std::size_t>(br.to[k])]);
    branch.Boolean("in_service", br.in_service[k]);
    branch.Number("pf", r.from_power[k].real() * base);
    branch.Number("qf", r.from_power[k].imag() * base);
    branch.Number("pt", r.to_power[k].real() * base);
    branch.Number("qt", r.to_power[k].imag() * base);
    branch.Number("loading", t.loading[k]);
    out += "}";
  }
  out += "]";
}

void AppendSummary(std::string& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::SolutionTotals& t = *solved.totals;
  const Real base = net.base_mva;
  out += "{";
  JsonObject s{out};
  s.Text("format", solved.format);
  s.Text("method", solved.method);
  s.Integer("buses", t.buses);
  s.Integer("generators", t.generators);
  s.Integer("branches", t.branches);
  s.Integer("islanded_buses", t.islanded_buses);
  s.Number("generation_mw", t.generation.real() * base);
  s.Number("generation_mvar", t.generation.imag() * base);
  s.Number("load_mw", t.load.real() * base);
  s.Number("load_mvar", t.load.imag() * base);
  s.Number("shunt_mw", t.shunt.real() * base);
  s.Number("shunt_mvar", t.shunt.imag() * base);
  s.Number("losses_mw", t.losses.real() * base);
  s.Number("losses_mvar", t.losses.imag() * base);
  s.Number("charging_mvar", t.charging * base);
  const auto bus_at = [&](int i) { return net.bus_number[static_cast<std::size_t>(i)]; };
  if (r.outcome.worst_bus >= 0) {
    s.Integer("max_mismatch_bus", bus_at(r.outcome.worst_bus));
  } else {
    s.Number("max_mismatch_bus", std::nullopt);
  }
  if (t.lowest_bus >= 0) {
    s.Number("vm_min", r.voltages.vm[static_cast<std::size_t>(t.lowest_bus)]);
    s.Integer("vm_min_bus", bus_at(t.lowest_bus));
    s.Number("vm_max", r.voltages.vm[static_cast<std::size_t>(t.highest_bus)]);
    s.Integer("vm_max_bus", bus_at(t.highest_bus));
  }
  s.Integer("buses_outside_limits", static_cast<long>(t.buses_outside_limits.size()));
  s.Integer("branches_over_rating", static_cast<long>(t.branches_over_rating.size()));
  s.Integer("generators_at_limit", static_cast<long>(t.generators_at_limit.size()));
  out += "}";
}

}  // namespace

std::string SolutionJson(const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  std::string out;
  // Room for the whole text at once: a branch entry runs to about 200
  // characters, a bus entry to about 130.
  constexpr std::size_t ENTRY_ROOM = 200;
  out.reserve(
      static_cast<std::size_t>(net.BusCount() + net.branches.Count() + net.generators.Count()) *
          ENTRY_ROOM +
      1024);
  out += "{";
  JsonObject top{out};
  top.Text("case", solved.case_name);
  top.Boolean("converged", solved.Converged());
  top.Integer("iterations", solved.result->outcome.iterations);
  top.Number("max_mismatch", solved.result->outcome.max_mismatch);  // pu, as the tolerance
  top.Key("buses");
  AppendBuses(out, solved);
  top.Key("generators");
  AppendGenerators(out, solved);
  top.Key("branches");
  AppendBranches(out, solved);
  top.Key("summary");
  AppendSummary(out, solved);
  out += "}\n";
  return out;
}

}  // namespace gridflow
