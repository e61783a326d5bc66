/*
 * Reads fixed-column cards into a PowerCase with a small state machine. CdfReader::Read keeps the
 * present card and its line number, and Card hands the card to the title, bus or branch code
 * according to the part reached, which also decides when to move on. The card readers cut their
 * fields by column with Field and convert them with Number and Whole. The title must come first,
 * because bus shunts are scaled by its MVA base. An error adds one finding and returns false
 * through all the callers, so reading stops there; what was stored before it stays in the output.
 */
#include "cases/cdf_case.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "cases/case_number.h"
#include "common/blank.h"
#include "common/quoted_text.h"

namespace cases {

namespace {

// A field of a card: its columns (from 1, both included) and its name.
struct Columns {
  // Both ends count from 1 as in the format's tables; Field alone turns them into string offsets.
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
constexpr Columns FINAL_ANGLE{34, 40, "final angle"};
constexpr Columns LOAD_MW{41, 49, "load MW"};
constexpr Columns LOAD_MVAR{50, 59, "load Mvar"};
constexpr Columns GEN_MW{60, 67, "generation MW"};
constexpr Columns GEN_MVAR{68, 75, "generation Mvar"};
constexpr Columns BASE_KV{77, 83, "base kV"};
constexpr Columns DESIRED_VOLTS{85, 90, "desired volts"};
// This field and the next hold Mvar limits on a card of type 2 or 3 and voltage limits on one of
// type 1, so BusCard must know the type before it uses them.
constexpr Columns MAX_LIMIT{91, 98, "maximum Mvar or voltage limit"};
constexpr Columns MIN_LIMIT{99, 106, "minimum Mvar or voltage limit"};
constexpr Columns SHUNT_G{107, 114, "shunt conductance G"};
constexpr Columns SHUNT_B{115, 122, "shunt susceptance B"};
constexpr Columns REMOTE_BUS{124, 127, "remote controlled bus number"};

constexpr Columns TAP_BUS{1, 4, "tap bus number"};
constexpr Columns Z_BUS{6, 9, "Z bus number"};
constexpr Columns BRANCH_TYPE{19, 19, "branch type"};
constexpr Columns BRANCH_R{20, 29, "resistance R"};
constexpr Columns BRANCH_X{30, 40, "reactance X"};
constexpr Columns BRANCH_B{41, 50, "line charging B"};
constexpr Columns RATING_1{51, 55, "MVA rating 1"};
constexpr Columns RATING_2{57, 61, "MVA rating 2"};
constexpr Columns RATING_3{63, 67, "MVA rating 3"};
constexpr Columns TURNS_RATIO{77, 82, "transformer final turns ratio"};
constexpr Columns PHASE_ANGLE{84, 90, "transformer final angle"};

// CDF bus types.
constexpr long CDF_SWING = 3;
constexpr long CDF_GENERATOR = 2;
constexpr long CDF_VOLTAGE_LIMITED = 1;
// Branch types run from 0 to this one; BranchCard refuses a number outside that range.
constexpr long CDF_LAST_BRANCH_TYPE = 4;

constexpr Real INFINITE = std::numeric_limits<Real>::infinity();

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && common::IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && common::IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text of columns c of `card`, blanks around it removed; empty where the
// card is shorter.
std::string_view Field(std::string_view card, Columns c) {
  // Columns 32-37 give offset 31 and length 37 - 31 = 6. The test below is needed because substr
  // throws on an offset past the end; a card that ends inside the field just gives a shorter text.
  auto first = static_cast<std::size_t>(c.first - 1);
  if (first >= card.size()) return {};
  return Trimmed(card.substr(first, static_cast<std::size_t>(c.last) - first));
}

// Only the start is compared, so text after the -999 does no harm. No valid bus or branch card can
// match, since its first number must be at least 1.
bool IsEndCard(std::string_view card) { return Trimmed(card).starts_with("-999"); }

// The card that opens a section or ends the data ("BRANCH DATA FOLLOWS",
// "END OF DATA"), up to its key words; empty for any other card (a bus or
// branch card begins with its number).
std::string_view SectionCard(std::string_view card) {
  std::string_view text = Trimmed(card);
  // The cast is needed because isupper is undefined for a negative char. A card that begins with a
  // digit, a sign or a small letter is no section card.
  if (text.empty() || std::isupper(static_cast<unsigned char>(text[0])) == 0) return {};
  constexpr std::string_view END_OF_DATA = "END OF DATA", FOLLOWS = "FOLLOWS", BRANCH = "BRANCH";
  if (text.starts_with(END_OF_DATA)) return text.substr(0, END_OF_DATA.size());
  // The text after FOLLOWS, such as a count of items, is cut off so that a finding quotes only the
  // key words.
  if (std::size_t at = text.find(FOLLOWS); at != std::string_view::npos) {
    return text.substr(0, at + FOLLOWS.size());
  }
  if (text.starts_with(BRANCH)) return text.substr(0, BRANCH.size());
  return {};
}

std::string ColumnsText(Columns c) {
  return c.first == c.last ? "column " + std::to_string(c.first)
                           : "columns " + std::to_string(c.first) + "-" + std::to_string(c.last);
}

// Reads one file: the part, line numbers and card are never reset, so a second file needs a new
// reader. It keeps references to the caller's case and findings, which must outlive it.
class CdfReader {
 public:
  CdfReader(PowerCase& out, std::vector<common::Finding>& findings)
      : out_(out), findings_(findings) {}

