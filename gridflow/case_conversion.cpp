/*
 * Turns a power case into the records of a network data file and collects findings on what is
 * changed, left out or impossible to hold. ConvertCase runs one Converter through its passes in a
 * fixed order: buses get their new numbers first, since generators and branches are placed by
 * them. Powers stay in MW and Mvar while generators are merged or subtracted from loads, then
 * become per unit ahead of the range check. An error does not stop the run, so one conversion can
 * report many problems, and the findings are where a caller learns that it failed.
 */
#include "gridflow/case_conversion.h"

#include <cmath>
#include <map>

#include "cases/case_number.h"
#include "common/number_syntax.h"
#include "common/short_string.h"
#include "gridflow/network.h"

namespace gridflow {

using cases::CaseBranch;
using cases::CaseBus;
using cases::CaseBusType;
using cases::CaseGenerator;
using cases::NumberText;
using common::Counted;

namespace {

constexpr int MAX_BRANCHES = MAX_BRANCH_ENDS / 2;  // each takes two branch ends

std::string Number(long n) { return std::to_string(n); }

std::string BranchName(const CaseBranch& b) { return Number(b.from_bus) + "-" + Number(b.to_bus); }

// The name without blanks, kept to 8 characters; "Bus" and the number when
// nothing is left.
std::string BusName(const CaseBus& bus) {
  std::string name;
  for (char c : bus.name) {
    // The cast keeps bytes above 127: where char is signed they would compare as negative and be
    // dropped. Blanks inside the name go too, so "NEW YORK" gives "NEWYORK".
    if (static_cast<unsigned char>(c) > 32) name += c;
  }
  if (name.empty()) name = "Bus" + Number(bus.number);
  return common::Truncate(name, BUS_NAME_LENGTH);
}

// A title line: control characters become blanks, blanks around go.
std::string TitleLine(const std::string& text) {
  std::string line;
  for (char c : text) line += static_cast<unsigned char>(c) < 32 ? ' ' : c;
  std::size_t first = line.find_first_not_of(' ');
  // Nothing but blanks gives an empty line, on which ConvertCase falls back to the case name for
  // the first title.
  if (first == std::string::npos) return {};
  line = line.substr(first, line.find_last_not_of(' ') - first + 1);
  return common::Truncate(line, common::TITLE_LENGTH);
}

// The state of one conversion, shared by its passes. The vectors marked "per case bus" run
// parallel to c.buses, those marked "here" to out.buses, out.generators or out.branches. Code that
// appends to one of these must append to its companions, or later passes pair a record with the
// wrong source. The references bind to ConvertCase's arguments, which must outlive the object.
struct Converter {
  const PowerCase& c;
  NetworkRecords& out;
  CaseDifferences& differences;
  std::vector<common::Finding>& findings;

  Converter(const PowerCase& power_case, NetworkRecords& records, CaseDifferences& d,
            std::vector<common::Finding>& f)
      : c(power_case), out(records), differences(d), findings(f) {}

  std::map<long, std::size_t> index_of;  // case bus number -> place in c.buses
  // Case buses 10, 20 (isolated) and 30 give 1, 0, 2.
  std::vector<int> number_here;          // per case bus: its number here, 0 when left out
  std::vector<int> left_branches, left_generators;  // per case bus, when isolated
  std::vector<Real> p_load_mw, q_load_mvar;         // per bus here
  std::vector<std::size_t> generator_of;            // per bus here: place + 1, 0 none
  std::vector<int> generator_line;                  // per generator here
  std::vector<const CaseBus*> bus_source;           // per bus here
  std::vector<const CaseBranch*> branch_source;     // per branch here
  std::vector<Real> p_mw, q_max_mvar, q_min_mvar;   // per generator here
  std::size_t swing = 0;                            // place of the swing bus + 1
  int default_limits = 0;

  void Add(int line, common::Severity severity, std::string message) {
    findings.push_back({line, severity, std::move(message)});
  }
  void Error(int line, std::string m) { Add(line, common::Severity::kError, std::move(m)); }
  void Warning(int line, std::string m) { Add(line, common::Severity::kWarning, std::move(m)); }
  void Note(int line, std::string m) { Add(line, common::Severity::kNote, std::move(m)); }

