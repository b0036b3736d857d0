// The exact area and area centroid of the part of the box that a region (or
// the outlines of a contour file) keeps, by the rule that blanks the grid
// (see kept_region.h): islands of an outline that returns to its start,
// outlines that blank inside (lakes), holes, several outlines and several
// parts all count as the blanking counts them.
//
// The plane is cut into slabs at every vertex's y; inside a slab the edges
// are straight and ordered, so what is kept is a row of trapezoids between
// neighbouring edges, whose area and first moments are integrated exactly -
// the shoelace formula, summed only over the kept pieces. Coordinates are
// taken relative to the first vertex, so that metre coordinates of 10^6 and
// more lose no digits to the squares of the moments. Edges that cross each
// other inside a slab split it at their crossings.
//   rectangle 0,0 990,0 990,500 0,500 flag 0 -> area 495000, (495, 250)
//   the same with a hole 100..200 x 100..200 -> area 485000
#ifndef VODOSBOR_GRID_AREA_CENTROID_H_
#define VODOSBOR_GRID_AREA_CENTROID_H_

#include <vector>

#include "grid/kept_region.h"
#include "outline/outline.h"
#include "script/grid_geometry.h"

namespace vodosbor {

struct AreaCentroid {
  long double area;  // 0 when the outlines keep nothing; x and y are then 0
  double x, y;
};

AreaCentroid KeptAreaCentroid(const KeptRegion& region, const ContourBounds& box);
AreaCentroid KeptAreaCentroid(const std::vector<Outline>& outlines, const ContourBounds& box);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_AREA_CENTROID_H_
