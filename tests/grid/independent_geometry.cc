#include "tests/grid/independent_geometry.h"

#include <algorithm>

namespace vodosbor::testing {
namespace {

// > 0 when p lies left of a->b, < 0 right, 0 on the line.
long double Side(Point a, Point b, Point p) {
  return (static_cast<long double>(b.x) - a.x) * (static_cast<long double>(p.y) - a.y) -
         (static_cast<long double>(p.x) - a.x) * (static_cast<long double>(b.y) - a.y);
}

}  // namespace

int WindingNumber(const std::vector<Point>& chain, Point p, bool& on_edge) {
  int winding = 0;
  on_edge = false;
  for (size_t i = 0; i < chain.size(); ++i) {
    const Point a = chain[i];
    const Point b = chain[(i + 1) % chain.size()];
    const long double side = Side(a, b, p);
    if (side == 0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) &&
        p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y)) {
      on_edge = true;
    }
    if (a.y <= p.y) {
      if (b.y > p.y && side > 0) ++winding;  // upward, p on its left
    } else {
      if (b.y <= p.y && side < 0) --winding;  // downward, p on its right
    }
  }
  return winding;
}

bool KeptByWinding(const Shape& shape, Point p) {
  for (const ShapeOutline& outline : shape.outlines) {
    bool on_edge = false;
    const bool inside = WindingNumber(outline.vertices, p, on_edge) % 2 != 0 || on_edge;
    if (inside == (outline.flag == 1)) return false;
  }
  return true;
}

RingMoments Shoelace(const std::vector<Point>& ring) {
  long double twice_area = 0, cx = 0, cy = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Point a = ring[i];
    const Point b = ring[(i + 1) % ring.size()];
    const long double cross =
        static_cast<long double>(a.x) * b.y - static_cast<long double>(b.x) * a.y;
    twice_area += cross;
    cx += (static_cast<long double>(a.x) + b.x) * cross;
    cy += (static_cast<long double>(a.y) + b.y) * cross;
  }
  return {twice_area / 2, cx / (3 * twice_area), cy / (3 * twice_area)};
}

}  // namespace vodosbor::testing
