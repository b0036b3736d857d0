// A catchment of a layer computed in metres, for --equal-area (built only
// with GDAL): in a Lambert azimuthal equal-area projection on the ellipsoid
// of the layer's coordinate system, centred on the catchment's box.
//
// The layer draws its edges straight in its own coordinates (in longitude
// and latitude for a layer in degrees), and the projection bends them: an
// edge along a parallel is an arc in it. So each edge is split in the
// layer's coordinates until every piece is straight in the projection
// within a tolerance that keeps the area within a few parts in ten million
// of that of the catchment as the layer draws it:
//   0..20 E x 60..60.5 N, four vertices -> its area on the ellipsoid, where
//   the four projected vertices alone give 1.5 % less.
#ifndef VODOSBOR_BATCH_GDAL_EQUAL_AREA_H_
#define VODOSBOR_BATCH_GDAL_EQUAL_AREA_H_

#include <ogr_spatialref.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_row.h"
#include "grid/kept_region.h"
#include "script/grid_geometry.h"

namespace vodosbor {

// The projection is given to PROJ as one explicit operation (from degrees
// to metres), so that making it costs little more than reading its text; a
// layer not in degrees passes through its geographic coordinates, by a
// transformation made once for each worker thread and layer.
class EqualAreaFrame {
 public:
  // layer_wkt: the layer's coordinate system. Raises CatchmentInputError when
  // PROJ cannot make the projection.
  EqualAreaFrame(const std::string& layer_wkt, const ContourBounds& box);
  // Layer coordinates to the projection's metres, in place.
  void Forward(std::vector<Vertex>& vertices) const;
  // The projection's metres back to layer coordinates; a longitude within
  // half a turn of the box's middle.
  Vertex Back(Vertex point) const;
  // The region in the projection's metres, its edges split as above.
  // Raises CatchmentInputError when that takes more points than a catchment
  // may hold (a feature that reaches round to the far side of the Earth).
  KeptRegion Project(const KeptRegion& region) const;

 private:
  struct Degrees;  // the layer's way to and from degrees, per thread
  const Degrees& degrees_;
  double middle_longitude_ = 0;  // of the box, for a layer in degrees
  std::unique_ptr<OGRCoordinateTransformation> forward_, back_;
};

// The row's figures for a region of the layer, computed in the frame of
// its box and given back in the layer's coordinates. Whether the grid-node
// centre is inside is asked of the region as the layer draws it. A box
// that gives no grid is refused with the layer's own figures for it.
void FillEqualAreaFigures(BatchRow& row, const KeptRegion& region, const std::string& layer_wkt,
                          std::string_view file_name);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GDAL_EQUAL_AREA_H_