  bool Read(CaseLines& lines) {
    out_.format = "IEEE Common Data Format";
    common::SplitLine line;
    while (lines.Next(line)) {
      // Both are set before Card runs, because the field readers and Error take the card and its
      // line from these members.
      line_ = line.number;
      card_ = line.text;
      if (!Card()) return false;
      if (part_ == Part::kDone) return true;
    }
    // Tested before the part, so that a failed read is not also reported as a missing -999 card.
    if (lines.Failed()) return false;
    switch (part_) {
      case Part::kTitle:
      case Part::kBusHeader:
      case Part::kBuses:
        // Error reports line_, which by now is the last card read; the finding should point to
        // where the section began.
        line_ = section_line_;
        return Error("the bus data that start here have no -999 card");
      case Part::kSeekBranches:
        return NoBranchData();
      case Part::kBranches:
        line_ = section_line_;
        return Error("the branch data that start here have no -999 card");
      case Part::kDone:
        // The loop returns as soon as the last part is done, so this case only completes the
        // switch.
        break;
    }
    return true;
  }

 private:
  enum class Part { kTitle, kBusHeader, kBuses, kSeekBranches, kBranches, kDone };

  // Records an error on the present card; always false (reading stops).
  bool Error(const std::string& message) {
    findings_.push_back({line_, common::Severity::kError, message});
    return false;
  }

  // Takes one card in the present part and moves part_ on where the card ends that part. False
  // means that an error was recorded.
  bool Card() {
    switch (part_) {
      case Part::kTitle:
        part_ = Part::kBusHeader;
        return TitleCard();
      case Part::kBusHeader:  // BUS DATA FOLLOWS, as the format was told by
        section_line_ = line_;
        part_ = Part::kBuses;
        return true;
      case Part::kBuses:
        if (IsEndCard(card_)) {
          part_ = Part::kSeekBranches;
          return true;
        }
        if (Trimmed(card_).empty()) return true;
        // Without this test a lost -999 card would let the next section's heading be read as a bus
        // card, and the finding would blame the bus number's columns instead of the missing end.
        if (!SectionCard(card_).empty()) return MissingEnd("bus data");
        return BusCard();
      case Part::kSeekBranches:
        // Cards of the sections in between match neither test and are passed over. END OF DATA
        // stops the search at once, as no branch data can follow it.
        if (Trimmed(card_).starts_with("BRANCH")) {
          section_line_ = line_;
          part_ = Part::kBranches;
        } else if (Trimmed(card_).starts_with("END OF DATA")) {
          return NoBranchData();
        }
        return true;
      case Part::kBranches:
        if (IsEndCard(card_)) {
          part_ = Part::kDone;
          return true;
        }
        if (Trimmed(card_).empty()) return true;
        if (!SectionCard(card_).empty()) return MissingEnd("branch data");
        return BranchCard();
      case Part::kDone:
        break;
    }
    return true;
  }

  bool NoBranchData() {
    findings_.push_back(
        {0, common::Severity::kError, "no BRANCH DATA FOLLOWS card after the bus data"});
    return false;
  }

  // A section card inside the section that began on section_line_.
  bool MissingEnd(const char* what) {
    return Error(std::string("the ") + what + " that start on line " +
                 std::to_string(section_line_) + " have no -999 card before " +
                 common::EscapedText(SectionCard(card_)));
  }

