/*
 * Implements the coordinate-system functions with GDAL and PROJ. A user's system name becomes the
 * WKT that SystemOfLayer gives for it. A catchment's figures are computed either in the layer's
 * own coordinates or in an equal-area frame. Points are carried to WGS 84 longitude and latitude
 * through one transformation kept per converter.
 */
#include <ogr_spatialref.h>

#include <cmath>

#include "batch/antimeridian.h"
#include "batch/batch_texts.h"
#include "batch/coordinate_systems.h"
#include "batch/gdal_coordinate_system.h"
#include "batch/gdal_equal_area.h"
#include "batch/gdal_support.h"
#include "batch/gis_texts.h"
#include "batch/input_refusal.h"

namespace vodosbor {
namespace {

class GdalLonLatConverter : public LonLatConverter {
 public:
  explicit GdalLonLatConverter(std::unique_ptr<OGRCoordinateTransformation> transformation)
      : transformation_(std::move(transformation)) {}
  std::optional<Vertex> LonLat(Vertex point) const override {
    // Both a failed transformation and a non-finite result give nullopt.
    if (!transformation_->Transform(1, &point.x, &point.y) || !std::isfinite(point.x) ||
        !std::isfinite(point.y)) {
      return std::nullopt;
    }
    return point;
  }

 private:
  std::unique_ptr<OGRCoordinateTransformation> transformation_;
};

}  // namespace

bool CoordinateSystemsAvailable() { return true; }

std::string SystemNamed(const std::string& name) {
  StartGdal();
  OGRSpatialReference system;
  system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  // A name that cannot be parsed and a system that SystemOfLayer gives no WKT both count as
  // unknown.
  const LayerSystem known = system.SetFromUserInput(name.c_str()) == OGRERR_NONE
                                ? SystemOfLayer(&system)
                                : LayerSystem{};
  if (!known.wkt) throw InputRefusal(RefusalKind::kUsage, texts::UnknownSystem(name));
  return *known.wkt;
}

void FillFiguresInSystem(BatchRow& row, KeptRegion& region, const ContourBounds& box,
                         const std::string& wkt, bool equal_area, std::string_view file_name) {
  OGRSpatialReference system;
  system.importFromWkt(wkt.c_str());
  FillFiguresOfLayer(row, region, box, SystemOfLayer(&system), equal_area, file_name);
}

void FillFiguresOfLayer(BatchRow& row, KeptRegion& region, const ContourBounds& box,
                        const LayerSystem& system, bool equal_area,
                        std::string_view file_name) {
  // The joining is tried only for a system in degrees.
  const bool joined = system.in_degrees && JoinAcrossAntimeridian(region);
  if (equal_area) {
    // Dereferences system.wkt, which the header requires to be set with equal_area.
    FillEqualAreaFigures(row, region, *system.wkt, file_name);
  } else {
    // A joined region no longer lies in `box`, so its box is taken afresh from the joined
    // vertices.
    FillFigures(row, region, joined ? RegionBox(region) : box, file_name);
    // The word for plain numbers comes before the word for degrees, and neither is told in the
    // equal-area path.
    if (!system.wkt) row.Tell(texts::kComputedWithoutSystem);
    if (system.geographic) row.Tell(texts::kComputedInDegrees);
  }
  // Points found on the joined region may lie beyond 180, so they are brought back within
  // -180..180.
  if (joined) WrapLongitudes(row.figures);
}

std::unique_ptr<LonLatConverter> LonLatConverterFor(const std::string& wkt) {
  OGRSpatialReference from, to;
  from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  to.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  // If either system fails to import, the call is refused as a failure carrying GDAL's detail.
  if (from.importFromWkt(wkt.c_str()) != OGRERR_NONE || to.importFromEPSG(4326) != OGRERR_NONE) {
    throw InputRefusal(RefusalKind::kFailure, WithGdalDetail(std::string(texts::kNoLonLat)));
  }
  std::unique_ptr<OGRCoordinateTransformation> transformation(
      OGRCreateCoordinateTransformation(&from, &to));
  if (!transformation) {
    throw InputRefusal(RefusalKind::kFailure, WithGdalDetail(std::string(texts::kNoLonLat)));
  }
  return std::make_unique<GdalLonLatConverter>(std::move(transformation));
}

}  // namespace vodosbor
