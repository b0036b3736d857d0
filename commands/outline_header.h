// What the header line of an outline in a BLN file holds: the number of
// vertex lines that follow it, a whole number from 1, and the blanking flag,
// 0 (blank outside the outline) or 1 (blank inside it). The script builder
// tells where a file's outlines begin by it, and the outline reader of the
// catchment commands refuses a header that breaks it.
//   IsVertexCount(5) -> true    IsVertexCount(2.5), (0), (-2) -> false
//   IsBlankingFlag(0), (1) -> true    IsBlankingFlag(3.4), (2) -> false
#ifndef VODOSBOR_COMMANDS_OUTLINE_HEADER_H_
#define VODOSBOR_COMMANDS_OUTLINE_HEADER_H_

#include <cmath>

namespace vodosbor {

inline bool IsVertexCount(double count) { return count >= 1 && count == std::floor(count); }

inline bool IsBlankingFlag(double flag) { return flag == 0.0 || flag == 1.0; }

}  // namespace vodosbor

#endif  // VODOSBOR_COMMANDS_OUTLINE_HEADER_H_
