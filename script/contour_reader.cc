/*
 * Reads the contour file into the two-column point table, one row per line with the header line as
 * row 0, splitting each line at its first comma into x and y.
 */
#include "script/contour_reader.h"

#include <string>

#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {

void ParseContourLine(std::string_view line, PointTable& points, int32_t row) {
  size_t comma = line.find(',');
  std::string_view x_text = comma == std::string_view::npos ? std::string_view() : line.substr(0, comma);
  points.Cell(row, 0) = StoreDouble(ParseNumber(x_text));
  std::string_view y_text = comma == std::string_view::npos ? line : line.substr(comma + 1);
  points.Cell(row, 1) = StoreDouble(ParseNumber(y_text));
}

void ParseContourLines(SequentialTextFile& file, PointTable& points, int32_t line_count) {
  std::string line;
  // The line_count lines are read with no end-of-file test, so the count must come from the
  // counting pass over the same file.
  for (int32_t r = 0; r < line_count; ++r) {
    file.NextLine(line);
    ParseContourLine(line, points, r);
  }
}

}  // namespace vodosbor
