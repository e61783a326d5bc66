#include "gridflow/solve_json.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <optional>

#include "gridflow/solve_numbers.h"

namespace gridflow {

namespace {

// The document's text, written through a pointer into one buffer sized for
// the whole of it: a field costs one check of the room left, and the
// numbers go straight from std::to_chars into place.
class JsonText {
 public:
  static constexpr std::size_t STEP = std::size_t{64} << 10;

  // The memory for `expected` characters is taken at once but filled (and
  // so touched) a step at a time, as the text reaches it.
  explicit JsonText(std::size_t expected) {
    text_.reserve(expected);
    Reserve(STEP);
  }

  // Makes room for `length` more characters. The Put calls write into room
  // made so: a caller makes room for each field before it writes it.
  void Reserve(std::size_t length) {
    if (text_.size() - used_ < length) text_.resize(std::max(text_.size() + STEP, used_ + length));
  }
  void Put(char c) { text_[used_++] = c; }
  template <std::size_t N>
  void Put(const char (&literal)[N]) {
    std::memcpy(text_.data() + used_, literal, N - 1);
    used_ += N - 1;
  }
  void Put(const char* text, std::size_t length) {
    std::memcpy(text_.data() + used_, text, length);
    used_ += length;
  }
  void Number(std::optional<Real> value) {
    used_ = static_cast<std::size_t>(WriteNumber(text_.data() + used_, value) - text_.data());
  }
  void Integer(long value) {
    char* at = text_.data() + used_;
    used_ = static_cast<std::size_t>(std::to_chars(at, at + NUMBER_ROOM, value).ptr - text_.data());
  }
  // The text written, the buffer given up.
  std::string Take() {
    text_.resize(used_);
    return std::move(text_);
  }

 private:
  std::string text_;
  std::size_t used_ = 0;
};

// The room a field needs besides its key and a string's characters.
constexpr std::size_t FIELD_ROOM = 8 + NUMBER_ROOM;
// An escaped character takes at most this many ("\u001f").
constexpr std::size_t ESCAPED_ROOM = 6;

// A JSON string: the text with its quotes, backslashes and control
// characters escaped.
void AppendString(JsonText& out, const std::string& text) {
  out.Reserve(FIELD_ROOM + ESCAPED_ROOM * text.size());
  out.Put('"');
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out.Put('\\');
      out.Put(static_cast<char>(c));
    } else if (c < 0x20) {
      static const char* const HEX = "0123456789abcdef";
      out.Put("\\u00");
      out.Put(HEX[c >> 4]);
      out.Put(HEX[c & 15]);
    } else {
      out.Put(static_cast<char>(c));
    }
  }
  out.Put('"');
}

struct JsonObject {
  JsonText& out;
  bool first = true;

  template <std::size_t N>
  void Key(const char (&key)[N]) {
    out.Reserve(FIELD_ROOM + N);
    if (!first) out.Put(", ");
    first = false;
    out.Put('"');
    out.Put(key, N - 1);
    out.Put("\": ");
  }
  template <std::size_t N>
  void Number(const char (&key)[N], std::optional<Real> value) {
    Key(key);
    out.Number(value);
  }
  template <std::size_t N>
  void Integer(const char (&key)[N], long value) {
    Key(key);
    out.Integer(value);
  }
  template <std::size_t N>
  void Boolean(const char (&key)[N], bool value) {
    Key(key);
    if (value) {
      out.Put("true");
    } else {
      out.Put("false");
    }
  }
  template <std::size_t N>
  void Text(const char (&key)[N], const std::string& value) {
    Key(key);
    AppendString(out, value);
  }
  // A field whose value is one of a few fixed words.
  template <std::size_t N>
  void Word(const char (&key)[N], const char* word) {
    Key(key);
    out.Put(word, std::strlen(word));
  }
};

std::optional<Real> When(bool present, Real value) {
  return present ? std::optional<Real>(value) : std::nullopt;
}

// A JSON array of `count` objects, one a line, each written by
// `entry(object, index)`.
template <typename Entry>
void AppendArray(JsonText& out, std::size_t count, const Entry& entry) {
  out.Reserve(FIELD_ROOM);
  out.Put('[');
  for (std::size_t k = 0; k < count; ++k) {
    out.Reserve(FIELD_ROOM);
    out.Put(k == 0 ? "\n  {" : ",\n  {", k == 0 ? 4 : 5);
    JsonObject object{out};
    entry(object, k);
    out.Reserve(FIELD_ROOM);
    out.Put('}');
  }
  out.Reserve(FIELD_ROOM);
  out.Put(']');
}

void AppendBuses(JsonText& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const Real base = net.base_mva;
  AppendArray(out, net.bus_number.size(), [&](JsonObject& bus, std::size_t i) {
    const bool on = r.solved[i];
    bus.Integer("bus", net.bus_number[i]);
    bus.Text("type", BusTypeName(r.kind[i]));
    bus.Number("vm", When(on, r.voltages.vm[i]));
    bus.Number("va", When(on, r.voltages.va[i] * RADIANS_TO_DEGREES));
    bus.Number("p", When(on, r.bus_power[i].real() * base));
    bus.Number("q", When(on, r.bus_power[i].imag() * base));
    bus.Boolean("islanded", !on);
  });
}

void AppendGenerators(JsonText& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::SolutionTotals& t = *solved.totals;
  const Real base = net.base_mva;
  const powerflow::GeneratorSet& g = net.generators;
  AppendArray(out, g.bus.size(), [&](JsonObject& gen, std::size_t k) {
    gen.Integer("bus", net.bus_number[static_cast<std::size_t>(g.bus[k])]);
    gen.Boolean("in_service", g.in_service[k]);
    gen.Number("pg", r.generator_power[k].real() * base);
    gen.Number("qg", r.generator_power[k].imag() * base);
    gen.Word("at_limit", t.at_limit[k] > 0 ? "\"max\"" : t.at_limit[k] < 0 ? "\"min\"" : "null");
  });
}

void AppendBranches(JsonText& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::SolutionTotals& t = *solved.totals;
  const Real base = net.base_mva;
  const powerflow::BranchSet& br = net.branches;
  AppendArray(out, br.from.size(), [&](JsonObject& branch, std::size_t k) {
    branch.Integer("from", net.bus_number[static_cast<std::size_t>(br.from[k])]);
    branch.Integer("to", net.bus_number[static_cast<std::size_t>(br.to[k])]);
    branch.Boolean("in_service", br.in_service[k]);
    branch.Number("pf", r.from_power[k].real() * base);
    branch.Number("qf", r.from_power[k].imag() * base);
    branch.Number("pt", r.to_power[k].real() * base);
    branch.Number("qt", r.to_power[k].imag() * base);
    branch.Number("loading", t.loading[k]);
  });
}

void AppendSummary(JsonText& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::SolutionTotals& t = *solved.totals;
  const Real base = net.base_mva;
  out.Reserve(FIELD_ROOM);
  out.Put('{');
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
  out.Reserve(FIELD_ROOM);
  out.Put('}');
}

}  // namespace

std::string SolutionJson(const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  // Room for the whole text at once: a branch entry runs to about 200
  // characters, a bus entry to about 130.
  constexpr std::size_t ENTRY_ROOM = 200;
  JsonText out(
      static_cast<std::size_t>(net.BusCount() + net.branches.Count() + net.generators.Count()) *
          ENTRY_ROOM +
      1024);
  out.Put('{');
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
  out.Reserve(FIELD_ROOM);
  out.Put("}\n");
  return out.Take();
}

}  // namespace gridflow
