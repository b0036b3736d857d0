// A layer's geometries as catchments: rings, their roles and parts, the
// closing vertex dropped, curves made straight, and what is refused; and
// the equal-area frame, whose metres give a degree square its true area.
#include "batch/gdal_geometry.h"

#include <gtest/gtest.h>
#include <cpl_conv.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "grid/area_centroid.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

std::unique_ptr<OGRGeometry> FromWkt(const char* wkt) {
  OGRGeometry* geometry = nullptr;
  EXPECT_EQ(OGRGeometryFactory::createFromWkt(wkt, nullptr, &geometry), OGRERR_NONE) << wkt;
  return std::unique_ptr<OGRGeometry>(geometry);
}

TEST(GdalGeometryTest, PolygonsAsPartsAndRings) {
  const KeptRegion holed = RegionOfGeometry(
      *FromWkt("POLYGON((0 0,10 0,10 10,0 10,0 0),(3 3,6 3,6 6,3 6,3 3))"));
  ASSERT_EQ(holed.rings.size(), 2u);
  EXPECT_EQ(holed.parts, 1);
  EXPECT_EQ(holed.rings[0].role, RingRole::kKeepsInside);
  EXPECT_EQ(holed.rings[1].role, RingRole::kBlanksInterior);
  EXPECT_EQ(holed.RingVertices(holed.rings[0]).size(), 4u);  // the closing vertex dropped
  EXPECT_EQ(holed.rings[1].part, 0);

  const KeptRegion two = RegionOfGeometry(
      *FromWkt("MULTIPOLYGON(((0 0,4 0,4 4,0 4,0 0)),EMPTY,((6 6,10 6,10 10,6 10,6 6)))"));
  ASSERT_EQ(two.rings.size(), 2u);
  EXPECT_EQ(two.parts, 2);
  EXPECT_EQ(two.rings[1].part, 1);
  EXPECT_NEAR(static_cast<double>(KeptAreaCentroid(two, RegionBox(two)).area), 32, 1e-12);

  // A circle of radius 1 as a curve: straightened, its area close to pi.
  const KeptRegion circle =
      RegionOfGeometry(*FromWkt("CURVEPOLYGON(CIRCULARSTRING(-1 0,1 0,-1 0))"));
  EXPECT_NEAR(static_cast<double>(KeptAreaCentroid(circle, RegionBox(circle)).area),
              std::numbers::pi, 0.01);
}

TEST(GdalGeometryTest, RefusesWhatIsNoPolygon) {
  const struct {
    const char* wkt;
    const char* message;
  } cases[] = {
      {"LINESTRING(0 0,1 1)", "геометрия Line String, а нужен многоугольник"},
      {"POINT(1 1)", "геометрия Point, а нужен многоугольник"},
      {"POLYGON EMPTY", "пустая геометрия"},
  };
  for (const auto& c : cases) {
    try {
      RegionOfGeometry(*FromWkt(c.wkt));
      ADD_FAILURE() << c.wkt << " taken";
    } catch (const InputFormatError& refusal) {
      EXPECT_EQ(refusal.Message(), c.message) << c.wkt;
    }
  }
}

// The square 10..11 E x 50..51 N on WGS 84, each side in 100 steps: in the
// equal-area frame its area is that of the ellipsoid's quadrangle,
// a^2 * dlambda * (q(51) - q(50)) / 2 with q the authalic function.
TEST(GdalGeometryTest, EqualAreaFrameKeepsAreas) {
  OGRSpatialReference wgs84;
  wgs84.importFromEPSG(4326);
  char* wkt = nullptr;
  wgs84.exportToWkt(&wkt);
  const std::string wgs84_wkt = wkt;
  CPLFree(wkt);
  std::vector<Vertex> square;
  for (int i = 0; i < 100; ++i) square.push_back({10 + i / 100.0, 50});
  for (int i = 0; i < 100; ++i) square.push_back({11, 50 + i / 100.0});
  for (int i = 0; i < 100; ++i) square.push_back({11 - i / 100.0, 51});
  for (int i = 0; i < 100; ++i) square.push_back({10, 51 - i / 100.0});
  const EqualAreaFrame frame(wgs84_wkt, ContourBounds{10, 11, 50, 51});
  std::vector<Vertex> metres = square;
  frame.Forward(metres);
  KeptRegion region;
  region.AddRing(metres, RingRole::kKeepsInside, 0);
  const AreaCentroid centroid = KeptAreaCentroid(region, RegionBox(region));

  const double a = 6378137, f = 1 / 298.257223563, e2 = f * (2 - f), e = std::sqrt(e2);
  auto q = [&](double degrees) {
    const double s = std::sin(degrees * std::numbers::pi / 180);
    return (1 - e2) * (s / (1 - e2 * s * s) - std::log((1 - e * s) / (1 + e * s)) / (2 * e));
  };
  const double area = a * a * (std::numbers::pi / 180) * (q(51) - q(50)) / 2;
  EXPECT_NEAR(static_cast<double>(centroid.area) / area, 1, 1e-6);

  // The frame is centred on the box: the centroid lies on its middle
  // meridian, and comes back there.
  const Vertex back = frame.Back({centroid.x, centroid.y});
  EXPECT_NEAR(back.x, 10.5, 1e-9);
  EXPECT_GT(back.y, 50.49);
  EXPECT_LT(back.y, 50.5);
}

// A layer in metres passes through its degrees: the same square drawn in
// UTM zone 32N has the same area in the frame.
TEST(GdalGeometryTest, EqualAreaFrameOfAProjectedLayer) {
  OGRSpatialReference wgs84, utm;
  wgs84.importFromEPSG(4326);
  wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  utm.importFromEPSG(32632);
  utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  std::unique_ptr<OGRCoordinateTransformation> to_utm(OGRCreateCoordinateTransformation(&wgs84, &utm));
  std::vector<Vertex> square;
  for (int i = 0; i < 100; ++i) square.push_back({10 + i / 100.0, 50});
  for (int i = 0; i < 100; ++i) square.push_back({11, 50 + i / 100.0});
  for (int i = 0; i < 100; ++i) square.push_back({11 - i / 100.0, 51});
  for (int i = 0; i < 100; ++i) square.push_back({10, 51 - i / 100.0});
  auto area = [](const std::string& wkt, std::vector<Vertex> vertices) {
    KeptRegion region;
    region.AddRing(vertices, RingRole::kKeepsInside, 0);
    const EqualAreaFrame frame(wkt, RegionBox(region));
    frame.Forward(region.vertices);
    return static_cast<double>(KeptAreaCentroid(region, RegionBox(region)).area);
  };
  std::vector<Vertex> metres = square;
  for (Vertex& v : metres) ASSERT_TRUE(to_utm->Transform(1, &v.x, &v.y));
  char* wkt = nullptr;
  utm.exportToWkt(&wkt);
  const std::string utm_wkt = wkt;
  CPLFree(wkt);
  wgs84.exportToWkt(&wkt);
  const std::string wgs84_wkt = wkt;
  CPLFree(wkt);
  EXPECT_NEAR(area(utm_wkt, metres) / area(wgs84_wkt, square), 1, 1e-9);
}

}  // namespace
}  // namespace vodosbor
