// What a region of parts keeps, as a polygon layer means it: a point inside
// one of the parts and outside that part's holes, a hole's edge kept; and
// the area centroid of such regions.
#include "grid/kept_region.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "grid/area_centroid.h"
#include "grid/blanking.h"
#include "tests/grid/independent_geometry.h"

namespace vodosbor {
namespace {

using Ring = std::vector<Vertex>;

struct Polygon {
  Ring outer;
  std::vector<Ring> holes = {};
};

KeptRegion Parts(const std::vector<Polygon>& polygons) {
  KeptRegion region;
  for (const Polygon& polygon : polygons) {
    const int32_t part = region.parts;
    region.AddRing(polygon.outer, RingRole::kKeepsInside, part);
    for (const Ring& hole : polygon.holes) region.AddRing(hole, RingRole::kBlanksInterior, part);
  }
  return region;
}

Ring Square(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The test's own rule by winding numbers: some polygon has the point inside
// or on its outer ring, and strictly inside none of its holes.
bool KeptByParts(const std::vector<Polygon>& polygons, testing::Point p) {
  auto chain = [](const Ring& ring) {
    std::vector<testing::Point> points;
    for (const Vertex& v : ring) points.push_back({v.x, v.y});
    return points;
  };
  for (const Polygon& polygon : polygons) {
    bool on_edge = false;
    const bool inside = testing::WindingNumber(chain(polygon.outer), p, on_edge) % 2 != 0;
    if (!inside && !on_edge) continue;
    bool in_a_hole = false;
    for (const Ring& hole : polygon.holes) {
      on_edge = false;
      const bool in_hole = testing::WindingNumber(chain(hole), p, on_edge) % 2 != 0;
      in_a_hole = in_a_hole || (in_hole && !on_edge);
    }
    if (!in_a_hole) return true;
  }
  return false;
}

struct PointCase {
  const char* what;
  std::vector<Polygon> polygons;
  double x, y;
  bool kept;
};

TEST(KeptRegionTest, PartsAndHolesPointByPoint) {
  const Polygon holed{Square(0, 0, 10, 10), {Square(3, 3, 6, 6)}};
  const Polygon left = {Square(0, 0, 4, 4)}, right = {Square(6, 6, 10, 10)};
  const Polygon low = {Square(0, 0, 6, 6)}, high = {Square(4, 4, 10, 10)};
  const Polygon lake{Square(0, 0, 10, 10), {Square(3, 3, 7, 7)}};
  const Polygon island = {Square(4, 4, 6, 6)};
  const PointCase cases[] = {
      {"in the polygon", {holed}, 1, 1, true},
      {"in its hole", {holed}, 4, 4, false},
      {"on the hole's edge", {holed}, 3, 4, true},
      {"on the hole's corner", {holed}, 6, 6, true},
      {"on the outer edge", {holed}, 10, 5, true},
      {"outside", {holed}, 11, 5, false},
      {"in the first of two parts", {left, right}, 2, 2, true},
      {"in the second of two parts", {left, right}, 8, 8, true},
      {"between two parts", {left, right}, 5, 5, false},
      {"on the first part's edge", {left, right}, 4, 2, true},
      {"where overlapping parts meet", {low, high}, 5, 5, true},
      {"in the lower of overlapping parts only", {low, high}, 1, 1, true},
      {"in the upper of overlapping parts only", {low, high}, 9, 9, true},
      {"on an island in a lake", {lake, island}, 5, 5, true},
      {"in the lake beside the island", {lake, island}, 3.5, 3.5, false},
      {"on the island's shore", {lake, island}, 4, 5, true},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(PointIsKept(Parts(c.polygons), c.x, c.y), c.kept) << c.what;
    EXPECT_EQ(KeptByParts(c.polygons, {c.x, c.y}), c.kept) << c.what << " (the test's own rule)";
  }
}

// A lake of a contour file blanks its edge too; a polygon's hole keeps it.
TEST(KeptRegionTest, ALakeBlanksItsEdgeAHoleKeepsIt) {
  const std::vector<Outline> outlines = {{Square(0, 0, 10, 10), false, 1},
                                         {Square(3, 3, 6, 6), true, 6}};
  EXPECT_FALSE(PointIsKept(RegionOfOutlines(outlines), 3, 4));
  EXPECT_TRUE(PointIsKept(Parts({{Square(0, 0, 10, 10), {Square(3, 3, 6, 6)}}}), 3, 4));
}

// Random polygons with holes on an integer lattice, crossing themselves and
// each other: every node on edges, vertices and horizontal edges decided
// exactly by both the sweep and the test's winding numbers.
TEST(KeptRegionTest, RandomLatticePartsAgreeWithWindingNumbers) {
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> coordinate(0, 20), vertices(3, 10), parts(1, 3), holes(0, 2);
  std::vector<double> lattice;
  for (int k = -1; k <= 21; ++k) lattice.push_back(k);
  auto random_ring = [&]() {
    Ring ring;
    for (int v = vertices(random); v > 0; --v) {
      ring.push_back({static_cast<double>(coordinate(random)),
                      static_cast<double>(coordinate(random))});
    }
    return ring;
  };
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<Polygon> polygons;
    for (int p = parts(random); p > 0; --p) {
      Polygon polygon{random_ring()};
      for (int h = holes(random); h > 0; --h) polygon.holes.push_back(random_ring());
      polygons.push_back(polygon);
    }
    const std::vector<uint8_t> kept = KeptNodes(Parts(polygons), lattice, lattice);
    for (size_t i = 0; i < lattice.size(); ++i) {
      for (size_t j = 0; j < lattice.size(); ++j) {
        ASSERT_EQ(kept[i * lattice.size() + j] != 0, KeptByParts(polygons, {lattice[j], lattice[i]}))
            << "trial " << trial << ", node " << lattice[j] << " " << lattice[i];
      }
    }
  }
}

TEST(KeptRegionTest, AreaCentroidOfPartsAndHoles) {
  const ContourBounds box10{0, 10, 0, 10};
  struct Case {
    const char* what;
    std::vector<Polygon> polygons;
    long double area;
    double x, y;
  };
  // Two squares, the first with a hole: shoelace sums of the rings.
  const long double holed_area = 16 - 1, right_area = 16;
  const double two_parts_x = static_cast<double>((16 * 2.0L - 1 * 1.5L + 16 * 8.0L) /
                                                 (holed_area + right_area));
  const Case cases[] = {
      {"a hole and a second part",
       {{Square(0, 0, 4, 4), {Square(1, 1, 2, 2)}}, {Square(6, 6, 10, 10)}},
       holed_area + right_area,
       two_parts_x,
       two_parts_x},
      {"overlapping parts count once", {{Square(0, 0, 6, 6)}, {Square(4, 4, 10, 10)}}, 68, 5, 5},
      {"an island in a lake",
       {{Square(0, 0, 10, 10), {Square(3, 3, 7, 7)}}, {Square(4, 4, 6, 6)}},
       100 - 16 + 4,
       5,
       5},
  };
  for (const Case& c : cases) {
    const AreaCentroid centroid = KeptAreaCentroid(Parts(c.polygons), box10);
    EXPECT_NEAR(static_cast<double>(centroid.area), static_cast<double>(c.area), 1e-12) << c.what;
    EXPECT_NEAR(centroid.x, c.x, 1e-12) << c.what;
    EXPECT_NEAR(centroid.y, c.y, 1e-12) << c.what;
  }
}

}  // namespace
}  // namespace vodosbor
