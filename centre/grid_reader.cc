#include "centre/grid_reader.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "app/texts.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {

namespace {
// Spaces in the line, counted no further than `limit`.
int64_t CountSpaces(std::string_view line, int64_t limit) {
  int64_t spaces = 0;
  const char* at = line.data();
  const char* end = at + line.size();
  while (spaces <= limit) {
    const void* space = std::memchr(at, ' ', static_cast<size_t>(end - at));
    if (space == nullptr) break;
    at = static_cast<const char*>(space) + 1;
    ++spaces;
  }
  return spaces;
}
}  // namespace

int32_t FieldCount(std::string_view line) {
  // A line of 2^31 - 1 spaces or more cannot be a row of any table.
  return static_cast<int32_t>(CountSpaces(line, INT32_MAX - 1) + 1);
}

void RequireNodeFields(std::string_view file_name, int32_t line_number, int32_t fields) {
  if (fields < 3) throw InputFormatError(texts::TooFewFields(file_name, line_number, fields));
}

void ParseNodeLine(std::string_view line, PointTable& values, int32_t row,
                   std::string_view file_name) {
  // The width is checked before anything is stored, so a line of another
  // width leaves its row as it was.
  const int32_t columns = values.Columns();
  const int64_t fields = CountSpaces(line, columns) + 1;
  if (fields != columns) {
    throw InputFormatError(
        texts::FieldCountDiffers(file_name, static_cast<long long>(row) + 1, fields, columns));
  }
  int32_t column = 0;
  for (size_t space; (space = line.find(' ')) != std::string_view::npos; ++column) {
    values.Cell(row, column) = StoreDouble(ParseNumber(line.substr(0, space)));
    line.remove_prefix(space + 1);
  }
  values.Cell(row, column) = StoreDouble(ParseNumber(line));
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
