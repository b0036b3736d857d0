#include "batch/gdal_geometry.h"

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
  throw InputFormatError(texts::TransformFailed(LastGdalMessage("PROJ")));
}

}  // namespace

KeptRegion RegionOfGeometry(const OGRGeometry& geometry) {
  std::unique_ptr<OGRGeometry> straight;
  const OGRGeometry* g = &geometry;
  if (OGR_GT_IsNonLinear(geometry.getGeometryType())) {
    straight.reset(geometry.getLinearGeometry());
    if (!straight) throw InputFormatError(std::string(texts::kEmptyGeometry));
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
      throw InputFormatError(texts::NotAPolygon(OGRGeometryTypeToName(g->getGeometryType())));
  }
  if (region.vertices.empty()) throw InputFormatError(std::string(texts::kEmptyGeometry));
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

EqualAreaFrame::EqualAreaFrame(const OGRSpatialReference& layer, const ContourBounds& box) {
  OGRSpatialReference geographic;
  geographic.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  if (geographic.CopyGeogCSFrom(&layer) != OGRERR_NONE) FailTransform();
  double longitude = box.xMin + (box.xMax - box.xMin) / 2;
  double latitude = box.yMin + (box.yMax - box.yMin) / 2;
  if (!layer.IsGeographic()) {
    std::unique_ptr<OGRCoordinateTransformation> to_geographic(
        OGRCreateCoordinateTransformation(&layer, &geographic));
    if (!to_geographic || !to_geographic->Transform(1, &longitude, &latitude)) FailTransform();
  }
  OGRSpatialReference projection;
  projection.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  if (projection.CopyGeogCSFrom(&layer) != OGRERR_NONE ||
      projection.SetLAEA(latitude, longitude, 0, 0) != OGRERR_NONE) {
    FailTransform();
  }
  forward_.reset(OGRCreateCoordinateTransformation(&layer, &projection));
  back_.reset(OGRCreateCoordinateTransformation(&projection, &layer));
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
  if (!forward_->Transform(static_cast<int>(vertices.size()), xs.data(), ys.data(), nullptr,
                          nullptr)) {
    FailTransform();
  }
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {xs[i], ys[i]};
}

Vertex EqualAreaFrame::Back(Vertex point) const {
  if (!back_->Transform(1, &point.x, &point.y)) FailTransform();
  return point;
}

}  // namespace vodosbor
