#include "opsched/unit_file_layout.h"

#include <string_view>

#include "common/item_syntax.h"
#include "common/line_cursor.h"
#include "common/number_syntax.h"
#include "common/quoted_text.h"
#include "common/reader_message.h"
#include "common/short_string.h"
#include "opsched/unit_data_reader.h"

namespace opsched {

namespace {

constexpr const char* UNIT_LINE_NAMES[4] = {"a", "b", "c", "d"};
constexpr const char* UNIT_FIELDS[UNIT_ITEMS] = {"min_mw",       "max_mw",     "inc_hr",
                                                 "no_load_cost", "start_cost", "fuel_cost",
                                                 "min_up",       "min_down",   "init_status"};
constexpr const char* UNIT_LINE_LAYOUT[4] = {"", "min_mw, max_mw, inc_hr",
                                             "no_load_cost, start_cost, fuel_cost",
                                             "min_up, min_down, init_status"};

// The lines of a unit's record, caption included, and the numbers of its
// line b.
constexpr int UNIT_LINES = 4;
constexpr int LINE_B_ITEMS = 3;

using common::Counted;
using common::QuotedText;

// One record line: what it is called in a message and how it is laid out.
struct RecordLine {
  std::string name;    // "line b of unit 2 of 3"
  std::string kind;    // "line b"
  std::string layout;  // "min_mw, max_mw, inc_hr"
  std::string owner;   // "unit 2", whose fields the line holds
};

// The walk: a cursor over the file and the layout it fills. Every step
// returns false when the walk must stop (the reader would stop there too).
struct Walk {
  common::LineCursor cursor;
  UnitFileLayout& out;
  // The last record line when it held more numbers than its layout, for a
  // hint when the next record comes out short.
  int long_line = 0;
  int long_extra = 0;
  // The first caption line that holds numbers only, and its unit.
  int numeric_caption = 0;
  int caption_unit = 0;
  bool caption_hinted = false;
  // unit_count, its line, and the unit being read (0 outside the units).
  int unit_count = 0;
  int unit_count_line = 0;
  int unit = 0;
  std::string count_item;  // the item the last count was read from
  // The last title line that holds one number alone, and its line.
  int numeric_title = 0;
  int numeric_title_line = 0;
  // The first line b or c that holds a whole record's numbers more, and
  // its note: two lines joined on one.
  int joined_line = 0;
  std::string joined_note;
  bool joined_hinted = false;
  int period_extra = 0;  // numbers on the period line after period_hours
  // The first record line that was blank, so that the reader took the
  // record from a later line, and what belongs there.
  int blank_line = 0;
  std::string blank_record;

  Walk(const std::string& path, UnitFileLayout& layout) : cursor(path), out(layout) {}

  // A caption of numbers only, before `line`, as a hint (once): only where
  // the mistake follows within the lines of its unit and the next caption,
  // as it does when the caption is missing.
  void CaptionHint(int line) {
    if (numeric_caption == 0 || numeric_caption >= line || caption_hinted) return;
    if (line > numeric_caption + UNIT_LINES) return;
    caption_hinted = true;
    out.hints.push_back({numeric_caption, common::Severity::kNote,
                         "line a of unit " + std::to_string(caption_unit) +
                             ", its caption, holds numbers only: is the caption missing?"});
  }

  // The reader stops here: the walk ends.
  bool Fail(int line, std::string message) {
    out.failure = common::Finding{line, common::Severity::kError, std::move(message)};
    JoinedHint(line);
    CaptionHint(line);
    if (blank_line != 0 && blank_line < line && !out.mistake) {
      out.hints.push_back({blank_line, common::Severity::kNote,
                           "this line, where " + blank_record +
                               " belongs, is empty: the reader takes it from the next line"});
    }
    return false;
  }

  // Two record lines joined before `line`, as a hint (once).
  void JoinedHint(int line) {
    if (joined_line == 0 || joined_line >= line || joined_hinted || out.mistake) return;
    joined_hinted = true;
    out.hints.push_back({joined_line, common::Severity::kNote, joined_note});
  }

  // A record whose line `own_line` was blank, its first number on `line`.
  void Blank(int own_line, int line, const std::string& record) {
    if (line == own_line || blank_line != 0) return;
    blank_line = own_line;
    blank_record = record;
  }

  // A record line short of numbers: the first is noted, and the walk reads
  // on from the next line as the reader does.
  void Short(const RecordLine& record, int line, int on_line) {
    if (out.mistake) return;
    if (long_line == line - 1 && long_extra > 0) {
      out.hints.push_back({long_line, common::Severity::kNote,
                           "the line before it has " + Counted(long_extra, "number") +
                               " more than its layout: a number may have slipped there"});
    }
    CaptionHint(line);
    out.mistake = common::Finding{line, common::Severity::kError,
                                  record.name + " has " + Counted(on_line, "value") + "; " +
                                      record.kind + " is " + record.layout};
  }

