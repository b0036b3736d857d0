#include "grid/grid_layout.h"

#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

// origin + index * step, extended and stored, then as written and read back.
void LayAxis(double origin, double step, int32_t count, std::vector<double>& values,
             std::vector<std::string>& texts) {
  values.reserve(static_cast<size_t>(count));
  texts.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const double value = StoreDouble(Sum(origin, Product(i, step)));
    texts.push_back(GeneralNumberText(value));
    values.push_back(StoreDouble(ParseNumber(texts.back())));
  }
}

}  // namespace

GridLayout LayGrid(const ContourBounds& bounds, const GridGeometry& geometry) {
  GridLayout layout;
  LayAxis(bounds.xMin, geometry.xSize, kGridColumns, layout.xs, layout.x_texts);
  LayAxis(bounds.yMin, geometry.ySize, geometry.nRow, layout.ys, layout.y_texts);
  return layout;
}

}  // namespace vodosbor
