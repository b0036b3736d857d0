#include "grid/catchment_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "grid/blanking.h"
#include "grid/cancellation.h"
#include "grid/figures_texts.h"
#include "grid/grid_texts.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

std::string BoxText(double value) { return GeneralNumberText(value, '.'); }

// The nodes of a box 2^31 rows high, as the script builder would count them.
std::string NodeCountText(long double nodes) {
  if (nodes < 9e18L) return std::to_string(static_cast<long long>(std::llround(nodes)));
  return GeneralNumberText(nodes, '.');
}

}  // namespace

ContourBounds OutlineBounds(const std::vector<Outline>& outlines) {
  BoundsFinder finder;
  for (const Outline& outline : outlines) {
    for (const Vertex& v : outline.vertices) finder.Take(v.x, v.y);
  }
  return finder.Bounds();
}

GridGeometry CatchmentGridGeometry(const ContourBounds& box, std::string_view file_name) {
  GridGeometry geometry;
  try {
    geometry = ComputeGridGeometry(box);
  } catch (const Failure&) {
    // The script builder's own failure here is a bare division by zero or a
    // row count; the catchment commands say which file and which box. A box
    // too tall for 2^31 rows of 100 columns is a grid of too many nodes.
    const long double width = static_cast<long double>(box.xMax) - box.xMin;
    const long double height = static_cast<long double>(box.yMax) - box.yMin;
    const long double rows = width > 0 ? height / (width / (kGridColumns - 1)) : 0;
    if (rows > kMostGridNodes) {
      throw CatchmentInputError(
          texts::TooManyNodes(file_name, NodeCountText(kGridColumns * std::round(rows))));
    }
    throw CatchmentInputError(texts::BoxGivesNoGrid(file_name, BoxText(box.xMin), BoxText(box.xMax),
                                                 BoxText(box.yMin), BoxText(box.yMax)));
  }
  const int64_t nodes = int64_t{kGridColumns} * geometry.nRow;
  if (nodes > kMostGridNodes) {
    throw CatchmentInputError(texts::TooManyNodes(file_name, std::to_string(nodes)));
  }
  // The last column and row lie farthest out; when they are doubles, so is
  // every node.
  try {
    NodeCoordinate(box.xMin, geometry.xSize, kGridColumns - 1);
    NodeCoordinate(box.yMin, geometry.ySize, geometry.nRow - 1);
  } catch (const FloatingPointError&) {
    throw CatchmentInputError(texts::BoxBeyondRange(file_name, BoxText(box.xMin), BoxText(box.xMax),
                                                 BoxText(box.yMin), BoxText(box.yMax)));
  }
  return geometry;
}

void BlankGridInBlocks(const KeptRegion& region, const ContourBounds& box,
                       const GridGeometry& geometry,
                       const std::function<void(const BlankedRows&)>& take) {
  const GridAxis columns = LayColumns(box, geometry);
  for (int32_t first = 0; first < geometry.nRow; first += kRowsAtATime) {
    ThrowIfCancelled();
    const GridAxis rows =
        LayRows(box, geometry, first, std::min(kRowsAtATime, geometry.nRow - first));
    const std::vector<uint8_t> kept = KeptNodes(region, columns.values, rows.values);
    take({columns, rows, kept});
  }
}

}  // namespace vodosbor
