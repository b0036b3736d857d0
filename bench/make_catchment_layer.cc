// Writes a layer of made-up catchments for the batch benchmark, through
// GDAL: COUNT wavy discs of VERTICES vertices each, 2 to 10 km across, in
// UTM zone 37N metres, with an id and a name; the format by the file's
// ending (.gpkg, .geojson, .shp...).
//   make_catchment_layer FILE COUNT VERTICES
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>

namespace {

// Returns the driver name for the file's ending; any other ending gets nullptr, which main treats
// as wrong usage.
const char* DriverFor(const std::string& name) {
  if (name.ends_with(".gpkg")) return "GPKG";
  if (name.ends_with(".geojson") || name.ends_with(".json")) return "GeoJSON";
  if (name.ends_with(".shp")) return "ESRI Shapefile";
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || DriverFor(argv[1]) == nullptr) {
    std::fprintf(stderr, "make_catchment_layer FILE.gpkg|.geojson|.shp COUNT VERTICES\n");
    return 64;
  }
  const std::string name = argv[1];
  const long count = std::strtol(argv[2], nullptr, 10);
  const int vertices = static_cast<int>(std::strtol(argv[3], nullptr, 10));
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(DriverFor(name));
  GDALDatasetUniquePtr dataset(driver->Create(name.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  if (!dataset) return 1;
  OGRSpatialReference utm;
  utm.importFromEPSG(32637);
  OGRLayer* layer = dataset->CreateLayer("catchments", &utm, wkbPolygon, nullptr);
  OGRFieldDefn id("id", OFTInteger64), label("name", OFTString);
  layer->CreateField(&id);
  layer->CreateField(&label);

  // A fixed seed makes every run write the same layer.
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> lobes(2, 7), ripples(11, 40);
  const bool transactions = dataset->TestCapability(ODsCTransactions);
  if (transactions) dataset->StartTransaction();
  for (long i = 0; i < count; ++i) {
    // Centres fall in x 300,000–700,000 and y 6,000,000–7,000,000 metres; radii fall in
    // 1,000–5,000.
    const double cx = 300000 + unit(random) * 400000, cy = 6000000 + unit(random) * 1000000;
    const double radius = 1000 + unit(random) * 4000;
    const int k1 = lobes(random), k2 = ripples(random);
    OGRLinearRing ring;
    ring.setNumPoints(vertices + 1, FALSE);
    for (int j = 0; j < vertices; ++j) {
      const double a = 2 * std::numbers::pi * j / vertices;
      // The lobes swing the radius by up to 30% and the ripples by up to 5%, so r stays at least
      // 0.65 × radius and the ring stays around its centre.
      const double r = radius * (1 + 0.3 * std::sin(k1 * a) + 0.05 * std::sin(k2 * a));
      // Coordinates are rounded to the millimetre.
      ring.setPoint(j, std::round((cx + r * std::cos(a)) * 1000) / 1000,
                    std::round((cy + r * std::sin(a)) * 1000) / 1000);
    }
    // The extra point repeats the first and closes the ring: vertices + 1 points.
    ring.setPoint(vertices, ring.getX(0), ring.getY(0));
    OGRPolygon polygon;
    polygon.addRing(&ring);
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetField(0, static_cast<GIntBig>(i));
    feature.SetField(1, ("basin " + std::to_string(i)).c_str());
    feature.SetGeometry(&polygon);
    if (layer->CreateFeature(&feature) != OGRERR_NONE) return 1;
    // A commit every 10,000 features bounds how much each transaction holds.
    if (transactions && (i + 1) % 10000 == 0) {
      dataset->CommitTransaction();
      dataset->StartTransaction();
    }
  }
  if (transactions) dataset->CommitTransaction();
  return 0;
}
