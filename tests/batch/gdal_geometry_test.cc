// A layer's geometries as catchments: rings, their roles and parts, the
// closing vertex dropped, curves made straight, surfaces of faces, what is
// refused, and features split at the 180th meridian joined again.
#include "batch/gdal_geometry.h"

#include <gtest/gtest.h>
#include <ogr_geometry.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "batch/antimeridian.h"
#include "grid/area_centroid.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

std::unique_ptr<OGRGeometry> FromWkt(const char* wkt) {
  OGRGeometry* geometry = nullptr;
  EXPECT_EQ(OGRGeometryFactory::createFromWkt(wkt, nullptr, &geometry), OGRERR_NONE) << wkt;
  return std::unique_ptr<OGRGeometry>(geometry);
}

double AreaOf(const KeptRegion& region) {
  return static_cast<double>(KeptAreaCentroid(region, RegionBox(region)).area);
}

TEST(GdalGeometryTest, PolygonsAsPartsAndRings) {
  const KeptRegion holed = RegionOfGeometry(
      *FromWkt("POLYGON((0 0,10 0,10 10,0 10,0 0),(3 3,6 3,6 6,3 6,3 3))"), "1");
  ASSERT_EQ(holed.rings.size(), 2u);
  EXPECT_EQ(holed.parts, 1);
  EXPECT_EQ(holed.rings[0].role, RingRole::kKeepsInside);
  EXPECT_EQ(holed.rings[1].role, RingRole::kBlanksInterior);
  EXPECT_EQ(holed.RingVertices(holed.rings[0]).size(), 4u);  // the closing vertex dropped
  EXPECT_EQ(holed.rings[1].part, 0);

  const KeptRegion two = RegionOfGeometry(
      *FromWkt("MULTIPOLYGON(((0 0,4 0,4 4,0 4,0 0)),EMPTY,((6 6,10 6,10 10,6 10,6 6)))"), "1");
  ASSERT_EQ(two.rings.size(), 2u);
  EXPECT_EQ(two.parts, 2);
  EXPECT_EQ(two.rings[1].part, 1);
  EXPECT_NEAR(AreaOf(two), 32, 1e-12);
}

// Every kind of surface that keeps an area: its parts and the area they
// keep together (faces that share an edge count it once).
TEST(GdalGeometryTest, SurfacesOfEveryKind) {
  const struct {
    const char* wkt;
    int32_t parts;
    double area;
    double within;  // curves are straightened into chords
  } cases[] = {
      {"TRIANGLE((0 0,4 0,0 3,0 0))", 1, 6, 1e-12},
      {"TRIANGLE Z((0 0 1,4 0 2,0 3 3,0 0 1))", 1, 6, 1e-12},
      // Faces joined: one part, without the edges they share.
      {"TIN(((0 0,4 0,0 4,0 0)),((4 0,4 4,0 4,4 0)))", 1, 16, 1e-12},
      {"POLYHEDRALSURFACE(((0 0,2 0,2 2,0 2,0 0)),((2 0,5 0,5 2,2 2,2 0)),"
       "((10 0,11 0,11 1,10 0)))", 2, 10.5, 1e-12},
      {"GEOMETRYCOLLECTION(POLYGON((0 0,1 0,1 1,0 0)),MULTIPOLYGON(((5 5,7 5,7 7,5 7,5 5))))", 2,
       4.5, 1e-12},
      {"CURVEPOLYGON(CIRCULARSTRING(-1 0,1 0,-1 0))", 1, std::numbers::pi, 0.01},
      {"MULTISURFACE(CURVEPOLYGON(CIRCULARSTRING(-1 0,1 0,-1 0)),((5 5,6 5,6 6,5 5)))", 2,
       std::numbers::pi + 0.5, 0.01},
      {"CURVEPOLYGON(COMPOUNDCURVE(CIRCULARSTRING(0 0,1 1,2 0),(2 0,0 0)))", 1,
       std::numbers::pi / 2, 0.01},
  };
  for (const auto& c : cases) {
    const KeptRegion region = RegionOfGeometry(*FromWkt(c.wkt), "1");
    EXPECT_EQ(region.parts, c.parts) << c.wkt;
    EXPECT_NEAR(AreaOf(region), c.area, c.within) << c.wkt;
  }
  const KeptRegion square =
      RegionOfGeometry(*FromWkt("TIN(((0 0,4 0,0 4,0 0)),((4 0,4 4,0 4,4 0)))"), "1");
  EXPECT_EQ(square.rings.size(), 1u);
  EXPECT_EQ(square.vertices.size(), 4u);
}

