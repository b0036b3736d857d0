// An outline of a BLN file as the catchment commands hold it: the closed
// chain of its vertices and the side of it that its flag blanks.
#ifndef VODOSBOR_OUTLINE_OUTLINE_H_
#define VODOSBOR_OUTLINE_OUTLINE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace vodosbor {

struct Vertex {
  double x, y;
};

struct Outline {
  std::vector<Vertex> vertices;  // at least one; the last joins the first
  bool blanks_inside;            // flag 1; flag 0, or no flag, blanks outside
  int64_t header_line;           // line number of its header in the file, from 1
  std::string name = {};         // the header's text after the flag, quotes taken off
};

// True when every outline blanks its inside (flag 1): what is kept is then
// the box outside them, seldom what a catchment's file means.
inline bool OnlyInsidesBlanked(const std::vector<Outline>& outlines) {
  for (const Outline& outline : outlines) {
    if (!outline.blanks_inside) return false;
  }
  return true;
}

}  // namespace vodosbor

#endif  // VODOSBOR_OUTLINE_OUTLINE_H_
