#include "linopt/mps_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>

#include "common/number_syntax.h"
#include "common/quoted_text.h"
#include "linopt/dual_simplex.h"
#include "linopt/lp_problem.h"

namespace linopt {

namespace {

// The order of the values matters: Header compares them to refuse a section that comes again or
// too late. kNone is lowest, so any section may come first.
enum class Section { kNone, kName, kObjsense, kRows, kColumns, kRhs, kRanges, kBounds, kEnd };

struct SectionName {
  std::string_view name;
  Section section;
};

// In the order the sections must come.
constexpr std::array<SectionName, 8> SECTIONS{{{"NAME", Section::kName},
                                               {"OBJSENSE", Section::kObjsense},
                                               {"ROWS", Section::kRows},
                                               {"COLUMNS", Section::kColumns},
                                               {"RHS", Section::kRhs},
                                               {"RANGES", Section::kRanges},
                                               {"BOUNDS", Section::kBounds},
                                               {"ENDATA", Section::kEnd}}};

// Sections of quadratic, conic and integer extensions: a model with them is
// not a linear programme, so nothing is read rather than a part dropped.
constexpr std::array<std::string_view, 8> UNSUPPORTED_SECTIONS{
    "QUADOBJ", "QSECTION", "QMATRIX", "QCMATRIX", "CSECTION", "SOS", "INDICATORS", "OBJSENSE2"};

// Line ends and other control characters are not blanks here and would become part of a field.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Returns a view into the same characters, valid as long as the caller's text is. A text of blanks
// only becomes empty.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string> FreeFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // Blanks at the end of the line leave the second loop with nothing to take; without this test
    // they would add an empty field and upset the counts the records are checked by.
    if (i > start) fields.emplace_back(line.substr(start, i - start));
  }
  return fields;
}

// The six fields of a fixed-format record (columns 2-3, 5-12, 15-22, 25-36,
// 40-47, 50-61), trimmed; nullopt when something stands between them or
// beyond column 61.
std::optional<std::array<std::string, 6>> FixedColumns(std::string_view line) {
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  // Trailing blanks were dropped first, so a line padded to 80 columns can still be a fixed
  // record.
  if (line.size() > 61) return std::nullopt;
  // Indices from 0 of the columns between the fields. Most free records fail here: in "    A
  // PROFIT  3" the T of PROFIT falls on index 12. A tab fails too, as it does not show which
  // columns it stands for.
  for (const std::size_t gap : {0, 3, 12, 13, 22, 23, 36, 37, 38, 47, 48}) {
    if (gap < line.size() && line[gap] != ' ') return std::nullopt;
  }
  // Start, counted from 0, and length of each field: {24, 12} is columns 25-36.
  constexpr std::array<std::pair<std::size_t, std::size_t>, 6> FIELDS{
      {{1, 2}, {4, 8}, {14, 8}, {24, 12}, {39, 8}, {49, 12}}};
  std::array<std::string, 6> fields;
  for (std::size_t f = 0; f < FIELDS.size(); ++f) {
    // A short line leaves the later fields empty; substr would throw for a start beyond the end.
    if (FIELDS[f].first < line.size()) {
      fields[f] = std::string(Trim(line.substr(FIELDS[f].first, FIELDS[f].second)));
    }
  }
  return fields;
}

bool IsNumber(const std::string& text) {
  Real value = 0;
  return ReadMpsNumber(text, value) != MpsNumber::kNotANumber;
}

constexpr Real INF = std::numeric_limits<Real>::infinity();

Real Infinity(bool negative) { return negative ? -INF : INF; }

