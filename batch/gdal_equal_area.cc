#include "batch/gdal_equal_area.h"

#include <cpl_conv.h>
#include <cpl_string.h>

#include <algorithm>
#include <cmath>

#include "batch/gdal_support.h"
#include "batch/gis_texts.h"
#include "grid/blanking.h"
#include "grid/grid_texts.h"
#include "text/failures.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

// The area that the chords of an edge's pieces cut off or add is at most
// two thirds of a piece's length times its sagitta. A sagitta below this
// share of the catchment's area over its perimeter keeps the sum below
// two thirds of the share of the area.
constexpr double kAreaShare = 5e-7;
// The first pass, which finds that area and perimeter: the four corners of
// a cap round a pole give no idea of either.
constexpr double kRoughShare = 1e-3;
// A floor for the tolerance, as a share of the catchment's extent, so that
// a feature of no area is not split without end.
constexpr double kExtentShare = 1e-10;
// A chord longer than this share of the extent is split anyway, so that a
// piece that bends both ways cannot hide behind a middle that happens to
// fall on its chord.
constexpr double kLongestChordShare = 1.0 / 16;
// Pieces of one edge: 2^16; points of one catchment: 2^20.
constexpr int kMostSplitsOfAnEdge = 16;
constexpr size_t kMostPoints = size_t{1} << 20;

[[noreturn]] void FailProjection() {
  throw CatchmentInputError(WithGdalDetail(texts::kProjectionFailed));
}

// A point of a ring being split, with the piece from it to the next point.
struct RingPoint {
  Vertex layer, metres;
  uint8_t splits = 0;     // how often the piece after it was halved
  bool straight = false;  // whether that piece is straight enough
};
using Rings = std::vector<std::vector<RingPoint>>;

struct Shape {
  double area = 0, perimeter = 0, extent = 0;
};

// What the rings in metres tell of the catchment's size: its area (outer
// rings less holes, overlaps counted twice: a rough figure serves), the
// length of its edges and the longer side of its box.
Shape ShapeOf(const Rings& rings, const KeptRegion& region) {
  Shape shape;
  double x_min = INFINITY, x_max = -INFINITY, y_min = INFINITY, y_max = -INFINITY;
  for (size_t r = 0; r < rings.size(); ++r) {
    const std::vector<RingPoint>& ring = rings[r];
    double twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
      const Vertex& a = ring[i].metres;
      const Vertex& b = ring[(i + 1) % ring.size()].metres;
      twice += a.x * b.y - b.x * a.y;
      shape.perimeter += std::hypot(b.x - a.x, b.y - a.y);
      x_min = std::min(x_min, a.x);
      x_max = std::max(x_max, a.x);
      y_min = std::min(y_min, a.y);
      y_max = std::max(y_max, a.y);
    }
    shape.area += (region.rings[r].role == RingRole::kKeepsInside ? 0.5 : -0.5) * std::abs(twice);
  }
  shape.area = std::abs(shape.area);
  shape.extent = std::max(x_max - x_min, y_max - y_min);
  return shape;
}

// Whether the piece from a to b, whose middle in the layer's coordinates
// falls on middle in metres, may stand as its chord.
bool IsStraight(Vertex a, Vertex b, Vertex middle, double tolerance, double longest) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  const double mx = middle.x - a.x, my = middle.y - a.y;
  // A chord within the tolerance (an edge along a pole, say) has no
  // direction worth the name: its middle need only be near.
  if (length <= tolerance) return std::hypot(mx, my) <= tolerance;
  if (length > longest) return false;
  const double along = (mx * dx + my * dy) / (length * length);
  const double off = std::abs(dx * my - dy * mx) / length;
  return along > 0 && along < 1 && off <= tolerance;
}

