#include "script/grid_geometry.h"

#include <limits>

#include "script/script_texts.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {

namespace {
constexpr double kBoundSentinel = 7777777777.0;
constexpr int kColumnSteps = 99;  // 100 columns
}  // namespace

ContourBounds FindContourBounds(const PointTable& points, int32_t line_count) {
  ContourBounds b{kBoundSentinel, -kBoundSentinel, kBoundSentinel, -kBoundSentinel};
  for (int32_t r = 1; r < line_count; ++r) {
    double x = points.Cell(r, 0);
    double y = points.Cell(r, 1);
    if (b.xMin > x) b.xMin = x;
    if (b.yMin > y) b.yMin = y;
    if (b.xMax < x) b.xMax = x;
    if (b.yMax < y) b.yMax = y;
  }
  return b;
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
