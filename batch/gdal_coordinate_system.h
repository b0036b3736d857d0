// A layer's coordinate system as the batch command takes it (built only
// with GDAL): whether it has one at all, whether it is in degrees, and the
// one text that every layer in the same system is known by.
#ifndef VODOSBOR_BATCH_GDAL_COORDINATE_SYSTEM_H_
#define VODOSBOR_BATCH_GDAL_COORDINATE_SYSTEM_H_

#include <ogr_spatialref.h>

#include <optional>
#include <string>
#include <string_view>

#include "batch/batch_row.h"
#include "grid/kept_region.h"
#include "script/grid_geometry.h"

namespace vodosbor {

struct LayerSystem {
  // WKT; none when the layer has no system that places it on the Earth.
  std::optional<std::string> wkt;
  bool geographic = false;
  bool in_degrees = false;  // geographic, its angles in degrees
};

// What the layer's system is. No system at all, and the systems GDAL makes
// up for a layer without one (a GeoPackage's srs_id 0, "Undefined
// geographic SRS", and -1, "Undefined Cartesian SRS"; any local, engineering
// system), give no WKT: such coordinates are plain numbers, whatever their
// size.
//
// The WKT is that of the first system met in this process that is the same
// system (OGRSpatialReference::IsSame, axis order aside: the data of every
// layer come east first, north second), so that layers in one system give
// one text however their files spell it: EPSG:4326 from a GeoJSON and the
// "GCS_WGS_1984" of a shapefile's .prj, say.
LayerSystem SystemOfLayer(const OGRSpatialReference* system);

// The row's figures for a region in the layer's system: in an equal-area
// frame with `equal_area` (the system must then have a WKT), else in the
// layer's coordinates, with a word when they are degrees or plain numbers.
// A region in degrees whose parts lie on both sides of the 180th meridian
// is computed joined across it, its points given back within -180..180.
// `box` holds the region's vertices as they stand.
void FillFiguresOfLayer(BatchRow& row, KeptRegion& region, const ContourBounds& box,
                        const LayerSystem& system, bool equal_area,
                        std::string_view file_name);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GDAL_COORDINATE_SYSTEM_H_
