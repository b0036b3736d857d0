// What a build with GDAL and PROJ does with the coordinate systems of a
// batch beyond reading layers: one file per build implements this header
// (coordinate_systems_gdal.cc, coordinate_systems_none.cc).
//   --crs EPSG:28407   gives BLN files, and layers without a system, the
//                      Pulkovo 1942 Gauss-Krüger zone 7: they are then
//                      computed as a layer in it (in degrees, in metres with
//                      --equal-area), and have longitude and latitude;
//   --lonlat           adds the three points' longitude and latitude in
//                      WGS 84 (EPSG:4326), east first.
#ifndef VODOSBOR_BATCH_COORDINATE_SYSTEMS_H_
#define VODOSBOR_BATCH_COORDINATE_SYSTEMS_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "batch/batch_row.h"
#include "grid/kept_region.h"
#include "script/grid_geometry.h"

namespace vodosbor {

bool CoordinateSystemsAvailable();

// The system a user names ("EPSG:28407", a PROJ string, WKT) as WKT, known
// by the same text as a layer in that system. Raises InputRefusal (kUsage)
// for a name PROJ does not know, or in a build without PROJ.
std::string SystemNamed(const std::string& name);

// The row's figures for a catchment given a system (--crs): as a feature of
// a layer in it would be computed, and its messages.
void FillFiguresInSystem(BatchRow& row, KeptRegion& region, const ContourBounds& box,
                         const std::string& wkt, bool equal_area, std::string_view file_name);

// Longitude and latitude in WGS 84 of points in a system; to be used on
// one thread.
class LonLatConverter {
 public:
  virtual ~LonLatConverter() = default;
  // nullopt where PROJ cannot take the point.
  virtual std::optional<Vertex> LonLat(Vertex point) const = 0;
};

// Raises InputRefusal (kFailure) when PROJ cannot make the transformation.
std::unique_ptr<LonLatConverter> LonLatConverterFor(const std::string& wkt);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_COORDINATE_SYSTEMS_H_
