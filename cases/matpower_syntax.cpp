/*
 * Splits the text of a MATPOWER case file into tokens and drives a state machine that calls a
 * MatpowerReceiver. Line cuts one line into tokens and gives each to Take, which hands it to the
 * code for the present state; numbers inside a matrix mostly bypass this through MatrixNumber and
 * go straight into the row. Both paths fill the same row, which EndRow passes on when it is
 * complete. Lines must come in order, and Finish must follow the last one to send the end token.
 * False stops the reading: either a finding was added, the receiver refused, or the file was
 * judged not to be a MATPOWER case.
 */
#include "cases/matpower_syntax.h"

#include <limits>

#include "cases/case_number.h"
#include "common/blank.h"
#include "common/quoted_text.h"

namespace cases {

namespace {

// ASCII only: the case format's words are, and a locale must not change them.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The point counts as part of a word, so "mpc.bus" arrives as one token and Field can split it.
bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '.'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && common::IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && common::IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text of a % comment: its % signs and the blanks around it removed.
std::string_view CommentText(std::string_view text) {
  // "%% Power flow data" gives "Power flow data".
  while (!text.empty() && (common::IsBlank(text.front()) || text.front() == '%'))
    text.remove_prefix(1);
  return Trimmed(text);
}

// The end of the number that starts at `i`: digits, points, an exponent.
std::size_t NumberEnd(std::string_view s, std::size_t i) {
  while (i < s.size() && (IsDigit(s[i]) || s[i] == '.')) ++i;
  // The end is generous on purpose: "1.2.3" and "1e" are taken whole, so that ParseCaseNumber
  // refuses them and the finding quotes the full text.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  return i;
}

// `text` between single quotes, safe on a terminal. Appended piece by piece:
// GCC 12 takes "'" + a string for an overlapping copy (-Wrestrict).
std::string InQuotes(std::string_view text) {
  std::string quoted = "'";
  quoted += common::EscapedText(text);
  quoted += '\'';
  return quoted;
}

}  // namespace

MatpowerSyntax::MatpowerSyntax(MatpowerReceiver& receiver, std::vector<common::Finding>& findings)
    : receiver_(receiver), findings_(findings) {}

bool MatpowerSyntax::Error(int line, const std::string& message) {
  findings_.push_back({line, common::Severity::kError, message});
  return false;
}

std::string MatpowerSyntax::Shown(const Token& token) {
  // Line ends and the end of the file have no text to quote, so they are described in words.
  if (token.kind == TokenKind::kNewline) return "the line end";
  if (token.kind == TokenKind::kEnd) return "the end of the file";
  if (token.kind == TokenKind::kString) {
    return "the string " + InQuotes(token.text);
  }
  return InQuotes(token.text);
}

bool MatpowerSyntax::BlockComment(std::string_view s) {
  std::string_view whole = Trimmed(s);
  // Markers count only when alone on their line. A "%}" outside a block returns false here and is
  // then read as an ordinary comment.
  if (block_comment_depth_ == 0 && whole != "%{") return false;
  if (whole == "%{") {
    ++block_comment_depth_;  // they nest
  } else if (whole == "%}") {
    --block_comment_depth_;
  }
  return true;
}

bool MatpowerSyntax::QuotedString(std::string_view s, std::size_t& i) {
  // On entry i is at the opening quote, and on success just past the closing one. The other kind
  // of quote is plain text inside. For 'it''s' the text is it's.
  char quote = s[i];
  string_.clear();
  for (++i; i < s.size(); ++i) {
    if (s[i] != quote) {
      string_ += s[i];
    } else if (i + 1 < s.size() && s[i + 1] == quote) {
      string_ += quote;  // a doubled quote stands for one
      ++i;
    } else {
      ++i;
      return true;
    }
  }
  return false;
}

bool MatpowerSyntax::Line(int number, std::string_view s) {
  if (BlockComment(s)) return true;
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (common::IsBlank(c)) {
      ++i;
      continue;
    }
    // A waiting sign must be joined to its number by Matrix, so the fast path is taken only when
    // there is none; sign_ of kind kEnd means no sign.
    if (state_ == State::kMatrix && sign_.kind == TokenKind::kEnd && MatrixNumber(s, i, number)) {
      continue;  // the hot path: most of a case is the numbers of its matrices
    }
    Token token{TokenKind::kPunct, {}, number};
    if (c == '%') {
      // Only the first comment of the file is kept, as it serves for the title.
      if (!comment_seen_) {
        comment_seen_ = true;
        first_comment_ = std::string(CommentText(s.substr(i)));
      }
      // Leaves the loop but not the function: the line end below must still be sent, or a row
      // followed by a comment would run on into the next line.
      break;
    }
    // The rest of the line is dropped and no line end is sent, so a matrix row or a statement goes
    // on in the next line.
    if (c == '.' && s.substr(i).starts_with("...")) return true;  // continued: no line end
    if (IsLetter(c)) {
      std::size_t start = i;
      while (i < s.size() && IsWordChar(s[i])) ++i;
      // The token only views the line's text, so what has to last longer is copied into members by
      // the code that takes it.
      token = {TokenKind::kWord, s.substr(start, i - start), number};
    } else if (IsDigit(c) || (c == '.' && i + 1 < s.size() && IsDigit(s[i + 1]))) {
      std::size_t end = NumberEnd(s, i);
      token = {TokenKind::kNumber, s.substr(i, end - i), number};
      i = end;
    } else if (c == '\'' || c == '"') {
      if (!QuotedString(s, i)) {
        // Before the first statement a stray quote more likely means some other kind of file, so
        // this is reported through not_matpower_ and without a finding.
        if (!statements_seen_) {
          not_matpower_ = true;
          return false;
        }
        return Error(number, "a string that does not end on its line");
      }
      // Here the text is a view of string_, which holds until the next string is read.
      token = {TokenKind::kString, string_, number};
    } else {
      token.text = s.substr(i, 1);
      ++i;
    }
    if (!Take(token)) return false;
  }
  return Take({TokenKind::kNewline, {}, number});
}

