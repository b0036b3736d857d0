// From outline to centre without the gridding program: the grid command's
// blanked point file, read by the centre calculator, against the test's own
// choice of nodes (winding number) and its own area centroid (shoelace).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "centre/centre_calculator.h"
#include "centre/centre_mean.h"
#include "commands/module_state.h"
#include "commands/point_table.h"
#include "grid/area_centroid.h"
#include "grid/bln_outlines.h"
#include "grid/catchment_report.h"
#include "grid/grid_builder.h"
#include "script/grid_geometry.h"
#include "tests/grid/catchment_shapes.h"
#include "tests/grid/independent_geometry.h"
#include "tests/grid/test_window.h"
#include "tests/text/scratch_folder.h"
#include "text/code_page.h"
#include "text/decimal_mark.h"
#include "text/float_env.h"
#include "text/number_text.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

using testing::Point;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::Shape;
using testing::TestWindow;
using testing::WriteBytes;

struct Node {
  double x, y;
  bool kept;
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// The blanked point file as plain nodes; every line must be "x y z".
std::vector<Node> ReadNodes(const std::string& path) {
  std::vector<Node> nodes;
  for (const std::string& line : SplitLines(ReadBytes(path))) {
    const size_t a = line.find(' '), b = line.find(' ', a + 1);
    EXPECT_TRUE(a != std::string::npos && b != std::string::npos &&
                line.find(' ', b + 1) == std::string::npos)
        << line;
    const std::string z = line.substr(b + 1);
    const double x = StoreDouble(ParseNumber(line.substr(0, a)));
    const double y = StoreDouble(ParseNumber(line.substr(a + 1, b - a - 1)));
    if (z != "1.70141e+038") {
      const double value = StoreDouble(ParseNumber(z));
      EXPECT_TRUE(value >= 1 && value <= 4) << line;
    }
    nodes.push_back({x, y, z != "1.70141e+038"});
  }
  return nodes;
}

// The exact centroid of the test shapes, from the shoelace of each ring: the
// outer rings add, islands and lakes (known to lie inside) subtract.
// With only flag-1 rings, what is kept is the box less them.
Point ShoelaceCentroid(const Shape& shape, const ContourBounds& box) {
  std::vector<std::vector<Point>> outer, holes;
  for (const auto& ring : shape.area_rings.empty() ? shape.outlines : shape.area_rings) {
    (ring.flag == 0 ? outer : holes).push_back(ring.vertices);
  }
  if (outer.empty()) {
    outer.push_back(
        {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}});
  }
  long double area = 0, mx = 0, my = 0;
  for (int sign : {1, -1}) {
    for (const auto& ring : sign == 1 ? outer : holes) {
      const testing::RingMoments m = testing::Shoelace(ring);
      area += sign * std::fabs(m.area);
      mx += sign * std::fabs(m.area) * m.x;
      my += sign * std::fabs(m.area) * m.y;
    }
  }
  return {static_cast<double>(mx / area), static_cast<double>(my / area)};
}

struct RunResult {
  std::vector<Node> nodes;
  std::string centre_line;
  ContourBounds bounds;
  GridGeometry geometry;
};

class GridToCentreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EstablishFloatingPointEnvironment();
    SetDecimalMark('.');
  }

  RunResult GridAndCentre(const Shape& shape) {
    return GridAndCentre(shape, testing::ContourFileText(shape));
  }

  // Runs grid and centre on the contour file `text`, which holds `shape`.
  RunResult GridAndCentre(const Shape& shape, const std::string& text) {
    WriteBytes(folder_ / (shape.name + ".bln"), text);
    TestWindow window(folder_.Path(), shape.name);
    const CommandOutcome grid = RunGridBuilder(window, file_);
    EXPECT_FALSE(grid.input_missing) << grid.text;
    ModuleState state;
    RunCentreCalculator(window, state);
    RunResult result;
    result.nodes = ReadNodes(folder_ / (shape.name + "_p.dat"));
    result.centre_line = ReadBytes(folder_ / (shape.name + "_c.txt"));
    // The box and geometry of the script file, from its own code.
    PointTable rows;
    std::vector<Point> all;
    for (const auto& outline : shape.outlines) {
      all.push_back(
          {static_cast<double>(outline.vertices.size()), static_cast<double>(outline.flag)});
      all.insert(all.end(), outline.vertices.begin(), outline.vertices.end());
    }
    const auto count = static_cast<int32_t>(all.size());
    rows.Resize(count, 2);
    for (int32_t r = 0; r < count; ++r) {
      rows.Cell(r, 0) = all[r].x;
      rows.Cell(r, 1) = all[r].y;
    }
    result.bounds = FindContourBounds(rows, count);
    result.geometry = ComputeGridGeometry(result.bounds);
    return result;
  }

  ScratchFolder folder_;
  SequentialTextFile file_;
};

// Every node where the grid lays it, kept exactly when the winding number
// says so; the centre file then holds to the last digit the centre of the
// test's own nodes, within one grid step of the exact area centroid.
void CheckAgainstIndependentComputation(const Shape& shape, const RunResult& run) {
  const ContourBounds& b = run.bounds;
  const GridGeometry& g = run.geometry;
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
    const bool expected = testing::KeptByWinding(shape, {node.x, node.y});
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
  const Centre centre = ComputeCentre(kept_nodes, kept);
  EXPECT_EQ(run.centre_line,
            GeneralNumberText(centre.x) + "  " + GeneralNumberText(centre.y) + "\r\n");

  const Point exact = ShoelaceCentroid(shape, b);
  EXPECT_LE(std::fabs(centre.x - exact.x), g.xSize) << shape.name;
  EXPECT_LE(std::fabs(centre.y - exact.y), g.ySize) << shape.name;
}