// Halves the pieces of the rings until each is straight in the frame within
// the tolerance and no longer than `longest`, in metres.
void Split(const EqualAreaFrame& frame, Rings& rings, double tolerance, double longest) {
  size_t points = 0;
  for (std::vector<RingPoint>& ring : rings) {
    points += ring.size();
    for (RingPoint& point : ring) point.straight = false;
  }
  // Halve every piece that is not yet straight, all rings at once, so that
  // PROJ is called once a round rather than once a point.
  std::vector<Vertex> middles, projected;
  for (;;) {
    middles.clear();
    for (const std::vector<RingPoint>& ring : rings) {
      for (size_t i = 0; i < ring.size(); ++i) {
        if (ring[i].straight) continue;
        const Vertex& a = ring[i].layer;
        const Vertex& b = ring[(i + 1) % ring.size()].layer;
        middles.push_back({a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2});
      }
    }
    if (middles.empty()) return;
    projected = middles;
    frame.Forward(projected);
    size_t next = 0;
    for (std::vector<RingPoint>& ring : rings) {
      std::vector<RingPoint> split;
      split.reserve(ring.size());
      for (size_t i = 0; i < ring.size(); ++i) {
        RingPoint point = ring[i];
        if (point.straight) {
          split.push_back(point);
          continue;
        }
        const RingPoint& end = ring[(i + 1) % ring.size()];
        const Vertex middle = projected[next];
        const Vertex middle_layer = middles[next++];
        if (IsStraight(point.metres, end.metres, middle, tolerance, longest)) {
          point.straight = true;
          split.push_back(point);
          continue;
        }
        if (point.splits == kMostSplitsOfAnEdge) {
          throw CatchmentInputError(texts::TooManyProjectedPoints(1LL << kMostSplitsOfAnEdge));
        }
        if (++points > kMostPoints) {
          throw CatchmentInputError(
              texts::TooManyProjectedPoints(static_cast<long long>(kMostPoints)));
        }
        ++point.splits;
        split.push_back(point);
        split.push_back({middle_layer, middle, point.splits});
      }
      ring = std::move(split);
    }
  }
}

}  // namespace

// The layer's coordinates to longitude and latitude in degrees on the
// layer's own ellipsoid, and back; nothing to do for a layer in degrees.
struct EqualAreaFrame::Degrees {
  std::string wkt;
  std::string ellipsoid;  // as PROJ writes it: "+a=... +rf=..."
  std::unique_ptr<OGRCoordinateTransformation> to, from;

  explicit Degrees(const std::string& layer_wkt) : wkt(layer_wkt) {
    OGRSpatialReference layer;
    layer.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (layer.importFromWkt(layer_wkt.c_str()) != OGRERR_NONE) FailProjection();
    const double inverse_flattening = layer.GetInvFlattening();
    ellipsoid = inverse_flattening > 0 ? CPLSPrintf("+a=%.17g +rf=%.17g", layer.GetSemiMajor(),
                                                    inverse_flattening)
                                       : CPLSPrintf("+R=%.17g", layer.GetSemiMajor());
    const bool in_degrees = layer.IsGeographic() &&
                            std::abs(layer.GetAngularUnits() - CPLAtof(SRS_UA_DEGREE_CONV)) < 1e-15;
    if (in_degrees) return;
    OGRSpatialReference geographic;
    geographic.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (geographic.CopyGeogCSFrom(&layer) != OGRERR_NONE) FailProjection();
    geographic.SetAngularUnits(SRS_UA_DEGREE, CPLAtof(SRS_UA_DEGREE_CONV));
    to.reset(OGRCreateCoordinateTransformation(&layer, &geographic));
    from.reset(OGRCreateCoordinateTransformation(&geographic, &layer));
    if (!to || !from) FailProjection();
  }
};

EqualAreaFrame::EqualAreaFrame(const std::string& layer_wkt, const ContourBounds& box)
    : degrees_([&layer_wkt]() -> const Degrees& {
        // PROJ's objects are not to be shared between threads. Initialised
        // with its first value, not empty: GDAL makes the thread's PROJ
        // context while the value is made, so the context is the older
        // thread-local and outlives it at the thread's end (left empty,
        // the value would outlive the context, and freeing it would make
        // a new context that nothing frees).
        thread_local std::unique_ptr<Degrees> known = std::make_unique<Degrees>(layer_wkt);
        if (known->wkt != layer_wkt) known = std::make_unique<Degrees>(layer_wkt);
        return *known;
      }()) {
  double longitude = box.xMin + (box.xMax - box.xMin) / 2;
  double latitude = box.yMin + (box.yMax - box.yMin) / 2;
  middle_longitude_ = longitude;
  if (degrees_.to && !degrees_.to->Transform(1, &longitude, &latitude)) FailProjection();
  const std::string operation = CPLSPrintf(
      "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad "
      "+step +proj=laea +lat_0=%.17g +lon_0=%.17g +x_0=0 +y_0=0 %s",
      latitude, longitude, degrees_.ellipsoid.c_str());
  OGRCoordinateTransformationOptions forward, back;
  forward.SetCoordinateOperation(operation.c_str(), false);
  back.SetCoordinateOperation(operation.c_str(), true);
  forward_.reset(OGRCreateCoordinateTransformation(nullptr, nullptr, forward));
  back_.reset(OGRCreateCoordinateTransformation(nullptr, nullptr, back));
  if (!forward_ || !back_) FailProjection();
}

