#include "centre/grid_reader.h"

#include <algorithm>
#include <string>

#include "app/texts.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {

int32_t FieldCount(std::string_view line) {
  auto spaces = std::count(line.begin(), line.end(), ' ');
  // A line of more than 2^31 - 2 spaces cannot be a row of any table.
  return spaces >= INT32_MAX ? INT32_MAX : static_cast<int32_t>(spaces + 1);
}

void RequireNodeFields(std::string_view file_name, int32_t line_number, int32_t fields) {
  if (fields < 3) throw InputFormatError(texts::TooFewFields(file_name, line_number, fields));
}

void ParseNodeLine(std::string_view line, PointTable& values, int32_t row,
                   std::string_view file_name) {
  const int32_t fields = FieldCount(line);
  if (fields != values.Columns()) {
    throw InputFormatError(
        texts::FieldCountDiffers(file_name, static_cast<long long>(row) + 1, fields, values.Columns()));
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
