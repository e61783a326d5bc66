#include "gridflow/record_layout.h"

#include <array>
#include <string_view>

#include "common/blank.h"
#include "common/diagnostics.h"
#include "common/item_syntax.h"
#include "common/line_source.h"
#include "common/number_syntax.h"
#include "common/quoted_text.h"
#include "common/reader_message.h"
#include "common/real.h"
#include "common/text_reader.h"
#include "gridflow/network.h"

namespace gridflow {

using common::Real;

namespace {

// The shared text for an item that is not a real at all.
constexpr std::string_view NOT_A_REAL = "not a real";

constexpr std::array<const char*, 4> COUNT_NAMES = {"bus_count", "gen_count", "branch_count",
                                                    "swing_bus"};
constexpr std::array<const char*, 4> COUNT_MEANINGS = {
    "the number of buses", "the number of generator records", "the number of branch records",
    "the number of the swing bus"};
constexpr std::array<const char*, 6> BUS_FIELDS = {"number", "name",  "p_load",
                                                   "q_load", "v_min", "v_max"};
constexpr std::array<const char*, 5> GEN_FIELDS = {"bus", "p_gen", "v_sched", "q_max", "q_min"};
constexpr std::array<const char*, 10> BRANCH_FIELDS = {
    "from", "to", "R", "X", "charging", "mva_limit", "type", "tap_bus", "nontap_bus", "ratio"};

// The items of one line, from left to right.
struct ItemCursor {
  std::string_view text;
  std::size_t pos = 0;

  // The next run of characters above code 32; empty when the line has none left.
  std::string_view Token() {
    while (pos < text.size() && common::IsBlank(text[pos])) ++pos;
    std::size_t start = pos;
    while (pos < text.size() && !common::IsBlank(text[pos])) ++pos;
    return text.substr(start, pos - start);
  }
};

// The kind of record `text` looks like, `own` when unclear.
RecordKind ShapeOf(std::string_view text, RecordKind own) {
  ItemCursor cursor{text};
  std::array<std::string_view, 6> tokens{};
  std::size_t count = 0;
  for (; count < tokens.size(); ++count) {
    tokens.at(count) = cursor.Token();
    if (tokens.at(count).empty()) break;
  }
  int integer = 0;
  Real real = 0;
  auto numbers = [&]() {
    std::size_t n = 0;
    while (n < count && common::ParseReal(tokens.at(n), real)) ++n;
    return n;
  };
  if (count < 2 || !common::ParseInteger(tokens[0], integer)) return own;
  if (!common::ParseReal(tokens[1], real)) return RecordKind::kBus;
  std::size_t leading = numbers();
  if (leading == 5 && count == 5) return RecordKind::kGenerator;
  if (leading == 6 && common::ParseInteger(tokens[1], integer)) return RecordKind::kBranch;
  return own;
}

// One integer alone on the line, as a count stands.
bool LoneInteger(std::string_view text) {
  ItemCursor cursor{text};
  int value = 0;
  return common::ParseInteger(cursor.Token(), value) && cursor.Token().empty();
}

// Follows the layout line by line, with the reader's rules and refusals.
class LayoutPass {
 public:
  explicit LayoutPass(common::LineSource& source) : source_(source) {}

  RecordLayout Run() {
    if (!Titles() || !Counts()) return layout_;
    for (int n = 1; n <= layout_.bus_count; ++n) {
      if (!Record(RecordKind::kBus, n, layout_.bus_count)) return layout_;
    }
    for (int g = 1; g <= layout_.gen_count; ++g) {
      if (!Record(RecordKind::kGenerator, g, layout_.gen_count)) return layout_;
    }
    for (int b = 1; b <= layout_.branch_count; ++b) {
      if (!Record(RecordKind::kBranch, b, layout_.branch_count)) return layout_;
    }
    Extra();
    return layout_;
  }

 private:
  // Takes the next line of the file for `l`; false (with the problem set)
  // when the file has ended or the line is too long: the layout ends there.
  // A count or a record begins with a number, so the reader passes over
  // empty lines before it (only a title takes a line whatever it holds).
  bool TakeLine(LayoutLine& l) {
    common::SplitLine line;
    bool found = false;
    while ((found = source_.Next(line)) && l.kind != RecordKind::kTitle && !line.too_long &&
           ItemCursor{line.text}.Token().empty()) {
    }
    l.line = found ? line.number : source_.LinesRead() + 1;
    previous_text_ = std::move(text_);
    if (!found) {
      const int read = source_.LinesRead();
      l.problem = LineProblem::kMissing;
      l.message = RecordName(l) + " is missing; " +
                  (read == 0 ? std::string("the file is empty")
                             : "the file ends after line " + std::to_string(read));
      return false;
    }
    text_ = line.text;
    if (line.too_long) {
      l.problem = LineProblem::kTooLong;
      l.message = common::LineTooLongFinding(l.line).message;
      return false;
    }
    return true;
  }

