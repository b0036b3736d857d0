// The equal-area frame: its metres give a quadrangle of the ellipsoid its
// true area, also where the layer's straight edges are long arcs in it; the
// figures come back in the layer's coordinates, judged against the region
// the layer draws, and a refusal speaks in the layer's figures.
#include "batch/gdal_equal_area.h"

#include <gtest/gtest.h>
#include <cpl_conv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "grid/area_centroid.h"
#include "grid/grid_texts.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

std::string WktOfEpsg(int code) {
  OGRSpatialReference system;
  system.importFromEPSG(code);
  char* wkt = nullptr;
  system.exportToWkt(&wkt);
  std::string text = wkt;
  CPLFree(wkt);
  return text;
}

// The area of the quadrangle west..east x south..north on the WGS 84
// ellipsoid: a^2 * dlambda * (q(north) - q(south)) / 2, q the authalic
// function.
double QuadrangleArea(double west, double east, double south, double north) {
  const double a = 6378137, f = 1 / 298.257223563, e2 = f * (2 - f), e = std::sqrt(e2);
  auto q = [&](double degrees) {
    const double s = std::sin(degrees * std::numbers::pi / 180);
    return (1 - e2) * (s / (1 - e2 * s * s) - std::log((1 - e * s) / (1 + e * s)) / (2 * e));
  };
  return a * a * ((east - west) * std::numbers::pi / 180) * (q(north) - q(south)) / 2;
}

KeptRegion Rectangle(double west, double east, double south, double north) {
  KeptRegion region;
  const Vertex corners[] = {{west, south}, {east, south}, {east, north}, {west, north}};
  region.AddRing(corners, RingRole::kKeepsInside, 0);
  return region;
}

double AreaOf(const KeptRegion& region) {
  return static_cast<double>(KeptAreaCentroid(region, RegionBox(region)).area);
}

// The square 10..11 E x 50..51 N, each side in 100 steps.
std::vector<Vertex> SteppedSquare() {
  std::vector<Vertex> square;
  for (int i = 0; i < 100; ++i) square.push_back({10 + i / 100.0, 50});
  for (int i = 0; i < 100; ++i) square.push_back({11, 50 + i / 100.0});
  for (int i = 0; i < 100; ++i) square.push_back({11 - i / 100.0, 51});
  for (int i = 0; i < 100; ++i) square.push_back({10, 51 - i / 100.0});
  return square;
}

TEST(GdalEqualAreaTest, FrameKeepsAreas) {
  const EqualAreaFrame frame(WktOfEpsg(4326), ContourBounds{10, 11, 50, 51});
  std::vector<Vertex> metres = SteppedSquare();
  frame.Forward(metres);
  KeptRegion region;
  region.AddRing(metres, RingRole::kKeepsInside, 0);
  const AreaCentroid centroid = KeptAreaCentroid(region, RegionBox(region));
  EXPECT_NEAR(static_cast<double>(centroid.area) / QuadrangleArea(10, 11, 50, 51), 1, 1e-6);

  // The frame is centred on the box: the centroid lies on its middle
  // meridian, and comes back there.
  const Vertex back = frame.Back({centroid.x, centroid.y});
  EXPECT_NEAR(back.x, 10.5, 1e-9);
  EXPECT_GT(back.y, 50.49);
  EXPECT_LT(back.y, 50.5);
}

// A layer in metres passes through its degrees: the same square drawn in
// UTM zone 32N has the same area in the frame.
TEST(GdalEqualAreaTest, FrameOfAProjectedLayer) {
  OGRSpatialReference wgs84, utm;
  wgs84.importFromEPSG(4326);
  wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  utm.importFromEPSG(32632);
  utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  std::unique_ptr<OGRCoordinateTransformation> to_utm(
      OGRCreateCoordinateTransformation(&wgs84, &utm));
  auto area = [](const std::string& wkt, const std::vector<Vertex>& vertices) {
    KeptRegion region;
    region.AddRing(vertices, RingRole::kKeepsInside, 0);
    const EqualAreaFrame frame(wkt, RegionBox(region));
    frame.Forward(region.vertices);
    return AreaOf(region);
  };
  std::vector<Vertex> metres = SteppedSquare();
  for (Vertex& v : metres) ASSERT_TRUE(to_utm->Transform(1, &v.x, &v.y));
  EXPECT_NEAR(area(WktOfEpsg(32632), metres) / area(WktOfEpsg(4326), SteppedSquare()), 1, 1e-9);
}

