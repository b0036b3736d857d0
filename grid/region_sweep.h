// The slab sweep of a kept region: its exact area and first moments, the
// true boundary of what it keeps inside the box, and a point surely kept,
// in one pass, on any rings, crossing or not.
//
// The plane is cut into slabs between consecutive vertex heights; inside a
// slab every edge is straight, and the kept length at a height y is
//   sum over edges i of x_i(y) * (kept(gap left of i) - kept(gap right of i))
// plus the box's right side when the far left is kept (kept_region.h decides
// each gap). An edge's sign in that sum changes only where it crosses another
// edge, which flips that edge's ring in the parity left of it. So each slab
// orders its edges at its bottom (the previous slab's top order, ended edges
// removed, new ones merged in) and at its top (insertion sort): the pairs
// that the two orders invert are exactly the crossings inside the slab, ties
// at the slab's ends not counting. One walk over the bottom order then gives
// each edge its sign piece by piece, and each piece is integrated exactly
// (the integrands are at most quadratic in y). Edges gone over twice, edges
// that two parts share and edges inside another part get sign 0 and vanish
// from the sums and from the boundary by themselves.
//
// The cost is about (n + k) log n for n vertices and k crossings, plus the
// active edges of every slab; a slab holds at most a few million crossings
// at a time (a crowded one is cut in halves), and a region whose edges cross
// more than kMostCrossings times is refused: its vertices are out of order.
//   square 0,0 10,0 10,10 0,10 (flag 0)   -> area 100, moments 500, 500,
//                                            boundary its 4 sides
//   bow tie 0,0 10,10 10,0 0,10           -> area 50, k 1
//   out and back 0,0 10,10 20,0 10,10     -> area 0, no boundary
//   four unit squares as four parts       -> boundary the 2 x 2 square only
#ifndef VODOSBOR_GRID_REGION_SWEEP_H_
#define VODOSBOR_GRID_REGION_SWEEP_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "grid/kept_region.h"
#include "script/grid_geometry.h"

namespace vodosbor {

inline constexpr int64_t kMostCrossings = 100'000'000;

// A straight piece of the kept region's boundary, in the local frame.
struct BoundarySegment {
  double ax, ay, bx, by;
};

struct LocalPoint {
  double x, y;
};

struct SweptRegion {
  ContourBounds box;
  LocalFrame frame;
  // What the region keeps inside the box, in the local frame: the area and
  // the integrals of x and of y over it.
  long double area = 0, moment_x = 0, moment_y = 0;
  int64_t crossings = 0;  // of edges inside slabs
  // With kMomentsAndBoundary: the boundary of the kept area (edge pieces of
  // sign other than 0, the box's sides where the far left is kept, and the
  // horizontal pieces where what is kept just below a height differs from
  // what is kept just above it).
  std::vector<BoundarySegment> boundary;
  // With kInteriorPoint, when area > 0: a point surely kept, the middle of
  // the widest kept interval across the slab with the largest kept width x
  // height, on the mid-line of its part free of crossings next to its wider
  // end (there the kept width is linear in y and not 0).
  std::optional<LocalPoint> interior;
};

enum class SweepOutput { kMoments, kMomentsAndBoundary, kInteriorPoint };

// `box` must hold every vertex. Raises InputFormatError for a vertex that is
// not finite and for more than most_crossings crossings; Cancelled when a
// cancellation is requested (cancellation.h).
SweptRegion SweepRegion(const KeptRegion& region, const ContourBounds& box, SweepOutput output,
                        int64_t most_crossings = kMostCrossings);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_REGION_SWEEP_H_
