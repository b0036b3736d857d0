#include "batch/catchment_figures.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "batch/batch_texts.h"

#include "grid/area_centroid.h"
#include "grid/blanking.h"
#include "grid/grid_layout.h"
#include "grid/grid_texts.h"
#include "text/failures.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

// Rows blanked at a time: a box a thousand times taller than wide still
// takes only a few hundred kilobytes.
constexpr int32_t kRowsAtATime = 4096;

std::vector<double> Axis(double origin, double step, int32_t first, int32_t count) {
  std::vector<double> values;
  values.reserve(static_cast<size_t>(count));
  for (int32_t i = first; i < first + count; ++i) values.push_back(NodeCoordinate(origin, step, i));
  return values;
}

}  // namespace

CatchmentFigures ComputeCatchmentFigures(const KeptRegion& region, const ContourBounds& box,
                                         std::string_view file_name) {
  CatchmentFigures figures;
  GridGeometry geometry;
  try {
    geometry = ComputeGridGeometry(box);
  } catch (const Failure&) {
    throw CatchmentInputError(texts::BoxGivesNoGrid(file_name, GeneralNumberText(box.xMin, '.'),
                                                 GeneralNumberText(box.xMax, '.'),
                                                 GeneralNumberText(box.yMin, '.'),
                                                 GeneralNumberText(box.yMax, '.')));
  }
  // The centre calculator counts its lines and nodes in 32 bits.
  const int64_t grid_nodes = int64_t{kGridColumns} * geometry.nRow;
  if (grid_nodes > std::numeric_limits<int32_t>::max()) {
    throw CatchmentInputError(texts::TooManyNodes(grid_nodes));
  }
  // The node coordinates as the blanked point file states them, so that the
  // sums take the digits the centre calculator reads, row by row from yMin.
  const std::vector<double> xs = Axis(box.xMin, geometry.xSize, 0, kGridColumns);
  CentreSums sums;
  int64_t nodes = 0;
  for (int32_t first = 0; first < geometry.nRow; first += kRowsAtATime) {
    const std::vector<double> ys =
        Axis(box.yMin, geometry.ySize, first, std::min(kRowsAtATime, geometry.nRow - first));
    const std::vector<uint8_t> kept = KeptNodes(region, xs, ys);
    size_t node = 0;
    for (double y : ys) {
      for (double x : xs) {
        if (kept[node++]) sums.Add(x, y);
      }
    }
    nodes += static_cast<int64_t>(kept.size());
  }
  figures.kept_nodes = sums.Nodes();
  figures.blanked_nodes = nodes - sums.Nodes();
  if (sums.Nodes() > 0) {
    figures.grid_centre = sums.Mean();
    figures.grid_centre_inside =
        PointIsKept(region, figures.grid_centre->x, figures.grid_centre->y);
  }

  const AreaCentroid centroid = KeptAreaCentroid(region, box);
  figures.area = centroid.area;
  if (centroid.area > 0) figures.area_centroid = Vertex{centroid.x, centroid.y};
  figures.inside = PoleOfInaccessibility(region, box, figures.area_centroid);
  return figures;
}

}  // namespace vodosbor
