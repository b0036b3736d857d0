// Outlines for the tests, as the test's own plain data, and their contour
// file text.
#ifndef VODOSBOR_TESTS_GRID_CATCHMENT_SHAPES_H_
#define VODOSBOR_TESTS_GRID_CATCHMENT_SHAPES_H_

#include <string>
#include <vector>

namespace vodosbor::testing {

struct Point {
  double x, y;
};

struct ShapeOutline {
  std::vector<Point> vertices;
  int flag;  // 1 blanks inside, 0 outside
};

struct Shape {
  std::string name;
  std::vector<ShapeOutline> outlines;
  // The kept area as simple rings, for the test's own shoelace: a ring with
  // flag 0 adds its area, one with flag 1 (lying inside another) subtracts
  // it. Empty when the outlines themselves are such rings.
  std::vector<ShapeOutline> area_rings = {};
};

// Each outline as a header "count,flag" and its vertex lines, CR LF ended;
// numbers with 17 significant digits, so they read back as the same doubles.
std::string ContourFileText(const Shape& shape);

// The same shape moved by (dx, dy).
Shape Shifted(const Shape& shape, double dx, double dy);

Shape Rectangle();  // 990 x 500
Shape Triangle();
Shape LShape();
Shape RingWithIsland();          // one outline that returns to its start round a square island
Shape RingWithLake();            // the same as an outer outline (flag 0) and a lake (flag 1)
Shape Crescent();                // a disc less an offset disc; its centroid lies in the hollow
Shape WigglyDisc(int vertices);  // a disc with a wavy edge, for large outlines

}  // namespace vodosbor::testing

#endif  // VODOSBOR_TESTS_GRID_CATCHMENT_SHAPES_H_
