#include "grid/area_centroid.h"

#include <algorithm>

namespace vodosbor {

AreaCentroid CentroidOfSweep(const SweptRegion& swept) {
  if (!(swept.area > 0)) return {0, 0.0, 0.0};
  const LocalFrame& frame = swept.frame;
  // The centroid lies in the box, so it is a finite double; rounding keeps
  // it there.
  const long double x = std::clamp(swept.moment_x / swept.area, 0.0L, frame.width);
  const long double y = std::clamp(swept.moment_y / swept.area, 0.0L, frame.height);
  return {frame.BackArea(swept.area), static_cast<double>(frame.BackX(x)),
          static_cast<double>(frame.BackY(y))};
}

AreaCentroid KeptAreaCentroid(const KeptRegion& region, const ContourBounds& box) {
  return CentroidOfSweep(SweepRegion(region, box, SweepOutput::kMoments));
}

AreaCentroid KeptAreaCentroid(const std::vector<Outline>& outlines, const ContourBounds& box) {
  return KeptAreaCentroid(RegionOfOutlines(outlines), box);
}

}  // namespace vodosbor
