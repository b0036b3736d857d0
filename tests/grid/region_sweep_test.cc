// The slab sweep of a kept region: outlines that cross themselves keep their
// even-odd inside, in far less than cubic time; edges that bound nothing
// (gone over twice, shared by two parts, inside another part) vanish from
// the area and from the boundary; the boundary encloses exactly what is
// kept; any finite coordinates compute; a cancellation request ends it.
#include "grid/region_sweep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "grid/area_centroid.h"
#include "grid/blanking.h"
#include "grid/cancellation.h"
#include "grid/figures_texts.h"
#include "tests/grid/independent_geometry.h"
#include "text/failures.h"
#include "text/float_env.h"

namespace vodosbor {
namespace {

using testing::Point;

std::vector<Vertex> Square(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

KeptRegion OneOutline(std::vector<Vertex> vertices) {
  return RegionOfOutlines({{std::move(vertices), false, 1}});
}

KeptRegion Parts(const std::vector<std::vector<Vertex>>& parts) {
  KeptRegion region;
  for (const auto& part : parts) region.AddRing(part, RingRole::kKeepsInside, region.parts);
  return region;
}

long double BoundaryLength(const SweptRegion& swept) {
  long double length = 0;
  for (const BoundarySegment& s : swept.boundary) length += std::hypot(s.bx - s.ax, s.by - s.ay);
  return swept.frame.BackLength(length);
}

// The ring the test reads as plain points.
// Vertices scattered at random over a square of the given side, in the
// order they came: a points file read as an outline.
std::vector<Vertex> ScatteredVertices(unsigned seed, int count, double side) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coordinate(0, side);
  std::vector<Vertex> vertices;
  for (int i = 0; i < count; ++i) vertices.push_back({coordinate(random), coordinate(random)});
  return vertices;
}

std::vector<Point> Points(const std::vector<Vertex>& ring) {
  std::vector<Point> points;
  for (const Vertex& v : ring) points.push_back({v.x, v.y});
  return points;
}

class RegionSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EstablishFloatingPointEnvironment();
    ResetCancellation();
  }
};

// Outlines whose even-odd inside is known by hand, and whose shoelace sum
// would be something else.
TEST_F(RegionSweepTest, CrossingOutlinesKeepTheirEvenOddInside) {
  struct Case {
    const char* what;
    std::vector<Vertex> outline;
    long double area;
    double x, y;
    int64_t crossings;
  };
  const double pi = std::acos(-1.0);
  std::vector<Vertex> star;  // {5/2}: its middle pentagon is crossed twice
  for (int k = 0; k < 5; ++k) {
    const double a = pi / 2 + 2 * pi * (2 * k) / 5;
    star.push_back({100 * std::cos(a), 100 * std::sin(a)});
  }
  // The star's points alone: the whole star less the pentagon.
  const long double r_inner = 100 * std::cos(2 * pi / 5) / std::cos(pi / 5);
  const long double whole = 5 * 100 * r_inner * std::sin(pi / 5);
  const long double pentagon = 2.5L * r_inner * r_inner * std::sin(2 * pi / 5);
  const Case cases[] = {
      {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 50, 5, 5, 1},
      // A triangle of 4 left of (2, 2); right of it a triangle of 4 and a
      // rectangle of 8.
      {"figure eight of two unequal loops",
       {{0, 0}, {4, 4}, {6, 4}, {6, 0}, {4, 0}, {0, 4}},
       16, (4 * (2.0 / 3) + 4 * (10.0 / 3) + 8 * 5) / 16, 2, 1},
      {"a square gone round twice",
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}},
       0, 0, 0, 0},
      {"pentagram", star, whole - pentagon, 0, 0, 5},
  };
  for (const Case& c : cases) {
    const KeptRegion region = OneOutline(c.outline);
    const SweptRegion swept = SweepRegion(region, RegionBox(region), SweepOutput::kMoments);
    const AreaCentroid centroid = CentroidOfSweep(swept);
    EXPECT_NEAR(static_cast<double>(centroid.area), static_cast<double>(c.area), 1e-9) << c.what;
    EXPECT_NEAR(centroid.x, c.x, 1e-9) << c.what;
    EXPECT_NEAR(centroid.y, c.y, 1e-9) << c.what;
    EXPECT_EQ(swept.crossings, c.crossings) << c.what;
  }
}

