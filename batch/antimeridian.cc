#include "batch/antimeridian.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vodosbor {
namespace {

struct Span {
  double west, east;
};

}  // namespace

bool JoinAcrossAntimeridian(KeptRegion& region) {
  if (region.parts < 2) return false;
  std::vector<Span> parts(static_cast<size_t>(region.parts), Span{INFINITY, -INFINITY});
  for (const Ring& ring : region.rings) {
    Span& span = parts[static_cast<size_t>(ring.part)];
    for (const Vertex& v : region.RingVertices(ring)) {
      span.west = std::min(span.west, v.x);
      span.east = std::max(span.east, v.x);
    }
  }
  const auto any_part = [&parts](auto test) {
    return std::any_of(parts.begin(), parts.end(), test);
  };
  // Longitudes beyond -180..180 are no split world map but figures the
  // layer calls degrees by mistake: they are left where they are.
  if (any_part([](const Span& s) { return s.west < -180 || s.east > 180; })) return false;
  if (!any_part([](const Span& s) { return s.west == -180; }) ||
      !any_part([](const Span& s) { return s.east == 180; })) {
    return false;
  }
  // The widest stretch of longitude between the parts, against the one
  // across the 180th meridian that the layer's own drawing leaves.
  std::vector<Span> sorted = parts;
  std::sort(sorted.begin(), sorted.end(),
            [](const Span& a, const Span& b) { return a.west < b.west; });
  double reach = sorted.front().east, widest = 0, cut = 0;
  for (const Span& span : sorted) {
    if (span.west - reach > widest) {
      widest = span.west - reach;
      cut = reach;
    }
    reach = std::max(reach, span.east);
  }
  const double across = (sorted.front().west + 180) + (180 - reach);
  if (widest <= across) return false;
  for (const Ring& ring : region.rings) {
    if (parts[static_cast<size_t>(ring.part)].east > cut) continue;
    for (size_t i = ring.begin; i < ring.end; ++i) region.vertices[i].x += 360;
  }
  return true;
}

double WrappedLongitude(double longitude) {
  if (longitude > 180) return longitude - 360;
  if (longitude < -180) return longitude + 360;
  return longitude;
}

void WrapLongitudes(CatchmentFigures& figures) {
  if (figures.grid_centre) figures.grid_centre->x = WrappedLongitude(figures.grid_centre->x);
  if (figures.area_centroid) figures.area_centroid->x = WrappedLongitude(figures.area_centroid->x);
  if (figures.inside) figures.inside->x = WrappedLongitude(figures.inside->x);
}

}  // namespace vodosbor