void EqualAreaFrame::Forward(std::vector<Vertex>& vertices) const {
  if (vertices.empty()) return;
  std::vector<double> xs, ys;
  xs.reserve(vertices.size());
  ys.reserve(vertices.size());
  for (const Vertex& v : vertices) {
    xs.push_back(v.x);
    ys.push_back(v.y);
  }
  const int count = static_cast<int>(vertices.size());
  CPLErrorReset();
  if (degrees_.to && !degrees_.to->Transform(count, xs.data(), ys.data(), nullptr, nullptr)) {
    FailProjection();
  }
  if (!forward_->Transform(count, xs.data(), ys.data(), nullptr, nullptr)) FailProjection();
  for (size_t i = 0; i < vertices.size(); ++i) {
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) FailProjection();
    vertices[i] = {xs[i], ys[i]};
  }
}

Vertex EqualAreaFrame::Back(Vertex point) const {
  CPLErrorReset();
  if (!back_->Transform(1, &point.x, &point.y)) FailProjection();
  if (degrees_.from) {
    if (!degrees_.from->Transform(1, &point.x, &point.y)) FailProjection();
  } else {
    // PROJ gives longitudes within -180..180; a box moved across the 180th
    // meridian lies beyond.
    point.x = middle_longitude_ + std::remainder(point.x - middle_longitude_, 360.0);
  }
  return point;
}

KeptRegion EqualAreaFrame::Project(const KeptRegion& region) const {
  std::vector<Vertex> metres = region.vertices;
  Forward(metres);
  Rings rings;
  for (const Ring& ring : region.rings) {
    std::vector<RingPoint>& each = rings.emplace_back();
    for (size_t i = ring.begin; i < ring.end; ++i) each.push_back({region.vertices[i], metres[i]});
  }
  Shape shape = ShapeOf(rings, region);
  Split(*this, rings, kRoughShare * shape.extent, kLongestChordShare * shape.extent);
  shape = ShapeOf(rings, region);
  const double tolerance =
      std::max(shape.perimeter > 0 ? kAreaShare * shape.area / shape.perimeter : 0,
               kExtentShare * shape.extent);
  Split(*this, rings, tolerance, kLongestChordShare * shape.extent);

  KeptRegion out;
  std::vector<Vertex> ring;
  for (size_t r = 0; r < rings.size(); ++r) {
    ring.clear();
    for (const RingPoint& point : rings[r]) ring.push_back(point.metres);
    out.AddRing(ring, region.rings[r].role, region.rings[r].part);
  }
  out.parts = region.parts;
  return out;
}

void FillEqualAreaFigures(BatchRow& row, const KeptRegion& region, const std::string& layer_wkt,
                          std::string_view file_name) {
  const ContourBounds layer_box = RegionBox(region);
  const EqualAreaFrame frame(layer_wkt, layer_box);
  const KeptRegion metres = frame.Project(region);
  const ContourBounds box = RegionBox(metres);
  // Refused as the grid would refuse it, but in the figures the user knows.
  try {
    ComputeGridGeometry(box);
  } catch (const Failure&) {
    throw CatchmentInputError(texts::BoxGivesNoGrid(
        file_name, GeneralNumberText(layer_box.xMin, '.'), GeneralNumberText(layer_box.xMax, '.'),
        GeneralNumberText(layer_box.yMin, '.'), GeneralNumberText(layer_box.yMax, '.')));
  }
  FillFigures(row, metres, box, file_name);
  CatchmentFigures& f = row.figures;
  if (f.grid_centre) {
    const Vertex back = frame.Back({f.grid_centre->x, f.grid_centre->y});
    f.grid_centre = Centre{back.x, back.y};
    f.grid_centre_inside = PointIsKept(region, back.x, back.y);
  }
  if (f.area_centroid) f.area_centroid = frame.Back(*f.area_centroid);
  if (f.inside) {
    const Vertex back = frame.Back({f.inside->x, f.inside->y});
    f.inside->x = back.x;
    f.inside->y = back.y;
  }
}

}  // namespace vodosbor
