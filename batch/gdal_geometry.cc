#include "batch/gdal_geometry.h"

#include <cpl_conv.h>
#include <cpl_string.h>

#include <cmath>
#include <vector>

#include "batch/batch_texts.h"
#include "batch/gdal_support.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

std::vector<Vertex> RingVertices(const OGRLinearRing& ring) {
  std::vector<Vertex> vertices;
  vertices.reserve(static_cast<size_t>(ring.getNumPoints()));
  for (int i = 0; i < ring.getNumPoints(); ++i) vertices.push_back({ring.getX(i), ring.getY(i)});
  // A ring of a layer repeats its first vertex at its end; here the last
  // vertex joins the first anyway.
  if (vertices.size() > 1 && vertices.front().x == vertices.back().x &&
      vertices.front().y == vertices.back().y) {
    vertices.pop_back();
  }
  return vertices;
}

void AddPolygon(KeptRegion& region, const OGRPolygon& polygon) {
  if (polygon.IsEmpty() || polygon.getExteriorRing() == nullptr) return;
  const int32_t part = region.parts;
  region.AddRing(RingVertices(*polygon.getExteriorRing()), RingRole::kKeepsInside, part);
  for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
    region.AddRing(RingVertices(*polygon.getInteriorRing(i)), RingRole::kBlanksInterior, part);
  }
}

[[noreturn]] void FailTransform() {
  throw CatchmentInputError(texts::TransformFailed(LastGdalMessage("PROJ")));
}

}  // namespace

KeptRegion RegionOfGeometry(const OGRGeometry& geometry) {
  std::unique_ptr<OGRGeometry> straight;
  const OGRGeometry* g = &geometry;
  if (OGR_GT_IsNonLinear(geometry.getGeometryType())) {
    straight.reset(geometry.getLinearGeometry());
    if (!straight) throw CatchmentInputError(std::string(texts::kEmptyGeometry));
    g = straight.get();
  }
  KeptRegion region;
  switch (wkbFlatten(g->getGeometryType())) {
    case wkbPolygon:
      AddPolygon(region, *g->toPolygon());
      break;
    case wkbMultiPolygon:
      for (const OGRPolygon* polygon : *g->toMultiPolygon()) AddPolygon(region, *polygon);
      break;
    default:
      throw CatchmentInputError(texts::NotAPolygon(OGRGeometryTypeToName(g->getGeometryType())));
  }
  if (region.vertices.empty()) throw CatchmentInputError(std::string(texts::kEmptyGeometry));
  return region;
}

size_t VertexCount(const OGRGeometry& geometry) {
  switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPolygon: {
      size_t count = 0;
      for (const OGRLinearRing* ring : *geometry.toPolygon()) count += ring->getNumPoints();
      return count;
    }
    case wkbMultiPolygon: {
      size_t count = 0;
      for (const OGRPolygon* polygon : *geometry.toMultiPolygon()) count += VertexCount(*polygon);
      return count;
    }
    default:
      return 1;
  }
}

// The layer's coordinates to longitude and latitude in degrees on the
// layer's own ellipsoid, and back; nothing to do for a layer in degrees.
struct EqualAreaFrame::Degrees {
  std::string wkt;
  std::string ellipsoid;  // as PROJ writes it: "+a=... +rf=..."
  std::unique_ptr<OGRCoordinateTransformation> to, from;

  explicit Degrees(const std::string& layer_wkt) : wkt(layer_wkt) {
    OGRSpatialReference layer;
    layer.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (layer.importFromWkt(layer_wkt.c_str()) != OGRERR_NONE) FailTransform();
    const double inverse_flattening = layer.GetInvFlattening();
    ellipsoid = inverse_flattening > 0 ? CPLSPrintf("+a=%.17g +rf=%.17g", layer.GetSemiMajor(),
                                                    inverse_flattening)
                                       : CPLSPrintf("+R=%.17g", layer.GetSemiMajor());
    const bool in_degrees =
        layer.IsGeographic() && std::abs(layer.GetAngularUnits() - CPLAtof(SRS_UA_DEGREE_CONV)) < 1e-15;
    if (in_degrees) return;
    OGRSpatialReference geographic;
    geographic.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (geographic.CopyGeogCSFrom(&layer) != OGRERR_NONE) FailTransform();
    geographic.SetAngularUnits(SRS_UA_DEGREE, CPLAtof(SRS_UA_DEGREE_CONV));
    to.reset(OGRCreateCoordinateTransformation(&layer, &geographic));
    from.reset(OGRCreateCoordinateTransformation(&geographic, &layer));
    if (!to || !from) FailTransform();
  }
};

EqualAreaFrame::EqualAreaFrame(const std::string& layer_wkt, const ContourBounds& box)
    : degrees_([&layer_wkt]() -> const Degrees& {
        // PROJ's objects are not to be shared between threads.
        thread_local std::unique_ptr<Degrees> known;
        if (!known || known->wkt != layer_wkt) known = std::make_unique<Degrees>(layer_wkt);
        return *known;
      }()) {
  double longitude = box.xMin + (box.xMax - box.xMin) / 2;
  double latitude = box.yMin + (box.yMax - box.yMin) / 2;
  if (degrees_.to && !degrees_.to->Transform(1, &longitude, &latitude)) FailTransform();
  const std::string operation = CPLSPrintf(
      "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad "
      "+step +proj=laea +lat_0=%.17g +lon_0=%.17g +x_0=0 +y_0=0 %s",
      latitude, longitude, degrees_.ellipsoid.c_str());
  OGRCoordinateTransformationOptions forward, back;
  forward.SetCoordinateOperation(operation.c_str(), false);
  back.SetCoordinateOperation(operation.c_str(), true);
  forward_.reset(OGRCreateCoordinateTransformation(nullptr, nullptr, forward));
  back_.reset(OGRCreateCoordinateTransformation(nullptr, nullptr, back));
  if (!forward_ || !back_) FailTransform();
}

void EqualAreaFrame::Forward(std::vector<Vertex>& vertices) const {
  std::vector<double> xs, ys;
  xs.reserve(vertices.size());
  ys.reserve(vertices.size());
  for (const Vertex& v : vertices) {
    xs.push_back(v.x);
    ys.push_back(v.y);
  }
  const int count = static_cast<int>(vertices.size());
  if (degrees_.to && !degrees_.to->Transform(count, xs.data(), ys.data(), nullptr, nullptr)) {
    FailTransform();
  }
  if (!forward_->Transform(count, xs.data(), ys.data(), nullptr, nullptr)) FailTransform();
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {xs[i], ys[i]};
}

Vertex EqualAreaFrame::Back(Vertex point) const {
  if (!back_->Transform(1, &point.x, &point.y)) FailTransform();
  if (degrees_.from && !degrees_.from->Transform(1, &point.x, &point.y)) FailTransform();
  return point;
}

}  // namespace vodosbor
