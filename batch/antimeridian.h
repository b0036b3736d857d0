// Catchments in degrees of longitude that the 180th meridian cuts: a layer
// keeps such a catchment as parts on both sides, touching -180 and +180 (a
// multipolygon split there, as GeoJSON and most GIS write one). Computed as
// they are, the parts would span the whole world; joined, they are one
// catchment, its points given back within -180..180.
#ifndef VODOSBOR_BATCH_ANTIMERIDIAN_H_
#define VODOSBOR_BATCH_ANTIMERIDIAN_H_

#include "batch/catchment_figures.h"
#include "grid/kept_region.h"

namespace vodosbor {

// For a feature in degrees of longitude whose parts lie on both sides of
// the 180th meridian (parts touching -180 and +180, as a multipolygon split
// there is written): moves the parts west of the widest stretch of
// longitude that no part covers by +360 degrees, so that the region lies in
// one piece of the plane. Returns whether it moved any.
//   parts 170..180 and -180..-170 -> the second becomes 190..200: true
//   parts 10..20 and 30..40       -> nothing moved: false
bool JoinAcrossAntimeridian(KeptRegion& region);

// Longitude back into -180..180 (a half-open turn: 180 stays, 190 is -170).
double WrappedLongitude(double longitude);

// Every point of the figures with its longitude wrapped.
void WrapLongitudes(CatchmentFigures& figures);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_ANTIMERIDIAN_H_
