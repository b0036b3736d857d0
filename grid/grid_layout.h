// The nodes of the grid that the script file asks for: 100 columns from
// xMin in steps of xSize and nRow rows from yMin in steps of ySize. A node's
// coordinate is the one its line in the blanked point file states: the
// general form (at most 15 significant digits) of xMin + j * xSize, read back.
// The blanking decides on that same value, so what a node's line says and
// whether it is kept never disagree.
//   box 0..990 x 0..500: x 0, 10, ..., 990; y 0, 10.2040816326531, ..., 500
#ifndef VODOSBOR_GRID_GRID_LAYOUT_H_
#define VODOSBOR_GRID_GRID_LAYOUT_H_

#include <string>
#include <vector>

#include "script/grid_geometry.h"

namespace vodosbor {

inline constexpr int kGridColumns = 100;

struct GridLayout {
  std::vector<double> xs, ys;                 // ascending
  std::vector<std::string> x_texts, y_texts;  // their texts in the file
};

// The texts have "." as their decimal mark, whatever the process-wide one.
GridLayout LayGrid(const ContourBounds& bounds, const GridGeometry& geometry);

// Node `index` of an axis from `origin` in steps of `step`, as its text
// states it; LayGrid's coordinates one at a time, on any thread.
//   (0, 500/49, 1) -> 10.2040816326531
double NodeCoordinate(double origin, double step, int32_t index);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_GRID_LAYOUT_H_