// Vertices in random order, as a points file read as an outline: half a
// million crossings, against the test's own edge-by-edge computation.
TEST_F(RegionSweepTest, ShuffledOutlineAgreesWithIndependentEvenOdd) {
  const std::vector<Vertex> outline = ScatteredVertices(20261218, 2000, 1000);
  const KeptRegion region = OneOutline(outline);
  const SweptRegion swept = SweepRegion(region, RegionBox(region), SweepOutput::kMoments);
  const AreaCentroid centroid = CentroidOfSweep(swept);
  const testing::EvenOddFigures expected = testing::EvenOddInside(Points(outline));
  ASSERT_GT(expected.crossings, 400000);
  EXPECT_EQ(swept.crossings, expected.crossings);
  EXPECT_NEAR(static_cast<double>(centroid.area / expected.area), 1, 1e-9);
  EXPECT_NEAR(centroid.x, static_cast<double>(expected.x), 1000 * 1e-9);
  EXPECT_NEAR(centroid.y, static_cast<double>(expected.y), 1000 * 1e-9);
}

// The region that the sweep measures is the one the blanking keeps: a
// crossing outline, a lake and an island, against the share of a fine
// grid's nodes that the blanking keeps.
TEST_F(RegionSweepTest, AreaIsWhatTheBlankingKeeps) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(0, 100);
  for (int trial = 0; trial < 5; ++trial) {
    std::vector<Outline> outlines = {{{}, false, 1}, {{}, true, 20}};
    for (int i = 0; i < 12; ++i) outlines[0].vertices.push_back({coordinate(random), coordinate(random)});
    for (int i = 0; i < 5; ++i) outlines[1].vertices.push_back({coordinate(random), coordinate(random)});
    const KeptRegion region = RegionOfOutlines(outlines);
    const ContourBounds box = RegionBox(region);
    std::vector<double> xs, ys;
    const int steps = 800;
    for (int k = 0; k < steps; ++k) {
      xs.push_back(box.xMin + (box.xMax - box.xMin) * (k + 0.5) / steps);
      ys.push_back(box.yMin + (box.yMax - box.yMin) * (k + 0.5) / steps);
    }
    const std::vector<uint8_t> kept = KeptNodes(region, xs, ys);
    const double cell = (box.xMax - box.xMin) * (box.yMax - box.yMin) / (steps * steps);
    double grid_area = 0;
    for (uint8_t k : kept) grid_area += k * cell;
    const AreaCentroid centroid = KeptAreaCentroid(region, box);
    // A node's cell is cut by the boundary only along a strip of about its
    // width: a few hundredths of the box here.
    EXPECT_NEAR(static_cast<double>(centroid.area), grid_area,
                0.01 * (box.xMax - box.xMin) * (box.yMax - box.yMin))
        << "trial " << trial;
  }
}

// Edges that bound nothing add nothing to the area and nothing to the
// boundary, and the boundary is the kept area's own.
TEST_F(RegionSweepTest, EdgesThatBoundNothingVanish) {
  struct Case {
    const char* what;
    KeptRegion region;
    long double area, boundary;
  };
  // A ring with an island: round the square, to the island, round it, back.
  const std::vector<Vertex> ring_island = {{0, 0},   {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 4},
                                           {3, 7},   {7, 7},  {7, 4},   {3, 4},  {0, 0}};
  const Case cases[] = {
      {"two points", OneOutline({{0, 0}, {10, 10}}), 0, 0},
      {"out and back", OneOutline({{0, 0}, {10, 10}, {20, 0}, {10, 10}}), 0, 0},
      {"a flat outline", OneOutline({{0, 0}, {10, 0}, {5, 0}}), 0, 0},
      {"an island's cut gone over twice", OneOutline(ring_island), 100 - 12, 40 + 14},
      {"four squares as four parts",
       Parts({Square(0, 0, 1000, 1000), Square(1000, 0, 2000, 1000), Square(0, 1000, 1000, 2000),
              Square(1000, 1000, 2000, 2000)}),
       4e6, 8000},
      {"overlapping parts", Parts({Square(0, 0, 6, 6), Square(4, 4, 10, 10)}), 68, 40},
      {"a part inside another", Parts({Square(0, 0, 10, 10), Square(2, 2, 5, 5)}), 100, 40},
      {"parts sharing part of an edge", Parts({Square(0, 0, 10, 10), Square(10, 2, 14, 6)}), 116,
       48},
  };
  for (const Case& c : cases) {
    const SweptRegion swept =
        SweepRegion(c.region, RegionBox(c.region), SweepOutput::kMomentsAndBoundary);
    EXPECT_NEAR(static_cast<double>(CentroidOfSweep(swept).area), static_cast<double>(c.area),
                1e-9 * (1 + static_cast<double>(c.area)))
        << c.what;
    EXPECT_NEAR(static_cast<double>(BoundaryLength(swept)), static_cast<double>(c.boundary), 1e-9)
        << c.what;
    const SweptRegion interior =
        SweepRegion(c.region, RegionBox(c.region), SweepOutput::kInteriorPoint);
    EXPECT_EQ(interior.interior.has_value(), c.area > 0) << c.what;
  }
}

