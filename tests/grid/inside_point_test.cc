// The pole of inaccessibility: kept, as far from the boundary as it says,
// and no kept point of a fine lattice lies farther by more than the search's
// precision.
#include "grid/inside_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "grid/area_centroid.h"
#include "grid/blanking.h"
#include "grid/region_sweep.h"
#include "tests/grid/catchment_shapes.h"

namespace vodosbor {
namespace {

KeptRegion RegionOf(const testing::Shape& shape) {
  std::vector<Outline> outlines;
  for (const testing::ShapeOutline& o : shape.outlines) {
    Outline outline{{}, o.flag == 1, 1};
    for (const testing::Point& p : o.vertices) outline.vertices.push_back({p.x, p.y});
    outlines.push_back(outline);
  }
  return RegionOfOutlines(outlines);
}

// The edges that bound something: an edge that its ring goes over an even
// number of times (an island's cut) bounds nothing and is left out.
std::vector<std::pair<Vertex, Vertex>> BoundingEdges(const KeptRegion& region) {
  std::vector<std::pair<Vertex, Vertex>> edges;
  auto same = [](Vertex a, Vertex b, Vertex c, Vertex d) {
    return (a.x == c.x && a.y == c.y && b.x == d.x && b.y == d.y) ||
           (a.x == d.x && a.y == d.y && b.x == c.x && b.y == c.y);
  };
  for (const Ring& ring : region.rings) {
    const std::span<const Vertex> v = region.RingVertices(ring);
    for (size_t i = 0; i < v.size(); ++i) {
      const Vertex a = v[i], b = v[(i + 1) % v.size()];
      int times = 0;
      for (size_t j = 0; j < v.size(); ++j) times += same(a, b, v[j], v[(j + 1) % v.size()]);
      if (times % 2 == 1) edges.push_back({a, b});
    }
  }
  return edges;
}

// The distance from p to the nearest of the edges, by brute force.
double DistanceToEdges(const std::vector<std::pair<Vertex, Vertex>>& edges, double x, double y) {
  double nearest = INFINITY;
  for (const auto& [a, b] : edges) {
    const long double dx = b.x - a.x, dy = b.y - a.y;
    const long double length2 = dx * dx + dy * dy;
    long double t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0L, 1.0L);
    nearest = std::min(nearest, static_cast<double>(std::hypot(a.x + t * dx - x, a.y + t * dy - y)));
  }
  return nearest;
}

TEST(InsidePointTest, FarthestKeptPointOfEachShape) {
  const testing::Shape shapes[] = {testing::Rectangle(),      testing::Triangle(),
                                   testing::LShape(),         testing::RingWithIsland(),
                                   testing::Crescent(),       testing::Shifted(testing::Crescent(), 1e6, 1e6)};
  for (const testing::Shape& shape : shapes) {
    const KeptRegion region = RegionOf(shape);
    const auto edges = BoundingEdges(region);
    const ContourBounds box = RegionBox(region);
    const double side = std::max(box.xMax - box.xMin, box.yMax - box.yMin);
    const double precision = side / 1000;
    const std::optional<InsidePoint> pole = PoleOfInaccessibility(region, box, std::nullopt);
    ASSERT_TRUE(pole) << shape.name;
    EXPECT_TRUE(PointIsKept(region, pole->x, pole->y)) << shape.name;
    EXPECT_NEAR(pole->distance, DistanceToEdges(edges, pole->x, pole->y), side * 1e-12)
        << shape.name;
    double farthest = 0;
    for (int i = 0; i <= 200; ++i) {
      for (int j = 0; j <= 200; ++j) {
        const double x = box.xMin + (box.xMax - box.xMin) * j / 200;
        const double y = box.yMin + (box.yMax - box.yMin) * i / 200;
        if (PointIsKept(region, x, y)) farthest = std::max(farthest, DistanceToEdges(edges, x, y));
      }
    }
    EXPECT_GE(pole->distance, farthest - precision) << shape.name;
    EXPECT_GT(pole->distance, 0) << shape.name;
  }
}

TEST(InsidePointTest, KnownPoles) {
  const KeptRegion square = RegionOfOutlines({{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false, 1}});
  const std::optional<InsidePoint> pole = PoleOfInaccessibility(square, RegionBox(square), std::nullopt);
  ASSERT_TRUE(pole);
  EXPECT_NEAR(pole->x, 5, 0.01);
  EXPECT_NEAR(pole->y, 5, 0.01);
  EXPECT_NEAR(pole->distance, 5, 0.01);

  const KeptRegion rectangle = RegionOf(testing::Rectangle());
  const std::optional<InsidePoint> middle =
      PoleOfInaccessibility(rectangle, RegionBox(rectangle), std::nullopt);
  ASSERT_TRUE(middle);
  EXPECT_NEAR(middle->y, 250, 0.99);
  EXPECT_NEAR(middle->distance, 250, 0.99);
}

// A crescent's area centroid lies in its hollow; the pole does not.
TEST(InsidePointTest, CrescentPoleIsInsideWhereTheCentroidIsNot) {
  const KeptRegion crescent = RegionOf(testing::Crescent());
  const ContourBounds box = RegionBox(crescent);
  const AreaCentroid centroid = KeptAreaCentroid(crescent, box);
  ASSERT_FALSE(PointIsKept(crescent, centroid.x, centroid.y));
  const std::optional<InsidePoint> pole =
      PoleOfInaccessibility(crescent, box, Vertex{centroid.x, centroid.y});
  ASSERT_TRUE(pole);
  EXPECT_TRUE(PointIsKept(crescent, pole->x, pole->y));
  EXPECT_LT(pole->x, -500);  // in the thick back of the crescent, left of its middle
}

// Rings that keep no area give no point, and at once: an outline gone out
// and back bounds nothing, however its edges meet.
TEST(InsidePointTest, NoPoleWithoutKeptArea) {
  const std::vector<Vertex> degenerate[] = {
      {{0, 0}, {10, 0}, {5, 0}},               // flat
      {{0, 0}, {10, 10}},                      // two points
      {{0, 0}, {10, 10}, {20, 0}, {10, 10}},   // out and back
      {{10, 10}, {20, 0}, {10, 10}, {0, 0}},   // the same, from another vertex
  };
  for (const std::vector<Vertex>& outline : degenerate) {
    const KeptRegion region = RegionOfOutlines({{outline, false, 1}});
    EXPECT_FALSE(PoleOfInaccessibility(region, RegionBox(region), std::nullopt)) << outline.size();
  }
  const KeptRegion two_squares = RegionOfOutlines({{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, false, 1},
                                                   {{{6, 6}, {10, 6}, {10, 10}, {6, 10}}, false, 6}});
  EXPECT_FALSE(PoleOfInaccessibility(two_squares, RegionBox(two_squares), std::nullopt));
}

KeptRegion Parts(const std::vector<std::vector<Vertex>>& parts) {
  KeptRegion region;
  for (const auto& part : parts) region.AddRing(part, RingRole::kKeepsInside, region.parts);
  return region;
}

std::vector<Vertex> Square(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A feature's parts are united: edges they share and parts that overlap are
// no boundary, so the pole is the union's.
TEST(InsidePointTest, ThePoleOfPartsIsTheUnions) {
  struct Case {
    const char* what;
    KeptRegion region;
    double x, y, distance;
  };
  const Case cases[] = {
      {"four squares that share edges",
       Parts({Square(0, 0, 1000, 1000), Square(1000, 0, 2000, 1000), Square(0, 1000, 1000, 2000),
              Square(1000, 1000, 2000, 2000)}),
       1000, 1000, 1000},
      {"two overlapping halves",
       Parts({Square(0, 0, 1200, 2000), Square(800, 0, 2000, 2000)}), 1000, 1000, 1000},
      {"a square and a part inside it", Parts({Square(0, 0, 2000, 2000), Square(900, 900, 1100, 1100)}),
       1000, 1000, 1000},
  };
  for (const Case& c : cases) {
    const std::optional<InsidePoint> pole =
        PoleOfInaccessibility(c.region, RegionBox(c.region), std::nullopt);
    ASSERT_TRUE(pole) << c.what;
    EXPECT_NEAR(pole->x, c.x, 1) << c.what;
    EXPECT_NEAR(pole->y, c.y, 1) << c.what;
    EXPECT_NEAR(pole->distance, c.distance, 1) << c.what;
  }
}

// A lake of no area across the square's middle blanks the line it lies on,
// though it bounds no area: the point given is one the blanking keeps.
TEST(InsidePointTest, ThePointIsOneTheBlankingKeeps) {
  const KeptRegion region =
      RegionOfOutlines({{{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, false, 1},
                        {{{0, 10}, {20, 10}}, true, 6}});
  const std::optional<InsidePoint> pole = PoleOfInaccessibility(region, RegionBox(region), std::nullopt);
  ASSERT_TRUE(pole);
  EXPECT_TRUE(PointIsKept(region, pole->x, pole->y)) << pole->x << " " << pole->y;
  EXPECT_NEAR(pole->x, 10, 0.1);
  EXPECT_NEAR(pole->y, 10, 0.1);
  EXPECT_NEAR(pole->distance, 10, 0.1);
}

// A corridor a hundred thousandth of its box wide: found to a precision of
// its own width, not the box's.
TEST(InsidePointTest, AThinCorridorGetsItsPoint) {
  // The strip 0..800 x 0..1; a lake far away stretches the box to 100 km.
  const KeptRegion region =
      RegionOfOutlines({{{{0, 0}, {800, 0}, {800, 1}, {0, 1}}, false, 1},
                        {{{100000, 100000}, {99999, 100000}, {100000, 99999}}, true, 6}});
  const std::optional<InsidePoint> pole = PoleOfInaccessibility(region, RegionBox(region), std::nullopt);
  ASSERT_TRUE(pole);
  EXPECT_TRUE(pole->x > 0 && pole->x < 800 && pole->y > 0 && pole->y < 1) << pole->x << " " << pole->y;
  EXPECT_TRUE(PointIsKept(region, pole->x, pole->y));
  EXPECT_NEAR(pole->distance, 0.5, 0.5 * 0.01);
}

// One square cell over the box, whatever its shape: a box of 1 x 220,000
// takes a moment, not 220,000 cells.
TEST(InsidePointTest, ALongNarrowBoxIsOneCell) {
  const KeptRegion region = RegionOfOutlines({{{{0, 0}, {1, 0}, {1, 220000}, {0, 220000}}, false, 1}});
  const std::optional<InsidePoint> pole = PoleOfInaccessibility(region, RegionBox(region), std::nullopt);
  ASSERT_TRUE(pole);
  EXPECT_NEAR(pole->x, 0.5, 0.01);
  EXPECT_NEAR(pole->distance, 0.5, 0.01);
}

// Coordinates near the ends of the double range: the square's middle, at
// half its side, to the search's precision.
TEST(InsidePointTest, AnyFiniteCoordinatesGiveThePole) {
  for (const auto& [x0, x1] : {std::pair{-1e308, 1e308}, std::pair{1e-310, 5e-310},
                               std::pair{612345.25, 612445.25}}) {
    const long double side = static_cast<long double>(x1) - x0;
    const KeptRegion region =
        RegionOfOutlines({{{{x0, x0}, {x1, x0}, {x1, x1}, {x0, x1}}, false, 1}});
    const ContourBounds box = RegionBox(region);
    const std::optional<Pole> pole =
        PoleOfSweep(SweepRegion(region, box, SweepOutput::kMomentsAndBoundary), region, std::nullopt);
    ASSERT_TRUE(pole) << x0;
    EXPECT_NEAR(static_cast<double>((pole->x - x0) / side), 0.5, 1e-3) << x0;
    EXPECT_NEAR(static_cast<double>((pole->y - x0) / side), 0.5, 1e-3) << x0;
    EXPECT_NEAR(static_cast<double>(pole->distance / side), 0.5, 1e-3) << x0;
  }
}

}  // namespace
}  // namespace vodosbor