TEST(GdalGeometryTest, RefusesWhatKeepsNoArea) {
  const struct {
    const char* wkt;
    const char* message;
  } cases[] = {
      {"LINESTRING(0 0,1 1)", "геометрия Line String, а нужен многоугольник"},
      {"POINT(1 1)", "геометрия Point, а нужен многоугольник"},
      // One line among polygons: the collection is named, not its member.
      {"GEOMETRYCOLLECTION(POLYGON((0 0,1 0,1 1,0 0)),LINESTRING(0 0,1 1))",
       "геометрия Geometry Collection, а нужен многоугольник"},
      {"POLYGON EMPTY", "пустая геометрия"},
      {"TIN EMPTY", "пустая геометрия"},
  };
  for (const auto& c : cases) {
    try {
      RegionOfGeometry(*FromWkt(c.wkt), "1");
      ADD_FAILURE() << c.wkt << " taken";
    } catch (const CatchmentInputError& refusal) {
      EXPECT_EQ(refusal.Message(), c.message) << c.wkt;
    }
  }
}

// A NaN passes every comparison of the sweeps unseen: refused, naming the
// feature and the vertex as the geometry numbers them, closing ones too.
TEST(GdalGeometryTest, RefusesVerticesThatAreNoPoints) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    int ring;  // 0 outer, 1 hole
    int vertex;
    double x, y;
    const char* message;
  } cases[] = {
      {0, 1, kNan, 0, "объект 7: у вершины 2 координата не конечна (x не число, y 0)"},
      {0, 2, 10, kInf, "объект 7: у вершины 3 координата не конечна (x 10, y +∞)"},
      {0, 4, -kInf, kNan, "объект 7: у вершины 5 координата не конечна (x −∞, y не число)"},
      {1, 0, kNan, 3.5, "объект 7: у вершины 6 координата не конечна (x не число, y 3.5)"},
  };
  for (const auto& c : cases) {
    auto polygon = FromWkt("POLYGON((0 0,10 0,10 10,0 10,0 0),(3 3,6 3,6 6,3 3))");
    OGRLinearRing* ring = c.ring == 0 ? polygon->toPolygon()->getExteriorRing()
                                      : polygon->toPolygon()->getInteriorRing(0);
    ring->setPoint(c.vertex, c.x, c.y);
    try {
      RegionOfGeometry(*polygon, "7");
      ADD_FAILURE() << c.message << ": taken";
    } catch (const CatchmentInputError& refusal) {
      EXPECT_EQ(refusal.Message(), c.message);
    }
  }
}

TEST(GdalGeometryTest, VerticesCountedWhereverTheyStand) {
  EXPECT_EQ(VertexCount(*FromWkt("POLYGON((0 0,10 0,10 10,0 0),(1 1,2 1,2 2,1 1))")), 8u);
  EXPECT_EQ(VertexCount(*FromWkt("TIN(((0 0,4 0,0 4,0 0)),((4 0,4 4,0 4,4 0)))")), 8u);
  EXPECT_EQ(VertexCount(*FromWkt("CURVEPOLYGON(CIRCULARSTRING(-1 0,1 0,-1 0))")), 3u);
  EXPECT_EQ(VertexCount(*FromWkt("POLYGON EMPTY")), 1u);
}