// The fields of a fixed record of `section` as the free fields would be
// when it is valid in fixed form and a name in it holds a blank (so that
// the free reading would differ); nullopt otherwise.
std::optional<std::vector<std::string>> FixedRecord(std::string_view line, Section section) {
  const auto columns = FixedColumns(line);
  if (!columns) return std::nullopt;
  const auto& f = *columns;
  // The second name and number must both be there or both be missing.
  const bool pair_valid = (f[4].empty() && f[5].empty()) || (!f[4].empty() && IsNumber(f[5]));
  bool valid = false;
  std::vector<std::string> names;
  std::vector<std::string> fields;
  switch (section) {
    case Section::kRows:
      valid = !f[0].empty() && !f[1].empty() && f[2].empty() && f[3].empty();
      names = {f[1]};
      fields = {f[0], f[1]};
      break;
    case Section::kColumns:
    case Section::kRhs:
    case Section::kRanges:
      // The type field must be empty in these sections. A COLUMNS record needs its column name,
      // whereas RHS and RANGES may leave the set name out.
      valid = f[0].empty() && !f[2].empty() && IsNumber(f[3]) && pair_valid &&
              (section != Section::kColumns || !f[1].empty());
      names = {f[1], f[2], f[4]};
      // A missing set name is left out rather than passed on as an empty field, so that
      // RhsOrRangeRecord can tell from the even count that there is none.
      if (!f[1].empty()) fields.push_back(f[1]);
      fields.insert(fields.end(), {f[2], f[3]});
      if (!f[4].empty()) fields.insert(fields.end(), {f[4], f[5]});
      break;
    case Section::kBounds:
      // The value is not checked here, since it may be missing or infinite; Bound parses it later.
      valid = !f[0].empty() && !f[2].empty() && f[4].empty() && f[5].empty();
      names = {f[1], f[2]};
      fields.push_back(f[0]);
      if (!f[1].empty()) fields.push_back(f[1]);
      fields.push_back(f[2]);
      if (!f[3].empty()) fields.push_back(f[3]);
      break;
    default:
      break;
  }
  bool blank_in_name = false;
  for (const std::string& name : names) blank_in_name |= name.find(' ') != std::string::npos;
  // Both conditions are needed. Without a blank in a name the free reading serves, and a line that
  // merely happens to fit the columns must not be taken apart by them.
  if (!valid || !blank_in_name) return std::nullopt;
  return fields;
}

// A number where MPS_INFINITY and more in magnitude, and what a double
// cannot hold, mean infinity; false when it is not a number.
bool ParseOpenNumber(std::string_view text, Real& value) {
  if (ReadMpsNumber(text, value) == MpsNumber::kNotANumber) return false;
  if (std::fabs(value) >= MPS_INFINITY) value = Infinity(value < 0);
  return true;
}

// A bound value: a number, or "inf" / "infinity" with an optional sign.
// Magnitudes from MPS_INFINITY up are infinite.
bool ParseBoundValue(std::string_view text, Real& value) {
  std::string lower;
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool negative = !lower.empty() && lower[0] == '-';
  std::string_view word(lower);
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.remove_prefix(1);
  if (word == "inf" || word == "infinity") {
    value = Infinity(negative);
    return true;
  }
  return ParseOpenNumber(text, value);
}

// How a bound of BIG_BOUND or more in magnitude is named in a finding.
std::string BeyondSlackBound(const std::string& type, const std::string& item, Real value,
                             const std::string& column) {
  return type + " bound " + common::EscapedText(item) + " of column " + QuotedName(column) +
         " is " + (value < 0 ? "-1.0E9 or less" : "1.0E9 or more") +
         ", beyond linopt's slack bound";
}

class Parser {
 public:
  Parser(MpsModel& model, std::vector<common::Finding>& findings)
      : model_(model), findings_(findings) {}

  // One line of the file; false after an error.
  bool Line(std::string_view text);
  // An error on the present line that the file itself makes (its length, a
  // failed read); false.
  bool Failure(const std::string& message) { return Error(message); }
  // After the last line: applies the descriptions; false without ENDATA.
  bool Finish();
  bool Ended() const { return section_ == Section::kEnd; }
  int line_number = 0;

