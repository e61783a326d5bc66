/*
 * Turns the fields of a MATPOWER file into the buses, generators and branches of a PowerCase.
 * ReadMatpowerCase feeds lines to MatpowerSyntax, which calls the Mapper back: Begin names a
 * field, then Number, Text or Row brings its contents. Mapper remembers the field from Begin and
 * uses it to choose the checks and the record to build. Fields may come in any order, so checks
 * across fields wait for Mapper::Finish, which runs only after the syntax has taken the whole
 * file. A callback that returns false stops the reading.
 */
#include "cases/matpower_case.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "cases/case_number.h"
#include "cases/matpower_syntax.h"

namespace cases {

namespace {

// Columns of MATPOWER's case format, from 1.
constexpr int BUS_I = 1, BUS_TYPE = 2, PD = 3, QD = 4, GS = 5, BS = 6, VM = 8, VA = 9, BASE_KV = 10,
              VMAX = 12, VMIN = 13;
// These numbers count from 1, as the format does; Get and BusNumber subtract 1 to index the row.
constexpr int GEN_BUS = 1, PG = 2, QG = 3, QMAX = 4, QMIN = 5, VG = 6, GEN_STATUS = 8, PMAX = 9,
              PMIN = 10;
constexpr int F_BUS = 1, T_BUS = 2, BR_R = 3, BR_X = 4, BR_B = 5, RATE_A = 6, RATE_B = 7,
              RATE_C = 8, TAP = 9, SHIFT = 10, BR_STATUS = 11;

// MATPOWER bus types.
constexpr Real PQ = 1, PV = 2, REF = 3, NONE = 4;

constexpr Real INFINITE = std::numeric_limits<Real>::infinity();

// kOther covers the fields that are accepted but whose contents are ignored.
enum class Field { kOther, kBaseMva, kVersion, kBus, kGen, kBranch, kBusName };

// What Columns needs to check a table's width and to word its finding.
struct Table {
  const char* field;
  std::size_t columns;  // the least a row has
  const char* column_names;
};

// The number of the last column needed doubles as the least width: VMIN is 13, so a row needs 13
// values.
constexpr Table BUS_TABLE{"bus", VMIN, "bus_i type Pd Qd Gs Bs area Vm Va baseKV zone Vmax Vmin"};
// The least width stops at the status, column 8, since Pmax and Pmin are optional; Generator tests
// for those two itself.
constexpr Table GEN_TABLE{"gen", GEN_STATUS, "bus Pg Qg Qmax Qmin Vg mBase status"};
constexpr Table BRANCH_TABLE{"branch", BR_STATUS,
                             "fbus tbus r x b rateA rateB rateC ratio angle status"};

// Only for values already found not finite: a finite one would be named "Inf" or "-Inf" by its
// sign.
std::string InfiniteName(Real value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Inf" : "-Inf";
}

// One row of a table being read, for its values and its findings.
struct TableRow {
  // A view of the row handed to Mapper::Row, good only during that call.
  std::span<const Real> values;
  int line;
  const char* record_kind;  // how the findings name the record: "bus", "generator at bus"
  const char* table;
  // Both stay 0 until the bus numbers are read. A to_number of 0 marks a record with one bus,
  // which works because 0 is not a valid bus number.
  long number = 0, to_number = 0;  // its bus, or a branch's two

  // Names the record for a finding, such as "mpc.branch: branch 4-5" or "mpc.gen: generator at bus
  // 2".
  std::string Record() const {
    // Appended piece by piece: GCC 12 takes a chain of + here for an
    // overlapping copy (-Wrestrict).
    std::string record = "mpc.";
    record += table;
    record += ": ";
    record += record_kind;
    record += ' ';
    record += std::to_string(number);
    if (to_number != 0) {
      record += '-';
      record += std::to_string(to_number);
    }
    return record;
  }
};

// The receiver of one file's fields. It keeps state from one callback to the next, so it serves a
// single file, and the case and findings it refers to must outlive it.
class Mapper final : public MatpowerReceiver {
 public:
  Mapper(PowerCase& out, std::vector<common::Finding>& findings) : out_(out), findings_(findings) {}

