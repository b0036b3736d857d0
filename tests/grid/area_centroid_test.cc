// The area centroid where a plain shoelace sum over the outline would be
// wrong: crossing edges, islands drawn the same way round as the outline,
// outlines that blank each other, and lakes alone.
#include "grid/area_centroid.h"

#include <gtest/gtest.h>

#include <vector>

namespace vodosbor {
namespace {

Outline Polygon(std::vector<Vertex> vertices, bool blanks_inside) {
  return {std::move(vertices), blanks_inside, 1};
}

struct CentroidCase {
  const char* what;
  std::vector<Outline> outlines;
  ContourBounds box;
  long double area;
  double x, y;
};

TEST(AreaCentroidTest, KeptRegionsByTheBlankingRules) {
  const ContourBounds box10{0, 10, 0, 10};
  const CentroidCase cases[] = {
      // Two triangles meeting at (5, 5); their signed areas cancel.
      {"bow tie", {Polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false)}, box10, 50, 5, 5},
      // Outer ring and island both counter-clockwise: winding 2 on the island.
      {"island drawn the same way round",
       {Polygon({{0, 0},
                 {10, 0},
                 {10, 10},
                 {0, 10},
                 {0, 0},
                 {2, 2},
                 {4, 2},
                 {4, 4},
                 {2, 4},
                 {2, 2},
                 {0, 0}},
                false)},
       box10,
       96,
       (100 * 5 - 4 * 3) / 96.0,
       (100 * 5 - 4 * 3) / 96.0},
      {"two separate squares blank each other",
       {Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, false),
        Polygon({{6, 6}, {10, 6}, {10, 10}, {6, 10}}, false)},
       box10,
       0,
       0,
       0},
      {"overlapping squares keep what they share",
       {Polygon({{0, 0}, {6, 0}, {6, 6}, {0, 6}}, false),
        Polygon({{4, 4}, {10, 4}, {10, 10}, {4, 10}}, false)},
       box10,
       4,
       5,
       5},
      {"a lake alone keeps the rest of the box",
       {Polygon({{0, 0}, {5, 0}, {5, 10}, {0, 10}}, true)},
       box10,
       50,
       7.5,
       5},
  };
  for (const CentroidCase& c : cases) {
    const AreaCentroid centroid = KeptAreaCentroid(c.outlines, c.box);
    EXPECT_NEAR(static_cast<double>(centroid.area), static_cast<double>(c.area), 1e-12) << c.what;
    EXPECT_NEAR(centroid.x, c.x, 1e-12) << c.what;
    EXPECT_NEAR(centroid.y, c.y, 1e-12) << c.what;
  }
}

}  // namespace
}  // namespace vodosbor
