// A feature's geometry as a catchment (built only with GDAL).
//   POLYGON((0 0,10 0,10 10,0 10,0 0),(3 3,6 3,6 6,3 6,3 3))
//     -> one part: the outer ring keeps its inside, the hole blanks its own
//   MULTIPOLYGON of two squares -> two parts, both kept
//   TRIANGLE((0 0,4 0,0 3,0 0)) -> one part, as the polygon it is
//   TIN, POLYHEDRALSURFACE -> the union of their faces
//   GEOMETRYCOLLECTION of polygons -> a part per polygon, as a multipolygon
//   CURVEPOLYGON, MULTISURFACE -> made straight first, then as above
//   LINESTRING(...) -> refused: "геометрия Line String, а нужен многоугольник"
//   POLYGON((0 0,nan 0,1 1,0 0)) -> refused, naming the feature and vertex 2
#ifndef VODOSBOR_BATCH_GDAL_GEOMETRY_H_
#define VODOSBOR_BATCH_GDAL_GEOMETRY_H_

#include <ogr_geometry.h>

#include <string_view>

#include "grid/kept_region.h"

namespace vodosbor {

// Raises CatchmentInputError for a geometry that keeps no area by its kind (a
// point, a line), has no vertex, or has a vertex that is no finite point;
// feature: the feature's id, for that last message.
KeptRegion RegionOfGeometry(const OGRGeometry& geometry, std::string_view feature);

// The vertices of a geometry, for the bound on what is in flight.
size_t VertexCount(const OGRGeometry& geometry);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GDAL_GEOMETRY_H_