 private:
  bool Error(const std::string& message) {
    findings_.push_back({line_number, common::Severity::kError, message});
    return false;
  }
  void Warning(const std::string& message) {
    findings_.push_back({line_number, common::Severity::kWarning, message});
  }
  void Comment(std::string_view text);
  bool Header(std::string_view text);
  bool Data(std::string_view text);
  bool RowRecord(const std::vector<std::string>& f);
  bool ColumnRecord(const std::vector<std::string>& f);
  bool Entry(MpsColumn& column, const std::string& row, const std::string& value);
  bool RhsOrRangeRecord(const std::vector<std::string>& f, bool range);
  bool RhsOrRange(const std::string& row, const std::string& value, bool range);
  bool BoundRecord(const std::vector<std::string>& f);
  bool Bound(std::size_t index, const std::string& given_type, const std::string& value);
  bool SenseRecord(const std::string& word);
  // The set of a section that is read: the first one named in it.
  struct FirstSetName {
    bool named = false;
    std::string name;
  };
  // Whether the set named `set` is the one read (the first of its section,
  // kept in `first`); any other after it is warned about once and passed over.
  bool FirstSet(FirstSetName& first, const std::string& set, std::string_view section);
  std::optional<int> RowIndex(const std::string& name);
  bool Value(const std::string& text, Real& value);
  bool Stored() const {
    return model_.columns.size() <= static_cast<std::size_t>(MAX_COLUMNS) &&
           constraint_rows_ <= MAX_ROWS;
  }

  MpsModel& model_;
  std::vector<common::Finding>& findings_;
  Section section_ = Section::kNone;
  // From the name to the index in model_.rows. N rows are included, so they can be used in COLUMNS
  // and RHS.
  std::unordered_map<std::string, int> rows_;
  std::unordered_map<std::string, int> columns_;
  // Kept by column name until Finish, since the comments may come before the columns they
  // describe.
  std::unordered_map<std::string, std::string> descriptions_;
  // Runs parallel to model_.rows. A right-hand side is 0 by default, so its value cannot tell
  // whether one was given.
  std::vector<bool> rhs_given_;
  std::vector<bool> lower_given_;  // per column: a bound record has set its lower bound
  // N rows are not counted, as they are not constraints.
  int constraint_rows_ = 0;
  bool integer_block_ = false;
  FirstSetName rhs_set_, range_set_, bound_set_;
  // Section and set name joined, for the sets already warned about.
  std::set<std::string> warned_sets_;
};

void Parser::Comment(std::string_view text) {
  constexpr std::string_view TITLE = "* title: ";
  constexpr std::string_view COLUMN = "* column ";
  if (text.substr(0, TITLE.size()) == TITLE) {
    // What follows the prefix is kept as it stands: "* title:   second title" keeps two of its
    // three blanks.
    model_.titles.emplace_back(text.substr(TITLE.size()));
  } else if (text.substr(0, COLUMN.size()) == COLUMN) {
    const std::string_view rest = text.substr(COLUMN.size());
    const std::size_t colon = rest.find(':');
    // Without a colon, or with nothing before it, the line is an ordinary comment. The text is
    // split at the first colon.
    if (colon != std::string_view::npos && colon > 0) {
      descriptions_[std::string(rest.substr(0, colon))] = std::string(rest.substr(colon + 1));
    }
  }
}

bool Parser::Line(std::string_view text) {
  // Has to come first: the tests below look at text[0], which an empty line does not have.
  if (Trim(text).empty()) return true;
  if (text[0] == '*') {
    Comment(text);
    return true;
  }
  // A header starts in the first column and a data record with a blank, so the indentation
  // decides, not the word.
  if (!IsBlank(text[0])) return Header(text);
  return Data(text);
}

bool Parser::Header(std::string_view text) {
  const std::vector<std::string> f = FreeFields(text);
  // There is a first field, because Line sends only texts here whose first character is not a
  // blank.
  const std::string& word = f[0];
  for (const std::string_view unsupported : UNSUPPORTED_SECTIONS) {
    if (word == unsupported) {
      return Error("section " + word + " is not supported: linopt solves linear programmes only");
    }
  }
  const SectionName* found = nullptr;
  for (const SectionName& s : SECTIONS) {
    if (word == s.name) found = &s;
  }
  if (found == nullptr) return Error("unknown section " + QuotedName(word));
  // Equal means a section given twice, lower means one that comes too late, as NAME after ROWS.
  // Sections may be left out.
  if (found->section <= section_) return Error("section " + word + " is out of order");
  section_ = found->section;
  if (section_ == Section::kName) {
    // Takes the rest of the line rather than the second field, so a name with blanks in it stays
    // whole. NAME alone gives an empty name.
    model_.name = std::string(Trim(Trim(text).substr(4)));
  } else if (section_ == Section::kObjsense && f.size() > 1) {
    // The sense may stand on the header line itself or in a record below it.
    return SenseRecord(f[1]);
  }
  return true;
}