bool MatpowerSyntax::MatrixNumber(std::string_view s, std::size_t& i, int line) {
  char c = s[i];
  // A leading '+' is not taken here; it goes through the tokens, where Matrix keeps it as a sign.
  if (!IsDigit(c) && c != '-' && c != '.') return false;
  Real value = 0;
  std::size_t end = i + ScanCaseNumber(s.substr(i), value);
  // A sign alone, or what NumberEnd would take further ("5.0.1", "1e5.3"),
  // is for the token path to tell.
  if (end == i ||
      (end < s.size() && (IsDigit(s[end]) || s[end] == '.' || s[end] == 'e' || s[end] == 'E'))) {
    return false;
  }
  // A row may span continued lines, so its line is noted with its first value only. Matrix does
  // the same for values that come as tokens.
  if (row_.empty()) row_line_ = line;
  row_.push_back(value);
  i = end;
  return true;
}

bool MatpowerSyntax::Finish(int last_line) {
  // The end token lets an open matrix, cell or assignment report that the file stops too soon.
  if (!Take({TokenKind::kEnd, {}, last_line})) return false;
  // Nothing but blanks and comments was found, so there is no first statement to recognise the
  // format by.
  if (!statements_seen_) {
    not_matpower_ = true;
    return false;
  }
  return true;
}

bool MatpowerSyntax::Take(const Token& t) {
  bool line_end = t.kind == TokenKind::kNewline || t.kind == TokenKind::kEnd;
  switch (state_) {
    case State::kStatement:
      return Statement(t);
    case State::kFunctionFirst:
      // A bracket right after the word function is the output list of the older form; only this
      // first token is tested.
      if (IsPunct(t, '[')) {
        return Error(t.line,
                     "a version 1 case file (function [baseMVA, bus, gen, branch] = ...): only "
                     "version 2 files (mpc.baseMVA, mpc.bus, ...) are read");
      }
      // The same token is then handled as part of the function line, so it is not lost.
      state_ = State::kFunction;
      [[fallthrough]];
    case State::kFunction:
      // Each word replaces the one before, so "function mpc = case9" leaves "case9".
      if (t.kind == TokenKind::kWord) function_name_ = std::string(t.text);
      if (line_end) state_ = State::kStatement;
      return true;
    case State::kName:
      // An assignment to part of a field, such as mpc.bus(1, 3) = 5, ends here, as the name is
      // followed by "(".
      if (!IsPunct(t, '=')) {
        return Error(t.line, "mpc." + name_ + " is followed by " + Shown(t) +
                                 ": only whole fields (mpc.NAME = ...) are assigned");
      }
      // The receiver adds rows to what it has, so a second assignment must be stopped before its
      // value is read.
      if (auto old = assigned_.find(name_); old != assigned_.end()) {
        return Error(t.line, "mpc." + name_ + " is assigned a second time (first on line " +
                                 std::to_string(old->second) + ")");
      }
      assigned_.emplace(name_, value_line_);
      state_ = State::kValue;
      return true;
    case State::kValue:
      return Value(t);
    case State::kMatrix:
      return Matrix(t);
    case State::kCell:
      return Cell(t);
    case State::kAfterValue:
    case State::kAfterSeparator:
      if (line_end) {
        state_ = State::kStatement;
        return true;
      }
      // One separator is allowed after a value: "5;" is fine, while "5;;" is an error.
      if (state_ == State::kAfterValue && (IsPunct(t, ';') || IsPunct(t, ','))) {
        state_ = State::kAfterSeparator;
        return true;
      }
      return Error(t.line, Shown(t) + " after the value of mpc." + name_);
    case State::kSkip:
      return Skip(t);
  }
  return true;
}

