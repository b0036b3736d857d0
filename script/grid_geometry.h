// The box around the outline and the grid laid over it: 100 columns from
// xMin to xMax (99 steps of xSize) and nRow rows from yMin to yMax.
#ifndef VODOSBOR_SCRIPT_GRID_GEOMETRY_H_
#define VODOSBOR_SCRIPT_GRID_GEOMETRY_H_

#include <cstdint>

#include "commands/point_table.h"

namespace vodosbor {

struct ContourBounds {
  double xMin, xMax, yMin, yMax;
};

struct GridGeometry {
  double xSize;
  int32_t nRow;
  double ySize;
};

// Bounds of rows 1 to line_count - 1 (row 0 is the header line), starting
// from the sentinels 7777777777 for the minima and -7777777777 for the maxima.
ContourBounds FindContourBounds(const PointTable& points, int32_t line_count);

// xSize = (xMax - xMin) / 99; nRow = (yMax - yMin) / xSize rounded, ties to
// even; ySize = (yMax - yMin) / (nRow - 1). Differences and quotients are
// extended, rounded to double where stored.
//   box 990 x 500 -> xSize 10, nRow 50, ySize 500/49
//   xMax == xMin -> "Floating point division by zero" (or "Invalid floating
//   point operation" when yMax == yMin too); nRow 1 -> division by zero;
//   nRow 0 or beyond 32 bits -> refused, naming nRow.
GridGeometry ComputeGridGeometry(const ContourBounds& bounds);

}  // namespace vodosbor

#endif  // VODOSBOR_SCRIPT_GRID_GEOMETRY_H_
