#include "linopt/problem_file_layout.h"

#include <string_view>
#include <vector>

#include "common/blank.h"
#include "common/item_syntax.h"
#include "common/line_cursor.h"
#include "common/number_syntax.h"
#include "common/quoted_text.h"
#include "common/reader_message.h"
#include "common/short_string.h"
#include "common/text_reader.h"

namespace linopt {

namespace {

using common::Counted;
using common::QuotedText;

std::string Record(int number) { return "record " + std::to_string(number); }

// The kinds of record a line may look like.
enum class Shape { kUnclear, kConstraint, kVariable };

// A line holding a type <, = or > looks like a constraint; one of the
// integer `variable` and two reals then a word or nothing, like that
// variable's record (a variable number tells it from a constraint that
// lacks its type).
Shape ShapeOf(std::string_view line, int variable) {
  std::vector<std::string_view> items;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && common::IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !common::IsBlank(line[i])) ++i;
    if (i > start) items.push_back(line.substr(start, i - start));
  }
  for (std::string_view item : items) {
    if (item[0] == '<' || item[0] == '=' || item[0] == '>') return Shape::kConstraint;
  }
  int number = 0;
  common::Real value = 0;
  if (items.size() >= 3 && common::ParseInteger(items[0], number) && number == variable &&
      common::ParseReal(items[1], value) && common::ParseReal(items[2], value) &&
      (items.size() == 3 || !common::ParseReal(items[3], value))) {
    return Shape::kVariable;
  }
  return Shape::kUnclear;
}

// The walk: a cursor over the file and the layout it fills. Every step
// returns false where the reader stops.
struct Walk {
  common::LineCursor cursor;
  ProblemFileLayout& out;
  int record = 0;       // the reader's count: one per record
  int counts_line = 0;  // the line of record 3
  // The line of the last variable record read, when it stood on one line.
  std::string last_variable_text;
  int last_variable_line = 0;
  // The last title line that holds two numbers alone, and its line.
  int numeric_title = 0;
  int numeric_title_line = 0;
  int variable_count = 0;  // n and m as record 3 gives them
  int constraint_count = 0;
  // The kind of record being read: a record that stops there with the
  // shape of the other kind hints at a count.
  Shape reading = Shape::kUnclear;

  Walk(const std::string& path, ProblemFileLayout& layout) : cursor(path), out(layout) {}

  bool Stop(int line, std::string message) {
    out.stop = common::Finding{line, common::Severity::kError, std::move(message)};
    if (numeric_title != 0 && record >= COUNTS_RECORD) {
      out.title_hint = common::MissingTitleNote(numeric_title_line, numeric_title,
                                                "the reader stops on line " + std::to_string(line));
    }
    if (reading != Shape::kUnclear && line == cursor.Line()) {
      // A count too large reaches variable record 1 first.
      const Shape shape = ShapeOf(cursor.LineText(), 1);
      if (shape != Shape::kUnclear && shape != reading) {
        const bool constraint = shape == Shape::kConstraint;
        out.count_hint = common::Finding{
            counts_line, common::Severity::kNote,
            "line " + std::to_string(line) + " looks like " +
                (constraint ? "a constraint record" : "a variable record") + "; " +
                (reading == Shape::kConstraint ? "m" : "n") + " on line " +
                std::to_string(counts_line) + " announces " +
                (reading == Shape::kConstraint ? Counted(constraint_count, "constraint")
                                               : Counted(variable_count, "variable record"))};
      }
    }
    return false;
  }

  // No item where `what` should be.
  bool Ended(std::string_view what) {
    common::Finding found = common::EndedFinding(cursor, what);
    return Stop(found.line, std::move(found.message));
  }

  // Notes the first record whose items stand on more than one line.
  // `first_line` is the line of the record's first item, 0 before it;
  // blank lines in front of a record are passed over, as the reader does.
  void Continued(int& first_line, int item_line, const std::string& what, bool fixed) {
    // The line comes from the first item and not from the start of the record, so a blank line in
    // front of a record does not make it look continued.
    if (first_line == 0) first_line = item_line;
    // Only the first continuation in the file is kept: later records are shifted because of it.
    if (item_line == first_line || out.continued) return;
    out.continued = common::Finding{
        first_line, common::Severity::kNote,
        what + " goes on past this line (to line " + std::to_string(item_line) + ")" +
            (fixed ? "" : "; if it should end here, a number is missing on this line")};
    out.continued_fixed = fixed;
  }