  bool Begin(std::string_view name, MatpowerKind kind, int line) override {
    field_ = FieldNamed(name);
    // Reset for each field, so that the width of a table is checked again on its own first row.
    first_row_ = true;
    switch (field_) {
      case Field::kBaseMva:
        // Kept because Number reports a bad base on the line of the assignment, not on the line of
        // the value.
        out_.base_line = line;
        base_seen_ = true;
        if (kind != MatpowerKind::kNumber)
          return Error(line, "mpc.baseMVA is not a positive number");
        return true;
      case Field::kVersion:
        // The version may be written as 2 or as '2'; here only the kind is checked, and Number or
        // Text then checks the value.
        if (kind == MatpowerKind::kNumber || kind == MatpowerKind::kString) return true;
        return Error(line, "mpc.version is not '2': only version 2 case files are read");
      case Field::kBus:
      case Field::kGen:
      case Field::kBranch:
        (field_ == Field::kBus   ? bus_seen_
         : field_ == Field::kGen ? gen_seen_
                                 : branch_seen_) = true;
        // The kind must be checked here: a scalar would never reach Row, and the table would then
        // count as present but have no rows.
        if (kind != MatpowerKind::kMatrix) {
          return Error(line, "mpc." + std::string(name) + " is not a matrix");
        }
        return true;
      case Field::kBusName:
        names_line_ = line;
        if (kind != MatpowerKind::kCell) {
          return Error(line, "mpc.bus_name is not a cell {...} of names");
        }
        return true;
      case Field::kOther:
        return true;
    }
    return true;
  }

  bool Number(Real value, int line) override {
    if (field_ == Field::kBaseMva) {
      // The syntax passes Inf and NaN on as numbers, so they must be refused here; Inf would pass
      // a test for a positive value alone.
      if (!std::isfinite(value) || !(value > 0)) {
        return Error(out_.base_line, "mpc.baseMVA is not a positive number");
      }
      out_.base_mva = value;
    } else if (field_ == Field::kVersion && value != 2) {
      return Error(line, "mpc.version is not '2': only version 2 case files are read");
    }
    return true;
  }

  bool Text(std::string_view text, int line) override {
    // The string must be exactly "2": '2.0' is refused, although the number 2.0 is accepted by
    // Number.
    if (field_ == Field::kVersion && text != "2") {
      return Error(line, "mpc.version is not '2': only version 2 case files are read");
    }
    // The names are held back until Finish, because mpc.bus_name may come before mpc.bus.
    if (field_ == Field::kBusName) names_.emplace_back(text);
    return true;
  }

  bool Row(std::span<const Real> values, int line) override {
    // Columns must run before the record functions, which index the row by fixed column without a
    // test of their own.
    switch (field_) {
      case Field::kBus:
        return Columns(BUS_TABLE, values, line) && Bus(values, line);
      case Field::kGen:
        return Columns(GEN_TABLE, values, line) && Generator(values, line);
      case Field::kBranch:
        return Columns(BRANCH_TABLE, values, line) && Branch(values, line);
      default:
        return true;
    }
  }

  // The checks that need the whole file, in the order of the format's fields.
  bool Finish() {
    if (!base_seen_) return Error(0, "no mpc.baseMVA");
    if (!bus_seen_) return Error(0, "no mpc.bus");
    // A line of 0 means that the file has no mpc.bus_name; the buses then keep the name they have.
    if (names_line_ != 0) {
      // Names belong to buses by position alone, so a different count would leave some bus with a
      // wrong name or none.
      if (names_.size() != out_.buses.size()) {
        return Error(names_line_, "mpc.bus_name has " + std::to_string(names_.size()) +
                                      " names for " + std::to_string(out_.buses.size()) + " buses");
      }
      // The names are moved out, so Finish is to be called once.
      for (std::size_t i = 0; i < names_.size(); ++i) out_.buses[i].name = std::move(names_[i]);
    }
    if (!gen_seen_) return Error(0, "no mpc.gen");
    if (!branch_seen_) return Error(0, "no mpc.branch");
    return true;
  }

 private:
  // The comparison is exact, capitals included: "basemva" would be an unread field, and Finish
  // would then report that mpc.baseMVA is missing.
  static Field FieldNamed(std::string_view name) {
    if (name == "baseMVA") return Field::kBaseMva;
    if (name == "version") return Field::kVersion;
    if (name == "bus") return Field::kBus;
    if (name == "gen") return Field::kGen;
    if (name == "branch") return Field::kBranch;
    if (name == "bus_name") return Field::kBusName;
    return Field::kOther;
  }

  bool Error(int line, const std::string& message) {
    findings_.push_back({line, common::Severity::kError, message});
    return false;
  }

