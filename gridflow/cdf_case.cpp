/*
 * Reads a power case whose fields sit in fixed card columns, in one pass from the title to the end
 * of the branch data. The methods share a cursor, the one-based card number: the section loop
 * moves it, the field readers read the card under it, and errors are recorded against it. The
 * title must come first, since the bus cards scale their shunts by its MVA base. A reader that
 * fails records its error and returns false, which travels up and ends the parse; whatever was
 * stored in the output by then stays there.
 */
#include "gridflow/cdf_case.h"

#include <cmath>
#include <string_view>

#include "common/blank.h"
#include "common/quoted_text.h"
#include "gridflow/case_number.h"

namespace gridflow {

namespace {

// A field of a card: its columns (from 1, both included) and its name.
struct Columns {
  int first;
  int last;
  const char* what;
};

constexpr Columns MVA_BASE{32, 37, "MVA base"};

constexpr Columns BUS_NUMBER{1, 4, "bus number"};
// The format puts the name in columns 7-17; the published files begin it in
// column 6, so a name is read from there.
constexpr Columns BUS_NAME{6, 17, "name"};
constexpr Columns BUS_TYPE{25, 26, "bus type"};
constexpr Columns FINAL_VOLTAGE{28, 33, "final voltage"};
constexpr Columns LOAD_MW{41, 49, "load MW"};
constexpr Columns LOAD_MVAR{50, 59, "load Mvar"};
constexpr Columns GEN_MW{60, 67, "generation MW"};
constexpr Columns GEN_MVAR{68, 75, "generation Mvar"};
constexpr Columns DESIRED_VOLTS{85, 90, "desired volts"};
// What these two limits bound depends on the bus type: Mvar for types 2 and 3, voltage for type 1.
constexpr Columns MAX_LIMIT{91, 98, "maximum Mvar or voltage limit"};
constexpr Columns MIN_LIMIT{99, 106, "minimum Mvar or voltage limit"};
constexpr Columns SHUNT_G{107, 114, "shunt conductance G"};
constexpr Columns SHUNT_B{115, 122, "shunt susceptance B"};

// Branch cards use the same columns for other fields, so the set from here on is for
// ReadBranchCard and the one above for ReadBusCard.
constexpr Columns TAP_BUS{1, 4, "tap bus number"};
constexpr Columns Z_BUS{6, 9, "Z bus number"};
constexpr Columns BRANCH_TYPE{19, 19, "branch type"};
constexpr Columns BRANCH_R{20, 29, "resistance R"};
constexpr Columns BRANCH_X{30, 40, "reactance X"};
constexpr Columns BRANCH_B{41, 50, "line charging B"};
constexpr Columns RATING{51, 55, "MVA rating 1"};
constexpr Columns TURNS_RATIO{77, 82, "transformer final turns ratio"};
constexpr Columns PHASE_ANGLE{84, 90, "transformer final angle"};

// CDF bus types.
constexpr int CDF_SWING = 3;
constexpr int CDF_GENERATOR = 2;
constexpr int CDF_VOLTAGE_LIMITED = 1;
// The branch type is checked against 0 to this value but not stored.
constexpr int CDF_LAST_BRANCH_TYPE = 4;

// Returns a view into the argument, so the result lives no longer than the card's text.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && common::IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && common::IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text of columns c of `card`, blanks around it removed; empty where the
// card is shorter.
std::string_view Field(std::string_view card, Columns c) {
  // Columns 32-37 become offset 31 and length 37 - 31 = 6; substr shortens the length where the
  // card ends early.
  auto first = static_cast<std::size_t>(c.first - 1);
  if (first >= card.size()) return {};
  return Trimmed(card.substr(first, static_cast<std::size_t>(c.last) - first));
}

// Only the start is compared, so the card may carry more text after -999.
bool IsEndCard(std::string_view card) { return Trimmed(card).starts_with("-999"); }

std::string ColumnsText(Columns c) {
  return c.first == c.last ? "column " + std::to_string(c.first)
                           : "columns " + std::to_string(c.first) + "-" + std::to_string(c.last);
}

// Holds references to the caller's lines, case and findings, so it must not outlive them.
struct CdfParser {
  const std::vector<std::string>& lines;
  PowerCase& out;
  std::vector<common::Finding>& findings;
  int line = 0;  // the card being read, from 1

