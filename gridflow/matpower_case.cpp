/*
 * Turns the fields of a parsed MATPOWER case into a PowerCase, checking them on the way.
 * ParseMatpowerCase first has the text split into named fields, then a CaseMapper walks through
 * version, base, buses, names, generators and branches in that order. Each table goes through Rows
 * for its shape and through Get or BusNumber for its single values. The first error adds one
 * finding and stops the mapping, so out can then hold the rows taken before it. Values are copied
 * in the file's own units, with no conversion to per unit.
 */
#include "gridflow/matpower_case.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "gridflow/case_number.h"
#include "gridflow/matpower_syntax.h"

namespace gridflow {

namespace {

// Columns of MATPOWER's case format, from 1.
constexpr int BUS_I = 1, BUS_TYPE = 2, PD = 3, QD = 4, GS = 5, BS = 6, VMAX = 12, VMIN = 13;
constexpr int GEN_BUS = 1, PG = 2, QG = 3, QMAX = 4, QMIN = 5, VG = 6, GEN_STATUS = 8;
constexpr int F_BUS = 1, T_BUS = 2, BR_R = 3, BR_X = 4, BR_B = 5, RATE_A = 6, TAP = 9, SHIFT = 10,
              BR_STATUS = 11;

// The largest bus number taken: MATPOWER's own cases stay far below it.
constexpr Real MAX_BUS_NUMBER = 999999999;

// MATPOWER bus types.
constexpr Real PQ = 1, PV = 2, REF = 3, NONE = 4;

// Shape of one matrix field. column_names serves only the message about rows that are too short.
struct Table {
  const char* field;
  std::size_t columns;  // the least a row has
  const char* column_names;
};

// The least width is the last column read from the table, so a bus row needs 13 values; further
// columns are allowed and ignored. Reading a later column means raising this limit and extending
// the names.
constexpr Table BUS_TABLE{"bus", VMIN, "bus_i type Pd Qd Gs Bs area Vm Va baseKV zone Vmax Vmin"};
constexpr Table GEN_TABLE{"gen", GEN_STATUS, "bus Pg Qg Qmax Qmin Vg mBase status"};
constexpr Table BRANCH_TABLE{"branch", BR_STATUS,
                             "fbus tbus r x b rateA rateB rateC ratio angle status"};

// Holds references only, so the text, the case and the findings must outlive it. The steps return
// false once they have reported an error, and their callers pass that on without adding a second
// finding.
struct CaseMapper {
  const MatpowerText& text;
  PowerCase& out;
  std::vector<common::Finding>& findings;

  CaseMapper(const MatpowerText& t, PowerCase& o, std::vector<common::Finding>& f)
      : text(t), out(o), findings(f) {}

  // The result is false in every case, so that a check can report and fail in one return
  // statement.
  bool Error(int line, const std::string& message) {
    findings.push_back({line, common::Severity::kError, message});
    return false;
  }

  // The field's value; an error when it is absent.
  const MatpowerValue* Field(const char* name) {
    auto it = text.fields.find(name);
    if (it != text.fields.end()) return &it->second;
    Error(0, std::string("no mpc.") + name);
    return nullptr;
  }

  // The rows of table t, each with at least its columns.
  const MatpowerValue* Rows(const Table& t) {
    const MatpowerValue* value = Field(t.field);
    if (value == nullptr) return nullptr;
    if (value->kind != MatpowerValue::Kind::kMatrix) {
      Error(value->line, std::string("mpc.") + t.field + " is not a matrix");
      return nullptr;
    }
    // Only the first row is measured, and Get indexes without a bounds check, so this relies on
    // the rows of a matrix being equally long. A table without rows passes and yields no records.
    if (!value->rows.empty() && value->rows.front().size() < t.columns) {
      Error(value->row_lines.front(), std::string("mpc.") + t.field + ": rows of " +
                                          std::to_string(value->rows.front().size()) +
                                          " values; a row has at least " +
                                          std::to_string(t.columns) + " (" + t.column_names + ")");
      return nullptr;
    }
    return value;
  }

  // Value of `column` (from 1) in a row, finite unless `infinite_allowed`.
  bool Get(const std::vector<Real>& row, int line, int column, const char* what,
           const std::string& record, bool infinite_allowed, Real& value) {
    value = row[static_cast<std::size_t>(column - 1)];
    // NaN fails both tests and is refused even where infinity is allowed, as it is for reactive
    // limits and branch ratings.
    if (std::isfinite(value) || (infinite_allowed && std::isinf(value))) return true;
    return Error(line, record + ": " + what + " is " + DataFileName(value));
  }

  static std::string DataFileName(Real value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Inf" : "-Inf";
  }

