// The grid of a catchment, as the script file would name it: the script
// builder's box of the vertices and its geometry, refused before anything is
// allocated when it gives no grid the centre calculator can take; and its
// nodes blanked by the catchment a block of rows at a time, so that memory
// stays bounded whatever the number of rows. grid, run, report and batch all
// lay their grid through here.
//   the rectangle 0,0 990,0 990,500 0,500 flag 0 -> box 0..990 x 0..500,
//   100 x 50 nodes, every one kept
//   a box 1 wide and 220000 high -> refused: 2178000000 nodes
#ifndef VODOSBOR_GRID_CATCHMENT_GRID_H_
#define VODOSBOR_GRID_CATCHMENT_GRID_H_

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "grid/grid_layout.h"
#include "grid/kept_region.h"
#include "outline/outline.h"
#include "script/grid_geometry.h"

namespace vodosbor {

// The box of every vertex of every outline, by the script builder's rule
// (its sentinels and strict tests); headers are no vertices here.
ContourBounds OutlineBounds(const std::vector<Outline>& outlines);

// What the centre calculator counts its nodes in: 32 bits.
inline constexpr int64_t kMostGridNodes = 2'147'483'647;

// The script builder's grid geometry of the box. Refuses in one Russian
// sentence naming file_name (InputFormatError):
//  - a box that gives no grid of 100 columns (all vertices on a vertical
//    line, or a box too low for two rows), naming the box;
//  - a grid of more than kMostGridNodes nodes, naming their number;
//  - a box whose nodes would lie beyond the range of a double, naming it.
// Needs nothing but the box: nothing is allocated before it has passed.
GridGeometry CatchmentGridGeometry(const ContourBounds& box, std::string_view file_name);

// Rows blanked at a time: a box a thousand times taller than wide still
// takes only a few hundred kilobytes.
inline constexpr int32_t kRowsAtATime = 4096;

// A block of the grid's rows and which of their nodes the region keeps:
// kept[i * columns.values.size() + j] for row i of the block and column j.
struct BlankedRows {
  const GridAxis& columns;
  const GridAxis& rows;
  std::span<const uint8_t> kept;
};

// Blanks the grid of the geometry over `box` with the region and hands each
// block of rows to `take`, from yMin upwards; Cancelled when asked to
// (cancellation.h).
void BlankGridInBlocks(const KeptRegion& region, const ContourBounds& box,
                       const GridGeometry& geometry,
                       const std::function<void(const BlankedRows&)>& take);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_CATCHMENT_GRID_H_