  // The number in columns c; a blank field is 0 unless `required`.
  bool Number(Columns c, bool required, Real& value) {
    // The value is written even when the field is blank: an optional blank field replaces any
    // default the caller had with 0. BusCard has to restore the final voltage for this reason.
    std::string_view text = Field(card_, c);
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

  // A whole number in columns c within low..high; blank is 0 unless
  // `required`.
  bool Whole(Columns c, long low, long high, long& value, bool required = true) {
    Real number = 0;
    if (!Number(c, required, number)) return false;
    // A blank optional field returns before the range test, so it gives 0 even where low is above
    // 0.
    if (!required && Field(card_, c).empty()) {
      value = 0;
      return true;
    }
    // The range is tested on the floating-point value, before the cast, because converting a
    // number that long cannot hold is undefined. "12." passes as 12, while "12.5" is refused.
    if (number != std::floor(number) || number < static_cast<Real>(low) ||
        number > static_cast<Real>(high)) {
      return Error(std::string(c.what) + " (" + ColumnsText(c) + ") is " +
                   common::EscapedText(Field(card_, c)) + ": not a whole number from " +
                   std::to_string(low) + " to " + std::to_string(high));
    }
    value = static_cast<long>(number);
    return true;
  }

  bool TitleCard() {
    if (!Number(MVA_BASE, true, out_.base_mva)) return false;
    // The shunts of all buses are multiplied by this base, so 0 or a negative base would wipe them
    // out or turn their sign.
    if (!(out_.base_mva > 0)) {
      return Error("MVA base (" + ColumnsText(MVA_BASE) + ") is not positive: '" +
                   common::EscapedText(Field(card_, MVA_BASE)) + "'");
    }
    out_.base_line = line_;
    // The title is the whole card, with the MVA base and the other fields still in it.
    out_.title = std::string(Trimmed(card_));
    return true;
  }

  // The generator of a bus card of type 2 or 3; its voltage set-point is the
  // desired voltage, else the final one.
  bool AddGenerator(const CaseBus& bus, Real desired, Real max_limit, Real min_limit, Real p,
                    Real q, long remote) {
    CaseGenerator gen;
    gen.line = line_;
    gen.bus = bus.number;
    gen.p = p;
    gen.q = q;
    // One limit is enough to make the generator limited, and the blank one then counts as 0: a
    // maximum of 50 with a blank minimum gives the range 0 to 50 Mvar.
    gen.has_q_limits = !Field(card_, MAX_LIMIT).empty() || !Field(card_, MIN_LIMIT).empty();
    gen.q_max = max_limit;
    gen.q_min = min_limit;
    // The card has no fields for MW limits, so the output is left unbounded both ways.
    gen.p_max = INFINITE;
    gen.p_min = -INFINITE;
    gen.regulated_bus = remote;
    gen.v_set = desired;
    if (!(desired > 0)) {
      // BusCard has already put 1 in bus.vm where the field is blank, so the card itself must be
      // looked at again; otherwise that assumed 1 pu would pass for a final voltage from the file.
      if (Field(card_, FINAL_VOLTAGE).empty() || !(bus.vm > 0)) {
        return Error("bus " + std::to_string(bus.number) +
                     ": its generator has neither a desired nor a final voltage");
      }
      gen.v_set = bus.vm;
      // Only a warning, because the case can still be used; the generator is stored and reading
      // goes on.
      findings_.push_back({line_, common::Severity::kWarning,
                           "bus " + std::to_string(bus.number) + ": no desired volts (" +
                               ColumnsText(DESIRED_VOLTS) + "): its final voltage " +
                               NumberText(bus.vm) + " pu is the set-point"});
    }
    out_.generators.push_back(gen);
    return true;
  }

  bool BusCard() {
    CaseBus bus;
    bus.line = line_;
    long type = 0, remote = 0;
    Real p_gen = 0, q_gen = 0, desired = 0, max_limit = 0, min_limit = 0;
    // The chain stops at the first field that fails, so a bad card gives one finding. The fields
    // passed with true must not be blank; the others become 0 when they are.
    if (!Whole(BUS_NUMBER, 1, MAX_CDF_BUS, bus.number) || !Whole(BUS_TYPE, 0, CDF_SWING, type) ||
        !Number(FINAL_VOLTAGE, false, bus.vm) || !Number(FINAL_ANGLE, false, bus.va) ||
        !Number(LOAD_MW, true, bus.p_load) || !Number(LOAD_MVAR, true, bus.q_load) ||
        !Number(GEN_MW, true, p_gen) || !Number(GEN_MVAR, true, q_gen) ||
        !Number(BASE_KV, false, bus.base_kv) || !Number(DESIRED_VOLTS, false, desired) ||
        !Number(MAX_LIMIT, false, max_limit) || !Number(MIN_LIMIT, false, min_limit) ||
        !Number(SHUNT_G, true, bus.g_shunt) || !Number(SHUNT_B, true, bus.b_shunt) ||
        !Whole(REMOTE_BUS, 0, MAX_CDF_BUS, remote, false)) {
      return false;
    }
    // A blank final voltage is the flat start's 1 pu, not 0.
    if (Field(card_, FINAL_VOLTAGE).empty()) bus.vm = 1;
    bus.name = std::string(Field(card_, BUS_NAME));
    // The card gives shunts per unit on the MVA base: 0.19 on a base of 100 becomes 19 Mvar.
    bus.g_shunt *= out_.base_mva;
    bus.b_shunt *= out_.base_mva;
    // Types 0 and 1 set no bus type and keep the default of CaseBus. For type 1 the limits are
    // taken only if both are above 0, so a card with one of them blank has no voltage limits.
    if (type == CDF_SWING) {
      bus.type = CaseBusType::kSwing;
    } else if (type == CDF_GENERATOR) {
      bus.type = CaseBusType::kGenerator;
    } else if (type == CDF_VOLTAGE_LIMITED && max_limit > 0 && min_limit > 0) {
      bus.has_v_limits = true;
      bus.v_max = max_limit;
      bus.v_min = min_limit;
    }
    out_.buses.push_back(bus);
    if (bus.type != CaseBusType::kLoad) {
      return AddGenerator(bus, desired, max_limit, min_limit, p_gen, q_gen, remote);
    }
    // Generation on a load bus is kept as a generator of its own, so that its MW and Mvar are not
    // lost. A negative output counts too, as only an exact 0 in both fields means none.
    if (p_gen != 0 || q_gen != 0) {
      CaseGenerator gen;
      gen.line = line_;
      gen.bus = bus.number;
      gen.p = p_gen;
      gen.q = q_gen;
      gen.has_q_limits = false;  // columns 91-106 of a load bus are voltage limits
      gen.p_max = INFINITE;
      gen.p_min = -INFINITE;
      // This is the card's final voltage, or 1 if that was blank.
      gen.v_set = bus.vm;
      out_.generators.push_back(gen);
    }
    return true;
  }

  bool BranchCard() {
    CaseBranch branch;
    branch.line = line_;
    long type = 0;
    // The type is checked for its range but not stored. Blank ratings, turns ratio and angle are
    // stored as 0, while R, X and B must be present.
    if (!Whole(TAP_BUS, 1, MAX_CDF_BUS, branch.from_bus) ||
        !Whole(Z_BUS, 1, MAX_CDF_BUS, branch.to_bus) ||
        !Whole(BRANCH_TYPE, 0, CDF_LAST_BRANCH_TYPE, type) || !Number(BRANCH_R, true, branch.r) ||
        !Number(BRANCH_X, true, branch.x) || !Number(BRANCH_B, true, branch.b) ||
        !Number(RATING_1, false, branch.rate_a) || !Number(RATING_2, false, branch.rate_b) ||
        !Number(RATING_3, false, branch.rate_c) || !Number(TURNS_RATIO, false, branch.ratio) ||
        !Number(PHASE_ANGLE, false, branch.shift)) {
      return false;
    }
    out_.branches.push_back(branch);
    return true;
  }

  PowerCase& out_;
  std::vector<common::Finding>& findings_;
  Part part_ = Part::kTitle;
  int line_ = 0;           // the card being read, from 1
  // Starts at 2, where the bus heading stands after a one-card title, so that a file that ends
  // before the heading still gets a line for its finding.
  int section_line_ = 2;   // the card that opened the present section
  std::string_view card_;  // its text, valid while it is read
};

}  // namespace

bool ReadCdfCase(CaseLines& lines, PowerCase& out, std::vector<common::Finding>& findings) {
  CdfReader reader(out, findings);
  return reader.Read(lines);
}

}  // namespace cases