  bool BusNumber(const std::vector<Real>& row, int line, int column, const char* what,
                 const std::string& record, long& number) {
    Real value = 0;
    if (!Get(row, line, column, what, record, false, value)) return false;
    // 2.5 fails against its floor of 2, and 0 and negative numbers fall below 1. The upper bound
    // also keeps the cast to long in range where long has 32 bits.
    if (value != std::floor(value) || value < 1 || value > MAX_BUS_NUMBER) {
      return Error(line, record + ": " + what + " " + DataFileReal(value) +
                             " is not a bus number (a whole number from 1)");
    }
    number = static_cast<long>(value);
    return true;
  }

  bool Base() {
    const MatpowerValue* base = Field("baseMVA");
    if (base == nullptr) return false;
    out.base_line = base->line;
    // The kind is tested first because rows[0][0] is read only for a number. Zero and negative
    // bases are refused along with infinity and NaN.
    if (base->kind != MatpowerValue::Kind::kNumber || !std::isfinite(base->rows[0][0]) ||
        !(base->rows[0][0] > 0)) {
      return Error(base->line, "mpc.baseMVA is not a positive number");
    }
    out.base_mva = base->rows[0][0];
    return true;
  }

  // A file without a version field is accepted; one that has it must give 2, either as the string
  // '2' or as a number.
  bool Version() {
    auto it = text.fields.find("version");
    if (it == text.fields.end()) return true;
    const MatpowerValue& v = it->second;
    bool two = (v.kind == MatpowerValue::Kind::kString && v.texts[0] == "2") ||
               (v.kind == MatpowerValue::Kind::kNumber && v.rows[0][0] == 2);
    if (two) return true;
    return Error(v.line, "mpc.version is not '2': only version 2 case files are read");
  }

  bool Buses() {
    const MatpowerValue* table = Rows(BUS_TABLE);
    if (table == nullptr) return false;
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
      const std::vector<Real>& row = table->rows[i];
      CaseBus bus;
      bus.line = table->row_lines[i];
      Real type = 0;
      // The bus number is read before the other columns so that later messages can name the bus;
      // until then the record is just "mpc.bus".
      if (!BusNumber(row, bus.line, BUS_I, "bus_i", "mpc.bus", bus.number)) return false;
      std::string record = "mpc.bus: bus " + std::to_string(bus.number);
      if (!Get(row, bus.line, BUS_TYPE, "type", record, false, type)) return false;
      if (type == PQ) {
        bus.type = CaseBusType::kLoad;
      } else if (type == PV) {
        bus.type = CaseBusType::kGenerator;
      } else if (type == REF) {
        bus.type = CaseBusType::kSwing;
      } else if (type == NONE) {
        bus.type = CaseBusType::kIsolated;
      } else {
        // The type is compared exactly as a real number, so 2.5 ends here as well as 0 or 5.
        return Error(bus.line, record + ": type " + DataFileReal(type) + " is not 1, 2, 3 or 4");
      }
      // Vmax and Vmin lie within the required columns, so a bus read from this format has both
      // limits.
      bus.has_v_limits = true;
      if (!Get(row, bus.line, PD, "Pd", record, false, bus.p_load) ||
          !Get(row, bus.line, QD, "Qd", record, false, bus.q_load) ||
          !Get(row, bus.line, GS, "Gs", record, false, bus.g_shunt) ||
          !Get(row, bus.line, BS, "Bs", record, false, bus.b_shunt) ||
          !Get(row, bus.line, VMAX, "Vmax", record, false, bus.v_max) ||
          !Get(row, bus.line, VMIN, "Vmin", record, false, bus.v_min)) {
        return false;
      }
      out.buses.push_back(bus);
    }
    return true;
  }

  // Names are optional, but when present there must be one for each bus row. Has to run after
  // Buses, which fills the list that the names are counted against and stored in.
  bool BusNames() {
    auto it = text.fields.find("bus_name");
    if (it == text.fields.end()) return true;
    const MatpowerValue& names = it->second;
    if (names.kind != MatpowerValue::Kind::kCell) {
      return Error(names.line, "mpc.bus_name is not a cell {...} of names");
    }
    if (names.texts.size() != out.buses.size()) {
      return Error(names.line, "mpc.bus_name has " + std::to_string(names.texts.size()) +
                                   " names for " + std::to_string(out.buses.size()) + " buses");
    }
    // Matched by position, not by bus number: the third name goes to the third row, even if that
    // row is bus 30.
    for (std::size_t i = 0; i < names.texts.size(); ++i) out.buses[i].name = names.texts[i];
    return true;
  }

