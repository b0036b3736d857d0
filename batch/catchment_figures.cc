/*
 * Computes a catchment's figures in two passes. A grid pass averages the kept nodes' coordinates
 * into a centre. A sweep of the region then yields the area, its centroid and an inside point with
 * its distance. A figure beyond a double's range, or a grid with no kept node, marks the figures
 * failed; other gaps only add a message.
 */
#include "batch/catchment_figures.h"

#include <cfloat>

#include "batch/batch_texts.h"
#include "grid/area_centroid.h"
#include "grid/blanking.h"
#include "grid/catchment_grid.h"
#include "grid/figures_texts.h"
#include "grid/region_sweep.h"
#include "text/failures.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

// A figure the table can write: a normal double, or 0 when it is one.
bool IsNormalDouble(long double value) {
  // Negative and subnormal values fail, since the lower bound is DBL_MIN: 1e-310 and -1 fail,
  // while 0 and 1e-300 pass.
  return value == 0 || (value >= DBL_MIN && value <= DBL_MAX);
}

void GridFigures(const KeptRegion& region, const ContourBounds& box, const GridGeometry& geometry,
                 CatchmentFigures& figures) {
  // The node coordinates as the blanked point file states them, so that the
  // sums take the digits the centre calculator reads, row by row from yMin.
  CentreSums sums;
  int64_t nodes = 0;
  bool sums_beyond_range = false;
  BlankGridInBlocks(region, box, geometry, [&](const BlankedRows& block) {
    size_t node = 0;
    for (double y : block.rows.values) {
      for (double x : block.columns.values) {
        // Once a sum overflows, the remaining kept nodes are skipped, but each block's nodes are
        // still counted.
        if (!block.kept[node++] || sums_beyond_range) continue;
        try {
          sums.Add(x, y);
        } catch (const FloatingPointError&) {
          sums_beyond_range = true;
        }
      }
    }
    // Every node of the block, kept or blanked, adds to the total, so the blanked count is the
    // total less the kept ones.
    nodes += static_cast<int64_t>(block.kept.size());
  });
  if (sums_beyond_range) {
    figures.failed = true;
    figures.messages.emplace_back(texts::kNodeSumsBeyondRange);
    return;
  }
  figures.kept_nodes = sums.Nodes();
  figures.blanked_nodes = nodes - sums.Nodes();
  if (sums.Nodes() == 0) {
    figures.failed = true;
    figures.messages.emplace_back(texts::kEveryNodeBlanked);
    return;
  }
  figures.grid_centre = sums.Mean();
  // The mean of the kept nodes can fall outside the region, so whether it is kept is checked
  // separately.
  figures.grid_centre_inside = PointIsKept(region, figures.grid_centre->x, figures.grid_centre->y);
}

void AreaFigures(const KeptRegion& region, const ContourBounds& box, CatchmentFigures& figures) {
  const SweptRegion swept = SweepRegion(region, box, SweepOutput::kMomentsAndBoundary);
  const AreaCentroid centroid = CentroidOfSweep(swept);
  if (IsNormalDouble(centroid.area)) {
    figures.area = centroid.area;
  } else {
    figures.failed = true;
    figures.messages.push_back(texts::AreaBeyondRange(GeneralNumberText(centroid.area, '.')));
  }
  // Written as !(area > 0) so that a NaN or negative area also stops here, after it was already
  // judged above.
  if (!(centroid.area > 0)) {
    figures.messages.emplace_back(texts::kNoInsidePoint);
    return;
  }
  figures.area_centroid = Vertex{centroid.x, centroid.y};
  const std::optional<Pole> pole = PoleOfSweep(swept, region, figures.area_centroid);
  if (!pole) {
    figures.messages.emplace_back(texts::kKeptAreaTooThin);
  } else if (!IsNormalDouble(pole->distance) || !(pole->distance > 0)) {
    figures.failed = true;
    figures.messages.push_back(texts::DistanceBeyondRange(GeneralNumberText(pole->distance, '.')));
  } else {
    figures.inside = InsidePoint{pole->x, pole->y, static_cast<double>(pole->distance)};
  }
}

}  // namespace

CatchmentFigures ComputeCatchmentFigures(const KeptRegion& region, const ContourBounds& box,
                                         std::string_view file_name) {
  RequireFiniteVertices(region);
  const GridGeometry geometry = CatchmentGridGeometry(box, file_name);
  CatchmentFigures figures;
  GridFigures(region, box, geometry, figures);
  AreaFigures(region, box, figures);
  return figures;
}

}  // namespace vodosbor