  // The place of case bus `number` in c.buses; an error for `what` when the
  // case has no such bus.
  bool Find(long number, int line, const std::string& what, std::size_t& place) {
    auto it = index_of.find(number);
    if (it == index_of.end()) {
      Error(line, what + ": bus " + Number(number) + " is not in the case");
      return false;
    }
    place = it->second;
    return true;
  }

  // Gives the bus the next number here and appends it to out.buses and the four per-bus vectors
  // together, so that number - 1 indexes all of them. An isolated bus returns early and keeps the
  // 0 set in Buses. The load stays in MW and Mvar, since Generator may still subtract from it.
  void Bus(std::size_t i) {
    const CaseBus& bus = c.buses[i];
    if (bus.type == CaseBusType::kIsolated) return;
    int here = static_cast<int>(out.buses.size()) + 1;
    number_here[i] = here;
    if (bus.number != here)
      Note(bus.line, "bus " + Number(bus.number) + " becomes bus " + std::to_string(here));
    NetworkRecords::Bus record;
    record.name = BusName(bus);
    if (bus.has_v_limits) {
      record.v_min = bus.v_min;
      record.v_max = bus.v_max;
    } else {
      record.v_min = DEFAULT_V_MIN;
      record.v_max = DEFAULT_V_MAX;
      ++default_limits;
    }
    out.buses.push_back(record);
    bus_source.push_back(&bus);
    p_load_mw.push_back(bus.p_load);
    q_load_mvar.push_back(bus.q_load);
    generator_of.push_back(0);
    if (bus.g_shunt != 0 || bus.b_shunt != 0) {
      std::string shunt = bus.g_shunt != 0 ? NumberText(bus.g_shunt) + " MW and " : "";
      Warning(bus.line, "bus " + Number(bus.number) + ": shunt of " + shunt +
                            NumberText(bus.b_shunt) +
                            " Mvar left out (the network model holds no bus shunts)");
      ++differences.shunts;
    }
  }

  // gridflow's swing bus is its angle reference, at 0.
  void SwingAngle(const CaseBus& bus) {
    if (bus.va == 0) return;
    Warning(bus.line, "bus " + Number(bus.number) + ": the swing bus's angle of " +
                          NumberText(bus.va) +
                          " degrees is taken as 0: every angle of the solution is shifted by " +
                          NumberText(-bus.va) + " degrees from the case's own");
    ++differences.swing_angles;
  }

  // Indexes and numbers the buses in case order. The per-bus arrays are sized before the loop
  // because Bus writes into number_here; the later passes count into the other two.
  void Buses() {
    if (c.buses.empty()) Error(0, "no buses");
    number_here.assign(c.buses.size(), 0);
    left_branches.assign(c.buses.size(), 0);
    left_generators.assign(c.buses.size(), 0);
    for (std::size_t i = 0; i < c.buses.size(); ++i) {
      const CaseBus& bus = c.buses[i];
      // emplace leaves an earlier entry in place, so `it` then points at the first bus with this
      // number, whose line the error names. The repeated bus is not converted and its number_here
      // stays 0.
      auto [it, added] = index_of.emplace(bus.number, i);
      if (!added) {
        Error(bus.line, "bus " + Number(bus.number) + " is given twice (first on line " +
                            std::to_string(c.buses[it->second].line) + ")");
        continue;
      }
      // A second swing bus is an error but still goes through Bus below, so generators and
      // branches at it are checked as usual; `swing` stays at the first.
      if (bus.type == CaseBusType::kSwing && swing != 0) {
        Error(bus.line, "bus " + Number(bus.number) + " is a second swing bus (type 3) after bus " +
                            Number(c.buses[swing - 1].number) + ": gridflow has one swing bus");
      } else if (bus.type == CaseBusType::kSwing) {
        swing = i + 1;
        SwingAngle(bus);
      }
      Bus(i);
    }
    if (!c.buses.empty() && swing == 0) Error(0, "no swing bus (bus type 3)");
  }

