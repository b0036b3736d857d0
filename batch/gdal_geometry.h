// A feature's geometry as a catchment, and the equal-area frame it may be
// computed in (built only with GDAL).
//   POLYGON((0 0,10 0,10 10,0 10,0 0),(3 3,6 3,6 6,3 6,3 3))
//     -> one part: the outer ring keeps its inside, the hole blanks its own
//   MULTIPOLYGON of two squares -> two parts, both kept
//   LINESTRING(...) -> refused: "геометрия LineString, а нужен многоугольник"
#ifndef VODOSBOR_BATCH_GDAL_GEOMETRY_H_
#define VODOSBOR_BATCH_GDAL_GEOMETRY_H_

#include <ogr_geometry.h>
#include <ogr_spatialref.h>

#include <memory>
#include <string>

#include "grid/kept_region.h"
#include "script/grid_geometry.h"

namespace vodosbor {

// Raises InputFormatError (message without the feature) for a geometry that
// is not a polygon or a multipolygon, or has no vertex.
KeptRegion RegionOfGeometry(const OGRGeometry& geometry);

// The vertices of a geometry, for the bound on what is in flight.
size_t VertexCount(const OGRGeometry& geometry);

// A Lambert azimuthal equal-area projection on the ellipsoid of a layer's
// coordinate system, centred on a box of the layer's coordinates. The
// projection is given to PROJ as one explicit operation (from degrees to
// metres), so that making it costs little more than reading its text; a
// layer not in degrees passes through its geographic coordinates, by a
// transformation made once for each worker thread and layer.
class EqualAreaFrame {
 public:
  // layer_wkt: the layer's coordinate system. Raises InputFormatError when
  // PROJ cannot make the projection.
  EqualAreaFrame(const std::string& layer_wkt, const ContourBounds& box);
  // Layer coordinates to the projection's metres, in place.
  void Forward(std::vector<Vertex>& vertices) const;
  // The projection's metres back to layer coordinates.
  Vertex Back(Vertex point) const;

 private:
  struct Degrees;  // the layer's way to and from degrees, per thread
  const Degrees& degrees_;
  std::unique_ptr<OGRCoordinateTransformation> forward_, back_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GDAL_GEOMETRY_H_