  CdfParser(const std::vector<std::string>& l, PowerCase& o, std::vector<common::Finding>& f)
      : lines(l), out(o), findings(f) {}

  // Records an error on the present card; always false (parsing stops).
  bool Error(const std::string& message) {
    findings.push_back({line, common::Severity::kError, message});
    return false;
  }

  // `line` must be within 1 to lines.size(); the index is not tested.
  std::string_view Card() const { return lines[static_cast<std::size_t>(line - 1)]; }

  // The number in columns c; a blank field is 0 unless `required`.
  bool Number(Columns c, bool required, Real& value) {
    std::string_view text = Field(Card(), c);
    // Blank is settled before parsing, because ParseCaseNumber refuses empty text and the message
    // would then be the wrong one.
    if (text.empty()) {
      value = 0;
      if (!required) return true;
      return Error(std::string(c.what) + " (" + ColumnsText(c) + ") is blank");
    }
    if (!ParseCaseNumber(text, value)) {
      return Error(std::string(c.what) + " (" + ColumnsText(c) + ") is not a number: '" +
                   common::EscapedText(text) + "'");
    }
    return true;
  }

  // A whole number in columns c, the field required, within low..high.
  bool Whole(Columns c, long low, long high, long& value) {
    Real number = 0;
    if (!Number(c, true, number)) return false;
    // The range is tested before the cast below, which is undefined for a real that long cannot
    // hold. "2.0" passes as 2; 2.5 fails, as its floor is 2.
    if (number != std::floor(number) || number < static_cast<Real>(low) ||
        number > static_cast<Real>(high)) {
      return Error(std::string(c.what) + " (" + ColumnsText(c) + ") is " +
                   common::EscapedText(Field(Card(), c)) + ": not a whole number from " +
                   std::to_string(low) + " to " + std::to_string(high));
    }
    value = static_cast<long>(number);
    return true;
  }

  bool ReadTitleCard() {
    line = 1;
    if (!Number(MVA_BASE, true, out.base_mva)) return false;
    // Number has already refused a blank base. This stops 0 and negative ones, which would wipe
    // out or flip the shunts scaled by it.
    if (!(out.base_mva > 0)) {
      return Error("MVA base (" + ColumnsText(MVA_BASE) + ") is not positive: '" +
                   common::EscapedText(Field(Card(), MVA_BASE)) + "'");
    }
    out.base_line = 1;
    out.title = std::string(Trimmed(Card()));
    return true;
  }

  // The generator of a bus card of type 2 or 3; its voltage set-point is the
  // desired voltage, else the final one.
  bool AddGenerator(const CaseBus& bus, Real final_voltage, Real desired, Real max_limit,
                    Real min_limit, Real p, Real q) {
    CaseGenerator gen;
    gen.line = line;
    gen.bus = bus.number;
    gen.p = p;
    gen.q = q;
    gen.q_max = max_limit;
    gen.q_min = min_limit;
    gen.v_set = desired;
    // A blank field reads as 0, so blank and non-positive desired volts both fall back to the
    // final voltage: blank with a final 1.02 gives a set-point of 1.02 and a warning.
    if (!(desired > 0)) {
      if (!(final_voltage > 0)) {
        return Error("bus " + std::to_string(bus.number) +
                     ": its generator has neither a desired nor a final voltage");
      }
      gen.v_set = final_voltage;
      findings.push_back({line, common::Severity::kWarning,
                          "bus " + std::to_string(bus.number) + ": no desired volts (" +
                              ColumnsText(DESIRED_VOLTS) + "): its final voltage " +
                              DataFileReal(final_voltage) + " pu is the set-point"});
    }
    out.generators.push_back(gen);
    return true;
  }

