/*
 * Splits a contour table into outlines. The loop walks a header row, reads its count and flag,
 * copies the count vertex rows after it, and jumps to the next header.
 */
#include "grid/bln_outlines.h"

#include <cmath>

#include "outline/outline_texts.h"
#include "script/script_texts.h"
#include "text/failures.h"
#include "text/number_text.h"

namespace vodosbor {

std::vector<Outline> SplitOutlines(const PointTable& rows, int32_t line_count,
                                   std::string_view file_name) {
  // Fewer than two lines cannot hold a header and a vertex.
  if (line_count < 2) throw InputFormatError(texts::NoContourVertex(file_name));
  std::vector<Outline> outlines;
  int32_t r = 0;
  while (r < line_count) {
    const double count = rows.Cell(r, 0);
    const double flag = rows.Cell(r, 1);
    const long long line = static_cast<long long>(r) + 1;
    const long long left = static_cast<long long>(line_count) - line;
    // Written as !(count >= 1) so that a NaN count is refused too; a count such as 2.5 fails the
    // floor test.
    if (!(count >= 1) || count != std::floor(count)) {
      throw InputFormatError(texts::HeaderCountInvalid(file_name, line, GeneralNumberText(count)));
    }
    if (count > static_cast<double>(left)) {
      throw InputFormatError(
          texts::HeaderCountBeyondFile(file_name, line, GeneralNumberText(count), left));
    }
    if (flag != 0.0 && flag != 1.0) {
      throw InputFormatError(texts::HeaderFlagInvalid(file_name, line, GeneralNumberText(flag)));
    }
    Outline outline{{}, flag == 1.0, line};
    const auto vertices = static_cast<int32_t>(count);
    outline.vertices.reserve(static_cast<size_t>(vertices));
    for (int32_t v = 1; v <= vertices; ++v) {
      outline.vertices.push_back({rows.Cell(r + v, 0), rows.Cell(r + v, 1)});
    }
    outlines.push_back(std::move(outline));
    // Steps over the header and its vertices. Because count never exceeds left, r lands exactly on
    // line_count at the end.
    r += vertices + 1;
  }
  return outlines;
}

}  // namespace vodosbor
