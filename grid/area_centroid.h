// The exact area and area centroid of the part of the box that a region (or
// the outlines of a contour file) keeps, by the rule that blanks the grid
// (kept_region.h): islands of an outline that returns to its start,
// outlines that blank inside (lakes), holes, several outlines and several
// parts all count as the blanking counts them, and an outline that crosses
// itself keeps its even-odd inside. The slab sweep of region_sweep.h gives
// the integrals, in long double relative to the box's corner and scaled, so
// that metre coordinates of 10^6 and more lose no digits and any finite
// coordinates compute.
//   rectangle 0,0 990,0 990,500 0,500 flag 0 -> area 495000, (495, 250)
//   the same with a hole 100..200 x 100..200 -> area 485000
//   bow tie 0,0 10,10 10,0 0,10 flag 0       -> area 50, (5, 5)
//   a box of 1e308 x 1e308 kept whole        -> area 1e616 (beyond a double)
#ifndef VODOSBOR_GRID_AREA_CENTROID_H_
#define VODOSBOR_GRID_AREA_CENTROID_H_

#include <vector>

#include "grid/kept_region.h"
#include "grid/region_sweep.h"
#include "outline/outline.h"
#include "script/grid_geometry.h"

namespace vodosbor {

struct AreaCentroid {
  long double area;  // 0 when the outlines keep nothing; x and y are then 0
  double x, y;
};

// The box must hold every vertex. Raises what SweepRegion raises.
AreaCentroid KeptAreaCentroid(const KeptRegion& region, const ContourBounds& box);
AreaCentroid KeptAreaCentroid(const std::vector<Outline>& outlines, const ContourBounds& box);

// The same from a sweep already made.
AreaCentroid CentroidOfSweep(const SweptRegion& swept);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_AREA_CENTROID_H_