bool Parser::Data(std::string_view text) {
  // The fixed reading is tried first and gives up unless it is needed; both ways yield the same
  // list of fields for the record methods.
  const auto fixed = FixedRecord(text, section_);
  const std::vector<std::string> f = fixed ? *fixed : FreeFields(text);
  switch (section_) {
    case Section::kObjsense:
      if (f.size() != 1) return Error("an OBJSENSE record is MIN or MAX");
      return SenseRecord(f[0]);
    case Section::kRows:
      return RowRecord(f);
    case Section::kColumns:
      return ColumnRecord(f);
    case Section::kRhs:
      return RhsOrRangeRecord(f, false);
    case Section::kRanges:
      return RhsOrRangeRecord(f, true);
    case Section::kBounds:
      return BoundRecord(f);
    default:
      // Reached before the first section and after NAME, which has no records of its own.
      return Error("data record outside the sections that hold data");
  }
}

bool Parser::SenseRecord(const std::string& word) {
  if (word == "MAX" || word == "MAXIMIZE" || word == "MAXIMISE") {
    model_.maximise = true;
    model_.sense_line = line_number;
  } else if (word == "MIN" || word == "MINIMIZE" || word == "MINIMISE") {
    model_.maximise = false;
  } else {
    return Error("objective sense " + QuotedName(word) + " is not MIN or MAX");
  }
  return true;
}

bool Parser::RowRecord(const std::vector<std::string>& f) {
  if (f.size() != 2) return Error("a ROWS record is a type and a name");
  // The length is checked first, so that f[0][0] is the whole type and a word such as "LE" is
  // refused.
  if (f[0].size() != 1 || std::string_view("NLGE").find(f[0][0]) == std::string_view::npos) {
    return Error("row type " + QuotedName(f[0]) + " is not N, L, G or E");
  }
  if (rows_.count(f[1]) != 0) return Error("row " + QuotedName(f[1]) + " is given twice");
  const char type = f[0][0];
  if (type == 'N' && model_.objective_row < 0) {
    // The size before the row is added is the index the row is about to get; the same holds for
    // rows_ below. Later N rows are kept, but do not become the objective.
    model_.objective_row = static_cast<int>(model_.rows.size());
  }
  if (type != 'N') ++constraint_rows_;
  rows_[f[1]] = static_cast<int>(model_.rows.size());
  // The values follow the order of MpsRow's members, so a member added or moved there has to be
  // matched here. The row starts with right-hand side 0 and no range.
  model_.rows.push_back({f[1], type, 0, false, 0, line_number, 0});
  rhs_given_.push_back(false);
  return true;
}

// An empty result means that the error has been recorded, so callers just return false.
std::optional<int> Parser::RowIndex(const std::string& name) {
  const auto it = rows_.find(name);
  if (it == rows_.end()) {
    Error("unknown row " + QuotedName(name));
    return std::nullopt;
  }
  return it->second;
}

bool Parser::Value(const std::string& text, Real& value) {
  if (ReadMpsNumber(text, value) == MpsNumber::kNotANumber) {
    return Error(QuotedName(text) + " is not a number");
  }
  if (std::fabs(value) > common::MAX_REAL_MAGNITUDE) {
    return Error("value " + common::EscapedText(text) +
                 " is beyond linopt's largest number, 1.7E38");
  }
  return true;
}

