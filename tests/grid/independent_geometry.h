// The test's own geometry, by other methods than the program's: which points
// the outlines keep by the winding number (odd = inside), and the area
// centroid by the plain shoelace formula over each closed ring.
#ifndef VODOSBOR_TESTS_GRID_INDEPENDENT_GEOMETRY_H_
#define VODOSBOR_TESTS_GRID_INDEPENDENT_GEOMETRY_H_

#include <vector>

#include "tests/grid/catchment_shapes.h"

namespace vodosbor::testing {

// Winding number of the closed chain (last vertex joined to the first)
// around p; `on_edge` is set when p lies on one of its edges.
int WindingNumber(const std::vector<Point>& chain, Point p, bool& on_edge);

// Kept when no outline blanks p: flag 0 blanks outside, flag 1 inside;
// inside = odd winding number or on an edge.
bool KeptByWinding(const Shape& shape, Point p);

struct RingMoments {
  long double area, x, y;  // signed area and the centroid of the ring
};
// The shoelace formula over one closed ring.
RingMoments Shoelace(const std::vector<Point>& ring);

}  // namespace vodosbor::testing

#endif  // VODOSBOR_TESTS_GRID_INDEPENDENT_GEOMETRY_H_
