#include "grid/grid_layout.h"

#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

std::string NodeText(double origin, double step, int32_t index) {
  return GeneralNumberText(StoreDouble(Sum(origin, Product(index, step))), '.');
}

// origin + index * step, extended and stored, then as written and read back.
void LayAxis(double origin, double step, int32_t count, std::vector<double>& values,
             std::vector<std::string>& texts) {
  values.reserve(static_cast<size_t>(count));
  texts.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    texts.push_back(NodeText(origin, step, i));
    values.push_back(StoreDouble(ParseNumber(texts.back(), '.')));
  }
}

}  // namespace

double NodeCoordinate(double origin, double step, int32_t index) {
  return StoreDouble(ParseNumber(NodeText(origin, step, index), '.'));
}

GridLayout LayGrid(const ContourBounds& bounds, const GridGeometry& geometry) {
  GridLayout layout;
  LayAxis(bounds.xMin, geometry.xSize, kGridColumns, layout.xs, layout.x_texts);
  LayAxis(bounds.yMin, geometry.ySize, geometry.nRow, layout.ys, layout.y_texts);
  return layout;
}

}  // namespace vodosbor
