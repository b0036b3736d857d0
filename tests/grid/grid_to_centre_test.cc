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
#include "grid/catchment_report.h"
#include "grid/grid_builder.h"
#include "outline/outline.h"
#include "script/grid_geometry.h"
#include "tests/grid/catchment_shapes.h"
#include "tests/grid/independent_centre.h"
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

using testing::CheckAgainstIndependentComputation;
using testing::Point;
using testing::ReadBytes;
using testing::ReadNodes;
using testing::RunResult;
using testing::ScratchFolder;
using testing::Shape;
using testing::ShoelaceCentroid;
using testing::TestWindow;
using testing::WriteBytes;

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
