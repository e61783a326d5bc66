/*
 * Turns the lines of a MATPOWER case file into named field values in two passes. The Tokenizer
 * cuts each line into words, numbers, strings and single punctuation characters; the Parser then
 * walks that token list with one index, `at`, which its methods advance. Statements go from Parse
 * to Function or Assignment, and an assigned value through Value to Matrix, Cell or Number. Both
 * passes share one findings list, and a method that records an error returns false, which its
 * callers pass up so that reading stops. The token list must end in a kEnd token before the Parser
 * runs.
 */
#include "gridflow/matpower_syntax.h"

#include <cctype>
#include <limits>
#include <string_view>

#include "common/blank.h"
#include "common/quoted_text.h"
#include "gridflow/case_number.h"

namespace gridflow {

namespace {

// A number's text carries no sign, since + and - are punctuation tokens of their own, and a
// string's text is held without its outer quotes.
struct Token {
  enum class Kind { kWord, kNumber, kString, kPunct, kNewline, kEnd };
  Kind kind = Kind::kEnd;
  std::string text;
  int line = 0;
};

// The cast is needed because std::isalpha and std::isdigit are undefined for negative values,
// which bytes above 127 have where char is signed.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
// The point belongs to a word, so mpc.bus arrives as one token and Assignment splits off the field
// name.
bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '.'; }

// Leading % signs and blanks go in any mix, so "%% % case9" gives "case9"; at the back only blanks
// are cut and a closing % stays.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && (common::IsBlank(text.front()) || text.front() == '%'))
    text.remove_prefix(1);
  while (!text.empty() && common::IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// Splits the lines into tokens; comments go, except the text of the first.
struct Tokenizer {
  std::vector<Token> tokens;
  std::string first_comment;
  std::vector<common::Finding>& findings;

  explicit Tokenizer(std::vector<common::Finding>& f) : findings(f) {}

  void Add(Token::Kind kind, std::string text, int line) {
    tokens.push_back({kind, std::move(text), line});
  }

  // The end of the number that starts at `i`: digits, points, an exponent.
  static std::size_t NumberEnd(std::string_view s, std::size_t i) {
    while (i < s.size() && (IsDigit(s[i]) || s[i] == '.')) ++i;
    // The exponent letter and its sign are taken even when no digit follows, so "2e+" is one
    // token; whether it is a number is left to ParseCaseNumber in Parser::Number.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      while (i < s.size() && IsDigit(s[i])) ++i;
    }
    return i;
  }

  // A quoted string from s[i]; false when it does not end on its line.
  bool String(std::string_view s, std::size_t& i, int line) {
    // `i` enters on the opening quote and leaves just past the closing one, where Line goes on.
    // Only the opening kind of quote can close the string; the other kind is plain text.
    char quote = s[i];
    std::string text;
    for (++i; i < s.size(); ++i) {
      if (s[i] != quote) {
        text += s[i];
      } else if (i + 1 < s.size() && s[i + 1] == quote) {
        text += quote;  // a doubled quote stands for one
        ++i;
      } else {
        ++i;
        Add(Token::Kind::kString, std::move(text), line);
        return true;
      }
    }
    findings.push_back({line, common::Severity::kError, "a string that does not end on its line"});
    return false;
  }

  // Tokens of one line; false on an error.
  bool Line(std::string_view s, int line) {
    std::size_t i = 0;
    while (i < s.size()) {
      char c = s[i];
      if (common::IsBlank(c)) {
        ++i;
      } else if (c == '%') {
        // A comment of nothing but % signs and blanks trims to an empty text, so the next comment
        // is tried.
        if (first_comment.empty()) first_comment = Trimmed(s.substr(i));
        break;
      } else if (s.substr(i).starts_with("...")) {
        // Without a kNewline the next line's tokens join this one's, so a matrix row can run over
        // several lines. What follows the dots is dropped.
        return true;  // continued on the next line: no line end
      } else if (IsLetter(c)) {
        std::size_t start = i;
        while (i < s.size() && IsWordChar(s[i])) ++i;
        Add(Token::Kind::kWord, std::string(s.substr(start, i - start)), line);
      } else if (IsDigit(c) || (c == '.' && i + 1 < s.size() && IsDigit(s[i + 1]))) {
        std::size_t end = NumberEnd(s, i);
        Add(Token::Kind::kNumber, std::string(s.substr(i, end - i)), line);
        i = end;
      } else if (c == '\'' || c == '"') {
        if (!String(s, i, line)) return false;
      } else {
        Add(Token::Kind::kPunct, std::string(1, c), line);
        ++i;
      }
    }
    // The line end is a token because it closes a matrix row and ends an assignment.
    Add(Token::Kind::kNewline, "", line);
    return true;
  }
};

// The token vector does not change while parsing, so a reference from Peek stays valid after `at`
// moves on. Matrix, Cell, Value and Assignment rely on this to name a token already passed.
struct Parser {
  const std::vector<Token>& tokens;
  MatpowerText& out;
  std::vector<common::Finding>& findings;
  std::size_t at = 0;

