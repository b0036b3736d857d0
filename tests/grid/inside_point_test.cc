// The pole of inaccessibility: kept, as far from the boundary as it says,
// and no kept point of a fine lattice lies farther by more than the search's
// precision.
#include "grid/inside_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "grid/area_centroid.h"
#include "grid/blanking.h"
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

// The distance from p to the nearest edge of any ring, by brute force.
double DistanceToEdges(const KeptRegion& region, double x, double y) {
  double nearest = INFINITY;
  for (const Ring& ring : region.rings) {
    const std::span<const Vertex> v = region.RingVertices(ring);
    for (size_t i = 0; i < v.size(); ++i) {
      const Vertex a = v[i], b = v[(i + 1) % v.size()];
      const long double dx = b.x - a.x, dy = b.y - a.y;
      const long double length2 = dx * dx + dy * dy;
      long double t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0;
      t = std::clamp(t, 0.0L, 1.0L);
      nearest = std::min(nearest, static_cast<double>(std::hypot(a.x + t * dx - x, a.y + t * dy - y)));
    }
  }
  return nearest;
}

TEST(InsidePointTest, FarthestKeptPointOfEachShape) {
  const testing::Shape shapes[] = {testing::Rectangle(),      testing::Triangle(),
                                   testing::LShape(),         testing::RingWithIsland(),
                                   testing::Crescent(),       testing::Shifted(testing::Crescent(), 1e6, 1e6)};
  for (const testing::Shape& shape : shapes) {
    const KeptRegion region = RegionOf(shape);
    const ContourBounds box = RegionBox(region);
    const double side = std::max(box.xMax - box.xMin, box.yMax - box.yMin);
    const double precision = side / 1000;
    const std::optional<InsidePoint> pole = PoleOfInaccessibility(region, box, std::nullopt);
    ASSERT_TRUE(pole) << shape.name;
    EXPECT_TRUE(PointIsKept(region, pole->x, pole->y)) << shape.name;
    EXPECT_NEAR(pole->distance, DistanceToEdges(region, pole->x, pole->y), side * 1e-12)
        << shape.name;
    double farthest = 0;
    for (int i = 0; i <= 200; ++i) {
      for (int j = 0; j <= 200; ++j) {
        const double x = box.xMin + (box.xMax - box.xMin) * j / 200;
        const double y = box.yMin + (box.yMax - box.yMin) * i / 200;
        if (PointIsKept(region, x, y)) farthest = std::max(farthest, DistanceToEdges(region, x, y));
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

TEST(InsidePointTest, NoPoleWithoutKeptArea) {
  const KeptRegion two_squares = RegionOfOutlines({{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, false, 1},
                                                   {{{6, 6}, {10, 6}, {10, 10}, {6, 10}}, false, 6}});
  EXPECT_FALSE(PoleOfInaccessibility(two_squares, RegionBox(two_squares), std::nullopt));
  const KeptRegion flat = RegionOfOutlines({{{{0, 0}, {10, 0}, {5, 0}}, false, 1}});
  EXPECT_FALSE(PoleOfInaccessibility(flat, RegionBox(flat), std::nullopt));
}

}  // namespace
}  // namespace vodosbor
