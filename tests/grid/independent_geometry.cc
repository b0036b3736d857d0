#include "tests/grid/independent_geometry.h"

#include <algorithm>
#include <utility>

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

bool OddCrossings(const std::vector<Point>& ring, Point p) {
  bool odd = false;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Point a = ring[i], b = ring[(i + 1) % ring.size()];
    if ((a.y > p.y) != (b.y > p.y) &&
        p.x < a.x + (p.y - a.y) * (static_cast<long double>(b.x) - a.x) / (b.y - a.y)) {
      odd = !odd;
    }
  }
  return odd;
}

EvenOddFigures EvenOddInside(const std::vector<Point>& ring) {
  const size_t n = ring.size();
  EvenOddFigures figures{0, 0, 0, 0};
  auto end = [&](size_t i) { return ring[(i + 1) % n]; };
  long double area = 0, mx = 0, my = 0;
  for (size_t i = 0; i < n; ++i) {
    const Point a = ring[i], b = end(i);
    if (a.y == b.y) continue;  // x dy is 0 along it
    // Where the other edges cross this one, as fractions along it.
    std::vector<long double> cuts;
    for (size_t j = 0; j < n; ++j) {
      if (j == i || j == (i + 1) % n || (j + 1) % n == i) continue;
      const Point c = ring[j], d = end(j);
      const long double den = (static_cast<long double>(b.x) - a.x) * (d.y - c.y) -
                              (static_cast<long double>(b.y) - a.y) * (d.x - c.x);
      if (den == 0) continue;
      const long double t = ((static_cast<long double>(c.x) - a.x) * (d.y - c.y) -
                             (static_cast<long double>(c.y) - a.y) * (d.x - c.x)) / den;
      const long double u = ((static_cast<long double>(c.x) - a.x) * (b.y - a.y) -
                             (static_cast<long double>(c.y) - a.y) * (b.x - a.x)) / den;
      if (t > 0 && t < 1 && u > 0 && u < 1) cuts.push_back(t);
    }
    figures.crossings += static_cast<int64_t>(cuts.size());
    std::sort(cuts.begin(), cuts.end());
    cuts.insert(cuts.begin(), 0);
    cuts.push_back(1);
    // The first piece's middle, nudged across x: just right of the edge
    // (in x) a ray to the right misses the edge itself.
    const long double t0 = cuts[1] / 2;
    const Point middle{static_cast<double>(a.x + t0 * (static_cast<long double>(b.x) - a.x)),
                       static_cast<double>(a.y + t0 * (static_cast<long double>(b.y) - a.y))};
    bool odd_right = false;  // the parity just right of the piece, in x
    for (size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      const Point c = ring[j], d = end(j);
      if ((c.y > middle.y) != (d.y > middle.y) &&
          middle.x < c.x + (middle.y - c.y) * (static_cast<long double>(d.x) - c.x) / (d.y - c.y)) {
        odd_right = !odd_right;
      }
    }
    // Going up an edge its left is -x; going down, +x.
    const bool up = b.y > a.y;
    for (size_t k = 0; k + 1 < cuts.size(); ++k, odd_right = !odd_right) {
      const bool inside_left = up ? !odd_right : odd_right;
      const long double sign = inside_left ? 1 : -1;
      auto at = [&](long double t) {
        return std::pair<long double, long double>{a.x + t * (static_cast<long double>(b.x) - a.x),
                                                   a.y + t * (static_cast<long double>(b.y) - a.y)};
      };
      const auto [x0, y0] = at(cuts[k]);
      const auto [x1, y1] = at(cuts[k + 1]);
      // Green: area = integral of x dy, with the inside on the left going
      // round it counter-clockwise: a piece with the inside on its left adds.
      const long double dy = y1 - y0;
      area += sign * dy * (x0 + x1) / 2;
      mx += sign * dy * (x0 * x0 + x0 * x1 + x1 * x1) / 6;
      my += sign * dy * (y0 * (2 * x0 + x1) + y1 * (x0 + 2 * x1)) / 6;
    }
  }
  figures.crossings /= 2;  // each pair was found from both edges
  figures.area = area;
  if (area != 0) figures.x = mx / area, figures.y = my / area;
  return figures;
}

}  // namespace vodosbor::testing
