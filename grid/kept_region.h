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
// means an odd number of crossings (the even-odd rule), so an outline that
// crosses itself keeps what the blanking keeps of it.
//
// A contour file is one part with a ring for each outline, so a node is
// blanked when any outline blanks it. A polygon layer's feature is one part
// for each of its polygons, so a node is kept when it lies inside one of
// them and outside that polygon's holes: the parts are united, and an edge
// that two parts share, an edge that a ring goes over twice and a part that
// lies over another bound nothing:
//   outline "5,0" 0,0 10,0 10,10 0,10 0,0   -> 1 part: (5,5) kept, (11,5) not
//   two squares, both flag 0                -> 1 part: nothing kept
//   the same squares as a multipolygon      -> 2 parts: both squares kept
//   a polygon with a hole 3..6 x 3..6       -> (4,4) not kept, (3,4) kept
//
// Every figure of a catchment asks this one rule (RegionSweepState below):
// the blanking of the grid's nodes (blanking.h), and the slab sweep
// (region_sweep.h) that gives the exact area, the area centroid and the
// kept region's true boundary, which the inside point (inside_point.h)
// measures against.
//
// Number types, and why:
//  - a vertex and a grid node are doubles: what the files state and the
//    blanked point file writes, so that the blanking decides on the very
//    value a node's line holds (grid_layout.h);
//  - the sweep and its integrals work in long double (64-bit significand)
//    in the local frame below: relative to the box's lower left corner, so
//    that metre coordinates of 10^6 and more keep their digits in the
//    squares of the moments, and scaled by a power of two (exact) so that
//    the box's longer side lies in [1, 2): then any finite doubles, 1e308 as
//    well as 1e-310, compute, and an area of 1e600 or 1e-620, beyond a
//    double, is still a number to refuse in words;
//  - the inside point's search works in double in that same frame: its
//    precision, a small fraction of the distance it finds, stays far above
//    a double's 1e-16 of the box.
#ifndef VODOSBOR_GRID_KEPT_REGION_H_
#define VODOSBOR_GRID_KEPT_REGION_H_

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "outline/outline.h"
#include "script/grid_geometry.h"

namespace vodosbor {

enum class RingRole : uint8_t { kKeepsInside, kBlanksInside, kBlanksInterior };

// Whether a ring of the role blocks a point inside it (odd crossings) or
// not, on its edge or not: the rule above, the one place it is written.
constexpr bool RingBlocks(RingRole role, bool inside, bool on_edge) {
  switch (role) {
    case RingRole::kKeepsInside:
      return !inside && !on_edge;
    case RingRole::kBlanksInside:
      return inside || on_edge;
    case RingRole::kBlanksInterior:
      return inside && !on_edge;
  }
  return false;
}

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

// Raises InputFormatError ("координата вершины контура — не конечное число")
// for a vertex that is infinite or not a number; one pass, no allocation.
void RequireFiniteVertices(const KeptRegion& region);

// The local frame of a box: x -> (x - xMin) * 2^-exponent, y likewise, with
// the exponent that puts the box's longer side in [1, 2) (0 for a box of no
// size). Long double holds the differences of any two finite doubles, and
// the scaling by a power of two is exact.
//   box 0..990 x 0..500 -> exponent 10: 990 -> 0.966796875
struct LocalFrame {
  long double origin_x = 0, origin_y = 0;
  int exponent = 0;
  long double width = 0, height = 0;  // the box's sides, local

  long double X(double x) const { return std::ldexp(static_cast<long double>(x) - origin_x, -exponent); }
  long double Y(double y) const { return std::ldexp(static_cast<long double>(y) - origin_y, -exponent); }
  long double BackX(long double u) const { return origin_x + std::ldexp(u, exponent); }
  long double BackY(long double v) const { return origin_y + std::ldexp(v, exponent); }
  long double BackLength(long double d) const { return std::ldexp(d, exponent); }
  long double BackArea(long double a) const { return std::ldexp(a, 2 * exponent); }
};
LocalFrame FrameOfBox(const ContourBounds& box);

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
  bool Blocks(int32_t ring, bool inside, bool on_edge) const {
    return RingBlocks(region_.rings[ring].role, inside, on_edge);
  }

  const KeptRegion& region_;
  std::vector<uint8_t> inside_;    // per ring: crossings passed, mod 2
  std::vector<int32_t> blockers_;  // per part: rings that block it
  int32_t clear_parts_ = 0;
};

// The same account for a region of at most 64 rings, in one word of
// parities: a crossing and a look cost a few instructions, for the sweep's
// inner loops; no edge case (no point on an edge) here.
class RegionParityState {
 public:
  static constexpr size_t kMostRings = 64;

  explicit RegionParityState(const KeptRegion& region);
  void Cross(int32_t ring) { parity_ ^= uint64_t{1} << ring; }
  bool Kept() const { return KeptAt(parity_); }
  // Whether a point with these parities (bit r: inside ring r) is kept.
  bool KeptAt(uint64_t parity) const {
    const uint64_t blocked = (parity & blocks_inside_) | (~parity & blocks_outside_);
    if (parts_.size() == 1) return (blocked & parts_[0]) == 0;
    for (uint64_t part : parts_) {
      if ((blocked & part) == 0) return true;
    }
    return false;
  }

 private:
  uint64_t parity_ = 0;
  uint64_t blocks_inside_ = 0, blocks_outside_ = 0;  // rings that block there
  std::vector<uint64_t> parts_;                      // each part's rings
};

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_KEPT_REGION_H_
