// A GeoJSON layer (*.geojson, *.json) read without GDAL, on every system:
// the same catchments, names, attributes and messages as vodosbor-gis-batch
// reads through GDAL from the same file, so that both give one table.
//
// The file is read twice: once for what GDAL also learns before the first
// feature (the attributes' types from every value, whether the features'
// ids can name them, the coordinate system), then feature by feature, each
// one's text parsed on the worker that computes it.
//   - Each feature is one catchment, named by its feature id: the member
//     "id" when the features' ids are whole numbers from 0 (else the
//     property "id" when that is one), else its number among those without
//     one, from 0. Ids that are texts, fractions or negative become the
//     first attribute, "id", and the features are numbered from 0.
//   - A Polygon is one part (its first ring keeps, the others blank their
//     inside but not their edge), a MultiPolygon one part per polygon; any
//     other geometry, or none, fails its row.
//   - Without a "crs" member the layer is in longitude and latitude (WGS 84),
//     its rows computed in degrees, as GDAL takes it; a member naming an
//     EPSG code from 4000 to 4999, or CRS84, likewise; any other as plain
//     coordinates.
#ifndef VODOSBOR_BATCH_GEOJSON_SOURCE_H_
#define VODOSBOR_BATCH_GEOJSON_SOURCE_H_

#include <memory>
#include <string>
#include <string_view>

#include "batch/catchment_source.h"

namespace vodosbor {

// Whether the name ends in .geojson or .json (in any case).
bool HasGeoJsonEnding(std::string_view name);

// name: UTF-8. Refuses (CatchmentInputError, one Russian sentence naming the
// file and the line) a file that is no GeoJSON layer, before any row.
std::unique_ptr<CatchmentSource> GeoJsonSource(const std::string& name);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GEOJSON_SOURCE_H_