bool MatpowerSyntax::Statement(const Token& t) {
  if (t.kind == TokenKind::kNewline || t.kind == TokenKind::kEnd) return true;
  bool function = t.kind == TokenKind::kWord && t.text == "function";
  bool field = t.kind == TokenKind::kWord && t.text.starts_with("mpc.");
  // The first statement decides whether the file is a MATPOWER case. Later on, an unknown
  // statement is an error with a finding instead.
  if (!statements_seen_) {
    if (!function && !field) {
      not_matpower_ = true;
      return false;
    }
    statements_seen_ = true;
  }
  if (function) {
    state_ = State::kFunctionFirst;
    return true;
  }
  if (field) return Field(t);
  if (IsPunct(t, ';') || IsPunct(t, ',') ||
      (t.kind == TokenKind::kWord && (t.text == "end" || t.text == "return"))) {
    return true;
  }
  return Error(t.line, Shown(t) + " begins no statement of a MATPOWER case file (mpc.NAME = ...)");
}

bool MatpowerSyntax::Field(const Token& t) {
  // Drops the four characters of "mpc.".
  std::string_view name = t.text.substr(4);
  if (name.empty()) {
    return Error(t.line, InQuotes(t.text) + " is not a field of mpc");
  }
  // For mpc.a.b only a note is added, and Skip passes over the rest of the statement.
  if (name.find('.') != std::string_view::npos) {
    std::string note(t.text);
    note += ": a field within a field, not read";
    findings_.push_back({t.line, common::Severity::kNote, std::move(note)});
    state_ = State::kSkip;
    skip_depth_ = 0;
    return true;
  }
  name_ = std::string(name);
  value_line_ = t.line;
  state_ = State::kName;
  return true;
}

bool MatpowerSyntax::NumberOf(const Token& t, Real& value) const {
  // The sign comes from sign_, not from the token, and a '+' changes nothing. The caller clears it
  // after success.
  bool negative = sign_.kind != TokenKind::kEnd && sign_.text == "-";
  if (t.kind == TokenKind::kWord && (t.text == "Inf" || t.text == "inf")) {
    value =
        negative ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
    return true;
  }
  if (t.kind == TokenKind::kWord && (t.text == "NaN" || t.text == "nan")) {
    // NaN is passed on rather than refused, so that the receiver can name the record and column in
    // its finding.
    value = std::numeric_limits<Real>::quiet_NaN();
    return true;
  }
  if (t.kind != TokenKind::kNumber || !ParseCaseNumber(t.text, value)) return false;
  if (negative) value = -value;
  return true;
}

bool MatpowerSyntax::Value(const Token& t) {
  bool signed_value = sign_.kind != TokenKind::kEnd;
  // The sign waits in sign_ for the next token. With a sign waiting, only a number is accepted, so
  // -[1 2] and -'a' are errors.
  if (!signed_value && (IsPunct(t, '-') || IsPunct(t, '+'))) {
    sign_ = t;
    return true;
  }
  Real number = 0;
  if (!signed_value && IsPunct(t, '[')) {
    // The row and its size are cleared here, so the widths of one matrix put no bound on the next.
    row_.clear();
    row_size_ = 0;
    state_ = State::kMatrix;
    return receiver_.Begin(name_, MatpowerKind::kMatrix, value_line_);
  }
  if (!signed_value && IsPunct(t, '{')) {
    state_ = State::kCell;
    return receiver_.Begin(name_, MatpowerKind::kCell, value_line_);
  }
  if (!signed_value && t.kind == TokenKind::kString) {
    state_ = State::kAfterValue;
    // The contents are sent only if the receiver accepted the field's name and kind.
    return receiver_.Begin(name_, MatpowerKind::kString, value_line_) &&
           receiver_.Text(t.text, t.line);
  }
  if (NumberOf(t, number)) {
    sign_ = {};
    state_ = State::kAfterValue;
    return receiver_.Begin(name_, MatpowerKind::kNumber, value_line_) &&
           receiver_.Number(number, t.line);
  }
  return Error(t.line, "mpc." + name_ + " = " + Shown(signed_value ? sign_ : t) +
                           ": not a number, a string, a matrix [...] or a cell {...}");
}

