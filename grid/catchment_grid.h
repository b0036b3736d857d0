// The grid of a catchment's outlines, as the script file would name it: the
// script builder's box of their vertices and its geometry, the nodes laid
// over it, and which of them the outlines keep.
//   the rectangle 0,0 990,0 990,500 0,500 flag 0 -> box 0..990 x 0..500,
//   100 x 50 nodes, every one kept
#ifndef VODOSBOR_GRID_CATCHMENT_GRID_H_
#define VODOSBOR_GRID_CATCHMENT_GRID_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "grid/grid_layout.h"
#include "outline/outline.h"
#include "script/grid_geometry.h"

namespace vodosbor {

// The box of every vertex of every outline, by the script builder's rule
// (its sentinels and strict tests); headers are no vertices here.
ContourBounds OutlineBounds(const std::vector<Outline>& outlines);

struct CatchmentGrid {
  ContourBounds bounds;
  GridGeometry geometry;
  GridLayout layout;
  std::vector<uint8_t> kept;  // KeptNodes of the layout, row by row

  int64_t KeptCount() const;
};

// Needs the decimal mark ".". A box that gives no grid of 100 columns (all
// vertices on a vertical line, or a box too low for two rows) is refused in
// one Russian sentence naming contour_name and the box.
CatchmentGrid LayCatchmentGrid(const std::vector<Outline>& outlines, std::string_view contour_name);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_CATCHMENT_GRID_H_
