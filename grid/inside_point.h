// A point that surely lies inside what a region keeps: its pole of
// inaccessibility, the kept point farthest from the region's boundary (the
// rings' edges and the sides of the box), with that distance. An edge that a
// ring goes over twice, as an outline's cut to an island, bounds nothing and
// is no boundary.
//
// Found by the usual search over square cells: the box is covered with
// cells as wide as its shorter side; a cell is split in four while a point
// of it could lie farther from the boundary than the best point so far by
// more than the precision, a thousandth of the box's longer side. The best
// point so far starts at the area centroid when that is kept.
//   square 0..10 x 0..10                -> (5, 5), distance 5
//   rectangle 0..990 x 0..500           -> x near 495, y 250, distance 250
//   a crescent                          -> a point in its thick middle, not
//                                          its centroid, which lies outside
#ifndef VODOSBOR_GRID_INSIDE_POINT_H_
#define VODOSBOR_GRID_INSIDE_POINT_H_

#include <optional>

#include "grid/kept_region.h"
#include "script/grid_geometry.h"

namespace vodosbor {

struct InsidePoint {
  double x, y;
  double distance;  // to the boundary, in the coordinates' units
};

// nullopt when the region keeps no area inside the box, or none wider than
// the precision.
std::optional<InsidePoint> PoleOfInaccessibility(const KeptRegion& region,
                                                 const ContourBounds& box,
                                                 std::optional<Vertex> start);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_INSIDE_POINT_H_