  // A reactive limit in Mvar; an infinite one becomes UNLIMITED_MVAR.
  Real VarLimit(const CaseGenerator& gen, Real limit, const char* what) {
    if (std::isfinite(limit)) return limit;
    // The sign follows the limit, not its role: a Qmax of -Inf becomes -UNLIMITED_MVAR.
    Real taken = limit > 0 ? UNLIMITED_MVAR : -UNLIMITED_MVAR;
    Warning(gen.line, "generator at bus " + Number(gen.bus) + ": " + what + " " +
                          (limit > 0 ? "Inf" : "-Inf") + " taken as " + NumberText(taken) +
                          " Mvar");
    return taken;
  }

  // What makes a generator of a generator bus (the swing one has no limits
  // in gridflow) behave otherwise than in the case's own answer: limits that
  // answer passes, limits left blank.
  void CompareWithCase(const CaseGenerator& gen) {
    std::string at = "generator at bus " + Number(gen.bus);
    // The first test that fits decides, so a generator counts under one heading at most. 60 Mvar
    // against a Q max of 50 is beyond its limits; 40 Mvar within 0 to 50 sets
    // var_limits_reachable, for which one finite limit is enough.
    if (!gen.has_q_limits) {
      Warning(gen.line, at + ": the case gives no var limits (columns 91-106 blank): gridflow "
                             "takes Q max and Q min as 0 Mvar, so it gives no Mvar and cannot "
                             "hold its voltage");
      ++differences.without_var_limits;
    } else if (gen.q > gen.q_max || gen.q < gen.q_min) {
      Warning(gen.line, at + ": its " + NumberText(gen.q) + " Mvar in the case lie outside Q min " +
                            NumberText(gen.q_min) + " to Q max " + NumberText(gen.q_max) +
                            " Mvar: gridflow holds it at the limit, so the voltages differ");
      ++differences.beyond_var_limits;
    } else if (std::isfinite(gen.q_max) || std::isfinite(gen.q_min)) {
      differences.var_limits_reachable = true;
    }
  }

  // A generator that holds another bus's voltage, the swing one's included:
  // gridflow holds each generator's own bus.
  void RemoteControl(const CaseGenerator& gen) {
    if (gen.regulated_bus != 0 && gen.regulated_bus != gen.bus) {
      Warning(gen.line, "bus " + Number(gen.bus) + " controls the voltage of bus " +
                            Number(gen.regulated_bus) + " (columns 124-127): gridflow holds bus " +
                            Number(gen.bus) + " itself at " + NumberText(gen.v_set) + " pu");
      ++differences.remote_controls;
    }
  }

  // Converts one generator that is in service at a bus that is kept. Generators has checked both;
  // for a bus left out, number_here - 1 would be no valid index. The generator ends as a reduced
  // load at a load bus, as a sum in the record already at its bus, or as a new record.
  void Generator(const CaseGenerator& gen, std::size_t place) {
    const CaseBus& bus = c.buses[place];
    auto here = static_cast<std::size_t>(number_here[place] - 1);
    if (bus.type == CaseBusType::kLoad) {
      Warning(gen.line, "generator at load bus " + Number(gen.bus) + " (" + NumberText(gen.p) +
                            " MW, " + NumberText(gen.q) + " Mvar) becomes a negative load");
      // A 50 MW load with 20 MW generated becomes 30 MW, with 70 MW generated -20 MW. generator_of
      // stays 0, as no generator record arises.
      p_load_mw[here] -= gen.p;
      q_load_mvar[here] -= gen.q;
      return;
    }
    if (bus.type == CaseBusType::kGenerator) CompareWithCase(gen);
    RemoteControl(gen);
    Real q_max = VarLimit(gen, gen.q_max, "Qmax");
    Real q_min = VarLimit(gen, gen.q_min, "Qmin");
    if (std::size_t g = generator_of[here]; g != 0) {
      --g;
      // Generators of 100 and 50 MW with Q max 60 and 30 Mvar leave one record of 150 MW and 90
      // Mvar, so a bus has one generator record at most.
      p_mw[g] += gen.p;
      q_max_mvar[g] += q_max;
      q_min_mvar[g] += q_min;
      Note(gen.line, "a further generator at bus " + Number(gen.bus) +
                         ": merged with the one on line " + std::to_string(generator_line[g]) +
                         " (P, Q max and Q min added)");
      if (gen.v_set != out.generators[g].v_sched) {
        Warning(gen.line, "generator at bus " + Number(gen.bus) + " holds " +
                              NumberText(gen.v_set) + " pu, the first one there " +
                              NumberText(out.generators[g].v_sched) + " pu, which is kept");
        ++differences.set_points;
      }
      return;
    }
    NetworkRecords::Generator record;
    record.bus = static_cast<int>(here) + 1;
    record.v_sched = gen.v_set;
    out.generators.push_back(record);
    generator_of[here] = out.generators.size();
    generator_line.push_back(gen.line);
    p_mw.push_back(gen.p);
    q_max_mvar.push_back(q_max);
    q_min_mvar.push_back(q_min);
  }