bool Parser::ColumnRecord(const std::vector<std::string>& f) {
  // Must be tested before the ordinary record, which can have three fields too: the marker would
  // be looked up as a row. The name in the first field is not used.
  if (f.size() == 3 && f[1] == "'MARKER'") {
    if (f[2] == "'INTORG'") {
      integer_block_ = true;
    } else if (f[2] == "'INTEND'") {
      integer_block_ = false;
    } else {
      return Error("unknown marker " + common::EscapedText(f[2]));
    }
    return true;
  }
  if (f.size() != 3 && f.size() != 5) {
    return Error(
        "a COLUMNS record is a column, a row and a value, and optionally a second row "
        "and value");
  }
  const auto known = columns_.find(f[0]);
  // The records of a column must stand together. With X, Y, X the third is not the last column
  // added but is already in the map, and is refused; a name not in the map starts a new column.
  if (model_.columns.empty() || model_.columns.back().name != f[0]) {
    if (known != columns_.end()) {
      return Error("column " + QuotedName(f[0]) + " is given again after other columns");
    }
    columns_[f[0]] = static_cast<int>(model_.columns.size());
    MpsColumn column;
    column.name = f[0];
    column.line = line_number;
    model_.columns.push_back(column);
  }
  // Taken after push_back, which may move the columns and leave an earlier reference dangling.
  MpsColumn& column = model_.columns.back();
  // Once integer, a column stays so, even if a later record of it stands outside the marked block.
  column.integer = column.integer || integer_block_;
  if (!Entry(column, f[1], f[2])) return false;
  return f.size() == 3 || Entry(column, f[3], f[4]);
}

bool Parser::Entry(MpsColumn& column, const std::string& row, const std::string& value) {
  const auto index = RowIndex(row);
  if (!index) return false;
  Real coefficient = 0;
  if (!Value(value, coefficient)) return false;
  // Beyond the capacities the model is refused by its counts: its
  // coefficients are not kept.
  if (!Stored()) {
    model_.coefficients_left_out = true;
    return true;
  }
  for (const auto& entry : column.entries) {
    if (entry.first == *index) {
      return Error("row " + QuotedName(row) + " is given twice for column " +
                   QuotedName(column.name));
    }
  }
  column.entries.emplace_back(*index, coefficient);
  return true;
}

bool Parser::FirstSet(FirstSetName& first, const std::string& set, std::string_view section) {
  if (!first.named) {
    first.named = true;
    first.name = set;
    return true;
  }
  if (set == first.name) return true;
  // The section is part of the key: a set of the same name in RHS and in BOUNDS gets a warning for
  // each.
  const std::string key = std::string(section) + " " + set;
  if (warned_sets_.insert(key).second) {
    Warning(std::string(section) + " set " + QuotedName(set) + " ignored: only the first set, " +
            QuotedName(first.name) + ", is read");
  }
  // Not an error: the callers return true and skip the record without checking its rows or
  // numbers.
  return false;
}

bool Parser::RhsOrRangeRecord(const std::vector<std::string>& f, bool range) {
  const std::string_view section = range ? "RANGES" : "RHS";
  if (f.size() < 2 || f.size() > 5) {
    return Error(std::string(range ? "a RANGES" : "an RHS") +
                 " record is an optional set name, a row and a value, and optionally a second "
                 "row and value");
  }
  // An even count has no set name.
  const bool has_set = f.size() % 2 == 1;
  // A missing name counts as the empty name. If the first record has none, later records with a
  // name belong to another set and are ignored.
  const std::string set = has_set ? f[0] : "";
  if (!FirstSet(range ? range_set_ : rhs_set_, set, section)) return true;
  const std::size_t first = has_set ? 1 : 0;
  if (!RhsOrRange(f[first], f[first + 1], range)) return false;
  // Two or four fields are left after the set name. With five in all, the second pair is f[3] and
  // f[4].
  return f.size() - first == 2 || RhsOrRange(f[first + 2], f[first + 3], range);
}

