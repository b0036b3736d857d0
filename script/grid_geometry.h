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

inline constexpr double kBoundSentinel = 7777777777.0;

// The box of points taken one by one: it starts from the sentinels
// 7777777777 for the minima and -7777777777 for the maxima, and each point
// moves a bound only past it (four strict tests, xMin, yMin, xMax, yMax).
//   nothing taken -> 7777777777, -7777777777, 7777777777, -7777777777
//   (100,120) (200,150) (150,200) -> 100, 200, 120, 200
class BoundsFinder {
 public:
  void Take(double x, double y) {
    if (b_.xMin > x) b_.xMin = x;
    if (b_.yMin > y) b_.yMin = y;
    if (b_.xMax < x) b_.xMax = x;
    if (b_.yMax < y) b_.yMax = y;
  }
  const ContourBounds& Bounds() const { return b_; }

 private:
  ContourBounds b_{kBoundSentinel, -kBoundSentinel, kBoundSentinel, -kBoundSentinel};
};

// The box of the contour file's vertex rows: rows 1 to line_count - 1, row 0
// being the header line; but when the file holds several outlines whose
// headers chain exactly (outline_chain.h), the header rows of the later
// outlines take no part either.
//   "5,0" 100,120 200,150 150,200 "5,0" 110,130      -> 5, 200, 0, 200 (no chain)
//   "3,0" 100,120 200,150 150,200 "1,1" 110,130      -> 100, 200, 120, 200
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