  void Generators() {
    for (const CaseGenerator& gen : c.generators) {
      std::size_t place = 0;
      if (!Find(gen.bus, gen.line, "generator", place)) continue;
      // A generator at an isolated bus is counted for that bus's warning in IsolatedBuses, whether
      // or not it is in service.
      if (number_here[place] == 0) {
        ++left_generators[place];
      } else if (!gen.in_service) {
        Note(gen.line, "generator at bus " + Number(gen.bus) + " is out of service: left out");
      } else {
        Generator(gen, place);
      }
    }
    for (std::size_t i = 0; i < c.buses.size(); ++i) {
      const CaseBus& bus = c.buses[i];
      // The left-out buses must be tested first: their 0 would turn into an index out of range for
      // generator_of.
      if (number_here[i] == 0 || generator_of[static_cast<std::size_t>(number_here[i] - 1)] != 0) {
        continue;
      }
      if (i + 1 == swing) {
        Error(bus.line, "the swing bus " + Number(bus.number) + " has no generator in service");
      } else if (bus.type == CaseBusType::kGenerator) {
        Note(bus.line, "bus " + Number(bus.number) +
                           " is a generator bus (type 2) without a generator in service: a load "
                           "bus here");
      }
    }
  }

  void Branch(const CaseBranch& b, int from, int to) {
    // With base_mva 50, z_scale is 2: x = 0.1 becomes 0.2, while b = 0.08, being an admittance, is
    // divided by 2 and then halved to 0.02. The halving splits the line's charging between its
    // ends, as BuildAdmittanceMatrix adds a branch's charging in full at both.
    Real z_scale = BASE_MVA / c.base_mva;  // impedances per unit on 100 MVA
    NetworkRecords::Branch record;
    record.from_bus = from;
    record.to_bus = to;
    record.r = b.r * z_scale;
    record.x = b.x * z_scale;
    record.charging = b.b / z_scale / 2;
    if (record.r == 0 && record.x == 0) {
      Error(b.line,
            "branch " + BranchName(b) + " has R and X both 0: gridflow holds no zero impedance");
      return;
    }
    // Very small values are not 0 themselves, yet their squares can underflow to 0, and
    // BuildAdmittanceMatrix divides by this sum.
    if (record.r * record.r + record.x * record.x == 0) {
      Error(b.line, "branch " + BranchName(b) + ": impedance too small (R*R + X*X is 0)");
      return;
    }
    record.mva_limit = std::isfinite(b.rate_a) ? b.rate_a : 0;
    // A ratio of 0 marks a line. A ratio of 1 still makes a transformer, which counts towards
    // MAX_TRANSFORMERS, but nothing is lost and no warning given.
    if (b.ratio != 0) {
      record.transformer = true;
      record.tap_ratio = b.ratio;
      if (b.ratio != 1) {
        Warning(b.line, "branch " + BranchName(b) + ": transformer tap " + NumberText(b.ratio) +
                            " taken as 1 (gridflow only reports a tap)");
        ++differences.off_nominal_taps;
      }
    }
    if (b.shift != 0) {
      Warning(b.line, "branch " + BranchName(b) + ": phase shift of " + NumberText(b.shift) +
                          " degrees dropped");
      ++differences.phase_shifts;
    }
    out.branches.push_back(record);
    branch_source.push_back(&b);
  }