  // The first line with an item after the last record, when that item is a
  // number: a record the counts leave out.
  void Extra() {
    common::SplitLine line;
    while (source_.Next(line) && !line.too_long) {
      std::string_view first = ItemCursor{line.text}.Token();
      if (first.empty()) continue;
      Real value = 0;
      if (!common::ParseReal(first, value)) return;
      text_ = line.text;
      layout_.extra_line = line.number;
      layout_.extra_looks_like = Shape(RecordKind::kTitle);
      return;
    }
  }

  LayoutLine& Begin(RecordKind kind, int index, int of) {
    LayoutLine& l = layout_.lines.emplace_back();
    l.kind = kind;
    l.index = index;
    l.of = of;
    return l;
  }

  bool Titles() {
    for (int t = 1; t <= 2; ++t) {
      LayoutLine& l = Begin(RecordKind::kTitle, t, 2);
      if (!TakeLine(l)) return false;
      if (LoneInteger(text_)) l.looks_like = RecordKind::kCount;
    }
    return true;
  }

  bool Counts() {
    // The swing bus is checked against bus_count, not kept.
    std::array<int*, 4> counts = {&layout_.bus_count, &layout_.gen_count, &layout_.branch_count,
                                  nullptr};
    for (std::size_t i = 0; i < counts.size(); ++i) {
      LayoutLine& l = Begin(RecordKind::kCount, static_cast<int>(i) + 1, 1);
      if (!TakeLine(l)) return false;
      l.looks_like = Shape(RecordKind::kCount);
      ItemCursor cursor{text_};
      std::string_view token = cursor.Token();
      int value = 0;
      if (token.empty()) {
        l.problem = LineProblem::kEmpty;
        l.message = "line " + std::to_string(l.line) + " is empty; it holds " + COUNT_NAMES.at(i) +
                    ", " + COUNT_MEANINGS.at(i);
        return false;
      }
      if (!common::ParseInteger(token, value)) {
        NotANumber(l, COUNT_NAMES.at(i), token, common::IntegerProblem(token));
        return false;
      }
      l.values = 1;
      std::array<int, 4> low = {1, 0, 0, 1};
      std::array<int, 4> high = {MAX_BUSES, MAX_GENERATORS, MAX_BRANCH_RECORDS, layout_.bus_count};
      if (value < low.at(i) || value > high.at(i)) {
        Refuse(l, std::string(COUNT_NAMES.at(i)) + " is " + std::to_string(value) + ", not " +
                      (i == 3 ? "a bus number " : "within ") + std::to_string(low.at(i)) + " to " +
                      std::to_string(high.at(i)));
        return false;
      }
      if (counts.at(i) != nullptr) *counts.at(i) = value;
    }
    return true;
  }

  // One record line; false when the layout cannot be followed further.
  bool Record(RecordKind kind, int index, int of) {
    LayoutLine& l = Begin(kind, index, of);
    if (!TakeLine(l)) return false;
    l.looks_like = Shape(kind);
    const LayoutLine& before = layout_.lines.at(layout_.lines.size() - 2);
    if (before.kind == kind && text_ == previous_text_) l.repeats = before.line;
    ItemCursor cursor{text_};
    if (kind == RecordKind::kBus) Bus(l, cursor);
    if (kind == RecordKind::kGenerator) Generator(l, cursor);
    if (kind == RecordKind::kBranch) Branch(l, cursor);
    // The cursor stands after the record's last field: a second record of
    // the kind after it is two records joined on one line.
    if (l.problem == LineProblem::kNone) {
      l.joined = ShapeOf(std::string_view(text_).substr(cursor.pos), RecordKind::kTitle) == kind;
    }
    return true;
  }

  // The kind of record the present line looks like, `own` when unclear.
  RecordKind Shape(RecordKind own) const { return ShapeOf(text_, own); }

  void Short(LayoutLine& l, bool transformer = false) {
    l.problem = l.values == 0 ? LineProblem::kEmpty : LineProblem::kShort;
    l.message = RecordName(l) +
                (l.values == 0 ? std::string(" is an empty line")
                               : " has " + common::Counted(l.values, "value")) +
                "; " + RecordFields(l.kind, transformer);
    if (l.name.find('\t') != std::string::npos) {
      l.message += "; the name " + common::QuotedText(l.name) +
                   " runs on past a tab, as only a blank ends it";
    }
  }