  // The start of a record: there must be a line left for it. Its first
  // line is that of its first item (Continued).
  bool Begin(std::string_view what, int& first_line) {
    ++record;
    first_line = 0;
    // Reading a string of length 0 takes no characters; it only asks whether a line is left.
    if (!cursor.ReadString(0)) return Ended(what);
    return true;
  }

  // A number of `what`; its text in `text` and value in `value`.
  bool Real(const std::string& what, int& first_line, const std::string& record_name, bool fixed,
            std::string& text, common::Real& value) {
    // The member's name hides the type inside this struct, which is why values are declared as
    // common::Real.
    std::optional<common::LineCursor::Item> item = cursor.NextItem();
    if (!item) return Ended(what);
    Continued(first_line, item->line, record_name, fixed);
    // The text is checked before it is parsed, so `value` and `text` are set only for a valid
    // number and keep their old contents on a stop.
    const std::string problem = common::RealProblem(item->text);
    if (!problem.empty())
      return Stop(item->line, what + " is " + QuotedText(item->text) + ", " + problem);
    common::ParseReal(item->text, value);
    text = item->text;
    return true;
  }

  bool Integer(const std::string& what, int& first_line, const std::string& record_name,
               int& value) {
    std::optional<common::LineCursor::Item> item = cursor.NextItem();
    if (!item) return Ended(what);
    // Integers occur only in record 3 and in the variable records, whose layouts have no room for
    // a second line, hence the constant true.
    Continued(first_line, item->line, record_name, true);
    const std::string problem = common::IntegerProblem(item->text);
    if (!problem.empty())
      return Stop(item->line, what + " is " + QuotedText(item->text) + ", " + problem);
    common::ParseInteger(item->text, value);
    return true;
  }

  bool Titles() {
    for (int t = 1; t <= 2; ++t) {
      ++record;
      if (!common::WalkTitleLine(cursor, t, "linopt", out.remarks)) {
        return Ended("title line " + std::to_string(t));
      }
      // Two numbers alone, as record 3 holds n and m: a title line before
      // it may be missing.
      if (common::NumbersOnly(cursor.LineText()) == 2) {
        numeric_title = t;
        numeric_title_line = cursor.Line();
      }
    }
    return true;
  }

  // Numbers left on the line of `name` after its items, which the reader
  // passes over with the rest of the line: the next record may be on it.
  void PassOver(const std::string& name) {
    if (out.joined || cursor.ItemsLeftOnLine() == 0) return;
    std::optional<common::LineCursor::Item> item = cursor.NextItem();
    if (!item || !common::RealProblem(item->text).empty()) return;
    out.joined = common::Finding{item->line, common::Severity::kNote,
                                 "this line holds more numbers after " + name +
                                     ", which linopt passes over: is the next record on it?"};
  }

  bool Counts(int& n, int& m) {
    int first = 0;
    const std::string name = "record 3 (n m)";
    if (!Begin(name, first)) return false;
    if (!Integer("n, the number of variables,", first, name, n)) return false;
    if (!Integer("m, the number of constraints,", first, name, m)) return false;
    counts_line = first;
    variable_count = n;
    constraint_count = m;
    PassOver(name);
    cursor.SkipLine();
    const std::string counts = "n is " + std::to_string(n) + " and m is " + std::to_string(m);
    if (n < 0 || m < 0) return Stop(first, counts + ": neither may be negative");
    if (m > MAX_ROWS) {
      return Stop(first,
                  counts + ": linopt takes at most " + std::to_string(MAX_ROWS) + " constraints");
    }
    if (n + m > MAX_COLUMNS) {
      return Stop(first, counts + ": linopt takes at most " + std::to_string(MAX_COLUMNS) +
                             " variables and constraints together");
    }
    return true;
  }

