/*
 * Walks the point table from row 0, reading each header's count to jump to the row where the next
 * header must stand.
 */
#include "script/outline_chain.h"

#include "commands/outline_header.h"

namespace vodosbor {

std::vector<int32_t> ChainedHeaderRows(const PointTable& points, int32_t line_count) {
  std::vector<int32_t> headers;
  int32_t row = 0;
  while (row < line_count) {
    const double count = points.Cell(row, 0);
    const double flag = points.Cell(row, 1);
    const int32_t rows_after = line_count - 1 - row;
    // A single unfitting row empties the whole answer.
    if (!IsVertexCount(count) || !IsBlankingFlag(flag) || count > rows_after) return {};
    headers.push_back(row);
    row += static_cast<int32_t>(count) + 1;
  }
  return headers;
}

}  // namespace vodosbor
