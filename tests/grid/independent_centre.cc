/*
 * Reads the grid's point file as nodes and checks a run against the test's own reckoning. Each
 * node must sit on its grid position and be kept exactly when the winding number says so. The
 * centre file must match ComputeCentre over the nodes the test keeps, to the digit. That centre
 * must lie within one grid step of the shoelace centroid.
 */
#include "tests/grid/independent_centre.h"

#include <gtest/gtest.h>

#include <cmath>

#include "centre/centre_mean.h"
#include "commands/point_table.h"
#include "tests/grid/independent_geometry.h"
#include "tests/text/scratch_folder.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor::testing {
namespace {

// Lines end at CR LF; any text after the last CR LF fails the test.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

}  // namespace

std::vector<Node> ReadNodes(const std::string& path) {
  std::vector<Node> nodes;
  for (const std::string& line : SplitLines(ReadBytes(path))) {
    // A line needs exactly three fields separated by single spaces.
    const size_t a = line.find(' '), b = line.find(' ', a + 1);
    EXPECT_TRUE(a != std::string::npos && b != std::string::npos &&
                line.find(' ', b + 1) == std::string::npos)
        << line;
    const std::string z = line.substr(b + 1);
    const double x = StoreDouble(ParseNumber(line.substr(0, a)));
    const double y = StoreDouble(ParseNumber(line.substr(a + 1, b - a - 1)));
    // z is compared as text with the blanked marker; a kept node's z must lie between 1 and 4.
    if (z != "1.70141e+038") {
      const double value = StoreDouble(ParseNumber(z));
      EXPECT_TRUE(value >= 1 && value <= 4) << line;
    }
    nodes.push_back({x, y, z != "1.70141e+038"});
  }
  return nodes;
}

// The outer rings add, islands and lakes (known to lie inside) subtract.
// With only flag-1 rings, what is kept is the box less them.
Point ShoelaceCentroid(const Shape& shape, const ContourBounds& box) {
  std::vector<std::vector<Point>> outer, holes;
  // area_rings are used when given, otherwise the outlines themselves.
  for (const auto& ring : shape.area_rings.empty() ? shape.outlines : shape.area_rings) {
    (ring.flag == 0 ? outer : holes).push_back(ring.vertices);
  }
  // With only flag-1 rings the box is the outer ring, so the kept area is the box less the rings.
  if (outer.empty()) {
    outer.push_back(
        {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}});
  }
  long double area = 0, mx = 0, my = 0;
  // fabs makes ring direction irrelevant: outer rings add and holes subtract. For RingWithLake the
  // area is 1000² − 320·300 = 904000.
  for (int sign : {1, -1}) {
    for (const auto& ring : sign == 1 ? outer : holes) {
      const RingMoments m = Shoelace(ring);
      area += sign * std::fabs(m.area);
      mx += sign * std::fabs(m.area) * m.x;
      my += sign * std::fabs(m.area) * m.y;
    }
  }
  return {static_cast<double>(mx / area), static_cast<double>(my / area)};
}

void CheckAgainstIndependentComputation(const Shape& shape, const RunResult& run) {
  const ContourBounds& b = run.bounds;
  const GridGeometry& g = run.geometry;
  // The grid has 100 columns: node i lies in column i % 100 of row i / 100, checked with a
  // relative tolerance of 1e-9.
  ASSERT_EQ(run.nodes.size(), 100u * static_cast<size_t>(g.nRow));
  PointTable kept_nodes;
  kept_nodes.Resize(static_cast<int32_t>(run.nodes.size()), 3);
  int32_t kept = 0;
  int mismatches = 0;
  for (size_t i = 0; i < run.nodes.size(); ++i) {
    const Node& node = run.nodes[i];
    const size_t row = i / 100, column = i % 100;
    ASSERT_NEAR(node.x, b.xMin + static_cast<double>(column) * g.xSize,
                1e-9 * (1 + std::fabs(node.x)));
    ASSERT_NEAR(node.y, b.yMin + static_cast<double>(row) * g.ySize,
                1e-9 * (1 + std::fabs(node.y)));
    const bool expected = KeptByWinding(shape, {node.x, node.y});
    // Only the first five mismatches are reported, but every mismatch is counted.
    if (expected != node.kept && ++mismatches <= 5) {
      ADD_FAILURE() << shape.name << ": node " << node.x << " " << node.y << " kept " << node.kept
                    << ", winding number says " << expected;
    }
    if (expected) {
      kept_nodes.Cell(kept, 0) = node.x;
      kept_nodes.Cell(kept, 1) = node.y;
      ++kept;
    }
  }
  ASSERT_EQ(mismatches, 0);
  ASSERT_GT(kept, 0);
  // The table has room for every node, but only the first kept rows are filled and passed.
  const Centre centre = ComputeCentre(kept_nodes, kept);
  // Two spaces separate x and y, and the line ends with CR LF.
  EXPECT_EQ(run.centre_line,
            GeneralNumberText(centre.x) + "  " + GeneralNumberText(centre.y) + "\r\n");

  const Point exact = ShoelaceCentroid(shape, b);
  // The bound is one grid step on each axis.
  EXPECT_LE(std::fabs(centre.x - exact.x), g.xSize) << shape.name;
  EXPECT_LE(std::fabs(centre.y - exact.y), g.ySize) << shape.name;
}

}  // namespace vodosbor::testing
