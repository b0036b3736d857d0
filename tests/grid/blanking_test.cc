// The blanking rule, point by point: flags, edges and vertices on a node's
// row, islands by the even-odd rule, and several outlines.
#include "grid/blanking.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/grid/catchment_shapes.h"
#include "tests/grid/independent_geometry.h"

namespace vodosbor {
namespace {

// Builds an outline from bare vertices and its blanking flag: true blanks inside, false blanks
// outside; the final 1 fills the remaining field, which these point tests never examine.
Outline Polygon(std::vector<Vertex> vertices, bool blanks_inside) {
  return {std::move(vertices), blanks_inside, 1};
}

// Its edges lie on x = 0, x = 10, y = 0 and y = 10, so nodes with those coordinates fall exactly
// on an edge or a vertex.
const std::vector<Vertex> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// Left and right vertices share the row y = 5, and the apex and bottom vertex sit alone on rows 10
// and 0, so a row sweep meets a vertex rather than an edge's interior there.
const std::vector<Vertex> kDiamond = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
// A square ring: round the outside, back to the start, round the island, back.
const std::vector<Vertex> kRing = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 4},
                                   {3, 7}, {7, 7},  {7, 4},   {3, 4},  {0, 0}};

// One point, the outlines judged together, and whether the point must survive blanking; what names
// the case in a failure message.
struct PointCase {
  const char* what;
  std::vector<Outline> outlines;
  double x, y;
  bool kept;
};

// Nodes on any edge or vertex count as inside their outline, so a blank-outside outline keeps them
// and a blank-inside one drops them. With several outlines each applies its own rule, so two
// disjoint blank-outside squares leave nothing.
TEST(BlankingTest, PointsAgainstOutlines) {
  const PointCase cases[] = {
      {"inside, blank outside", {Polygon(kSquare, false)}, 5, 5, true},
      {"outside to the right", {Polygon(kSquare, false)}, 11, 5, false},
      {"outside above", {Polygon(kSquare, false)}, 5, 10.000001, false},
      {"outside below, left", {Polygon(kSquare, false)}, -1, -1, false},
      {"on a vertical edge", {Polygon(kSquare, false)}, 10, 5, true},
      {"on the left edge", {Polygon(kSquare, false)}, 0, 5, true},
      {"on the bottom edge", {Polygon(kSquare, false)}, 5, 0, true},
      {"on the top edge", {Polygon(kSquare, false)}, 5, 10, true},
      {"on the closing edge's vertex", {Polygon(kSquare, false)}, 0, 10, true},
      {"on the top edge, extended", {Polygon(kSquare, false)}, 11, 10, false},
      {"inside, blank inside", {Polygon(kSquare, true)}, 5, 5, false},
      {"on the edge, blank inside", {Polygon(kSquare, true)}, 10, 5, false},
      {"outside, blank inside", {Polygon(kSquare, true)}, 11, 5, true},
      {"row through two vertices, inside", {Polygon(kDiamond, false)}, 5, 5, true},
      {"row through two vertices, left", {Polygon(kDiamond, false)}, -1, 5, false},
      {"row through two vertices, right", {Polygon(kDiamond, false)}, 11, 5, false},
      {"row through the apex, beside it", {Polygon(kDiamond, false)}, 4, 10, false},
      {"the apex", {Polygon(kDiamond, false)}, 5, 10, true},
      {"row through the bottom vertex, beside it", {Polygon(kDiamond, false)}, 6, 0, false},
      {"on a sloping edge", {Polygon(kDiamond, false)}, 7.5, 2.5, true},
      {"just off a sloping edge", {Polygon(kDiamond, false)}, 7.5000001, 2.5, false},
      {"in the ring", {Polygon(kRing, false)}, 1, 5, true},
      {"on the island", {Polygon(kRing, false)}, 5, 5, false},
      {"on the island's edge", {Polygon(kRing, false)}, 3, 5, true},
      {"right of the island", {Polygon(kRing, false)}, 8, 5, true},
      {"square and lake: in the lake",
       {Polygon(kSquare, false), Polygon({{3, 3}, {6, 3}, {6, 6}}, true)},
       5,
       4,
       false},
      {"square and lake: beside it",
       {Polygon(kSquare, false), Polygon({{3, 3}, {6, 3}, {6, 6}}, true)},
       2,
       4,
       true},
      {"two separate squares, each blanks the other",
       {Polygon(kSquare, false), Polygon({{20, 0}, {30, 0}, {30, 10}, {20, 10}}, false)},
       5,
       5,
       false},
      {"overlapping squares: in both",
       {Polygon(kSquare, false), Polygon({{5, 5}, {15, 5}, {15, 15}, {5, 15}}, false)},
       7,
       7,
       true},
      {"overlapping squares: in one",
       {Polygon(kSquare, false), Polygon({{5, 5}, {15, 5}, {15, 15}, {5, 15}}, false)},
       2,
       2,
       false},
      {"a single vertex keeps only itself", {Polygon({{4, 4}}, false)}, 4, 4, true},
      {"a single vertex, beside it", {Polygon({{4, 4}}, false)}, 4.5, 4, false},
  };
  // Each case is judged on its own, so one wrong case still reports every other.
  for (const PointCase& c : cases) {
    EXPECT_EQ(PointIsKept(c.outlines, c.x, c.y), c.kept) << c.what;
  }
}

