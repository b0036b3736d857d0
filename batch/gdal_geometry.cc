#include "batch/gdal_geometry.h"

#include <cpl_error.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "batch/batch_texts.h"
#include "batch/gis_texts.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

// Builds the region face by face, numbering the vertices as the geometry
// lists them (closing vertices included), for a refusal that points at one.
class RegionBuilder {
 public:
  RegionBuilder(const OGRGeometry& whole, std::string_view feature)
      : whole_(whole), feature_(feature) {}

  void AddSurfaces(const OGRGeometry& geometry) {
    switch (wkbFlatten(geometry.getGeometryType())) {
      case wkbPolygon:
      case wkbTriangle:
        AddPolygon(*geometry.toPolygon());
        return;
      case wkbMultiPolygon:
      case wkbGeometryCollection:
        for (const OGRGeometry* member : *geometry.toGeometryCollection()) AddSurfaces(*member);
        return;
      case wkbPolyhedralSurface:
      case wkbTIN:
        AddFaces(geometry);
        return;
      default:
        // Named as a whole: a collection with one line in it is no polygon
        // either, whatever its other members are.
        throw CatchmentInputError(texts::NotAPolygon(OGRGeometryTypeToName(whole_.getGeometryType())));
    }
  }

  KeptRegion Take() { return std::move(region_); }

 private:
  // The faces of a surface share their edges: as parts of their own, each
  // shared edge would stay a boundary to the inside point. So the region is
  // their union (GEOS, through GDAL), once every vertex is known to be a
  // point; the faces themselves where GDAL cannot join them.
  void AddFaces(const OGRGeometry& surface) {
    const size_t vertices = region_.vertices.size(), rings = region_.rings.size();
    const int32_t parts = region_.parts;
    for (const OGRPolygon* face : *surface.toPolyhedralSurface()) AddPolygon(*face);
    std::unique_ptr<OGRGeometry> faces(OGRGeometryFactory::forceToMultiPolygon(surface.clone()));
    std::unique_ptr<OGRGeometry> joined(faces ? faces->UnionCascaded() : nullptr);
    CPLErrorReset();
    if (!joined) return;
    region_.vertices.resize(vertices);
    region_.rings.resize(rings);
    region_.parts = parts;
    AddSurfaces(*joined);
  }

  void AddPolygon(const OGRPolygon& polygon) {
    if (polygon.IsEmpty() || polygon.getExteriorRing() == nullptr) return;
    const int32_t part = region_.parts;
    region_.AddRing(RingVertices(*polygon.getExteriorRing()), RingRole::kKeepsInside, part);
    for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
      region_.AddRing(RingVertices(*polygon.getInteriorRing(i)), RingRole::kBlanksInterior, part);
    }
  }

  std::vector<Vertex> RingVertices(const OGRLinearRing& ring) {
    std::vector<Vertex> vertices;
    vertices.reserve(static_cast<size_t>(ring.getNumPoints()));
    for (int i = 0; i < ring.getNumPoints(); ++i) {
      const double x = ring.getX(i), y = ring.getY(i);
      ++numbered_;
      // A NaN would pass every comparison of the sweeps unseen and leave
      // NaN in the sums; an infinity makes the box infinite.
      if (!std::isfinite(x) || !std::isfinite(y)) {
        throw CatchmentInputError(texts::VertexNotFinite(feature_, numbered_, x, y));
      }
      vertices.push_back({x, y});
    }
    // A ring of a layer repeats its first vertex at its end; here the last
    // vertex joins the first anyway.
    if (vertices.size() > 1 && vertices.front().x == vertices.back().x &&
        vertices.front().y == vertices.back().y) {
      vertices.pop_back();
    }
    return vertices;
  }

  const OGRGeometry& whole_;
  std::string_view feature_;
  KeptRegion region_;
  long long numbered_ = 0;
};

// Counts points wherever they stand: in lines, rings, arcs and faces.
class PointCounter : public OGRDefaultConstGeometryVisitor {
 public:
  using OGRDefaultConstGeometryVisitor::visit;
  void visit(const OGRPoint*) override { ++count; }
  void visit(const OGRLineString* line) override { count += line->getNumPoints(); }
  void visit(const OGRLinearRing* ring) override { count += ring->getNumPoints(); }
  void visit(const OGRCircularString* arc) override { count += arc->getNumPoints(); }
  size_t count = 0;
};

}  // namespace

KeptRegion RegionOfGeometry(const OGRGeometry& geometry, std::string_view feature) {
  std::unique_ptr<OGRGeometry> straight;
  const OGRGeometry* g = &geometry;
  if (geometry.hasCurveGeometry(TRUE)) {
    straight.reset(geometry.getLinearGeometry());
    if (!straight) throw CatchmentInputError(std::string(texts::kEmptyGeometry));
    g = straight.get();
  }
  RegionBuilder builder(*g, feature);
  builder.AddSurfaces(*g);
  KeptRegion region = builder.Take();
  if (region.vertices.empty()) throw CatchmentInputError(std::string(texts::kEmptyGeometry));
  return region;
}

size_t VertexCount(const OGRGeometry& geometry) {
  PointCounter counter;
  geometry.accept(&counter);
  return std::max<size_t>(counter.count, 1);
}

}  // namespace vodosbor