// Random parts with holes and random outlines with lakes, crossing
// themselves and each other: a ray from a point crosses the boundary an odd
// number of times exactly where the blanking keeps the point, and the
// sweep's surely kept point is there whenever an area is kept, and kept.
TEST_F(RegionSweepTest, BoundaryEnclosesWhatIsKept) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> lattice(0, 20), count(3, 9), rings(1, 4), role(0, 2);
  std::uniform_real_distribution<double> anywhere(-1, 21);
  for (int trial = 0; trial < 200; ++trial) {
    KeptRegion region;
    const bool contour_file = trial % 2 == 0;
    for (int r = rings(random); r > 0; --r) {
      std::vector<Vertex> ring;
      for (int v = count(random); v > 0; --v) {
        ring.push_back({static_cast<double>(lattice(random)), static_cast<double>(lattice(random))});
      }
      if (contour_file) {
        region.AddRing(ring, role(random) == 0 ? RingRole::kBlanksInside : RingRole::kKeepsInside, 0);
      } else if (region.rings.empty() || role(random) == 0) {
        region.AddRing(ring, RingRole::kKeepsInside, region.parts);
      } else {
        region.AddRing(ring, RingRole::kBlanksInterior, region.parts - 1);
      }
    }
    const ContourBounds box = RegionBox(region);
    const SweptRegion swept = SweepRegion(region, box, SweepOutput::kMomentsAndBoundary);
    const LocalFrame& f = swept.frame;
    for (int k = 0; k < 200; ++k) {
      // Off the lattice, so almost surely on no edge and no vertex.
      const Point p{anywhere(random), anywhere(random)};
      if (p.x < box.xMin || p.x > box.xMax || p.y < box.yMin || p.y > box.yMax) continue;
      const double lx = static_cast<double>(f.X(p.x)), ly = static_cast<double>(f.Y(p.y));
      bool odd = false;
      for (const BoundarySegment& s : swept.boundary) {
        if ((s.ay > ly) != (s.by > ly) && lx < s.ax + (ly - s.ay) * (s.bx - s.ax) / (s.by - s.ay)) {
          odd = !odd;
        }
      }
      ASSERT_EQ(odd, PointIsKept(region, p.x, p.y)) << "trial " << trial << " at " << p.x << " " << p.y;
    }
    const SweptRegion interior = SweepRegion(region, box, SweepOutput::kInteriorPoint);
    ASSERT_EQ(interior.interior.has_value(), interior.area > 0) << "trial " << trial;
    if (interior.interior) {
      EXPECT_TRUE(PointIsKept(region, static_cast<double>(f.BackX(interior.interior->x)),
                              static_cast<double>(f.BackY(interior.interior->y))))
          << "trial " << trial;
    }
  }
}

// More than 64 rings take the general account of the kept state: the same
// figures as a few rings would give.
TEST_F(RegionSweepTest, ManyRingsGiveWhatFewGive) {
  KeptRegion many;
  many.AddRing(Square(0, 0, 100, 100), RingRole::kKeepsInside, 0);
  long double holes = 0;
  for (int k = 0; k < 80; ++k) {
    const double x = 2 + (k % 10) * 10, y = 2 + (k / 10) * 12;
    many.AddRing(Square(x, y, x + 3, y + 4), RingRole::kBlanksInterior, 0);
    holes += 12;
  }
  many.AddRing(Square(200, 0, 210, 100), RingRole::kKeepsInside, 1);
  ASSERT_GT(many.rings.size(), RegionParityState::kMostRings);
  const SweptRegion swept = SweepRegion(many, RegionBox(many), SweepOutput::kMomentsAndBoundary);
  EXPECT_NEAR(static_cast<double>(CentroidOfSweep(swept).area), static_cast<double>(10000 - holes + 1000),
              1e-8);
  EXPECT_NEAR(static_cast<double>(BoundaryLength(swept)), 400 + 80 * 14 + 220, 1e-8);
}