  bool Costs(int n) {
    const std::string name = "the cost row (record 4, c1 ... cn)";
    if (n == 0) {
      // The reader passes over the line, whatever it holds.
      ++record;
      cursor.SkipLine();
      return true;
    }
    if (!Begin(name, out.cost_line)) return false;
    for (int j = 1; j <= n; ++j) {
      common::Real value = 0;
      if (!Real("cost c" + std::to_string(j), out.cost_line, name, false, out.cost_item[j],
                value)) {
        return false;
      }
    }
    PassOver(name);
    cursor.SkipLine();
    return true;
  }

  bool Constant() {
    int first = 0;
    const std::string name = "record 5 (the objective constant K)";
    if (!Begin(name, first)) return false;
    std::string text;
    common::Real value = 0;
    if (!Real("the objective constant K", first, name, true, text, value)) return false;
    PassOver(name);
    cursor.SkipLine();
    return true;
  }

  bool Constraint(int i, int n) {
    const std::string name = "constraint " + std::to_string(i);
    // Begin has not counted this record yet, hence the + 1: before constraint 1 the count is 5 and
    // the name says record 6.
    const std::string full = name + " (" + Record(record + 1) + ")";
    int& first = out.constraint_line[i];
    if (!Begin(full, first)) return false;
    for (int j = 1; j <= n; ++j) {
      std::optional<common::LineCursor::Item> item = cursor.NextItem();
      const std::string what = "coefficient " + std::to_string(j) + " of " + name;
      if (!item) return Ended(what);
      Continued(first, item->line, full, false);
      const std::string problem = common::RealProblem(item->text);
      if (problem.empty()) continue;
      const char c = item->text[0];
      // A type character in place of a number means the row is too short. In "0 < 12" with n = 2
      // the second item is "<", so j - 1 = 1 coefficient came before it. This is why the loop does
      // not go through Real.
      if (c == '<' || c == '=' || c == '>') {
        return Stop(item->line, name + " has " + Counted(j - 1, "coefficient") +
                                    " before its type; n is " + std::to_string(n));
      }
      std::string message = what + " is " + QuotedText(item->text);
      message += ", " + problem;
      return Stop(item->line, message);
    }
    return Type(name) && RightHandSide(i, name, first, full);
  }

  // The type character: the first one after the last coefficient that is
  // not a space, on that coefficient's line.
  bool Type(const std::string& name) {
    std::optional<char> c;
    do {
      // The type is read as a single character, not as an item, so the line end counts as a
      // character here and is not passed over. In "3 2 18" the character is "1", and that is what
      // the message quotes.
      c = cursor.ReadChar();
      if (!c) return Ended("the type of " + name);
    } while (*c == ' ');
    const int line = cursor.Line();
    if (*c == '<' || *c == '=' || *c == '>') return true;
    if (*c == common::TextReader::LINE_END) {
      return Stop(line, name +
                            " has no type: its line ends after the last coefficient; the "
                            "type <, = or > follows it on that line");
    }
    if (*c == '\t') {
      return Stop(line, "the type of " + name +
                            " is a tab; the type <, = or > follows the last coefficient after "
                            "spaces, not tabs");
    }
    return Stop(line, "the type of " + name + " is " + QuotedText(std::string(1, *c)) +
                          "; it must be <, = or >");
  }

  bool RightHandSide(int i, const std::string& name, int& first, const std::string& full) {
    std::optional<common::LineCursor::Item> item = cursor.NextItem();
    const std::string what = "the right-hand side of " + name;
    if (!item) return Ended(what);
    Continued(first, item->line, full, false);
    const std::string problem = common::RealProblem(item->text);
    if (!problem.empty()) {
      std::string text = what + " is " + QuotedText(item->text) + ", " + problem;
      if (item->text[0] == '=') {
        text += "; a type of two characters such as \"<=\" is read as its first character";
      }
      return Stop(item->line, text);
    }
    out.rhs_item[i] = item->text;
    PassOver(name);
    cursor.SkipLine();
    return true;
  }

