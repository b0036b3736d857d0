// A packed R-tree over the segments of a boundary, for the two questions
// that the inside point asks of every point it tries: how far the nearest
// segment is, and whether a ray from it crosses the boundary an odd
// number of times (so whether the point lies in what the boundary encloses).
// The segments are put in the order of their middles along a Hilbert curve
// and packed eight to a leaf, the leaves eight to a node and so on, so that
// near segments share boxes; a question then opens only the boxes that can
// change its answer, not every segment.
//   square 0..1 x 0..1 as 4 segments: (0.5, 0.5) -> distance^2 0.25, odd;
//   (2, 0.5) -> distance^2 1, even
// Long segments are cut into pieces first, so that their boxes stay small.
#ifndef VODOSBOR_GRID_SEGMENT_TREE_H_
#define VODOSBOR_GRID_SEGMENT_TREE_H_

#include <cstdint>
#include <limits>
#include <vector>

#include "grid/region_sweep.h"

namespace vodosbor {

class SegmentTree {
 public:
  explicit SegmentTree(std::vector<BoundarySegment> segments);

  bool Empty() const { return segments_.empty(); }
  // The squared distance from (x, y) to the nearest segment, or `at_most`
  // when none is nearer than that (the search opens no box beyond it);
  // infinity for no segment.
  double NearestDistance2(double x, double y,
                          double at_most = std::numeric_limits<double>::infinity()) const;
  // Whether a ray from (x, y) crosses an odd number of segments: the ray to
  // the right, left, up or down, whichever leaves the segments' box soonest.
  // A segment counts where one end lies beyond the ray's line and the other
  // on it or before it, so one along the ray's line never does. For a closed
  // boundary every ray gives the same answer: whether it encloses the point.
  bool OddCrossings(double x, double y) const;

 private:
  struct Box {
    double x0, y0, x1, y1;
  };
  static constexpr size_t kFanOut = 8;

  std::vector<BoundarySegment> segments_;  // in packed order
  std::vector<double> per_length2_;        // 1 / each one's squared length
  // levels_[0] the leaves (each over kFanOut segments), then each level over
  // kFanOut nodes of the one below; the last holds the root alone.
  std::vector<std::vector<Box>> levels_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_SEGMENT_TREE_H_