  // `problem` is the common text of why `token` is not the number `field`
  // needs.
  void NotANumber(LayoutLine& l, const char* field, std::string_view token,
                  const std::string& problem) {
    l.problem = LineProblem::kNotANumber;
    l.message = (l.kind == RecordKind::kCount ? std::string() : RecordName(l) + ": ") + field +
                " is " + common::QuotedText(token) + ", " + problem;
  }

  void Refuse(LayoutLine& l, const std::string& message) {
    l.problem = LineProblem::kRefused;
    l.message = message;
  }

  // Field `field` as an integer; false (the problem set) when it is missing
  // from the line or not an integer.
  template <std::size_t N>
  bool Integer(LayoutLine& l, ItemCursor& cursor, const std::array<const char*, N>& fields,
               std::size_t field, int& value, bool transformer = false) {
    std::string_view token = cursor.Token();
    if (token.empty()) {
      Short(l, transformer);
      return false;
    }
    if (!common::ParseInteger(token, value)) {
      NotANumber(l, fields.at(field), token, common::IntegerProblem(token));
      return false;
    }
    ++l.values;
    return true;
  }

  template <std::size_t N>
  bool RealValue(LayoutLine& l, ItemCursor& cursor, const std::array<const char*, N>& fields,
                 std::size_t field, Real& value, bool transformer = false) {
    std::string_view token = cursor.Token();
    if (token.empty()) {
      Short(l, transformer);
      return false;
    }
    if (!common::ParseReal(token, value)) {
      std::string problem = common::RealProblem(token);
      bool word = problem == NOT_A_REAL;
      NotANumber(l, fields.at(field), token, word ? problem + " number" : problem);
      if (word && l.kind == RecordKind::kBus && field == 2 && FourRealsFollow(cursor)) {
        l.message += "; a blank ends the name";
      }
      return false;
    }
    ++l.values;
    return true;
  }

  // Only a word where p_load belongs, with the four reals of a bus record
  // after it, is a name with a blank in it.
  static bool FourRealsFollow(ItemCursor cursor) {
    Real value = 0;
    for (int k = 0; k < 4; ++k) {
      if (!common::ParseReal(cursor.Token(), value)) return false;
    }
    return cursor.Token().empty();
  }

  // A bus number field of record `l`; false (refused) when outside 1..bus_count.
  bool InBusRange(LayoutLine& l, const char* field, int bus) {
    if (bus >= 1 && bus <= layout_.bus_count) return true;
    Refuse(l, RecordName(l) + ": " + field + " is " + std::to_string(bus) +
                  ", not a bus number 1 to " + std::to_string(layout_.bus_count));
    return false;
  }

  void Bus(LayoutLine& l, ItemCursor& cursor) {
    int k = 0;
    if (!Integer(l, cursor, BUS_FIELDS, 0, k) || !InBusRange(l, "number", k)) return;
    l.number = k;
    if (bus_line_.at(static_cast<std::size_t>(k)) != 0) {
      const LayoutLine& first =
          layout_.lines.at(static_cast<std::size_t>(bus_line_.at(static_cast<std::size_t>(k)) - 1));
      Refuse(l, RecordName(l) + ": number " + std::to_string(k) + " is given twice (" +
                    RecordName(first) + ", line " + std::to_string(first.line) + ", has it too)");
      return;
    }
    bus_line_.at(static_cast<std::size_t>(k)) = static_cast<int>(layout_.lines.size());
    // Only a space ends the blanks before the name and the name itself.
    std::size_t p = cursor.pos;
    while (p < text_.size() && text_[p] == ' ') ++p;
    if (p == text_.size()) {
      Short(l);
      return;
    }
    std::size_t start = p;
    while (p < text_.size() && text_[p] != ' ') ++p;
    l.name = text_.substr(start, p - start);
    ++l.values;
    cursor.pos = p;
    Real value = 0;
    for (std::size_t field = 2; field < BUS_FIELDS.size(); ++field) {
      if (!RealValue(l, cursor, BUS_FIELDS, field, value)) return;
    }
  }

  void Generator(LayoutLine& l, ItemCursor& cursor) {
    int bus = 0;
    if (!Integer(l, cursor, GEN_FIELDS, 0, bus) || !InBusRange(l, "bus", bus)) return;
    Real value = 0;
    for (std::size_t field = 1; field < GEN_FIELDS.size(); ++field) {
      if (!RealValue(l, cursor, GEN_FIELDS, field, value)) return;
    }
  }

