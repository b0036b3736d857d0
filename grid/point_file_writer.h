// The blanked point file as the centre calculator reads it: one node per
// line, "x y z" with single spaces and CR LF, row by row from yMin upwards
// and in each row from xMin rightwards. x and y are the node's texts of the
// grid layout; a blanked node has z "1.70141e+038", a kept one the corner
// numbers of the corner file (1 at xMin,yMin; 2 at xMin,yMax; 3 at
// xMax,yMax; 4 at xMax,yMin) interpolated bilinearly, in the general form.
// That z only marks the node as kept: it is not the surface the gridding
// program would make, and nothing downstream reads it.
//   "0 0 1"   "990 0 4"   "0 500 2"   "990 500 3"   "495 250 2.5"
//   "5 5 1.70141e+038"
#ifndef VODOSBOR_GRID_POINT_FILE_WRITER_H_
#define VODOSBOR_GRID_POINT_FILE_WRITER_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "grid/grid_layout.h"
#include "script/grid_geometry.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

inline constexpr std::string_view kBlankedZText = "1.70141e+038";

// z = 1 + 3u + v - 2uv with u, v the node's place across and up the box, 0 to 1.
long double CornerNumberZ(const ContourBounds& bounds, double x, double y);

// Writes the lines of a block of rows to a file open for writing; kept as
// KeptNodes gives it for those rows.
void PutGridNodeLines(SequentialTextFile& file, const GridAxis& columns, const GridAxis& rows,
                      std::span<const uint8_t> kept, const ContourBounds& bounds);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_POINT_FILE_WRITER_H_