// Four corners only: the edges along the parallels are arcs in the frame,
// which the projected corners alone would cut as chords.
TEST(GdalEqualAreaTest, EdgesFollowedAsTheLayerDrawsThem) {
  const struct {
    double west, east, south, north;
  } cases[] = {
      {0, 20, 60, 60.5},     // 1.5 % short as chords
      {0, 40, 60, 60.1},     // a band ten kilometres high
      {0, 90, 88, 88.5},     // near the pole
      {-180, 180, 80, 81},   // a ring round the pole, its two ends meeting at 180
      {-180, 180, 80, 90},   // the cap itself, one edge along the pole
      {10, 11, 50, 51},
  };
  const std::string wgs84 = WktOfEpsg(4326);
  for (const auto& c : cases) {
    const KeptRegion region = Rectangle(c.west, c.east, c.south, c.north);
    const EqualAreaFrame frame(wgs84, RegionBox(region));
    const double exact = QuadrangleArea(c.west, c.east, c.south, c.north);
    EXPECT_NEAR(AreaOf(frame.Project(region)) / exact, 1, 1e-6)
        << c.west << ".." << c.east << " x " << c.south << ".." << c.north;
  }
  // The fault that the splitting mends.
  KeptRegion chords = Rectangle(0, 20, 60, 60.5);
  EqualAreaFrame(wgs84, RegionBox(chords)).Forward(chords.vertices);
  EXPECT_LT(AreaOf(chords) / QuadrangleArea(0, 20, 60, 60.5), 0.99);
}

// A band round the equator reaches the point opposite the frame's centre,
// where the projection has no value.
TEST(GdalEqualAreaTest, RefusesWhatReachesTheFarSide) {
  const KeptRegion band = Rectangle(-180, 180, -10, 10);
  try {
    EqualAreaFrame(WktOfEpsg(4326), RegionBox(band)).Project(band);
    ADD_FAILURE() << "taken";
  } catch (const CatchmentInputError& refusal) {
    EXPECT_TRUE(refusal.Message().starts_with(
        "не удалось перевести координаты в проекцию равных площадей"))
        << refusal.Message();
  }
}

TEST(GdalEqualAreaTest, LongitudesComeBackNearTheBox) {
  // A box moved across the 180th meridian: PROJ's -179 is 181 here.
  const EqualAreaFrame frame(WktOfEpsg(4326), ContourBounds{170, 190, 60, 61});
  std::vector<Vertex> point = {{181, 60.5}};
  frame.Forward(point);
  const Vertex back = frame.Back(point[0]);
  EXPECT_NEAR(back.x, 181, 1e-8);
  EXPECT_NEAR(back.y, 60.5, 1e-8);
}

// The band 0..40 E x 60..60.1 N is an arc in the frame: its grid-node centre
// falls in the arc's hollow, north of the band as the layer draws it.
TEST(GdalEqualAreaTest, FiguresInTheLayersCoordinates) {
  const KeptRegion band = Rectangle(0, 40, 60, 60.1);
  BatchRow row;
  FillEqualAreaFigures(row, band, WktOfEpsg(4326), "f");
  const CatchmentFigures& f = row.figures;
  ASSERT_TRUE(f.grid_centre && f.area_centroid && f.inside && f.area);
  EXPECT_NEAR(f.grid_centre->x, 20, 1e-9);
  EXPECT_GT(f.grid_centre->y, 60.1);
  EXPECT_EQ(f.grid_centre_inside, false);
  EXPECT_NEAR(f.area_centroid->x, 20, 1e-9);
  EXPECT_GT(f.area_centroid->y, 60.1);
  // The inside point lies in the band, half its height (in metres) from
  // its long edges: 5,571 m at the frame's centre, up to 1/cos(5 deg) times
  // that towards the band's ends, where the equal-area frame widens it
  // across and the true pole lies.
  EXPECT_GT(f.inside->x, 0);
  EXPECT_LT(f.inside->x, 40);
  EXPECT_NEAR(f.inside->y, 60.05, 1e-3);
  EXPECT_GT(f.inside->distance, 5570);
  EXPECT_LT(f.inside->distance, 5571 / std::cos(5 * M_PI / 180));
  EXPECT_NEAR(static_cast<double>(*f.area) / QuadrangleArea(0, 40, 60, 60.1), 1, 1e-6);
  EXPECT_EQ(row.message, "");

  const KeptRegion sliver = Rectangle(0, 10, 60, 60.5);
  BatchRow inside;
  FillEqualAreaFigures(inside, sliver, WktOfEpsg(4326), "f");
  EXPECT_EQ(inside.figures.grid_centre_inside, true);
}

// Refused as the grid refuses a box too low for it, in the layer's degrees
// rather than the frame's metres.
TEST(GdalEqualAreaTest, BoxRefusedInTheLayersFigures) {
  BatchRow row;
  try {
    FillEqualAreaFigures(row, Rectangle(0, 20, 0, 0.01), WktOfEpsg(4326), "f.gpkg");
    ADD_FAILURE() << "taken";
  } catch (const CatchmentInputError& refusal) {
    EXPECT_EQ(refusal.Message(), texts::BoxGivesNoGrid("f.gpkg", "0", "20", "0", "0.01"));
  }
}

}  // namespace
}  // namespace vodosbor