  void Branches() {
    for (const CaseBranch& b : c.branches) {
      std::size_t from = 0, to = 0;
      // Both ends are looked up before the loop moves on, so a branch with two unknown buses gets
      // two errors; testing `found` first would skip the second lookup.
      bool found = Find(b.from_bus, b.line, "branch " + BranchName(b), from);
      if (!Find(b.to_bus, b.line, "branch " + BranchName(b), to) || !found) continue;
      // Comes before the service and self-joining tests: a branch touching an isolated bus is
      // counted there whatever its state, and once if both ends are the same bus.
      if (number_here[from] == 0 || number_here[to] == 0) {
        if (number_here[from] == 0) ++left_branches[from];
        if (number_here[to] == 0 && to != from) ++left_branches[to];
      } else if (!b.in_service) {
        Note(b.line, "branch " + BranchName(b) + " is out of service: left out");
      } else if (from == to) {
        Error(b.line, "branch " + BranchName(b) + " joins a bus to itself");
      } else {
        Branch(b, number_here[from], number_here[to]);
      }
    }
  }

  // Must run after Generators and Branches, which fill the two counts it reports.
  void IsolatedBuses() {
    for (std::size_t i = 0; i < c.buses.size(); ++i) {
      const CaseBus& bus = c.buses[i];
      // The second test skips a repeated bus, which Buses has reported; its number leads to the
      // first one's place. The bus numbers are all in index_of by now, so the [] adds no entry.
      if (bus.type != CaseBusType::kIsolated || index_of[bus.number] != i) continue;
      std::string with;
      if (left_branches[i] + left_generators[i] > 0) {
        with = ", with " + Counted(left_branches[i], "branch", "branches") + " and " +
               Counted(left_generators[i], "generator", "generators");
      }
      Warning(bus.line, "bus " + Number(bus.number) + " is isolated (type 4): left out" + with);
    }
  }

  // An error where `value`, as written to the network data file, passes what
  // the file holds; the finding gives the value as the case has it,
  // `case_value` in `unit`.
  void InRange(int line, const std::string& record, const char* what, Real value, Real case_value,
               const std::string& unit) {
    // A NaN fails this comparison as well and is reported.
    if (std::abs(value) <= common::MAX_REAL_MAGNITUDE) return;
    Error(line, record + ": " + what + " " + NumberText(case_value) + " " + unit +
                    " is beyond what a network data file holds (1.7E38, in per unit on 100 MVA)");
  }

  // Once every generator has been merged and turned to per unit.
  void CheckRanges() {
    for (std::size_t k = 0; k < out.buses.size(); ++k) {
      const NetworkRecords::Bus& b = out.buses[k];
      int line = bus_source[k]->line;
      std::string record = "bus " + Number(bus_source[k]->number);
      InRange(line, record, "P load", b.p_load, p_load_mw[k], "MW");
      InRange(line, record, "Q load", b.q_load, q_load_mvar[k], "Mvar");
      InRange(line, record, "V min", b.v_min, b.v_min, "pu");
      InRange(line, record, "V max", b.v_max, b.v_max, "pu");
    }
    for (std::size_t g = 0; g < out.generators.size(); ++g) {
      const NetworkRecords::Generator& gen = out.generators[g];
      std::string record =
          "generator at bus " + Number(bus_source[static_cast<std::size_t>(gen.bus - 1)]->number);
      InRange(generator_line[g], record, "P", gen.p, p_mw[g], "MW");
      InRange(generator_line[g], record, "V set-point", gen.v_sched, gen.v_sched, "pu");
      InRange(generator_line[g], record, "Q max", gen.q_max, q_max_mvar[g], "Mvar");
      InRange(generator_line[g], record, "Q min", gen.q_min, q_min_mvar[g], "Mvar");
    }
    const std::string case_base = "pu on " + NumberText(c.base_mva) + " MVA";
    for (std::size_t l = 0; l < out.branches.size(); ++l) {
      const NetworkRecords::Branch& b = out.branches[l];
      const CaseBranch& source = *branch_source[l];
      std::string record = "branch " + BranchName(source);
      InRange(source.line, record, "R", b.r, source.r, case_base);
      InRange(source.line, record, "X", b.x, source.x, case_base);
      InRange(source.line, record, "line charging B", b.charging, source.b, case_base);
      InRange(source.line, record, "MVA limit", b.mva_limit, source.rate_a, "MVA");
      InRange(source.line, record, "tap ratio", b.tap_ratio, source.ratio, "pu");
    }
  }

