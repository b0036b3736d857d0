// The nodes of the grid that the script file asks for: 100 columns from
// xMin in steps of xSize and nRow rows from yMin in steps of ySize. A node's
// coordinate is the one its line in the blanked point file states: the
// general form (at most 15 significant digits) of xMin + j * xSize, read back.
// The blanking decides on that same value, so what a node's line says and
// whether it is kept never disagree. Rows are laid a block at a time, so that
// a grid of millions of rows never sits in memory whole.
//   box 0..990 x 0..500: x 0, 10, ..., 990; y 0, 10.2040816326531, ..., 500
#ifndef VODOSBOR_GRID_GRID_LAYOUT_H_
#define VODOSBOR_GRID_GRID_LAYOUT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "script/grid_geometry.h"

namespace vodosbor {

inline constexpr int kGridColumns = 100;

// Coordinates along one axis, ascending, and their texts in the file (with
// "." as the decimal mark, whatever the process-wide one).
struct GridAxis {
  std::vector<double> values;
  std::vector<std::string> texts;
};

// The 100 columns.
GridAxis LayColumns(const ContourBounds& bounds, const GridGeometry& geometry);
// Rows first .. first + count - 1, from yMin upwards.
GridAxis LayRows(const ContourBounds& bounds, const GridGeometry& geometry, int32_t first,
                 int32_t count);

// Node `index` of an axis from `origin` in steps of `step`, as its text
// states it; the axes' coordinates one at a time, on any thread.
//   (0, 500/49, 1) -> 10.2040816326531
double NodeCoordinate(double origin, double step, int32_t index);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_GRID_LAYOUT_H_
