#include "centre/grid_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "centre/centre_texts.h"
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
    int64_t spaces = 0;
    for (size_t at = 0; at < line_.size(); at += 8) {
      // One bit per byte at its top: gathered into the highest byte by one
      // multiplication (the baseline x86-64 has no popcount instruction).
      spaces += static_cast<int64_t>(((SpacesAt(at) >> 7) * 0x0101010101010101ull) >> 56);
    }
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
    uint64_t word = 0;
    if (line_.size() - at >= 8) {
      std::memcpy(&word, line_.data() + at, 8);
    } else {
      for (size_t i = line_.size(); i-- > at;) word = (word << 8) | static_cast<unsigned char>(line_[i]);
    }
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t x = word ^ 0x2020202020202020ull;  // a space becomes a zero byte
    return ~(((x & kLow7) + kLow7) | x | kLow7);
  }

  std::string_view line_;
};

int64_t CountSpaces(std::string_view line) { return SpaceScanner(line).Count(); }

}  // namespace

int32_t FieldCount(std::string_view line) {
  // A line of 2^31 - 1 spaces or more cannot be a row of any table.
  return static_cast<int32_t>(std::min<int64_t>(CountSpaces(line) + 1, INT32_MAX));
}

void RequireNodeFields(std::string_view file_name, int32_t line_number, int32_t fields) {
  if (fields < 3) throw InputFormatError(texts::TooFewFields(file_name, line_number, fields));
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
