/*
 * Reads the contour file in two passes: the first counts its lines to size a two-column table, and
 * the second parses each line into its row.
 */
#include "grid/contour_input.h"

#include "commands/line_count.h"
#include "script/contour_reader.h"
#include "text/decimal_mark.h"

namespace vodosbor {

int32_t ReadContourRows(SequentialTextFile& file, const std::string& name, PointTable& rows) {
  file.BindName(name);
  file.OpenToRead();
  std::string last_line;
  const int32_t line_count = CountLines(file, last_line);
  rows.Resize(line_count, 2);
  // Opening again starts the parsing pass at the first line.
  file.OpenToRead();
  ParseContourLines(file, rows, line_count);
  file.CloseText();
  return line_count;
}

}  // namespace vodosbor