  bool ReadBusCard() {
    CaseBus bus;
    bus.line = line;
    long type = 0;
    Real final_voltage = 0, p_gen = 0, q_gen = 0, desired = 0, max_limit = 0, min_limit = 0;
    // The chain stops at the first bad field, so a card gives one error. Voltages and limits may
    // be blank; loads, generation and shunts may not.
    if (!Whole(BUS_NUMBER, 1, 9999, bus.number) || !Whole(BUS_TYPE, 0, CDF_SWING, type) ||
        !Number(FINAL_VOLTAGE, false, final_voltage) || !Number(LOAD_MW, true, bus.p_load) ||
        !Number(LOAD_MVAR, true, bus.q_load) || !Number(GEN_MW, true, p_gen) ||
        !Number(GEN_MVAR, true, q_gen) || !Number(DESIRED_VOLTS, false, desired) ||
        !Number(MAX_LIMIT, false, max_limit) || !Number(MIN_LIMIT, false, min_limit) ||
        !Number(SHUNT_G, true, bus.g_shunt) || !Number(SHUNT_B, true, bus.b_shunt)) {
      return false;
    }
    bus.name = std::string(Field(Card(), BUS_NAME));
    // From per unit to MW and Mvar: a B of 0.19 on a base of 100 becomes 19.
    bus.g_shunt *= out.base_mva;
    bus.b_shunt *= out.base_mva;
    if (type == CDF_SWING) {
      bus.type = CaseBusType::kSwing;
    } else if (type == CDF_GENERATOR) {
      bus.type = CaseBusType::kGenerator;
    } else if (type == CDF_VOLTAGE_LIMITED && max_limit > 0 && min_limit > 0) {
      // On a type 1 card the limits are voltages, kept only when both are above 0, since a blank
      // one reads as 0.
      bus.has_v_limits = true;
      bus.v_max = max_limit;
      bus.v_min = min_limit;
    }
    // Stored before its generator is examined, so a bus whose generator is refused is already in
    // `out`.
    out.buses.push_back(bus);
    if (bus.type != CaseBusType::kLoad) {
      return AddGenerator(bus, final_voltage, desired, max_limit, min_limit, p_gen, q_gen);
    }
    // Only the output is copied. The limits and set-point keep the defaults of CaseGenerator,
    // since on a type 1 card the limit columns hold voltages.
    if (p_gen != 0 || q_gen != 0) {
      CaseGenerator gen;
      gen.line = line;
      gen.bus = bus.number;
      gen.p = p_gen;
      gen.q = q_gen;
      out.generators.push_back(gen);
    }
    return true;
  }

  bool ReadBranchCard() {
    CaseBranch branch;
    branch.line = line;
    long type = 0;
    // The tap bus becomes the from end and the Z bus the to end. A blank rating, ratio or angle is
    // stored as 0, so a ratio of 0 may stand for an empty field.
    if (!Whole(TAP_BUS, 1, 9999, branch.from_bus) || !Whole(Z_BUS, 1, 9999, branch.to_bus) ||
        !Whole(BRANCH_TYPE, 0, CDF_LAST_BRANCH_TYPE, type) || !Number(BRANCH_R, true, branch.r) ||
        !Number(BRANCH_X, true, branch.x) || !Number(BRANCH_B, true, branch.b) ||
        !Number(RATING, false, branch.rating) || !Number(TURNS_RATIO, false, branch.ratio) ||
        !Number(PHASE_ANGLE, false, branch.shift)) {
      return false;
    }
    out.branches.push_back(branch);
    return true;
  }

  // Reads the cards after the section card on `line` up to its -999 card.
  bool ReadSection(bool (CdfParser::*read_card)(), const char* what) {
    // Kept so that a missing -999 is reported at the section's start and not past the last card.
    int start = line;
    for (++line; line <= static_cast<int>(lines.size()); ++line) {
      // `line` is left on the -999 card, so the caller's next ++line moves past it.
      if (IsEndCard(Card())) return true;
      if (Trimmed(Card()).empty()) continue;
      if (!(this->*read_card)()) return false;
    }
    line = start;
    return Error(std::string("the ") + what + " that start here have no -999 card");
  }

  bool Parse() {
    out.format = "IEEE Common Data Format";
    if (!ReadTitleCard()) return false;
    line = 2;  // BUS DATA FOLLOWS, as the format was told by
    if (!ReadSection(&CdfParser::ReadBusCard, "bus data")) return false;
    // Cards between the two sections are passed over until one starts with BRANCH. The parse ends
    // with that section, so later cards are not read.
    for (++line; line <= static_cast<int>(lines.size()); ++line) {
      if (Trimmed(Card()).starts_with("BRANCH")) {
        return ReadSection(&CdfParser::ReadBranchCard, "branch data");
      }
    }
    findings.push_back(
        {0, common::Severity::kError, "no BRANCH DATA FOLLOWS card after the bus data"});
    return false;
  }
};

}  // namespace

bool ParseCdfCase(const std::vector<std::string>& lines, PowerCase& out,
                  std::vector<common::Finding>& findings) {
  CdfParser parser(lines, out, findings);
  return parser.Parse();
}

}  // namespace gridflow
