// Where the outlines of a contour file begin, when its header lines say so
// exactly: row 0 is a header (a vertex count and a flag, as
// commands/outline_header.h has them), followed by that many vertex rows,
// then the next header, and so on, the last outline ending at the last row.
//   (3,0) v v v (2,1) v v   -> rows 0 and 4: two outlines
//   (5,0) v v v v v         -> row 0: one outline
//   (5,0) v v v (5,0) v     -> row 0: its count takes the second (5,0) as
//                              its fourth vertex
//   (3,0) v v v v           -> none: the fifth row is no header that fits
//   (2,0) v v (2,3.4) v v   -> none: 3.4 is no flag
//   (5,0) v v               -> none: the count runs past the last row
#ifndef VODOSBOR_SCRIPT_OUTLINE_CHAIN_H_
#define VODOSBOR_SCRIPT_OUTLINE_CHAIN_H_

#include <cstdint>
#include <vector>

#include "commands/point_table.h"

namespace vodosbor {

// The header rows in ascending order, or empty.
std::vector<int32_t> ChainedHeaderRows(const PointTable& points, int32_t line_count);

}  // namespace vodosbor

#endif  // VODOSBOR_SCRIPT_OUTLINE_CHAIN_H_
