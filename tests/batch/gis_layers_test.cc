// Layers opened as sources of catchments, on files that GDAL writes here:
// the files a layer is made of, its coordinate system compared as a system
// rather than as text, and layers without one.
#include "batch/gis_layers.h"

#include <gtest/gtest.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "batch/gis_texts.h"
#include "batch/input_refusal.h"

namespace vodosbor {
namespace {

class GisLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GDALAllRegister();
    std::string pattern = (std::filesystem::temp_directory_path() / "gis-layers-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A layer of one square 0..1000 x 0..1000 from 6,000,000 on, in the given
  // system (none when empty); returns its name.
  std::string MakeLayer(const std::string& file, const char* driver_name,
                        const std::string& system_definition, const char* option = nullptr) {
    const std::string name = folder_ + "/" + file;
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driver_name);
    GDALDatasetUniquePtr dataset(driver->Create(name.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    EXPECT_TRUE(dataset) << name;
    OGRSpatialReference system;
    if (!system_definition.empty()) system.SetFromUserInput(system_definition.c_str());
    const char* const options[] = {option, nullptr};
    OGRLayer* layer = dataset->CreateLayer(
        "basins", system_definition.empty() ? nullptr : &system, wkbPolygon,
        const_cast<char**>(options));
    OGRFeature feature(layer->GetLayerDefn());
    OGRGeometry* square = nullptr;
    OGRGeometryFactory::createFromWkt(
        "POLYGON((6000000 6000000,6001000 6000000,6001000 6001000,6000000 6001000,"
        "6000000 6000000))",
        nullptr, &square);
    feature.SetGeometryDirectly(square);
    EXPECT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
    return name;
  }

  std::string folder_;
};

TEST_F(GisLayersTest, FilesOfALayer) {
  const std::string shapefile =
      MakeLayer("basins.shp", "ESRI Shapefile", "EPSG:32637", "ENCODING=UTF-8");
  std::vector<std::string> files = OpenGisLayer(shapefile, GisSettings{})->Files();
  std::sort(files.begin(), files.end());
  const std::string stem = folder_ + "/basins.";
  EXPECT_EQ(files, (std::vector<std::string>{stem + "cpg", stem + "dbf", stem + "prj",
                                             stem + "shp", stem + "shx"}));

  const std::string geopackage = MakeLayer("basins.gpkg", "GPKG", "EPSG:32637");
  EXPECT_EQ(OpenGisLayer(geopackage, GisSettings{})->Files(),
            std::vector<std::string>{geopackage});
}

TEST_F(GisLayersTest, OneSystemOneText) {
  // EPSG's WGS 84 with its axes north first, and a shapefile's
  // "GCS_WGS_1984" without an EPSG code, east first.
  const std::string geojson = MakeLayer("wgs84.geojson", "GeoJSON", "EPSG:4326");
  const std::string shapefile = MakeLayer("wgs84.shp", "ESRI Shapefile", "EPSG:4326");
  const std::string utm = MakeLayer("utm.geojson", "GeoJSON", "EPSG:32637");
  const auto a = OpenGisLayer(geojson, GisSettings{})->CoordinateSystem();
  const auto b = OpenGisLayer(shapefile, GisSettings{})->CoordinateSystem();
  const auto c = OpenGisLayer(utm, GisSettings{})->CoordinateSystem();
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(*a, *b);
  EXPECT_NE(*a, *c);
}

// None at all, and the ones GDAL makes up for a GeoPackage without one.
TEST_F(GisLayersTest, LayersWithoutASystem) {
  const std::string no_prj = MakeLayer("plain.shp", "ESRI Shapefile", "");
  const std::string undefined_geographic = MakeLayer("zero.gpkg", "GPKG", "");
  const std::string undefined_cartesian = MakeLayer("minus_one.gpkg", "GPKG", "");
  {
    GDALDatasetUniquePtr dataset(
        GDALDataset::Open(undefined_cartesian.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE));
    ASSERT_TRUE(dataset);
    for (const char* sql : {"UPDATE gpkg_contents SET srs_id = -1",
                            "UPDATE gpkg_geometry_columns SET srs_id = -1"}) {
      dataset->ReleaseResultSet(dataset->ExecuteSQL(sql, nullptr, nullptr));
    }
  }
  for (const std::string& name : {no_prj, undefined_geographic, undefined_cartesian}) {
    const auto source = OpenGisLayer(name, GisSettings{});
    EXPECT_EQ(source->CoordinateSystem(), std::nullopt) << name;
    // Plain numbers, however large: no word of degrees.
    const BatchRow row = source->Next()->Run();
    EXPECT_FALSE(row.failed) << name;
    EXPECT_EQ(row.message, texts::kComputedWithoutSystem) << name;
    EXPECT_NEAR(row.figures.area_centroid->x, 6000500, 1e-6) << name;

    try {
      OpenGisLayer(name, GisSettings{std::nullopt, true, std::nullopt});
      ADD_FAILURE() << name << " taken with --equal-area";
    } catch (const InputRefusal& refusal) {
      EXPECT_EQ(refusal.Kind(), RefusalKind::kUsage);
      EXPECT_EQ(refusal.Message(), texts::NoSystemForEqualArea(name));
    }
  }
}

}  // namespace
}  // namespace vodosbor
