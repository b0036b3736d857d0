#include "centre/grid_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "centre/centre_texts.h"
#include "commands/line_count.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {

namespace {

// The spaces of a line, eight bytes at a time: a grid file of a million
// lines is mostly short lines of three fields.
static_assert(std::endian::native == std::endian::little, "words are read first byte lowest");

class SpaceScanner {
 public:
  explicit SpaceScanner(std::string_view line) : line_(line) {}

  int64_t Count() const {
    const size_t size = line_.size();
    if (size < 8) {
      int64_t spaces = 0;
      for (char c : line_) spaces += c == ' ';
      return spaces;
    }
    int64_t spaces = 0;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) spaces += BitCount(SpaceBits(WordAt(at)));
    // The bytes after the last whole word: the line's last eight bytes, with
    // those counted already shifted out at the low end.
    if (at < size) spaces += BitCount(SpaceBits(WordAt(size - 8)) >> ((8 - (size - at)) * 8));
    return spaces;
  }

  // The position of the first space at or after `from`, or the line's length.
  size_t Next(size_t from) const {
    for (size_t at = from & ~size_t{7}; at < line_.size(); at += 8) {
      uint64_t spaces = SpacesAt(at);
      if (at < from) spaces &= ~uint64_t{0} << ((from - at) * 8);
      if (spaces != 0) return at + static_cast<size_t>(std::countr_zero(spaces)) / 8;
    }
    return line_.size();
  }

 private:
  // The high bit of every byte of the word at `at` that is a space, the
  // first byte lowest (bytes past the end read as 0, which is no space).
  uint64_t SpacesAt(size_t at) const {
    if (line_.size() - at >= 8) return SpaceBits(WordAt(at));
    uint64_t word = 0;
    for (size_t i = line_.size(); i-- > at;) {
      word = (word << 8) | static_cast<unsigned char>(line_[i]);
    }
    return SpaceBits(word);
  }

  uint64_t WordAt(size_t at) const {
    uint64_t word;
    std::memcpy(&word, line_.data() + at, 8);
    return word;
  }

  static uint64_t SpaceBits(uint64_t word) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t x = word ^ 0x2020202020202020ull;  // a space becomes a zero byte
    return ~(((x & kLow7) + kLow7) | x | kLow7);
  }

  // The bits of SpaceBits, one at the top of each byte: gathered into the
  // highest byte by one multiplication (the baseline x86-64 has no popcount
  // instruction).
  static int64_t BitCount(uint64_t space_bits) {
    return static_cast<int64_t>(((space_bits >> 7) * 0x0101010101010101ull) >> 56);
  }

  std::string_view line_;
};

int64_t CountSpaces(std::string_view line) { return SpaceScanner(line).Count(); }

// The field counts of the lines that the counting pass passes over: the
// first line's, the last line's, and the first line whose count differs
// from the first line's.
class FieldCounts final : public LineObserver {
 public:
  void Piece(std::string_view bytes, bool line_ends) override {
    spaces_ += CountSpaces(bytes);
    if (!line_ends) return;
    ++lines_;
    if (lines_ == 1) {
      first_ = spaces_;
    } else if (spaces_ != first_ && unlike_line_ == 0) {
      unlike_line_ = lines_;
      unlike_ = spaces_;
    }
    last_ = spaces_;
    spaces_ = 0;
  }

  int64_t FirstFields() const { return first_ + 1; }
  int64_t LastFields() const { return last_ + 1; }
  // The first line (from 1) whose field count differs from the first line's; 0 for none.
  int64_t UnlikeLine() const { return unlike_line_; }
  int64_t UnlikeFields() const { return unlike_ + 1; }

 private:
  int64_t spaces_ = 0;  // of the line being passed over
  int64_t lines_ = 0;
  int64_t first_ = 0;
  int64_t last_ = 0;
  int64_t unlike_line_ = 0;
  int64_t unlike_ = 0;
};

}  // namespace

int32_t FieldCount(std::string_view line) {
  // A line of 2^31 - 1 spaces or more cannot be a row of any table.
  return static_cast<int32_t>(std::min<int64_t>(CountSpaces(line) + 1, INT32_MAX));
}

void RequireNodeFields(std::string_view file_name, int32_t line_number, int32_t fields) {
  if (fields < 3) throw InputFormatError(texts::TooFewFields(file_name, line_number, fields));
}

void CountNodeLines(SequentialTextFile& file, int32_t& line_count, int32_t& column_count) {
  std::string last_line;
  FieldCounts counts;
  line_count = CountLines(file, last_line, &counts);
  column_count = FieldCount(last_line);
  if (line_count == 0) return;
  const std::string& name = file.Name();
  RequireNodeFields(name, line_count, column_count);
  const int64_t unlike = counts.UnlikeLine();
  if (unlike == 0) return;
  const int64_t last = counts.LastFields();
  if (unlike == line_count) {
    throw InputFormatError(
        texts::OtherLinesHaveFields(name, line_count, last, counts.FirstFields()));
  }
  // A line before the last is unlike the first: either that line or, when
  // the first line is unlike the last, the first.
  if (counts.FirstFields() == last) {
    throw InputFormatError(texts::FieldCountDiffers(name, unlike, counts.UnlikeFields(), last));
  }
  throw InputFormatError(texts::FieldCountDiffers(name, 1, counts.FirstFields(), last));
}

void ParseNodeLine(std::string_view line, PointTable& values, int32_t row,
                   std::string_view file_name) {
  // The width is checked before anything is stored, so a line of another
  // width leaves its row as it was.
  const int32_t columns = values.Columns();
  const int64_t fields = CountSpaces(line) + 1;
  if (fields != columns) {
    throw InputFormatError(
        texts::FieldCountDiffers(file_name, static_cast<long long>(row) + 1, fields, columns));
  }
  const SpaceScanner scanner(line);
  size_t field = 0;
  for (int32_t column = 0; column < columns; ++column) {
    const size_t stop = scanner.Next(field);
    values.Cell(row, column) = StoreDouble(ParseNumber(line.substr(field, stop - field)));
    field = stop + 1;
  }
}

void ParseNodeLines(SequentialTextFile& file, PointTable& values, int32_t line_count,
                    CommandWindow& window) {
  std::string line;
  for (int32_t r = 0; r < line_count; ++r) {
    file.NextLine(line);
    ParseNodeLine(line, values, r, file.Name());
    window.SetCaption(IntegerText(r));
  }
}

}  // namespace vodosbor