// The parts' boxes in longitude after the join, in the parts' order.
std::vector<std::pair<double, double>> PartSpans(const KeptRegion& region) {
  std::vector<std::pair<double, double>> spans(static_cast<size_t>(region.parts),
                                               {INFINITY, -INFINITY});
  for (const Ring& ring : region.rings) {
    for (const Vertex& v : region.RingVertices(ring)) {
      auto& span = spans[static_cast<size_t>(ring.part)];
      span = {std::min(span.first, v.x), std::max(span.second, v.x)};
    }
  }
  return spans;
}

TEST(GdalGeometryTest, PartsSplitAtTheAntimeridianJoined) {
  using Spans = std::vector<std::pair<double, double>>;
  const struct {
    const char* wkt;
    bool joined;
    Spans spans;
  } cases[] = {
      // Split there, as RFC 7946 writes it: the western part goes east.
      {"MULTIPOLYGON(((170 60,180 60,180 61,170 60)),((-180 60,-175 60,-180 61,-180 60)))", true,
       {{170, 180}, {180, 185}}},
      // The widest gap decides which parts go east: here the one east of
      // the island at -20..-10, which goes too.
      {"MULTIPOLYGON(((170 0,180 0,180 1,170 0)),((-180 0,-170 0,-180 1,-180 0)),"
       "((-20 0,-10 0,-10 1,-20 0)))",
       true, {{170, 180}, {180, 190}, {340, 350}}},
      {"MULTIPOLYGON(((170 0,180 0,180 1,170 0)),((-180 0,-170 0,-180 1,-180 0)),"
       "((100 0,110 0,110 1,100 0)))",
       true, {{170, 180}, {180, 190}, {100, 110}}},
      // A hole moves with its polygon.
      {"MULTIPOLYGON(((175 0,180 0,180 5,175 5,175 0),(176 1,177 1,177 2,176 1)),"
       "((-180 0,-178 0,-178 5,-180 5,-180 0),(-179.5 1,-179 1,-179 2,-179.5 1)))",
       true, {{175, 180}, {180, 182}}},
      // Parts not touching the meridian from both sides are drawn as they are.
      {"MULTIPOLYGON(((170 0,179 0,179 1,170 0)),((-179 0,-170 0,-179 1,-179 0)))", false,
       {{170, 179}, {-179, -170}}},
      // One part from -180 to 180 is a band round the Earth: nothing to join.
      {"POLYGON((-180 80,180 80,180 81,-180 81,-180 80))", false, {{-180, 180}}},
      // Parts that go all the way round leave no gap to join across.
      {"MULTIPOLYGON(((-180 0,0 0,0 1,-180 0)),((0 0,180 0,180 1,0 0)))", false,
       {{-180, 0}, {0, 180}}},
  };
  for (const auto& c : cases) {
    KeptRegion region = RegionOfGeometry(*FromWkt(c.wkt), "1");
    const double area = AreaOf(region);
    EXPECT_EQ(JoinAcrossAntimeridian(region), c.joined) << c.wkt;
    EXPECT_EQ(PartSpans(region), c.spans) << c.wkt;
    EXPECT_NEAR(AreaOf(region), area, 1e-9 * area) << c.wkt;
  }
}

TEST(GdalGeometryTest, LongitudesWrappedBack) {
  const struct {
    double longitude, wrapped;
  } cases[] = {{185, -175}, {180, 180}, {-180, -180}, {-190, 170}, {179.5, 179.5}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(WrappedLongitude(c.longitude), c.wrapped) << c.longitude;

  CatchmentFigures figures;
  figures.grid_centre = Centre{181, 60};
  figures.area_centroid = Vertex{179, 60};
  figures.inside = InsidePoint{182.5, 61, 1000};
  WrapLongitudes(figures);
  EXPECT_EQ(figures.grid_centre->x, -179);
  EXPECT_EQ(figures.area_centroid->x, 179);
  EXPECT_EQ(figures.inside->x, -177.5);
  EXPECT_EQ(figures.inside->distance, 1000);
}

}  // namespace
}  // namespace vodosbor
