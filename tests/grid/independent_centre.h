// The test's own account of a run from outline to centre: the blanked point
// file read as plain nodes, checked node by node against the even-odd
// winding number of the test's shape, and the centre of the nodes that the
// test keeps, which the centre file must hold to the last digit.
#ifndef VODOSBOR_TESTS_GRID_INDEPENDENT_CENTRE_H_
#define VODOSBOR_TESTS_GRID_INDEPENDENT_CENTRE_H_

#include <string>
#include <vector>

#include "script/grid_geometry.h"
#include "tests/grid/catchment_shapes.h"

namespace vodosbor::testing {

struct Node {
  double x, y;
  bool kept;
};

// The blanked point file as plain nodes; every line must be "x y z".
std::vector<Node> ReadNodes(const std::string& path);

// The exact centroid of the test shapes, from the shoelace of each ring.
Point ShoelaceCentroid(const Shape& shape, const ContourBounds& box);

// What a run left: the nodes, the centre file's line, and the box and
// geometry of the grid that the script file names.
struct RunResult {
  std::vector<Node> nodes;
  std::string centre_line;
  ContourBounds bounds;
  GridGeometry geometry;
};

// Every node where the grid lays it, kept exactly when the winding number
// says so; the centre file holds the centre of the test's own nodes, within
// one grid step of the exact area centroid.
void CheckAgainstIndependentComputation(const Shape& shape, const RunResult& run);

}  // namespace vodosbor::testing

#endif  // VODOSBOR_TESTS_GRID_INDEPENDENT_CENTRE_H_