// Coordinates near the ends of the double range: the local frame is the
// box's, scaled by a power of two, so the figures keep their digits.
TEST_F(RegionSweepTest, AnyFiniteCoordinatesCompute) {
  struct Case {
    const char* what;
    double x0, y0, third;  // the square's corner and a third of its side
  };
  const Case cases[] = {
      {"1e308 on each side of 0", -1e308, -1e308, 1e308 / 1.5},
      {"up to the largest doubles", 7e307, 0, 1e308 / 3},
      {"subnormal", 1e-310, 2e-310, 1.5e-310},
      {"metres far out", 612345.25, 6123456.75, 1000},
  };
  for (const Case& c : cases) {
    // A square with its middle ninth as a lake; 3 s alone may be no double.
    const double s = c.third;
    const double x[4] = {c.x0, c.x0 + s, c.x0 + s + s, c.x0 + s + s + s};
    const double y[4] = {c.y0, c.y0 + s, c.y0 + s + s, c.y0 + s + s + s};
    std::vector<Outline> outlines = {{Square(x[0], y[0], x[3], y[3]), false, 1},
                                     {Square(x[1], y[1], x[2], y[2]), true, 6}};
    const KeptRegion region = RegionOfOutlines(outlines);
    const SweptRegion swept = SweepRegion(region, RegionBox(region), SweepOutput::kMoments);
    const AreaCentroid centroid = CentroidOfSweep(swept);
    const long double side = 3.0L * s;
    EXPECT_NEAR(static_cast<double>(centroid.area / (side * side * 8 / 9)), 1, 1e-12) << c.what;
    EXPECT_NEAR(static_cast<double>((centroid.x - c.x0) / side), 0.5, 1e-12) << c.what;
    EXPECT_NEAR(static_cast<double>((centroid.y - c.y0) / side), 0.5, 1e-12) << c.what;
  }
}

TEST_F(RegionSweepTest, VerticesThatAreNoNumbersAreRefused) {
  for (double bad : {INFINITY, -INFINITY, NAN}) {
    const KeptRegion region = OneOutline({{0, 0}, {10, 0}, {bad, 10}});
    try {
      SweepRegion(region, {0, 10, 0, 10}, SweepOutput::kMoments);
      ADD_FAILURE() << "not refused: " << bad;
    } catch (const InputFormatError& e) {
      EXPECT_EQ(e.Message(), texts::kVertexNotFinite);
    }
  }
}

TEST_F(RegionSweepTest, TooManyCrossingsAreRefused) {
  const std::vector<Vertex> outline = ScatteredVertices(3, 300, 1);
  const KeptRegion region = OneOutline(outline);
  try {
    SweepRegion(region, RegionBox(region), SweepOutput::kMoments, 1000);
    ADD_FAILURE() << "not refused";
  } catch (const InputFormatError& e) {
    EXPECT_EQ(e.Message(), texts::TooManyCrossings(1000));
  }
}

// A sweep of tens of millions of crossings, asked to stop: it ends by
// Cancelled, whenever it is asked.
TEST_F(RegionSweepTest, ACancellationRequestEndsTheSweep) {
  const std::vector<Vertex> outline = ScatteredVertices(5, 25000, 1);
  const KeptRegion region = OneOutline(outline);
  std::atomic<bool> cancelled{false};
  std::thread sweep([&] {
    EstablishFloatingPointEnvironment();
    try {
      SweepRegion(region, RegionBox(region), SweepOutput::kMomentsAndBoundary);
    } catch (const Cancelled&) {
      cancelled = true;
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  RequestCancellation();
  sweep.join();
  ResetCancellation();
  EXPECT_TRUE(cancelled);
}

}  // namespace
}  // namespace vodosbor