  Parser(const std::vector<Token>& t, MatpowerText& o, std::vector<common::Finding>& f)
      : tokens(t), out(o), findings(f) {}

  // There is no bounds check: the last token is kEnd, and every loop must stop there without
  // stepping past it.
  const Token& Peek() const { return tokens[at]; }
  bool IsPunct(const char* text) const {
    return Peek().kind == Token::Kind::kPunct && Peek().text == text;
  }
  bool AtLineEnd() const {
    return Peek().kind == Token::Kind::kNewline || Peek().kind == Token::Kind::kEnd;
  }

  bool Error(int line, const std::string& message) {
    findings.push_back({line, common::Severity::kError, message});
    return false;
  }

  static std::string Shown(const Token& token) {
    if (token.kind == Token::Kind::kNewline) return "the line end";
    if (token.kind == Token::Kind::kEnd) return "the end of the file";
    if (token.kind == Token::Kind::kString)
      return "the string '" + common::EscapedText(token.text) + "'";
    return "'" + common::EscapedText(token.text) + "'";
  }

  void SkipToLineEnd() {
    while (!AtLineEnd()) ++at;
  }

  // "function mpc = NAME"; a version 1 file returns its matrices instead.
  bool Function() {
    int line = Peek().line;
    ++at;
    if (IsPunct("[")) {
      return Error(line,
                   "a version 1 case file (function [baseMVA, bus, gen, branch] = ...): only "
                   "version 2 files (mpc.baseMVA, mpc.bus, ...) are read");
    }
    // The last word on the line is the name: "function mpc = case9" gives mpc and case9 and keeps
    // case9.
    std::vector<std::string> words;
    while (!AtLineEnd()) {
      if (Peek().kind == Token::Kind::kWord) words.push_back(Peek().text);
      ++at;
    }
    if (!words.empty()) out.function_name = words.back();
    return true;
  }

  // A number, with its sign, at the present token; false when there is none.
  bool Number(Real& value) {
    Real sign = 1;
    // A sign with no number after it is put back, so a false result means that no token was
    // consumed.
    std::size_t start = at;
    if (IsPunct("-") || IsPunct("+")) {
      if (IsPunct("-")) sign = -1;
      ++at;
    }
    const Token& t = Peek();
    if (t.kind == Token::Kind::kWord && (t.text == "Inf" || t.text == "inf")) {
      value = sign * std::numeric_limits<Real>::infinity();
    } else if (t.kind == Token::Kind::kWord && (t.text == "NaN" || t.text == "nan")) {
      value = std::numeric_limits<Real>::quiet_NaN();
    } else if (t.kind == Token::Kind::kNumber && ParseCaseNumber(t.text, value)) {
      value *= sign;
    } else {
      at = start;
      return false;
    }
    ++at;
    return true;
  }

  // Elements gather in `row`, which end_row stores at a ;, a line end or the closing ]. For [1 2;
  // 3 4] the ; stores {1, 2} and the ] stores {3, 4}.
  bool Matrix(const std::string& name, MatpowerValue& value) {
    value.kind = MatpowerValue::Kind::kMatrix;
    ++at;  // [
    std::vector<Real> row;
    int row_line = 0;
    auto end_row = [&]() {
      // An empty row is no row. Otherwise the line end after a ; or after the opening [ would add
      // a row of length 0 and break the length check.
      if (row.empty()) return true;
      if (!value.rows.empty() && row.size() != value.rows.front().size()) {
        return Error(row_line, "mpc." + name + ": a row of " + std::to_string(row.size()) +
                                   " values after rows of " +
                                   std::to_string(value.rows.front().size()));
      }
      value.rows.push_back(row);
      value.row_lines.push_back(row_line);
      row.clear();
      return true;
    };
    for (;;) {
      Real number = 0;
      const Token& t = Peek();
      if (t.kind == Token::Kind::kEnd) {
        // The line given is that of the assignment, which is where the unclosed matrix begins.
        return Error(value.line, "mpc." + name + ": the file ends before the closing ]");
      }
      if (IsPunct("]")) {
        ++at;
        return end_row();
      }
      if (t.kind == Token::Kind::kNewline || IsPunct(";")) {
        ++at;
        if (!end_row()) return false;
      } else if (IsPunct(",")) {
        ++at;
      } else if (int line = t.line; Number(number)) {
        if (row.empty()) row_line = line;
        row.push_back(number);
      } else {
        return Error(t.line, "mpc." + name + ": " + Shown(t) + " is not a number");
      }
    }
  }