bool MatpowerSyntax::EndRow() {
  // "1 2;" at the end of a line ends the row twice, at the semicolon and at the line end; the
  // second time there is nothing to pass on.
  if (row_.empty()) return true;
  // A size of 0 means that no row has been finished yet, so the first one sets the width for the
  // rest.
  if (row_size_ == 0) {
    row_size_ = row_.size();
  } else if (row_.size() != row_size_) {
    return Error(row_line_, "mpc." + name_ + ": a row of " + std::to_string(row_.size()) +
                                " values after rows of " + std::to_string(row_size_));
  }
  // The receiver sees row_ itself, which is cleared straight after, so it must copy what it wants
  // to keep.
  bool taken = receiver_.Row(row_, row_line_);
  row_.clear();
  return taken;
}

bool MatpowerSyntax::Matrix(const Token& t) {
  Real number = 0;
  if (sign_.kind != TokenKind::kEnd) {
    if (!NumberOf(t, number)) {
      return Error(sign_.line, "mpc." + name_ + ": " + Shown(sign_) + " is not a number");
    }
    // The line of the sign is the start of the row if the number follows on a continued line.
    if (row_.empty()) row_line_ = sign_.line;
    sign_ = {};
    row_.push_back(number);
    return true;
  }
  // The last row needs no semicolon, as the closing bracket ends it; [] passes on no row at all.
  if (IsPunct(t, ']')) {
    state_ = State::kAfterValue;
    return EndRow();
  }
  if (t.kind == TokenKind::kNewline || IsPunct(t, ';')) return EndRow();
  if (IsPunct(t, ',')) return true;
  // A sign always belongs to the number after it and nothing is calculated: "1 - 2" gives the two
  // values 1 and -2.
  if (IsPunct(t, '-') || IsPunct(t, '+')) {
    sign_ = t;
    return true;
  }
  if (NumberOf(t, number)) {
    if (row_.empty()) row_line_ = t.line;
    row_.push_back(number);
    return true;
  }
  if (t.kind == TokenKind::kEnd) {
    // Reported on the line of the assignment, where the open bracket is to be looked for, and not
    // on the last line.
    return Error(value_line_, "mpc." + name_ + ": the file ends before the closing ]");
  }
  return Error(t.line, "mpc." + name_ + ": " + Shown(t) + " is not a number");
}

bool MatpowerSyntax::Cell(const Token& t) {
  if (t.kind == TokenKind::kEnd) {
    return Error(value_line_, "mpc." + name_ + ": the file ends before the closing }");
  }
  if (IsPunct(t, '}')) {
    state_ = State::kAfterValue;
    return true;
  }
  // A number is passed on as it is written, so a name such as 007 keeps its zeros.
  if (t.kind == TokenKind::kString || t.kind == TokenKind::kNumber) {
    return receiver_.Text(t.text, t.line);
  }
  if (t.kind == TokenKind::kNewline || IsPunct(t, ';') || IsPunct(t, ',')) return true;
  return Error(t.line, "mpc." + name_ + ": " + Shown(t) + " is not a string");
}

bool MatpowerSyntax::Skip(const Token& t) {
  // In "mpc.a.b = [1 2; 3 4];" the first semicolon is at depth 1 and is passed over, and the last
  // is at depth 0 and ends the statement. Brackets inside strings are not counted, because a
  // string is one token.
  if (IsPunct(t, '[') || IsPunct(t, '{') || IsPunct(t, '(')) {
    ++skip_depth_;
  } else if (IsPunct(t, ']') || IsPunct(t, '}') || IsPunct(t, ')')) {
    --skip_depth_;
  } else if (t.kind == TokenKind::kEnd ||
             (skip_depth_ <= 0 && (t.kind == TokenKind::kNewline || IsPunct(t, ';')))) {
    state_ = State::kStatement;
  }
  return true;
}

}  // namespace cases