  // The file has no line where `what` should begin.
  bool Ended(std::string_view what) {
    common::Finding found = common::EndedFinding(cursor, what);
    // A file that ends inside a unit after the first: unit_count may be too large.
    if (unit > 1 && !cursor.TooLong() && joined_line == 0) {
      CountHint("the file ends in unit " + std::to_string(unit));
    }
    return Fail(found.line, std::move(found.message));
  }

  // A note on the line of unit_count that it may not match the units given.
  void CountHint(const std::string& why) {
    out.hints.push_back({unit_count_line, common::Severity::kNote,
                         "unit_count on line " + std::to_string(unit_count_line) + " announces " +
                             Counted(unit_count, "unit") + "; " + why});
  }

  bool Title(int number) {
    if (!common::WalkTitleLine(cursor, number, "opsched", out.remarks)) {
      return Ended("title line " + std::to_string(number));
    }
    // A title of one number may be unit_count, a title line before it missing.
    if (common::NumbersOnly(cursor.LineText()) == 1) {
      numeric_title = number;
      numeric_title_line = cursor.Line();
    }
    return true;
  }

  // Reads `count` numbers of one record line into `items` (integers when
  // `integers`) as the reader does, from the following lines where the line
  // is short. `first_line` is set to the line of the first number: blank
  // lines in front of it are passed over, as the reader passes them.
  bool Items(const RecordLine& record, int count, bool integers, const char* const* fields,
             std::string* items, int& first_line) {
    if (!cursor.ReadString(0)) return Ended(record.name);
    const int own_line = cursor.Line();
    first_line = 0;
    int on_line = 0;
    bool spans = false;
    for (int k = 0; k < count; ++k) {
      std::optional<common::LineCursor::Item> item = cursor.NextItem();
      if (!item) {
        if (!cursor.TooLong() && first_line != 0) Short(record, first_line, on_line);
        return Ended(std::string(fields[k]) + " of " + record.owner);
      }
      if (first_line == 0) {
        first_line = item->line;
        on_line = 1 + cursor.ItemsLeftOnLine();
        Blank(own_line, first_line, record.name);
      } else if (item->line != first_line && !spans) {
        spans = true;
        Short(record, first_line, on_line);
      }
      const std::string problem =
          integers ? common::IntegerProblem(item->text) : common::RealProblem(item->text);
      if (!problem.empty()) {
        return Fail(item->line, std::string(fields[k]) + " of " + record.owner + " is " +
                                    QuotedText(item->text) + ", " + problem);
      }
      items[k] = item->text;
    }
    // Numbers past the layout are skipped; they hint at a slipped value.
    long_line = 0;
    long_extra = 0;
    int extra = 0;
    while (!spans && TakeNumberOnLine()) ++extra;
    if (extra > 0) {
      long_line = first_line;
      long_extra = extra;
    }
    cursor.SkipLine();
    return true;
  }

  // The next item of the current line when it is a number (taken).
  std::optional<common::LineCursor::Item> TakeNumberOnLine() {
    if (cursor.ItemsLeftOnLine() == 0) return std::nullopt;
    std::optional<common::LineCursor::Item> item = cursor.NextItem();
    if (!item || !common::RealProblem(item->text).empty()) return std::nullopt;
    return item;
  }

  // A count, the first number of its line: `field` in messages, accepted
  // from `low` to `high` `things`. `first_line` is set to its line.
  bool Count(const RecordLine& record, const char* field, int low, int high,
             std::string_view things, int& value, int& first_line) {
    if (!cursor.ReadString(0)) return Ended(record.name);
    const int own_line = cursor.Line();
    std::optional<common::LineCursor::Item> taken = cursor.NextItem();
    if (!taken) return Ended(record.name);
    first_line = taken->line;
    count_item = taken->text;
    Blank(own_line, first_line, field);
    const std::string problem = common::IntegerProblem(taken->text);
    if (!problem.empty()) {
      return Fail(first_line,
                  std::string(field) + " is " + QuotedText(taken->text) + ", " + problem);
    }
    common::ParseInteger(taken->text, value);
    if (value < low || value > high) {
      return Fail(first_line, std::string(field) + " is " + taken->text + "; opsched takes " +
                                  std::to_string(low) + " to " + std::to_string(high) + " " +
                                  std::string(things));
    }
    return true;
  }

  // A caption of three numbers only, the shape of line b, may be a unit's
  // line b whose caption is missing; kept as a hint for a mistake further
  // on. A caption of other numbers ("1", "2023") is a caption like any.
  void NumericCaption(int u) {
    if (numeric_caption != 0 || cursor.ItemsLeftOnLine() != LINE_B_ITEMS) return;
    const int line = cursor.Line();
    while (cursor.ItemsLeftOnLine() > 0) {
      std::optional<common::LineCursor::Item> item = cursor.NextItem();
      if (!item || !common::RealProblem(item->text).empty()) return;
    }
    numeric_caption = line;
    caption_unit = u;
  }