  // Elements go into one flat list, and separators and line ends leave no trace of rows. An
  // unsigned number is kept as its text, so {'a'; 12} gives a and 12.
  bool Cell(const std::string& name, MatpowerValue& value) {
    value.kind = MatpowerValue::Kind::kCell;
    ++at;  // {
    for (;;) {
      const Token& t = Peek();
      if (t.kind == Token::Kind::kEnd) {
        return Error(value.line, "mpc." + name + ": the file ends before the closing }");
      }
      ++at;
      if (t.kind == Token::Kind::kPunct && t.text == "}") return true;
      if (t.kind == Token::Kind::kString || t.kind == Token::Kind::kNumber) {
        value.texts.push_back(t.text);
      } else if (t.kind != Token::Kind::kNewline &&
                 !(t.kind == Token::Kind::kPunct && (t.text == ";" || t.text == ","))) {
        return Error(t.line, "mpc." + name + ": " + Shown(t) + " is not a string");
      }
    }
  }

  // On success `at` is just past the value, with the separator left to Assignment. A lone number
  // is also stored in `rows`, as one row of one element.
  bool Value(const std::string& name, MatpowerValue& value) {
    Real number = 0;
    const Token& t = Peek();
    if (IsPunct("[")) return Matrix(name, value);
    if (IsPunct("{")) return Cell(name, value);
    if (t.kind == Token::Kind::kString) {
      value.kind = MatpowerValue::Kind::kString;
      value.texts.push_back(t.text);
      ++at;
      return true;
    }
    if (Number(number)) {
      value.kind = MatpowerValue::Kind::kNumber;
      value.rows.push_back({number});
      value.row_lines.push_back(t.line);
      return true;
    }
    return Error(t.line, "mpc." + name + " = " + Shown(t) +
                             ": not a number, a string, a matrix [...] or a cell {...}");
  }

  // Parse has checked that the text begins with "mpc.", which makes the cut of four characters
  // valid. A second point, as in mpc.a.b, is refused here, and an index, as in mpc.bus(1, 2) = 5,
  // fails at the ( where = is expected.
  bool Assignment() {
    const Token& word = Peek();
    std::string name = word.text.substr(4);
    if (name.empty() || name.find('.') != std::string::npos) {
      return Error(word.line, "'" + common::EscapedText(word.text) + "' is not a field of mpc");
    }
    ++at;
    if (!IsPunct("=")) {
      return Error(word.line, "mpc." + name + " is followed by " + Shown(Peek()) +
                                  ": only whole fields (mpc.NAME = ...) are assigned");
    }
    ++at;
    if (auto old = out.fields.find(name); old != out.fields.end()) {
      return Error(word.line, "mpc." + name + " is assigned a second time (first on line " +
                                  std::to_string(old->second.line) + ")");
    }
    MatpowerValue value;
    value.line = word.line;
    if (!Value(name, value)) return false;
    // One separator at most is taken and the line must then end, so a second assignment on the
    // same line is an error.
    if (IsPunct(";") || IsPunct(",")) ++at;
    if (!AtLineEnd()) {
      return Error(Peek().line, Shown(Peek()) + " after the value of mpc." + name);
    }
    // Stored only once the whole statement is read; after an error `out` still holds the fields
    // assigned before it.
    out.fields.emplace(name, std::move(value));
    return true;
  }

  bool Parse() {
    for (;;) {
      const Token& t = Peek();
      if (t.kind == Token::Kind::kEnd) return true;
      // Line ends, separators, and the "end" or "return" of a function.
      bool passed = t.kind == Token::Kind::kNewline ||
                    (t.kind == Token::Kind::kPunct && (t.text == ";" || t.text == ",")) ||
                    (t.kind == Token::Kind::kWord && (t.text == "end" || t.text == "return"));
      if (passed) {
        ++at;
      } else if (t.kind == Token::Kind::kWord && t.text == "function") {
        if (!Function()) return false;
      } else if (t.kind == Token::Kind::kWord && t.text.starts_with("mpc.")) {
        if (!Assignment()) return false;
      } else {
        return Error(t.line, Shown(t) +
                                 " begins no statement of a MATPOWER case file "
                                 "(mpc.NAME = ...)");
      }
    }
  }
};

}  // namespace

bool ParseMatpowerText(const std::vector<std::string>& lines, MatpowerText& out,
                       std::vector<common::Finding>& findings) {
  Tokenizer tokenizer(findings);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // All lines are tokenized before parsing starts, so an unclosed string late in the file is
    // reported ahead of a bad statement near the top, and `out` is then untouched.
    if (!tokenizer.Line(lines[i], static_cast<int>(i) + 1)) return false;
  }
  // An empty file has this token alone, and Parse returns true with no fields.
  tokenizer.Add(Token::Kind::kEnd, "", static_cast<int>(lines.size()));
  out.first_comment = tokenizer.first_comment;
  Parser parser(tokenizer.tokens, out, findings);
  return parser.Parse();
}

}  // namespace gridflow