  // The first row of a table has at least the table's columns (the syntax
  // gives every later row as many).
  bool Columns(const Table& t, std::span<const Real> values, int line) {
    // Later rows need no test, as MatpowerSyntax::EndRow refuses a row whose length differs from
    // the first.
    if (!first_row_) return true;
    first_row_ = false;
    if (values.size() >= t.columns) return true;
    return Error(line, std::string("mpc.") + t.field + ": rows of " +
                           std::to_string(values.size()) + " values; a row has at least " +
                           std::to_string(t.columns) + " (" + t.column_names + ")");
  }

  // The value of `column` (from 1), finite unless `infinite_allowed`.
  bool Get(const TableRow& row, int column, const char* what, bool infinite_allowed, Real& value) {
    // The value is stored before it is tested, so after a failure the record may hold Inf or NaN;
    // callers drop it. NaN is refused even where infinity is allowed.
    value = row.values[static_cast<std::size_t>(column - 1)];
    if (std::isfinite(value) || (infinite_allowed && std::isinf(value))) return true;
    return Error(row.line, row.Record() + ": " + what + " is " + InfiniteName(value));
  }

  bool BusNumber(const TableRow& row, int column, const char* what, long& number) {
    Real value = row.values[static_cast<std::size_t>(column - 1)];
    // Findings here name only the table, because the record's number is the very thing being read.
    if (!std::isfinite(value)) {
      return Error(row.line,
                   std::string("mpc.") + row.table + ": " + what + " is " + InfiniteName(value));
    }
    // The limits are tested before the cast, because converting a number that long cannot hold is
    // undefined. 12.5, 0 and 1e9 are all refused.
    if (value != std::floor(value) || value < 1 || value > static_cast<Real>(MAX_MATPOWER_BUS)) {
      return Error(row.line, std::string("mpc.") + row.table + ": " + what + " " +
                                 NumberText(value) +
                                 " is not a bus number (a whole number from 1 to " +
                                 std::to_string(MAX_MATPOWER_BUS) + ")");
    }
    number = static_cast<long>(value);
    return true;
  }

  bool Bus(std::span<const Real> values, int line) {
    TableRow row{values, line, "bus", "bus"};
    CaseBus bus;
    bus.line = line;
    if (!BusNumber(row, BUS_I, "bus_i", bus.number)) return false;
    // From here on findings can name the bus, so the number has to be read before the other
    // columns.
    row.number = bus.number;
    Real type = 0;
    if (!Get(row, BUS_TYPE, "type", false, type)) return false;
    // Exact comparison is right here, as small whole numbers have exact floating-point values; a
    // type of 1.5 falls through to the error.
    if (type == PQ) {
      bus.type = CaseBusType::kLoad;
    } else if (type == PV) {
      bus.type = CaseBusType::kGenerator;
    } else if (type == REF) {
      bus.type = CaseBusType::kSwing;
    } else if (type == NONE) {
      bus.type = CaseBusType::kIsolated;
    } else {
      return Error(line, row.Record() + ": type " + NumberText(type) + " is not 1, 2, 3 or 4");
    }
    // Set for every bus, because Vmax and Vmin are among the columns a row must have and both must
    // be finite.
    bus.has_v_limits = true;
    if (!Get(row, PD, "Pd", false, bus.p_load) || !Get(row, QD, "Qd", false, bus.q_load) ||
        !Get(row, GS, "Gs", false, bus.g_shunt) || !Get(row, BS, "Bs", false, bus.b_shunt) ||
        !Get(row, VM, "Vm", false, bus.vm) || !Get(row, VA, "Va", false, bus.va) ||
        !Get(row, BASE_KV, "baseKV", false, bus.base_kv) ||
        !Get(row, VMAX, "Vmax", false, bus.v_max) || !Get(row, VMIN, "Vmin", false, bus.v_min)) {
      return false;
    }
    out_.buses.push_back(std::move(bus));
    return true;
  }