bool Parser::RhsOrRange(const std::string& row, const std::string& value, bool range) {
  const auto index = RowIndex(row);
  if (!index) return false;
  MpsRow& r = model_.rows[static_cast<std::size_t>(*index)];
  Real number = 0;
  // The objective row's right-hand side is the constant, a number like a
  // coefficient; a constraint's side may be infinite, as in the solvers' files.
  if (r.type == 'N' && !range) {
    if (!Value(value, number)) return false;
  } else if (!ParseOpenNumber(value, number)) {
    return Error(QuotedName(value) + " is not a number");
  }
  if (!range) {
    if (rhs_given_[static_cast<std::size_t>(*index)]) {
      return Error("the right-hand side of row " + QuotedName(row) + " is given twice");
    }
    rhs_given_[static_cast<std::size_t>(*index)] = true;
    r.rhs = number;
    r.rhs_line = line_number;
    return true;
  }
  if (r.type == 'N') {
    Warning("range of row " + QuotedName(row) + " ignored: it is of type N");
    return true;
  }
  if (r.has_range) return Error("the range of row " + QuotedName(row) + " is given twice");
  r.has_range = true;
  r.range = number;
  r.range_line = line_number;
  return true;
}

bool Parser::BoundRecord(const std::vector<std::string>& f) {
  if (f.size() < 2 || f.size() > 4) {
    return Error("a BOUNDS record is a type, an optional set name, a column and a value");
  }
  const std::string& type = f[0];
  const bool needs_value =
      type == "UP" || type == "LO" || type == "FX" || type == "LI" || type == "UI";
  if (!needs_value && type != "FR" && type != "MI" && type != "PL" && type != "BV") {
    return Error("bound type " + QuotedName(type) + " is not UP, LO, FX, FR, MI, PL, BV, LI or UI");
  }
  // Type, set, column, value; the set and (but for UP, LO, FX) the value may
  // be left out. Two fields after the type are a set and a column unless the
  // first is a column and the second a number.
  std::string set, name, value;
  if (f.size() == 4) {
    set = f[1], name = f[2], value = f[3];
  } else if (f.size() == 3 && (needs_value || (columns_.count(f[1]) != 0 && IsNumber(f[2])))) {
    name = f[1], value = f[2];
  } else if (f.size() == 3) {
    set = f[1], name = f[2];
  } else {
    name = f[1];
  }
  if (needs_value && value.empty()) {
    return Error("a BOUNDS record of type " + type + " needs a value");
  }
  if (!FirstSet(bound_set_, set, "BOUNDS")) return true;
  const auto it = columns_.find(name);
  if (it == columns_.end()) {
    if (!Stored()) return true;
    return Error("unknown column " + QuotedName(name));
  }
  return Bound(static_cast<std::size_t>(it->second), type, value);
}

bool Parser::Bound(std::size_t index, const std::string& given_type, const std::string& value) {
  Real v = 0;
  if (!value.empty() && given_type != "BV" && !ParseBoundValue(value, v)) {
    return Error(QuotedName(value) + " is not a number");
  }
  MpsColumn& column = model_.columns[index];
  // LI and UI are the integer forms of LO and UP; linopt relaxes them.
  const bool integer_bound = given_type == "LI" || given_type == "UI";
  const std::string type = given_type == "LI" ? "LO" : given_type == "UI" ? "UP" : given_type;
  const bool sets_lower = type == "LO" || type == "FX";
  const bool sets_upper = type == "UP" || type == "FX";
  // linopt's method holds no value of BIG_BOUND or more: beyond it, an upper
  // bound (or a lower one below -BIG_BOUND) bounds nothing the method can
  // reach, and the other way it is a value the method cannot hold.
  if ((sets_lower || sets_upper) && std::isfinite(v) && std::fabs(v) >= BIG_BOUND) {
    const std::string what = BeyondSlackBound(given_type, value, v, column.name);
    if ((sets_lower && v > 0) || (sets_upper && v < 0)) {
      return Error(what + ": the method cannot hold the column there");
    }
    Warning(what + ": it is taken as no bound");
    v = Infinity(v < 0);
  }
  if (integer_bound) column.integer = true;
  if (lower_given_.size() <= index) lower_given_.resize(index + 1, false);
  const bool lower_given = lower_given_[index];
  if (type != "UP" && type != "PL") lower_given_[index] = true;
  column.bound_line = line_number;
  bool made_infinite = std::isinf(v) || type == "FR" || type == "MI" || type == "PL";
  if (type == "UP") {
    column.upper = v;
    // As CPLEX and HiGHS read it: a negative upper bound on a column whose
    // lower bound is still the default 0 makes the lower bound minus infinity.
    if (v < 0 && column.lower == 0 && !lower_given) {
      column.lower = -INF;
      made_infinite = true;
      Warning("negative upper bound on column " + QuotedName(column.name) +
              " with the default lower bound 0: the lower bound is taken as minus infinity");
    }
  } else if (type == "LO") {
    column.lower = v;
  } else if (type == "FX") {
    column.lower = v;
    column.upper = v;
  } else if (type == "FR") {
    column.lower = -INF;
    column.upper = INF;
  } else if (type == "MI") {
    column.lower = -INF;
  } else if (type == "PL") {
    column.upper = INF;
  } else {  // BV
    column.lower = 0;
    column.upper = 1;
    column.integer = true;
  }
  if (made_infinite) column.infinite_line = line_number;
  return true;
}

