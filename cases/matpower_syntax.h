#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/diagnostics.h"
#include "common/real.h"

namespace cases {

using common::Real;

enum class MatpowerKind { kNumber, kString, kMatrix, kCell };

// Takes what a MATPOWER case file assigns, as it is read, one value at a
// time. Each call returns false to stop the reading, having added the
// finding that says why.
class MatpowerReceiver {
 public:
  // mpc.NAME = ... begins on `line` with a value of `kind`.
  virtual bool Begin(std::string_view name, MatpowerKind kind, int line) = 0;
  // The value of a number.
  virtual bool Number(Real value, int line) = 0;
  // The value of a string; or one element of a cell.
  virtual bool Text(std::string_view text, int line) = 0;
  // One row of a matrix, on the line where the row begins; every row of a
  // matrix has as many values as its first.
  virtual bool Row(std::span<const Real> row, int line) = 0;

 protected:
  ~MatpowerReceiver() = default;
};

// Reads the statements of a MATPOWER case file a line at a time: "function
// mpc = NAME", "end" and "return", and assignments mpc.NAME = value of a
// number (Inf and NaN included), a quoted string, a matrix [...] (elements
// parted by blanks or commas, rows by ; or line ends) or a cell {...}; %
// starts a comment to the line end, lines between %{ and %} (each alone on
// its line) are a comment, and ... continues a line. A field of a field
// (mpc.if.map = ...) is passed over with a note. Anything else is an error,
// as is a field assigned twice or a matrix whose rows differ in length.
// Only the numbers of the present matrix row are held, never the file.
class MatpowerSyntax {
 public:
  MatpowerSyntax(MatpowerReceiver& receiver, std::vector<common::Finding>& findings);

  // Reads line `number` (from 1). False at the first error or stop, and when
  // the file's first statement is not one of a MATPOWER case (NotMatpower()).
  bool Line(int number, std::string_view text);
  // After the last line, `last_line`: false when the file ends inside a
  // statement, or has none (NotMatpower()).
  bool Finish(int last_line);

  // The file's first statement is neither "function" nor mpc.NAME; no
  // finding has been added for it.
  bool NotMatpower() const { return not_matpower_; }
  // NAME of "function mpc = NAME"; empty without one.
  const std::string& FunctionName() const { return function_name_; }
  // The first % comment, its % signs and blanks around it removed.
  const std::string& FirstComment() const { return first_comment_; }

 private:
  enum class TokenKind { kWord, kNumber, kString, kPunct, kNewline, kEnd };
  struct Token {
    TokenKind kind = TokenKind::kEnd;
    std::string_view text;
    int line = 0;
  };
  enum class State {
    kStatement,
    kFunctionFirst,
    kFunction,
    kName,
    kValue,
    kMatrix,
    kCell,
    kAfterValue,
    kAfterSeparator,
    kSkip
  };

  // True when line `s` belongs to a %{ ... %} block comment (its own %{ and
  // %} lines included).
  bool BlockComment(std::string_view s);
  // The quoted string that starts at s[i], into string_; i passes it. False
  // when it does not end on its line.
  bool QuotedString(std::string_view s, std::size_t& i);
  bool Take(const Token& token);
  bool Statement(const Token& token);
  bool Field(const Token& token);
  bool Value(const Token& token);
  bool Matrix(const Token& token);
  bool Cell(const Token& token);
  bool Skip(const Token& token);
  // The number that `token` (after any sign) stands for; false when none.
  bool NumberOf(const Token& token, Real& value) const;
  bool EndRow();
  // A number of a matrix row at s[i], with its minus sign, taken straight
  // from the line: i passes it. False, with i unchanged, where the tokens
  // must tell what stands there.
  bool MatrixNumber(std::string_view s, std::size_t& i, int line);
  bool Error(int line, const std::string& message);
  static std::string Shown(const Token& token);
  bool IsPunct(const Token& token, char c) const {
    return token.kind == TokenKind::kPunct && token.text.size() == 1 && token.text[0] == c;
  }

  MatpowerReceiver& receiver_;
  std::vector<common::Finding>& findings_;
  State state_ = State::kStatement;
  bool statements_seen_ = false;
  bool not_matpower_ = false;
  int block_comment_depth_ = 0;
  std::string function_name_;
  std::string first_comment_;
  bool comment_seen_ = false;
  std::map<std::string, int, std::less<>> assigned_;  // field -> line of its assignment
  std::string name_;                                  // the field being assigned
  int value_line_ = 0;
  Token sign_;  // a + or - before a number, kind kEnd when none
  std::vector<Real> row_;
  int row_line_ = 0;
  std::size_t row_size_ = 0;  // the values of the matrix's first row, 0 before it
  int skip_depth_ = 0;        // brackets open in a statement passed over
  std::string string_;        // a quoted string with its doubled quotes undone
};

}  // namespace cases
