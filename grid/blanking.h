// Blanking a grid with outlines, by a sweep over the rows.
//
// A node is kept where the region keeps it (kept_region.h). For the outlines
// of a contour file: a node is blanked when any outline blanks it: an outline
// with flag 1 blanks the nodes inside it, one with flag 0 the nodes outside
// it. Inside an outline means an odd number of its edges crossed by the ray
// from the node to the left (even-odd rule; an edge counts where its lower
// end lies on the row and not where its upper end does), or lying on one of
// its edges, the closing edge from the last vertex to the first included.
//   square 0,0 10,0 10,10 0,10 flag 0: (5,5) kept, (10,5) kept (on the
//   edge), (11,5) blanked; with flag 1 the other way round.
//   two separate squares, both flag 0: every node blanked (each blanks the
//   other's inside), as the gridding program does.
//
// Edges that meet no row are dropped at once; the others are sorted by their
// lower y, and each row takes the edges that span it from an active list,
// sorts their crossings and walks them against the columns. The cost is
// about edges x log(rows) + rows x crossings x log, never nodes x edges.
#ifndef VODOSBOR_GRID_BLANKING_H_
#define VODOSBOR_GRID_BLANKING_H_

#include <cstdint>
#include <span>
#include <vector>

#include "grid/kept_region.h"
#include "outline/outline.h"

namespace vodosbor {

// Kept flags of the nodes (xs[j], ys[i]), row by row: element i * xs.size() + j.
// xs must ascend and ys must not descend. Raises Cancelled when asked to
// (cancellation.h).
std::vector<uint8_t> KeptNodes(const KeptRegion& region, std::span<const double> xs,
                               std::span<const double> ys);
std::vector<uint8_t> KeptNodes(const std::vector<Outline>& outlines, std::span<const double> xs,
                               std::span<const double> ys);

// The same rule for one point.
bool PointIsKept(const KeptRegion& region, double x, double y);
bool PointIsKept(const std::vector<Outline>& outlines, double x, double y);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_BLANKING_H_