  void Branch(LayoutLine& l, ItemCursor& cursor) {
    int from = 0;
    int to = 0;
    if (!Integer(l, cursor, BRANCH_FIELDS, 0, from) || !InBusRange(l, "from", from) ||
        !Integer(l, cursor, BRANCH_FIELDS, 1, to) || !InBusRange(l, "to", to)) {
      return;
    }
    branch_ends_ += from == to ? 1 : 2;
    if (branch_ends_ > MAX_BRANCH_ENDS) {
      Refuse(l, RecordName(l) + " passes the " + std::to_string(MAX_BRANCH_ENDS) +
                    " branch ends the table holds (a branch takes two, one if it joins a bus to "
                    "itself)");
      return;
    }
    Real r = 0;
    Real x = 0;
    if (!RealValue(l, cursor, BRANCH_FIELDS, 2, r) || !RealValue(l, cursor, BRANCH_FIELDS, 3, x)) {
      return;
    }
    if (r == 0 && x == 0) {
      Refuse(l, RecordName(l) + ": R and X are both 0, so the branch has no admittance");
      return;
    }
    if (r * r + x * x == 0) {
      Refuse(l, RecordName(l) + ": R and X are so small that R*R + X*X is 0");
      return;
    }
    Real value = 0;
    if (!RealValue(l, cursor, BRANCH_FIELDS, 4, value) ||
        !RealValue(l, cursor, BRANCH_FIELDS, 5, value)) {
      return;
    }
    // Exactly one separator after mva_limit, then up to four characters.
    std::size_t p = cursor.pos;
    if (p < text_.size()) ++p;
    l.type_rest = text_.substr(p);
    std::string type = text_.substr(p, TYPE_WORD_LENGTH);
    if (!type.empty()) ++l.values;
    cursor.pos = p + type.size();
    if (type != "TRAN") return;
    if (++transformers_ > MAX_TRANSFORMERS) {
      Refuse(l, RecordName(l) + " is TRAN record " + std::to_string(transformers_) + "; at most " +
                    std::to_string(MAX_TRANSFORMERS) + " transformers fit");
      return;
    }
    int bus = 0;
    if (!Integer(l, cursor, BRANCH_FIELDS, 7, bus, true) ||
        !Integer(l, cursor, BRANCH_FIELDS, 8, bus, true)) {
      return;
    }
    RealValue(l, cursor, BRANCH_FIELDS, 9, value, true);
  }

  common::LineSource& source_;
  RecordLayout layout_;
  std::string text_;
  std::string previous_text_;  // the line taken before text_
  // Each bus number's record, as its place in layout_.lines counted from 1.
  std::array<int, MAX_BUSES + 1> bus_line_{};
  int branch_ends_ = 0;
  int transformers_ = 0;
};

}  // namespace

std::string RecordFields(RecordKind kind, bool transformer) {
  switch (kind) {
    case RecordKind::kBus:
      return "a bus record is number, name, p_load, q_load, v_min, v_max";
    case RecordKind::kGenerator:
      return "a generator record is bus, p_gen, v_sched, q_max, q_min";
    case RecordKind::kBranch:
      return transformer ? "a TRAN branch record is from, to, R, X, charging, mva_limit, type, "
                           "tap_bus, nontap_bus, ratio"
                         : "a branch record is from, to, R, X, charging, mva_limit, type, and "
                           "after TRAN tap_bus, nontap_bus, ratio";
    case RecordKind::kTitle:
    case RecordKind::kCount:
      break;
  }
  return {};
}

std::string RecordName(const LayoutLine& l) {
  switch (l.kind) {
    case RecordKind::kTitle:
      return "title line " + std::to_string(l.index);
    case RecordKind::kCount:
      return COUNT_NAMES.at(static_cast<std::size_t>(l.index - 1));
    case RecordKind::kBus:
      return "bus record " + std::to_string(l.index) + " of " + std::to_string(l.of);
    case RecordKind::kGenerator:
      return "generator record " + std::to_string(l.index) + " of " + std::to_string(l.of);
    case RecordKind::kBranch:
      break;
  }
  return "branch record " + std::to_string(l.index) + " of " + std::to_string(l.of);
}

RecordLayout ReadRecordLayout(common::LineSource& source) { return LayoutPass(source).Run(); }

const LayoutLine* FirstProblem(const RecordLayout& layout) {
  for (const LayoutLine& l : layout.lines) {
    if (l.problem != LineProblem::kNone) return &l;
  }
  return nullptr;
}

}  // namespace gridflow
