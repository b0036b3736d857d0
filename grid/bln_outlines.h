// The outlines of a contour file read as a blanking file: each outline is a
// header line "count,flag" followed by exactly count vertex lines. Flag 1
// blanks the nodes inside the outline, flag 0 those outside it. The vertex
// sequence of one outline is one closed chain (its last vertex joins its
// first); inside means an odd number of crossings (the even-odd rule), so an
// outline that returns to its start and goes on round an island leaves the
// island outside.
//   "5,0" 0,0 990,0 990,500 0,500 0,0        -> one outline, blanks outside
//   "4,0" ... "4,1" ...                       -> two outlines, the second blanks inside
//   "7,0" followed by 5 vertex lines          -> refused: 7 promised, 5 there
#ifndef VODOSBOR_GRID_BLN_OUTLINES_H_
#define VODOSBOR_GRID_BLN_OUTLINES_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "commands/point_table.h"
#include "outline/outline.h"

namespace vodosbor {

// Splits the rows of a contour table (row r = line r + 1 of file_name) into
// outlines. Refuses, naming the file and the line, a header whose count is
// not a whole number of at least 1 or exceeds the lines left, a flag other
// than 0 or 1, and a file without any vertex line.
std::vector<Outline> SplitOutlines(const PointTable& rows, int32_t line_count,
                                   std::string_view file_name);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_BLN_OUTLINES_H_