  bool Variable(int j) {
    const std::string name = "variable record " + std::to_string(j);
    const std::string full = name + " (" + Record(record + 1) + ")";
    int& first = out.variable_line[j];
    if (!Begin(full, first)) return false;
    int number = 0;
    if (!Integer("the variable number of " + name, first, full, number)) return false;
    common::Real x_min = 0;
    common::Real x_max = 0;
    if (!Real("XMIN of variable " + std::to_string(j), first, full, true, out.xmin_item[j],
              x_min)) {
      return false;
    }
    if (!Real("XMAX of variable " + std::to_string(j), first, full, true, out.xmax_item[j],
              x_max)) {
      return false;
    }
    if (x_min > x_max) {
      return Stop(cursor.Line(), "XMIN of variable " + std::to_string(j) + " (" + out.xmin_item[j] +
                                     ") is above its XMAX (" + out.xmax_item[j] + ")");
    }
    std::optional<std::string> rest = cursor.ReadString(common::MAX_LINE_LENGTH);
    while (rest && !rest->empty() && rest->back() == ' ') rest->pop_back();
    if (rest && rest->size() > static_cast<std::size_t>(DESCRIPTION_LENGTH)) {
      out.remarks.push_back({cursor.Line(), common::Severity::kWarning,
                             "the description of variable " + std::to_string(j) + " has " +
                                 std::to_string(rest->size()) +
                                 " characters, the blanks before it included; linopt keeps "
                                 "the first 40"});
    }
    // The same line as the variable record before it, whose number it
    // carries: given twice where the next belongs (the reader takes records
    // in file order and passes over the number).
    const std::string_view text = cursor.LineText();
    if (j > 1 && first == cursor.Line() && number != j && text == last_variable_text) {
      out.remarks.push_back({first, common::Severity::kWarning,
                             "this line is the same as line " + std::to_string(last_variable_line) +
                                 ", where " + name +
                                 " belongs: a line given twice? linopt takes it as variable " +
                                 std::to_string(j)});
    }
    last_variable_text = first == cursor.Line() ? std::string(text) : std::string();
    last_variable_line = first;
    cursor.SkipLine();
    return true;
  }

  void Run() {
    int n = 0;
    int m = 0;
    if (!Titles() || !Counts(n, m) || !Costs(n) || !Constant()) return;
    reading = Shape::kConstraint;
    for (int i = 1; i <= m; ++i) {
      if (!Constraint(i, n)) return;
    }
    reading = Shape::kVariable;
    for (int j = 1; j <= n; ++j) {
      if (!Variable(j)) return;
    }
    reading = Shape::kUnclear;
    Extra();
  }

  // A record after the last one the counts announce, which the reader
  // never reads: a count too small drops it without a word.
  void Extra() {
    const int last_line = cursor.Line();
    std::optional<common::LineCursor::Item> item = cursor.NextItem();
    if (!item || !common::RealProblem(item->text).empty()) return;
    const int n = variable_count;
    const int m = constraint_count;
    const std::string last = n > 0   ? "variable record " + std::to_string(n)
                             : m > 0 ? "constraint " + std::to_string(m)
                                     : "record 5 (the objective constant K)";
    std::string message = "a record after the last one the counts announce (" + last + ", line " +
                          std::to_string(last_line) + "); linopt reads no further";
    const Shape shape = ShapeOf(cursor.LineText(), n + 1);
    if (shape == Shape::kConstraint) {
      message += ": it looks like a constraint record, and m on line " +
                 std::to_string(counts_line) + " announces " + Counted(m, "constraint");
    } else if (shape == Shape::kVariable) {
      message += ": it looks like a variable record, and n on line " + std::to_string(counts_line) +
                 " announces " + Counted(n, "variable record");
    }
    out.remarks.push_back({item->line, common::Severity::kWarning, message});
  }
};

}  // namespace

ProblemFileLayout ScanProblemFileLayout(const std::string& path) {
  ProblemFileLayout layout;
  // The walk holds a reference to `layout`, so the layout has to be declared first.
  Walk walk(path, layout);
  // A file that cannot be opened gives an empty layout without a stop.
  if (walk.cursor.Opened()) walk.Run();
  return layout;
}

}  // namespace linopt