  // Must follow Generators, whose sums are in MW and Mvar, and precede CheckRanges, which tests
  // the results. A load of 30 MW becomes 0.3.
  void PerUnit() {
    for (std::size_t k = 0; k < out.buses.size(); ++k) {
      out.buses[k].p_load = p_load_mw[k] / BASE_MVA;
      out.buses[k].q_load = q_load_mvar[k] / BASE_MVA;
    }
    for (std::size_t g = 0; g < out.generators.size(); ++g) {
      out.generators[g].p = p_mw[g] / BASE_MVA;
      out.generators[g].q_max = q_max_mvar[g] / BASE_MVA;
      out.generators[g].q_min = q_min_mvar[g] / BASE_MVA;
    }
    // `swing` is a place in the case plus 1, while the records need the bus's new number. Without
    // a swing bus the default stays, and Buses has reported the error.
    if (swing != 0) out.swing_bus = number_here[swing - 1];
  }

  // Adds the notes that concern the whole case, then checks the sizes. The limits are held against
  // what was kept, so isolated buses and equipment out of service do not count.
  void Summary() {
    int transformers = TransformerCount(out);
    if (c.base_mva != BASE_MVA) {
      Note(c.base_line, "impedances and line charging rebased from " + NumberText(c.base_mva) +
                            " MVA to 100 MVA");
    }
    if (default_limits > 0) {
      Note(0, "voltage limits 0.95 and 1.05 pu for the " + Counted(default_limits, "bus", "buses") +
                  " whose limits the case does not give");
    }
    auto buses = static_cast<int>(out.buses.size());
    auto generators = static_cast<int>(out.generators.size());
    auto branches = static_cast<int>(out.branches.size());
    if (buses > MAX_BUSES || generators > MAX_GENERATORS || branches > MAX_BRANCHES ||
        transformers > MAX_TRANSFORMERS) {
      Error(0, "too large for gridflow: " + Counted(buses, "bus", "buses") + " (at most " +
                   std::to_string(MAX_BUSES) + "), " +
                   Counted(generators, "generator", "generators") + " (at most " +
                   std::to_string(MAX_GENERATORS) + "), " +
                   Counted(branches, "branch", "branches") + " (at most " +
                   std::to_string(MAX_BRANCHES) + "), " +
                   Counted(transformers, "transformer", "transformers") + " (at most " +
                   std::to_string(MAX_TRANSFORMERS) + ")");
    }
  }
};

}  // namespace

int TransformerCount(const NetworkRecords& records) {
  int count = 0;
  for (const NetworkRecords::Branch& b : records.branches) count += b.transformer ? 1 : 0;
  return count;
}

void ConvertCase(const PowerCase& power_case, const std::string& case_name, NetworkRecords& out,
                 CaseDifferences& differences, std::vector<common::Finding>& findings) {
  // These two start afresh, while findings is appended to, so entries already in it stay.
  out = NetworkRecords{};
  differences = CaseDifferences{};
  Converter converter(power_case, out, differences, findings);
  converter.Buses();
  converter.Generators();
  converter.Branches();
  converter.IsolatedBuses();
  converter.PerUnit();
  converter.CheckRanges();
  converter.Summary();
  out.title1 = TitleLine(power_case.title);
  if (out.title1.empty()) out.title1 = TitleLine(case_name);
  out.title2 = TitleLine("converted from " + case_name + " (" + power_case.format +
                         "), per unit on 100 MVA");
}

}  // namespace gridflow
