#include "script/grid_geometry.h"

#include <limits>

#include "script/outline_chain.h"
#include "script/script_texts.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {

namespace {
constexpr int kColumnSteps = 99;  // 100 columns
}  // namespace

ContourBounds FindContourBounds(const PointTable& points, int32_t line_count) {
  // Row 0 is a header in any case; a chain names the later ones.
  const std::vector<int32_t> headers = ChainedHeaderRows(points, line_count);
  size_t next_header = 1;
  BoundsFinder finder;
  for (int32_t r = 1; r < line_count; ++r) {
    if (next_header < headers.size() && headers[next_header] == r) {
      ++next_header;
      continue;
    }
    finder.Take(points.Cell(r, 0), points.Cell(r, 1));
  }
  return finder.Bounds();
}

GridGeometry ComputeGridGeometry(const ContourBounds& b) {
  GridGeometry g{};
  const long double height = Difference(b.yMax, b.yMin);
  g.xSize = StoreDouble(Quotient(Difference(b.xMax, b.xMin), kColumnSteps));
  const int64_t rows = RoundToInteger(Quotient(height, g.xSize));
  // A grid needs rows; a count the 32-bit nRow cannot hold would be cut.
  if (rows <= 0 || rows > std::numeric_limits<int32_t>::max()) {
    throw InputFormatError(texts::RowCountRefused(rows));
  }
  g.nRow = static_cast<int32_t>(rows);
  g.ySize = StoreDouble(Quotient(height, g.nRow - 1));
  return g;
}

}  // namespace vodosbor
