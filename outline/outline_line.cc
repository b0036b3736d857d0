#include "outline/outline_line.h"

namespace vodosbor {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool CanBeginNumber(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

enum class Separator { kBlanks, kBareComma, kCommaWithBlanks };

// Walks a line field by field; it starts past the line's leading blanks.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view line) : line_(line) { SkipBlanks(); }

  bool AtEnd() const { return at_ == line_.size(); }
  char Next() const { return line_[at_]; }

  // The bytes up to the next blank, comma or line end: empty at a comma.
  std::string_view Field() {
    const size_t start = at_;
    while (at_ < line_.size() && !IsBlank(line_[at_]) && line_[at_] != ',') ++at_;
    return line_.substr(start, at_ - start);
  }

  // Passes blanks, at most one comma and the blanks after it.
  Separator Separate() {
    const size_t start = at_;
    SkipBlanks();
    const bool comma = at_ < line_.size() && line_[at_] == ',';
    if (comma) {
      ++at_;
      SkipBlanks();
    }
    if (!comma) return Separator::kBlanks;
    return at_ - start == 1 ? Separator::kBareComma : Separator::kCommaWithBlanks;
  }

  // The rest of the line without the blanks at its end.
  std::string_view Rest() const {
    size_t end = line_.size();
    while (end > at_ && IsBlank(line_[end - 1])) --end;
    return line_.substr(at_, end - at_);
  }

 private:
  void SkipBlanks() {
    while (at_ < line_.size() && IsBlank(line_[at_])) ++at_;
  }

  std::string_view line_;
  size_t at_ = 0;
};

// "\"iso52\"" -> "iso52"; an unclosed quote runs to the end; unquoted text stays.
std::string_view Unquoted(std::string_view text) {
  if (text.empty() || text.front() != '"') return text;
  text.remove_prefix(1);
  return text.substr(0, text.find('"'));
}

}  // namespace

bool IsBlankLine(std::string_view line) {
  for (char c : line) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

HeaderFields SplitHeaderLine(std::string_view line) {
  FieldCursor cursor(line);
  HeaderFields header;
  header.count = cursor.Field();
  cursor.Separate();
  if (!cursor.AtEnd() && CanBeginNumber(cursor.Next())) {
    header.flag = cursor.Field();
    cursor.Separate();
  }
  header.name = Unquoted(cursor.Rest());
  return header;
}

VertexFields SplitVertexLine(std::string_view line) {
  FieldCursor cursor(line);
  VertexFields vertex{cursor.Field(), {}, VertexLineFault::kNone};
  if (vertex.x.empty()) return {{}, {}, VertexLineFault::kMissingField};
  const Separator between = cursor.Separate();
  vertex.y = cursor.Field();
  if (vertex.y.empty()) return {{}, {}, VertexLineFault::kMissingField};
  if (cursor.AtEnd()) return vertex;
  const Separator after = cursor.Separate();
  const bool mixed = (between == Separator::kBareComma && after == Separator::kBlanks) ||
                     (between == Separator::kBlanks && after == Separator::kBareComma);
  if (mixed && !cursor.AtEnd() && CanBeginNumber(cursor.Next())) {
    vertex.fault = VertexLineFault::kDecimalComma;
  }
  return vertex;
}

}  // namespace vodosbor