  bool Generators() {
    const MatpowerValue* table = Rows(GEN_TABLE);
    if (table == nullptr) return false;
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
      const std::vector<Real>& row = table->rows[i];
      CaseGenerator gen;
      gen.line = table->row_lines[i];
      Real status = 0;
      if (!BusNumber(row, gen.line, GEN_BUS, "bus", "mpc.gen", gen.bus)) return false;
      std::string record = "mpc.gen: generator at bus " + std::to_string(gen.bus);
      if (!Get(row, gen.line, PG, "Pg", record, false, gen.p) ||
          !Get(row, gen.line, QG, "Qg", record, false, gen.q) ||
          !Get(row, gen.line, QMAX, "Qmax", record, true, gen.q_max) ||
          !Get(row, gen.line, QMIN, "Qmin", record, true, gen.q_min) ||
          !Get(row, gen.line, VG, "Vg", record, false, gen.v_set) ||
          !Get(row, gen.line, GEN_STATUS, "status", record, false, status)) {
        return false;
      }
      // Zero and negative status both mean out of service. Such a generator is still appended,
      // only marked, so users of the list must look at in_service.
      gen.in_service = status > 0;
      out.generators.push_back(gen);
    }
    return true;
  }

  bool Branches() {
    const MatpowerValue* table = Rows(BRANCH_TABLE);
    if (table == nullptr) return false;
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
      const std::vector<Real>& row = table->rows[i];
      CaseBranch branch;
      branch.line = table->row_lines[i];
      Real status = 0;
      // Both ends are read first so that errors in the remaining columns can name the branch, for
      // example "branch 4-5".
      if (!BusNumber(row, branch.line, F_BUS, "fbus", "mpc.branch", branch.from_bus) ||
          !BusNumber(row, branch.line, T_BUS, "tbus", "mpc.branch", branch.to_bus)) {
        return false;
      }
      std::string record = "mpc.branch: branch " + std::to_string(branch.from_bus) + "-" +
                           std::to_string(branch.to_bus);
      if (!Get(row, branch.line, BR_R, "r", record, false, branch.r) ||
          !Get(row, branch.line, BR_X, "x", record, false, branch.x) ||
          !Get(row, branch.line, BR_B, "b", record, false, branch.b) ||
          !Get(row, branch.line, RATE_A, "rateA", record, true, branch.rating) ||
          !Get(row, branch.line, TAP, "ratio", record, false, branch.ratio) ||
          !Get(row, branch.line, SHIFT, "angle", record, false, branch.shift) ||
          !Get(row, branch.line, BR_STATUS, "status", record, false, status)) {
        return false;
      }
      branch.in_service = status > 0;
      out.branches.push_back(branch);
    }
    return true;
  }

  // "case9: Power flow data for 9 bus, 3 generator case." from the function
  // name and the first comment, whose first word often repeats the name.
  void Title() {
    std::string comment = text.first_comment;
    std::string first_word = comment.substr(0, comment.find_first_of(" \t"));
    auto same = [](char a, char b) {
      // tolower is undefined for negative values other than EOF, which a plain char can give for
      // non-ASCII letters, hence the casts.
      return std::tolower(static_cast<unsigned char>(a)) ==
             std::tolower(static_cast<unsigned char>(b));
    };
    const std::string& name = text.function_name;
    // The sizes are compared first because std::equal reads name.size() characters from
    // first_word. With the name "case9", the comment "CASE9 Power flow data" is cut to "Power flow
    // data", while "case90 ..." is left whole.
    if (!name.empty() && first_word.size() == name.size() &&
        std::equal(name.begin(), name.end(), first_word.begin(), same)) {
      std::size_t rest = comment.find_first_not_of(" \t", first_word.size());
      comment = rest == std::string::npos ? "" : comment.substr(rest);
    }
    // With one part missing the other stands alone without a colon. A comment that only repeats
    // the name has become empty by now, so the title is then just the name.
    if (name.empty() || comment.empty()) {
      out.title = name + comment;
    } else {
      out.title = name + ": " + comment;
    }
  }

  // The && chain fixes the order and stops at the first step that fails. Format and title are set
  // ahead of it, so they are filled in even when the mapping fails.
  bool Map() {
    out.format = "MATPOWER case";
    Title();
    return Version() && Base() && Buses() && BusNames() && Generators() && Branches();
  }
};

}  // namespace

bool ParseMatpowerCase(const std::vector<std::string>& lines, PowerCase& out,
                       std::vector<common::Finding>& findings) {
  MatpowerText text;
  // Syntax errors end the work here, before out has been touched.
  if (!ParseMatpowerText(lines, text, findings)) return false;
  CaseMapper mapper(text, out, findings);
  return mapper.Map();
}

}  // namespace gridflow
