// A point that surely lies inside what a region keeps in its box: its pole
// of inaccessibility, the kept point farthest from the kept area's true
// boundary (region_sweep.h: edges a ring goes over twice, edges two parts
// share and parts over parts bound nothing; the box's sides bound what
// reaches them), with that distance.
//
// Found by the usual search over square cells, in the sweep's local frame
// (box-relative and scaled, so any finite coordinates work), starting from
// one square cell over the whole box. A cell is split in four while a point
// of it could lie farther from the boundary than the best point so far by
// more than the precision: a thousandth of the best distance so far, but
// never below what the coordinates resolve. So a corridor a hundred
// thousandth of its box wide is found as surely as a disc, and the search
// always ends. Distances come from a packed R-tree over the boundary's
// segments, and whether a point is kept from the parity of the boundary
// segments a ray from it crosses, through the same tree, only where that
// decides something. The best point starts at the better of the box's
// middle and the given start (the area centroid, say); when the search
// meets no kept point of a kept area, a second sweep gives one that surely
// is (region_sweep.h).
//
// A plateau, where every point of a long middle line lies equally far from
// the boundary (a strip a thousand times longer than wide), would need more
// cells than the precision deserves: the search stops after most_cells
// (2^18) cells with the best point so far, then within a few thousandths.
//   square 0..10 x 0..10                -> (5, 5), distance 5
//   rectangle 0..990 x 0..500           -> x near 495, y 250, distance 250
//   a crescent                          -> a point in its thick middle, not
//                                          its centroid, which lies outside
//   four squares 0..1000 as four parts  -> (1000, 1000), distance 1000
//   no kept area                        -> none
#ifndef VODOSBOR_GRID_INSIDE_POINT_H_
#define VODOSBOR_GRID_INSIDE_POINT_H_

#include <cstdint>
#include <optional>

#include "grid/kept_region.h"
#include "grid/region_sweep.h"
#include "script/grid_geometry.h"

namespace vodosbor {

struct InsidePoint {
  double x, y;
  double distance;  // to the boundary, in the coordinates' units
};

// The pole in the coordinates' units, its distance as long double: for a box
// of 1e-310 it may lie below the smallest normal double.
struct Pole {
  double x, y;
  long double distance;
};

// From a sweep of `region` made with SweepOutput::kMomentsAndBoundary.
// nullopt when the sweep keeps no area, or only an area so thin that the
// coordinates hold no point strictly inside it. The point is one that the
// blanking keeps too (blanking.h): where the pole falls on a line or point
// of the kept area that the blanking blanks (a lake's edge gone over twice),
// a point a thousandth of its distance away. Raises Cancelled when asked to
// (cancellation.h).
inline constexpr int64_t kMostPoleCells = int64_t{1} << 18;
std::optional<Pole> PoleOfSweep(const SweptRegion& swept, const KeptRegion& region,
                                std::optional<Vertex> start, int64_t most_cells = kMostPoleCells);

// The same for a region on its own (the box must hold every vertex).
std::optional<InsidePoint> PoleOfInaccessibility(const KeptRegion& region,
                                                 const ContourBounds& box,
                                                 std::optional<Vertex> start);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_INSIDE_POINT_H_