  bool Generator(std::span<const Real> values, int line) {
    TableRow row{values, line, "generator at bus", "gen"};
    CaseGenerator gen;
    gen.line = line;
    if (!BusNumber(row, GEN_BUS, "bus", gen.bus)) return false;
    row.number = gen.bus;
    Real status = 0;
    // These stand if the row is too short to have Pmax or Pmin.
    gen.p_max = INFINITE;
    gen.p_min = -INFINITE;
    // The two size tests are separate, so a row of 9 values gives Pmax and leaves Pmin at minus
    // infinity. They also keep Get from reading past the end of a short row.
    if (!Get(row, PG, "Pg", false, gen.p) || !Get(row, QG, "Qg", false, gen.q) ||
        !Get(row, QMAX, "Qmax", true, gen.q_max) || !Get(row, QMIN, "Qmin", true, gen.q_min) ||
        !Get(row, VG, "Vg", false, gen.v_set) || !Get(row, GEN_STATUS, "status", false, status) ||
        (values.size() >= PMAX && !Get(row, PMAX, "Pmax", true, gen.p_max)) ||
        (values.size() >= PMIN && !Get(row, PMIN, "Pmin", true, gen.p_min))) {
      return false;
    }
    // Any status above 0 means in service; 0 and negative values mean out of service. The record
    // is stored either way.
    gen.in_service = status > 0;
    out_.generators.push_back(gen);
    return true;
  }

  bool Branch(std::span<const Real> values, int line) {
    TableRow row{values, line, "branch", "branch"};
    CaseBranch branch;
    branch.line = line;
    if (!BusNumber(row, F_BUS, "fbus", branch.from_bus) ||
        !BusNumber(row, T_BUS, "tbus", branch.to_bus)) {
      return false;
    }
    // Set only after both numbers are known, so that later findings name the branch by its two
    // ends.
    row.number = branch.from_bus;
    row.to_number = branch.to_bus;
    Real status = 0;
    // Only the three ratings may be infinite.
    if (!Get(row, BR_R, "r", false, branch.r) || !Get(row, BR_X, "x", false, branch.x) ||
        !Get(row, BR_B, "b", false, branch.b) || !Get(row, RATE_A, "rateA", true, branch.rate_a) ||
        !Get(row, RATE_B, "rateB", true, branch.rate_b) ||
        !Get(row, RATE_C, "rateC", true, branch.rate_c) ||
        !Get(row, TAP, "ratio", false, branch.ratio) ||
        !Get(row, SHIFT, "angle", false, branch.shift) ||
        !Get(row, BR_STATUS, "status", false, status)) {
      return false;
    }
    branch.in_service = status > 0;
    out_.branches.push_back(branch);
    return true;
  }

  PowerCase& out_;
  std::vector<common::Finding>& findings_;
  Field field_ = Field::kOther;
  bool first_row_ = true;
  bool base_seen_ = false, bus_seen_ = false, gen_seen_ = false, branch_seen_ = false;
  int names_line_ = 0;
  std::vector<std::string> names_;
};

// "case9: Power flow data for 9 bus, 3 generator case." from the function
// name and the first comment, whose first word often repeats the name.
std::string Title(const std::string& name, std::string comment) {
  // With name "case9" and comment "CASE9    Power flow data", the first word matches, the rest
  // starts at "Power", and the title is "case9: Power flow data". A comment without blanks is one
  // word as a whole.
  std::string first_word = comment.substr(0, comment.find_first_of(" \t"));
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  // The lengths must be equal before std::equal runs, since it reads as many characters of
  // first_word as the name has.
  if (!name.empty() && first_word.size() == name.size() &&
      std::equal(name.begin(), name.end(), first_word.begin(), same)) {
    std::size_t rest = comment.find_first_not_of(" \t", first_word.size());
    comment = rest == std::string::npos ? "" : comment.substr(rest);
  }
  // With one of the two empty, joining them gives the other alone, without a stray colon.
  if (name.empty() || comment.empty()) return name + comment;
  return name + ": " + comment;
}

}  // namespace

bool ReadMatpowerCase(CaseLines& lines, PowerCase& out, std::vector<common::Finding>& findings,
                      bool& not_matpower) {
  out.format = "MATPOWER case";
  Mapper mapper(out, findings);
  // The syntax calls the mapper by reference, so the mapper is declared first and destroyed last.
  MatpowerSyntax syntax(mapper, findings);
  not_matpower = false;
  common::SplitLine line;
  bool read = true;
  while (read && lines.Next(line)) read = syntax.Line(line.number, line.text);
  // Skipped after a failed read: a cut-off file would otherwise get a misleading finding such as a
  // missing closing bracket.
  if (read && !lines.Failed()) read = syntax.Finish(lines.LastLine());
  // Copied before the return below, because the caller needs it exactly when reading has failed.
  not_matpower = syntax.NotMatpower();
  if (!read || lines.Failed()) return false;
  // Set before the last checks, so a case that lacks a field still has its title.
  out.title = Title(syntax.FunctionName(), syntax.FirstComment());
  return mapper.Finish();
}

}  // namespace cases
