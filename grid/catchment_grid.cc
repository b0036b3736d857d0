#include "grid/catchment_grid.h"

#include <algorithm>

#include "grid/blanking.h"
#include "grid/grid_texts.h"
#include "text/failures.h"
#include "text/number_text.h"

namespace vodosbor {

ContourBounds OutlineBounds(const std::vector<Outline>& outlines) {
  BoundsFinder finder;
  for (const Outline& outline : outlines) {
    for (const Vertex& v : outline.vertices) finder.Take(v.x, v.y);
  }
  return finder.Bounds();
}

int64_t CatchmentGrid::KeptCount() const {
  return std::count(kept.begin(), kept.end(), uint8_t{1});
}

CatchmentGrid LayCatchmentGrid(const std::vector<Outline>& outlines,
                               std::string_view contour_name) {
  CatchmentGrid grid;
  grid.bounds = OutlineBounds(outlines);
  try {
    grid.geometry = ComputeGridGeometry(grid.bounds);
  } catch (const Failure&) {
    // The script builder's own failure here is a bare division by zero or a
    // row count; the catchment commands say which file and which box.
    const ContourBounds& b = grid.bounds;
    throw CatchmentInputError(texts::BoxGivesNoGrid(
        contour_name, GeneralNumberText(b.xMin, '.'), GeneralNumberText(b.xMax, '.'),
        GeneralNumberText(b.yMin, '.'), GeneralNumberText(b.yMax, '.')));
  }
  grid.layout = LayGrid(grid.bounds, grid.geometry);
  grid.kept = KeptNodes(outlines, grid.layout.xs, grid.layout.ys);
  return grid;
}

}  // namespace vodosbor