TEST_F(GridToCentreTest, GeneratedShapesAgreeWithWindingNumberAndLieNearTheAreaCentroid) {
  for (const Shape& shape :
       {testing::Rectangle(), testing::Triangle(), testing::LShape(), testing::RingWithIsland(),
        testing::RingWithLake(), testing::Crescent(),
        testing::Shifted(testing::LShape(), 612345.25, 6123456.75),
        testing::Shifted(testing::Crescent(), 612345.25, 6123456.75), testing::WigglyDisc(3000)}) {
    SCOPED_TRACE(shape.name);
    CheckAgainstIndependentComputation(shape, GridAndCentre(shape));
  }
}

TEST_F(GridToCentreTest, AnIslandAndALakeBlankTheSameNodes) {
  GridAndCentre(testing::RingWithIsland());
  GridAndCentre(testing::RingWithLake());
  const std::string island = ReadBytes(folder_ / "ring_island_p.dat");
  EXPECT_EQ(island, ReadBytes(folder_ / "ring_lake_p.dat"));
  // The island really is blanked: its middle node row holds blanked nodes.
  EXPECT_NE(island.find("1.70141e+038"), std::string::npos);
}

TEST_F(GridToCentreTest, ExampleCatchmentAgreesWithWindingNumber) {
  const std::filesystem::path example =
      std::filesystem::path(VODOSBOR_SOURCE_DIR) / "examples" / "basin.bln";
  if (!std::filesystem::exists(example)) GTEST_SKIP() << "no examples/basin.bln in this checkout";
  // The example as the test reads it: header lines "count,flag", then vertices.
  Shape shape{"basin", {}};
  const std::string text = ReadBytes(example.string());
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  for (size_t i = 0; i < lines.size();) {
    const size_t comma = lines[i].find(',');
    const auto count = static_cast<size_t>(std::stod(lines[i].substr(0, comma)));
    testing::ShapeOutline outline{{}, std::stoi(lines[i].substr(comma + 1))};
    for (size_t k = 1; k <= count; ++k) {
      const size_t c = lines[i + k].find(',');
      outline.vertices.push_back(
          {std::stod(lines[i + k].substr(0, c)), std::stod(lines[i + k].substr(c + 1))});
    }
    shape.outlines.push_back(outline);
    i += count + 1;
  }
  // As it is: its header's flag 0 blanks the outside, so the grid keeps the
  // catchment, as the example's own blanked point file does, and the centre
  // is the example's centre file.
  const std::string example_centre = ReadBytes((example.parent_path() / "basin_c.txt").string());
  const RunResult run = GridAndCentre(shape, text);
  CheckAgainstIndependentComputation(shape, run);
  EXPECT_EQ(run.centre_line, example_centre);

  // With flag 1 the inside is blanked and the rest of the box is kept.
  ASSERT_EQ(shape.outlines.size(), 1u);
  std::string outside_text = text;
  outside_text.replace(0, outside_text.find("\r\n"),
                       std::to_string(shape.outlines[0].vertices.size()) + ",1");
  for (auto& outline : shape.outlines) outline.flag = 1;
  const RunResult outside = GridAndCentre(shape, outside_text);
  CheckAgainstIndependentComputation(shape, outside);
  EXPECT_NE(outside.centre_line, example_centre);
}

// The area centroid of the report against the shoelace formula, also far
// from the origin, where squares of metre coordinates would lose digits.
TEST_F(GridToCentreTest, AreaCentroidIsTheShoelaceCentroid) {
  for (const Shape& shape :
       {testing::Rectangle(), testing::Triangle(), testing::LShape(), testing::RingWithIsland(),
        testing::RingWithLake(), testing::Crescent(),
        testing::Shifted(testing::Crescent(), 6123456.25, 7654321.5)}) {
    SCOPED_TRACE(shape.name);
    std::vector<Outline> outlines;
    ContourBounds box{1e300, -1e300, 1e300, -1e300};
    for (const auto& o : shape.outlines) {
      Outline outline{{}, o.flag == 1, 1};
      for (const Point& p : o.vertices) {
        outline.vertices.push_back({p.x, p.y});
        box = {std::min(box.xMin, p.x), std::max(box.xMax, p.x), std::min(box.yMin, p.y),
               std::max(box.yMax, p.y)};
      }
      outlines.push_back(outline);
    }
    const AreaCentroid centroid = KeptAreaCentroid(outlines, box);
    // The test's own shoelace, relative to the shape's first vertex.
    const Point origin = shape.outlines[0].vertices[0];
    const Shape local = testing::Shifted(shape, -origin.x, -origin.y);
    Point expected = ShoelaceCentroid(local, box);
    expected = {expected.x + origin.x, expected.y + origin.y};
    EXPECT_NEAR(centroid.x, expected.x, 1e-7);
    EXPECT_NEAR(centroid.y, expected.y, 1e-7);
  }
}

}  // namespace
}  // namespace vodosbor
