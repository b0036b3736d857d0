// What a catchment keeps of the plane: closed rings of vertices, grouped in
// parts. A point is kept when some part keeps it, and a part keeps a point
// when none of its rings blocks it. What a ring blocks depends on its role:
//   kKeepsInside    blocks what lies outside it: an outline with flag 0, the
//                   outer ring of a polygon;
//   kBlanksInside   blocks what lies inside it or on its edge: an outline
//                   with flag 1, a lake of a contour file;
//   kBlanksInterior blocks what lies strictly inside it; its edge stays
//                   kept: a hole of a polygon.
// Each ring is one closed chain, its last vertex joined to its first; inside
// means an odd number of crossings (the even-odd rule).
//
// A contour file is one part with a ring for each outline, so a node is
// blanked when any outline blanks it. A polygon layer's feature is one part
// for each of its polygons, so a node is kept when it lies inside one of
// them and outside that polygon's holes:
//   outline "5,0" 0,0 10,0 10,10 0,10 0,0   -> 1 part: (5,5) kept, (11,5) not
//   two squares, both flag 0                -> 1 part: nothing kept
//   the same squares as a multipolygon      -> 2 parts: both squares kept
//   a polygon with a hole 3..6 x 3..6       -> (4,4) not kept, (3,4) kept
#ifndef VODOSBOR_GRID_KEPT_REGION_H_
#define VODOSBOR_GRID_KEPT_REGION_H_

#include <cstdint>
#include <span>
#include <vector>

#include "outline/outline.h"
#include "script/grid_geometry.h"

namespace vodosbor {

enum class RingRole : uint8_t { kKeepsInside, kBlanksInside, kBlanksInterior };

struct Ring {
  size_t begin, end;  // its vertices in KeptRegion::vertices
  RingRole role;
  int32_t part;
};

struct KeptRegion {
  std::vector<Vertex> vertices;  // ring after ring
  std::vector<Ring> rings;
  int32_t parts = 0;

  std::span<const Vertex> RingVertices(const Ring& ring) const {
    return std::span<const Vertex>(vertices).subspan(ring.begin, ring.end - ring.begin);
  }
  // Appends a ring of the given part (parts counted from 0, each new part
  // one above the last).
  void AddRing(std::span<const Vertex> ring, RingRole role, int32_t part);
};

// The outlines of a contour file as one part: flag 0 keeps inside, flag 1
// blanks inside and on the edge.
KeptRegion RegionOfOutlines(const std::vector<Outline>& outlines);

// The smallest box around every vertex; an empty region gives the box
// 0..0 x 0..0.
ContourBounds RegionBox(const KeptRegion& region);

// A point's place against the rings, for the sweeps that pass the rings'
// edges from the far left, where a point is outside every ring.
class RegionSweepState {
 public:
  explicit RegionSweepState(const KeptRegion& region);

  // An edge of the ring lies between the last point and the next.
  void Cross(int32_t ring);
  // Back to outside the ring, as at the far left; a sweep calls it for every
  // ring it crossed before it starts a new row.
  void Leave(int32_t ring);
  bool Kept() const { return clear_parts_ > 0; }
  // Whether a point on the edges of the given rings (each named once) and
  // otherwise where the crossings put it is kept.
  bool KeptOnEdges(std::span<const int32_t> rings);

 private:
  void Block(int32_t ring, int change);
  bool Blocks(int32_t ring, bool inside, bool on_edge) const;

  const KeptRegion& region_;
  std::vector<uint8_t> inside_;    // per ring: crossings passed, mod 2
  std::vector<int32_t> blockers_;  // per part: rings that block it
  int32_t clear_parts_ = 0;
};

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_KEPT_REGION_H_