  bool Unit(int u) {
    const int first_joined = joined_line;
    const std::string of = " of unit " + std::to_string(u) + " of " + std::to_string(unit_count);
    // Line a, the caption, is skipped whole.
    if (!cursor.ReadString(0)) return Ended("line a" + of + ", its caption");
    out.unit_line[u][0] = cursor.Line();
    NumericCaption(u);
    cursor.SkipLine();
    for (int k = 1; k <= 3; ++k) {
      const RecordLine record{std::string("line ") + UNIT_LINE_NAMES[k] + of,
                              std::string("line ") + UNIT_LINE_NAMES[k], UNIT_LINE_LAYOUT[k],
                              "unit " + std::to_string(u)};
      const int first = (k - 1) * 3;
      if (!Items(record, 3, k == 3, UNIT_FIELDS + first, out.unit_item[u].data() + first,
                 out.unit_line[u][k])) {
        return false;
      }
      // A line b or c followed by the next line's three numbers: the reader
      // passes over them, and every later line comes one line late.
      if (k < 3 && first_joined == 0 && joined_line == 0 && long_line == out.unit_line[u][k] &&
          long_extra == LINE_B_ITEMS) {
        joined_line = long_line;
        joined_note = std::string("this line holds line ") + UNIT_LINE_NAMES[k] + " and line " +
                      UNIT_LINE_NAMES[k + 1] + " of unit " + std::to_string(u) + "?";
      }
    }
    return true;
  }

  bool Loads(int period_count) {
    int last_line = out.period_line;
    for (int p = 1; p <= period_count; ++p) {
      out.failed_in_loads = true;  // until the last load is read
      std::optional<common::LineCursor::Item> item = cursor.NextItem();
      if (!item) {
        if (cursor.TooLong()) return Ended("");
        if (p == 1 && period_extra > 0) {
          out.hints.push_back({out.period_line, common::Severity::kNote,
                               "the period line holds " + Counted(period_extra, "number") +
                                   " more after period_hours, which opsched passes over: are "
                                   "the loads on it?"});
        }
        return Fail(last_line, p == 1 ? "the file ends after the period line, which gives " +
                                            Counted(period_count, "period") + "; no load follows"
                                      : "the loads end here, after " + std::to_string(p - 1) +
                                            " of the " + std::to_string(period_count) +
                                            " periods that period_count gives");
      }
      const std::string problem = common::RealProblem(item->text);
      if (!problem.empty()) {
        return Fail(item->line, "the load of period " + std::to_string(p) + " is " +
                                    QuotedText(item->text) + ", " + problem);
      }
      out.load_line[p] = item->line;
      out.load_item[p] = item->text;
      last_line = item->line;
    }
    out.failed_in_loads = false;
    std::optional<common::LineCursor::Item> more = cursor.NextItem();
    if (more && common::RealProblem(more->text).empty()) {
      out.remarks.push_back({more->line, common::Severity::kWarning,
                             "a number after the loads of the " + Counted(period_count, "period") +
                                 " of the period line; opsched reads no further"});
    }
    return true;
  }

  bool Run() {
    if (!Title(1) || !Title(2)) return false;
    const RecordLine count_line{"line 3", "line 3", "unit_count, the number of units", ""};
    if (!Count(count_line, "unit_count", MIN_UNIT_COUNT, MAX_UNITS, "units", unit_count,
               unit_count_line)) {
      // A caption where unit_count belongs, after a title of one number.
      if (numeric_title != 0 && unit_count_line != 0 && !common::RealProblem(count_item).empty()) {
        out.hints.push_back(
            common::MissingTitleNote(numeric_title_line, numeric_title,
                                     "line " + std::to_string(unit_count_line) +
                                         ", read as unit_count, begins with a word"));
      }
      return false;
    }
    cursor.SkipLine();
    for (unit = 1; unit <= unit_count; ++unit) {
      if (!Unit(unit)) return false;
    }
    unit = 0;
    const RecordLine period_record{"the period line", "the period line",
                                   "period_count, period_hours", ""};
    int period_count = 0;
    if (!Count(period_record, "period_count", MIN_PERIOD_COUNT, MAX_PERIODS, "periods",
               period_count, out.period_line)) {
      // A word where the period line belongs: the caption of a unit more.
      if (out.period_line != 0 && joined_line == 0 && !common::RealProblem(count_item).empty()) {
        CountHint("line " + std::to_string(out.period_line) +
                  ", read as the period line, begins with a word: is it the caption of "
                  "another unit?");
      }
      return false;
    }
    std::optional<common::LineCursor::Item> hours = cursor.NextItem();
    if (!hours) {
      if (!cursor.TooLong()) Short(period_record, out.period_line, 1);
      return Ended("period_hours");
    }
    if (hours->line != out.period_line) Short(period_record, out.period_line, 1);
    const std::string problem = common::RealProblem(hours->text);
    if (!problem.empty()) {
      return Fail(hours->line, "period_hours is " + QuotedText(hours->text) + ", " + problem);
    }
    out.period_hours_item = hours->text;
    while (hours->line == out.period_line && TakeNumberOnLine()) ++period_extra;
    cursor.SkipLine();
    return Loads(period_count);
  }
};

}  // namespace

UnitFileLayout ScanUnitFileLayout(const std::string& path) {
  UnitFileLayout layout;
  Walk walk(path, layout);
  if (walk.cursor.Opened()) walk.Run();
  return layout;
}

}  // namespace opsched
