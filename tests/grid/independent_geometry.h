// The test's own geometry, by other methods than the program's: which points
// the outlines keep by the winding number (odd = inside), the area centroid
// by the plain shoelace formula over each closed ring, and the even-odd
// inside of one ring that crosses itself by Green's theorem over its edges
// cut at every crossing, found pair by pair.
#ifndef VODOSBOR_TESTS_GRID_INDEPENDENT_GEOMETRY_H_
#define VODOSBOR_TESTS_GRID_INDEPENDENT_GEOMETRY_H_

#include <cstdint>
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

// What one closed ring keeps by the even-odd rule, crossing itself or not:
// its area, centroid and the number of pairs of its edges that cross. Each
// edge is cut at its crossings with every other edge (all pairs tried); the
// piece after a crossing has the inside on its other side, and which side
// the first piece has comes from counting the edges a ray from its middle
// crosses. Then area = sum of x dy over the pieces oriented with the inside
// on their left, and the moments alike. Meant for rings in general position
// (no three edges through a point, no vertex on another edge).
struct EvenOddFigures {
  long double area, x, y;
  int64_t crossings;
};
EvenOddFigures EvenOddInside(const std::vector<Point>& ring);

// Whether p lies inside the ring by the even-odd rule, by a ray to the right.
bool OddCrossings(const std::vector<Point>& ring, Point p);

}  // namespace vodosbor::testing

#endif  // VODOSBOR_TESTS_GRID_INDEPENDENT_GEOMETRY_H_