bool Parser::Finish() {
  // The error carries the number of the last line read.
  if (section_ != Section::kEnd) return Error("the file ends without ENDATA");
  for (MpsColumn& column : model_.columns) {
    // Done at the end because a comment may stand anywhere before ENDATA. A description whose name
    // matches no column is dropped.
    const auto it = descriptions_.find(column.name);
    if (it != descriptions_.end()) column.description = it->second;
  }
  return true;
}

}  // namespace

// Names come from the file and may hold control characters, so messages get them escaped: R, ESC,
// [2J1 becomes 'R\x1B[2J1'.
std::string QuotedName(std::string_view text) { return "'" + common::EscapedText(text) + "'"; }

MpsNumber ReadMpsNumber(std::string_view text, Real& value) {
  // from_chars takes a "-" but no "+".
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  const std::size_t digits_from = !text.empty() && text[0] == '-' ? 1 : 0;
  if (digits_from >= text.size()) return MpsNumber::kNotANumber;
  const char first = text[digits_from];
  if (first != '.' && (first < '0' || first > '9')) return MpsNumber::kNotANumber;  // no "inf"
  Real parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (end != text.data() + text.size() ||
      (error != std::errc() && error != std::errc::result_out_of_range)) {
    return MpsNumber::kNotANumber;
  }
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves an overflow and an underflow alike; strtod tells them
    // apart (HUGE_VAL, or 0 and the values near it).
    const std::string copy(text);
    parsed = std::strtod(copy.c_str(), nullptr);
  }
  value = parsed;
  return std::isfinite(parsed) ? MpsNumber::kFinite : MpsNumber::kBeyondDouble;
}

bool ParseMpsNumber(std::string_view text, Real& value) {
  Real parsed = 0;
  if (ReadMpsNumber(text, parsed) != MpsNumber::kFinite) return false;
  value = parsed;
  return true;
}

bool ReadMps(common::LineSource& source, MpsModel& model, std::vector<common::Finding>& findings) {
  model = MpsModel{};
  Parser parser(model, findings);
  std::size_t bytes = 0;
  common::SplitLine line;
  while (!parser.Ended() && source.Next(line)) {
    parser.line_number = line.number;
    if (line.too_long) {
      return parser.Failure("line longer than " + std::to_string(common::MAX_LINE_LENGTH) +
                            " characters");
    }
    bytes += line.text.size() + 1;
    if (bytes > MAX_MODEL_FILE_BYTES) {
      findings.push_back({0, common::Severity::kError,
                          "larger than " + std::to_string(MAX_MODEL_FILE_BYTES >> 20) + " MiB"});
      return false;
    }
    if (!parser.Line(line.text)) return false;
  }
  if (source.ReadError() != 0) {
    parser.line_number = source.LinesRead() + 1;
    return parser.Failure(std::string("read failed: ") + std::strerror(source.ReadError()));
  }
  return parser.Finish();
}

}  // namespace linopt