// The sweep over a whole grid, rows entering and leaving edges, against the
// test's own winding number at every node.
TEST(BlankingTest, GridSweepAgreesWithWindingNumber) {
  // The int is the blanking flag as the independent shape takes it: 0 blanks outside, 1 blanks
  // inside. The ring keeps only its band, and the diamond and the thin triangle then cut holes
  // into it.
  const std::vector<std::pair<std::vector<Vertex>, int>> polygons = {
      {kRing, 0}, {kDiamond, 1}, {{{8, 1}, {9.5, 2.5}, {8, 9}}, 1}};
  std::vector<Outline> outlines;
  // The same outlines go twice into the test: as Outline for the code under test, and as
  // testing::Shape for the independent winding check.
  testing::Shape shape{"mixed", {}};
  for (const auto& [vertices, flag] : polygons) {
    outlines.push_back(Polygon(vertices, flag == 1));
    testing::ShapeOutline outline{{}, flag};
    for (const Vertex& v : vertices) outline.vertices.push_back({v.x, v.y});
    shape.outlines.push_back(outline);
  }
  // Both axes run from -0.5 to 10.5 in steps of 0.25, 45 nodes each. The steps are exact in
  // binary, so nodes land exactly on edges and vertices at 0, 3, 7 and 10, and some lie beyond
  // every outline.
  std::vector<double> xs, ys;
  for (int j = -2; j <= 42; ++j) xs.push_back(j * 0.25);
  for (int i = -2; i <= 42; ++i) ys.push_back(i * 0.25);
  // The result is row-major: row i (from ys) times the row length plus column j (from xs), nonzero
  // meaning kept.
  const std::vector<uint8_t> kept = KeptNodes(outlines, xs, ys);
  int kept_count = 0;
  for (size_t i = 0; i < ys.size(); ++i) {
    for (size_t j = 0; j < xs.size(); ++j) {
      ASSERT_EQ(kept[i * xs.size() + j] != 0, testing::KeptByWinding(shape, {xs[j], ys[i]}))
          << xs[j] << " " << ys[i];
      kept_count += kept[i * xs.size() + j];
    }
  }
  // Bounds that fail if blanking kept almost nothing or nothing was blanked: the ring spans 0..10,
  // which holds 41 x 41 nodes at this step, and the holes must remove some of them.
  EXPECT_GT(kept_count, 100);
  EXPECT_LT(kept_count, 41 * 41);
}

// Random outlines, self-crossing ones included, with every vertex on a node
// of an integer lattice: nodes on edges, vertices on rows and horizontal
// edges everywhere, all decided exactly by both methods.
TEST(BlankingTest, RandomLatticeOutlinesAgreeWithWindingNumber) {
  // A fixed seed keeps the 300 trials the same on every run, so a failing trial number can be
  // reproduced.
  std::mt19937 random(20261216);
  // Outlines of one vertex, two vertices or many, and one to three outlines per trial, each flag
  // drawn at random.
  std::uniform_int_distribution<int> coordinate(0, 20), vertices(1, 12), outlines_per_case(1, 3),
      flag(0, 1);
  std::vector<double> lattice;
  // Integer nodes from -1 to 21 cover the whole 0..20 coordinate range plus one node beyond it on
  // each side.
  for (int k = -1; k <= 21; ++k) lattice.push_back(k);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<Outline> outlines;
    testing::Shape shape{"random", {}};
    for (int o = outlines_per_case(random); o > 0; --o) {
      const int f = flag(random);
      // The same vertices and flag go into both representations, so any disagreement comes from
      // the blanking code alone.
      Outline outline{{}, f == 1, 1};
      testing::ShapeOutline test_outline{{}, f};
      for (int v = vertices(random); v > 0; --v) {
        const double x = coordinate(random), y = coordinate(random);
        outline.vertices.push_back({x, y});
        test_outline.vertices.push_back({x, y});
      }
      outlines.push_back(outline);
      shape.outlines.push_back(test_outline);
    }
    const std::vector<uint8_t> kept = KeptNodes(outlines, lattice, lattice);
    for (size_t i = 0; i < lattice.size(); ++i) {
      for (size_t j = 0; j < lattice.size(); ++j) {
        ASSERT_EQ(kept[i * lattice.size() + j] != 0,
                  testing::KeptByWinding(shape, {lattice[j], lattice[i]}))
            << "trial " << trial << ", node " << lattice[j] << " " << lattice[i];
      }
    }
  }
}

}  // namespace
}  // namespace vodosbor
