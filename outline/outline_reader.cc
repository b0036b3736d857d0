#include "outline/outline_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "commands/outline_header.h"
#include "outline/outline_line.h"
#include "outline/outline_texts.h"
#include "text/code_page.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Room kept ahead for an outline's vertices: its count, up to this many, so
// that a count of a billion in a small file costs no memory.
constexpr double kVerticesReservedAtMost = 65536;

// A line as a refusal quotes it: without blanks at its ends, a tab shown as a
// space and other control bytes as "?", in UTF-8 (a line in Windows-1251
// turned into it), cut after 60 characters so that a long line stays
// readable.
std::string Quoted(std::string_view line) {
  constexpr size_t kLongest = 60;
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  std::string text = Utf8ForMessage(line);
  std::string quoted;
  size_t characters = 0;
  for (char c : text) {
    const bool starts_character = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (starts_character && characters++ == kLongest) {
      quoted += "...";
      break;
    }
    if (c == '\t') c = ' ';
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
    quoted += c;
  }
  return quoted;
}

std::optional<long double> NumberValue(std::string_view text) {
  return NumberTextValue(text, '.');
}

struct NumberPair {
  std::string_view first_text, second_text;
  long double first, second;
};

// A line in the script builder's own form, two number texts joined by its
// first comma, is read as the script builder reads it, so that a file that
// both read gives both the same numbers: a NUL ends a number text, which the
// forms with blanks between fields would split elsewhere.
//   "1,2" -> (1, 2)   "0\0 3,20" -> (0, 20)   "1,2,0" "1 2" "128,0,JACUI" -> none
std::optional<NumberPair> ScriptBuilderPair(std::string_view line) {
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<long double> first = NumberValue(line.substr(0, comma));
  if (!first) return std::nullopt;
  const std::optional<long double> second = NumberValue(line.substr(comma + 1));
  if (!second) return std::nullopt;
  return NumberPair{line.substr(0, comma), line.substr(comma + 1), *first, *second};
}

// A count or flag as a double, as the script builder stores it; a value
// beyond the double range is infinite here, which no count reaches.
double HeaderValue(long double value) { return static_cast<double>(value); }

}  // namespace

std::vector<Outline> ReadOutlineFile(SequentialTextFile& file, const std::string& name,
                                     NameText text) {
  ReleaseOnExit release(file);
  file.BindName(name, text);
  file.OpenToRead();
  OutlineParser parser(NameForMessage(name, text));
  std::string line;
  while (!file.AtTextEnd()) {
    file.NextLine(line);
    parser.TakeLine(line);
  }
  file.CloseText();
  return parser.TakeOutlines();
}

OutlineParser::OutlineParser(std::string file_name) : file_name_(std::move(file_name)) {}

void OutlineParser::TakeLine(std::string_view line) {
  ++line_;
  if (line_ == 1) {
    if (line.starts_with(kUtf8Mark)) line.remove_prefix(kUtf8Mark.size());
    if (line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF")) {
      throw CatchmentInputError(texts::Utf16Text(file_name_));
    }
  }
  if (IsBlankLine(line)) return;
  if (open_) {
    TakeVertex(line);
  } else {
    TakeHeader(line);
  }
}

void OutlineParser::TakeHeader(std::string_view line) {
  HeaderFields header;
  std::optional<long double> count;
  if (const std::optional<NumberPair> pair = ScriptBuilderPair(line)) {
    header = {pair->first_text, pair->second_text, {}};
    count = pair->first;
  } else {
    header = SplitHeaderLine(line);
    count = NumberValue(header.count);
  }
  if (!outlines_.empty() && !(count && IsVertexCount(HeaderValue(*count)))) {
    // After a complete outline a line that is no header most often means
    // that the count above promised too few vertices.
    const Outline& last = outlines_.back();
    throw CatchmentInputError(texts::NextHeaderExpected(file_name_, line_, last.header_line,
                                                     static_cast<long long>(last.vertices.size()),
                                                     Quoted(line)));
  }
  if (!count) throw CatchmentInputError(texts::HeaderExpected(file_name_, line_, Quoted(line)));
  if (!IsVertexCount(HeaderValue(*count))) {
    throw CatchmentInputError(texts::HeaderCountInvalid(file_name_, line_, Quoted(header.count)));
  }
  bool blanks_inside = false;
  if (!header.flag.empty()) {
    const std::optional<long double> flag = NumberValue(header.flag);
    if (!flag || !IsBlankingFlag(HeaderValue(*flag))) {
      throw CatchmentInputError(texts::HeaderFlagInvalid(file_name_, line_, Quoted(header.flag)));
    }
    blanks_inside = HeaderValue(*flag) == 1.0;
  }
  promised_ = HeaderValue(*count);
  promised_text_ = Quoted(header.count);
  Outline& outline =
      outlines_.emplace_back(Outline{{}, blanks_inside, line_, std::string(header.name)});
  outline.vertices.reserve(static_cast<size_t>(std::min(promised_, kVerticesReservedAtMost)));
  open_ = true;
}

void OutlineParser::TakeVertex(std::string_view line) {
  if (const std::optional<NumberPair> pair = ScriptBuilderPair(line)) {
    TakeVertexValues(pair->first, pair->first_text, pair->second, pair->second_text);
    return;
  }
  const Outline& outline = outlines_.back();
  const VertexFields fields = SplitVertexLine(line);
  if (fields.fault == VertexLineFault::kDecimalComma) {
    throw CatchmentInputError(texts::DecimalCommaLine(file_name_, line_, Quoted(line)));
  }
  const long long index = static_cast<long long>(outline.vertices.size()) + 1;
  auto not_a_vertex = [&]() {
    return CatchmentInputError(texts::VertexExpected(file_name_, line_, index, promised_text_,
                                                     outline.header_line, Quoted(line)));
  };
  if (fields.fault == VertexLineFault::kMissingField) throw not_a_vertex();
  const std::optional<long double> x = NumberValue(fields.x);
  const std::optional<long double> y = NumberValue(fields.y);
  if (!x || !y) throw not_a_vertex();
  TakeVertexValues(*x, fields.x, *y, fields.y);
}

void OutlineParser::TakeVertexValues(long double x, std::string_view x_text, long double y,
                                     std::string_view y_text) {
  Outline& outline = outlines_.back();
  outline.vertices.push_back({Coordinate(x, x_text), Coordinate(y, y_text)});
  if (static_cast<double>(outline.vertices.size()) == promised_) open_ = false;
}

// The value stored as a double; only its range can fail here.
double OutlineParser::Coordinate(long double value, std::string_view text) const {
  try {
    return StoreDouble(value);
  } catch (const FloatingPointError&) {
    throw CatchmentInputError(texts::NumberTooLarge(file_name_, line_, Quoted(text)));
  }
}

std::vector<Outline> OutlineParser::TakeOutlines() {
  if (outlines_.empty()) throw CatchmentInputError(texts::NoOutline(file_name_));
  if (open_) {
    const Outline& last = outlines_.back();
    throw CatchmentInputError(
        texts::HeaderCountBeyondFile(file_name_, last.header_line, promised_text_,
                                     static_cast<long long>(last.vertices.size())));
  }
  return std::move(outlines_);
}

}  // namespace vodosbor
