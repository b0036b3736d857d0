// Layers of polygons from the GIS formats that GDAL reads (Shapefile,
// GeoPackage, GeoJSON, KML...), where the build has GDAL: one file per
// build implements this header (gis_layers_gdal.cc, gis_layers_none.cc).
//
// Each feature is one catchment, named by its feature id: a polygon is one
// part (its outer ring keeps, its holes blank their inside but not their
// edge), a multipolygon one part per polygon, a triangulated or polyhedral
// surface one part per face; curves are first made straight. Its
// attributes travel to its row. A layer in geographic coordinates is
// computed in degrees and its rows say so, as do those of a layer without a
// coordinate system. With equal_area every catchment is computed in a
// Lambert azimuthal equal-area projection centred on its box, true to the
// edges as the layer draws them, and its points are given back in the
// layer's coordinates. A feature in degrees split at the 180th meridian is
// computed in one piece across it.
#ifndef VODOSBOR_BATCH_GIS_LAYERS_H_
#define VODOSBOR_BATCH_GIS_LAYERS_H_

#include <memory>
#include <optional>
#include <string>

#include "batch/catchment_source.h"

namespace vodosbor {

bool GisLayersAvailable();

// What a layer is opened with from the command line.
struct GisSettings {
  std::optional<std::string> layer;  // --layer
  bool equal_area = false;           // --equal-area
  // The system of a layer that has none (--crs), as WKT.
  std::optional<std::string> system;
};

// Opens the dataset `name` (UTF-8) and its layer `settings.layer`, or its
// one layer. Raises InputRefusal: kFailure when it cannot be read as a layer
// (or this build has no GDAL), kUsage when it has several layers and none
// is named or when equal_area asks metres of a layer without a coordinate
// system, kMissing when the named layer is not there.
std::unique_ptr<CatchmentSource> OpenGisLayer(const std::string& name,
                                              const GisSettings& settings);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GIS_LAYERS_H_
