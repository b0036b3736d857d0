/*
 * Lays grid axes so that each coordinate is exactly the value its text states. A node is computed
 * as origin + index × step in extended precision and stored. It is then written in general form
 * with "." and parsed back. LayAxis keeps both the texts and the read-back values, and
 * NodeCoordinate repeats the round trip for a single node.
 */
#include "grid/grid_layout.h"

#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

std::string NodeText(double origin, double step, int32_t index) {
  return GeneralNumberText(StoreDouble(Sum(origin, Product(index, step))), '.');
}

// origin + index * step, extended and stored, then as written and read back.
GridAxis LayAxis(double origin, double step, int32_t first, int32_t count) {
  GridAxis axis;
  axis.values.reserve(static_cast<size_t>(count));
  axis.texts.reserve(static_cast<size_t>(count));
  // A count of 0 yields empty vectors; indices run from `first`, so row blocks continue the
  // numbering from yMin.
  for (int32_t i = first; i < first + count; ++i) {
    axis.texts.push_back(NodeText(origin, step, i));
    // The value is parsed from the text just written rather than taken from the sum, so the file
    // and the blanking agree.
    axis.values.push_back(StoreDouble(ParseNumber(axis.texts.back(), '.')));
  }
  return axis;
}

}  // namespace

double NodeCoordinate(double origin, double step, int32_t index) {
  return StoreDouble(ParseNumber(NodeText(origin, step, index), '.'));
}

GridAxis LayColumns(const ContourBounds& bounds, const GridGeometry& geometry) {
  // Columns always start at index 0 and number kGridColumns; only rows are laid in blocks.
  return LayAxis(bounds.xMin, geometry.xSize, 0, kGridColumns);
}

GridAxis LayRows(const ContourBounds& bounds, const GridGeometry& geometry, int32_t first,
                 int32_t count) {
  return LayAxis(bounds.yMin, geometry.ySize, first, count);
}

}  // namespace vodosbor
