#include "grid/segment_tree.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <utility>

namespace vodosbor {
namespace {

// The place of cell (x, y) of a 2^16 x 2^16 grid along the Hilbert curve.
uint32_t HilbertIndex(uint32_t x, uint32_t y) {
  uint32_t d = 0;
  for (uint32_t s = 1u << 15; s > 0; s >>= 1) {
    const uint32_t rx = (x & s) ? 1 : 0;
    const uint32_t ry = (y & s) ? 1 : 0;
    d += s * s * ((3 * rx) ^ ry);
    if (ry == 0) {
      if (rx == 1) {
        x = s - 1 - x;
        y = s - 1 - y;
      }
      std::swap(x, y);
    }
  }
  return d;
}

// per_length2: 1 / the segment's squared length, 0 for a point.
double SegmentDistance2(const BoundarySegment& s, double per_length2, double x, double y) {
  const double dx = s.bx - s.ax, dy = s.by - s.ay;
  double t = ((x - s.ax) * dx + (y - s.ay) * dy) * per_length2;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const double ex = s.ax + t * dx - x, ey = s.ay + t * dy - y;
  return ex * ex + ey * ey;
}

}  // namespace

SegmentTree::SegmentTree(std::vector<BoundarySegment> segments) {
  if (segments.empty()) return;
  // A long segment makes a box that most questions open: segments longer
  // than a 32nd of the boundary's extent are cut into pieces that long, or
  // longer where that would make more than about 16 pieces a segment.
  {
    // Lengths in the local frame, under 3: no overflow to guard against.
    std::vector<double> lengths(segments.size());
    double x0 = segments[0].ax, x1 = x0, y0 = segments[0].ay, y1 = y0, total = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
      const BoundarySegment& s = segments[i];
      x0 = std::min({x0, s.ax, s.bx}), x1 = std::max({x1, s.ax, s.bx});
      y0 = std::min({y0, s.ay, s.by}), y1 = std::max({y1, s.ay, s.by});
      lengths[i] = std::sqrt((s.bx - s.ax) * (s.bx - s.ax) + (s.by - s.ay) * (s.by - s.ay));
      total += lengths[i];
    }
    const double n = static_cast<double>(segments.size());
    const double most = std::max(std::max(x1 - x0, y1 - y0) / 32, total / (16 * n + 65536));
    const bool none_too_long = !(*std::max_element(lengths.begin(), lengths.end()) > most);
    std::vector<BoundarySegment> pieces;
    for (size_t i = 0; i < segments.size() && !none_too_long; ++i) {
      const BoundarySegment& s = segments[i];
      const double length = lengths[i];
      if (!(length > most)) {
        pieces.push_back(s);
        continue;
      }
      // Never more than 1024 pieces: on a boundary of subnormal size the
      // quotient may be no double.
      const double parts = std::ceil(length / most);
      const auto count = static_cast<int64_t>(parts <= 1024 ? parts : 1024);
      double ax = s.ax, ay = s.ay;
      for (int64_t k = 1; k <= count; ++k) {
        const double t = static_cast<double>(k) / static_cast<double>(count);
        const double bx = k == count ? s.bx : s.ax + (s.bx - s.ax) * t;
        const double by = k == count ? s.by : s.ay + (s.by - s.ay) * t;
        pieces.push_back({ax, ay, bx, by});
        ax = bx, ay = by;
      }
    }
    if (!none_too_long) segments.swap(pieces);
  }
  double x0 = segments[0].ax, x1 = x0, y0 = segments[0].ay, y1 = y0;
  for (const BoundarySegment& s : segments) {
    x0 = std::min({x0, s.ax, s.bx}), x1 = std::max({x1, s.ax, s.bx});
    y0 = std::min({y0, s.ay, s.by}), y1 = std::max({y1, s.ay, s.by});
  }
  // A middle's place across the segments' box, 0 to 65535; a box of no
  // width puts all at 0.
  auto cell = [](double value, double low, double high) {
    const double t = high > low ? (value - low) / (high - low) : 0;
    return t > 0 ? static_cast<uint32_t>(std::min(t, 1.0) * 65535) : 0u;
  };
  std::vector<std::pair<uint32_t, uint32_t>> order(segments.size());
  for (size_t i = 0; i < segments.size(); ++i) {
    const BoundarySegment& s = segments[i];
    order[i] = {HilbertIndex(cell((s.ax + s.bx) / 2, x0, x1), cell((s.ay + s.by) / 2, y0, y1)),
                static_cast<uint32_t>(i)};
  }
  std::sort(order.begin(), order.end());
  segments_.reserve(segments.size());
  per_length2_.reserve(segments.size());
  for (const auto& [key, i] : order) {
    const BoundarySegment& s = segments[i];
    const double length2 = (s.bx - s.ax) * (s.bx - s.ax) + (s.by - s.ay) * (s.by - s.ay);
    segments_.push_back(s);
    // A segment so short that the inverse is no double counts as a point.
    per_length2_.push_back(length2 > 1 / DBL_MAX ? 1 / length2 : 0);
  }

  std::vector<Box> level;
  for (size_t first = 0; first < segments_.size(); first += kFanOut) {
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (size_t i = first; i < std::min(first + kFanOut, segments_.size()); ++i) {
      const BoundarySegment& s = segments_[i];
      box = {std::min({box.x0, s.ax, s.bx}), std::min({box.y0, s.ay, s.by}),
             std::max({box.x1, s.ax, s.bx}), std::max({box.y1, s.ay, s.by})};
    }
    level.push_back(box);
  }
  levels_.push_back(std::move(level));
  while (levels_.back().size() > 1) {
    const std::vector<Box>& below = levels_.back();
    std::vector<Box> above;
    for (size_t first = 0; first < below.size(); first += kFanOut) {
      Box box = below[first];
      for (size_t i = first + 1; i < std::min(first + kFanOut, below.size()); ++i) {
        box = {std::min(box.x0, below[i].x0), std::min(box.y0, below[i].y0),
               std::max(box.x1, below[i].x1), std::max(box.y1, below[i].y1)};
      }
      above.push_back(box);
    }
    levels_.push_back(std::move(above));
  }
}

double SegmentTree::NearestDistance2(double x, double y, double at_most) const {
  if (segments_.empty()) return INFINITY;
  auto box_distance2 = [x, y](const Box& b) {
    const double dx = std::max({b.x0 - x, 0.0, x - b.x1});
    const double dy = std::max({b.y0 - y, 0.0, y - b.y1});
    return dx * dx + dy * dy;
  };
  struct Open {
    double distance2;
    uint32_t level, index;
  };
  // Depth first, the nearer child first; at most kFanOut a level waits.
  std::array<Open, 8 * kFanOut + 8> stack;
  size_t top = 0;
  double best = at_most;
  const auto root = static_cast<uint32_t>(levels_.size() - 1);
  stack[top++] = {box_distance2(levels_[root][0]), root, 0};
  std::array<Open, kFanOut> children;
  while (top > 0) {
    const Open open = stack[--top];
    if (open.distance2 >= best) continue;
    const size_t first = open.index * kFanOut;
    if (open.level == 0) {
      for (size_t i = first; i < std::min(first + kFanOut, segments_.size()); ++i) {
        best = std::min(best, SegmentDistance2(segments_[i], per_length2_[i], x, y));
      }
      continue;
    }
    const std::vector<Box>& below = levels_[open.level - 1];
    // The children farthest first, so that the nearest is opened next.
    size_t count = 0;
    for (size_t i = first; i < std::min(first + kFanOut, below.size()); ++i) {
      const Open child{box_distance2(below[i]), open.level - 1, static_cast<uint32_t>(i)};
      if (child.distance2 >= best) continue;
      size_t j = count++;
      for (; j > 0 && children[j - 1].distance2 < child.distance2; --j) children[j] = children[j - 1];
      children[j] = child;
    }
    for (size_t i = 0; i < count; ++i) stack[top++] = children[i];
  }
  return best;
}

bool SegmentTree::OddCrossings(double x, double y) const {
  if (segments_.empty()) return false;
  // The ray leaves the root's box soonest: it meets the fewest segments.
  const Box& root = levels_.back()[0];
  const double to_side[4] = {root.x1 - x, x - root.x0, root.y1 - y, y - root.y0};
  const int way = static_cast<int>(std::min_element(to_side, to_side + 4) - to_side);
  // Along x (ways 0 and 1) or along y (2 and 3), in the positive direction
  // or against it; a segment counts where one end lies beyond the ray's
  // line and the other not.
  const bool along_x = way < 2, positive = way % 2 == 0;
  const double u = along_x ? x : y, v = along_x ? y : x;
  bool odd = false;
  std::array<std::pair<uint32_t, uint32_t>, 8 * kFanOut + 8> stack;
  size_t top = 0;
  stack[top++] = {static_cast<uint32_t>(levels_.size() - 1), 0};
  while (top > 0) {
    const auto [level, index] = stack[--top];
    const Box& box = levels_[level][index];
    const double v0 = along_x ? box.y0 : box.x0, v1 = along_x ? box.y1 : box.x1;
    const double u0 = along_x ? box.x0 : box.y0, u1 = along_x ? box.x1 : box.y1;
    if (v < v0 || v >= v1 || (positive ? u > u1 : u < u0)) continue;
    const size_t first = size_t{index} * kFanOut;
    if (level == 0) {
      for (size_t i = first; i < std::min(first + kFanOut, segments_.size()); ++i) {
        const BoundarySegment& s = segments_[i];
        const double au = along_x ? s.ax : s.ay, av = along_x ? s.ay : s.ax;
        const double bu = along_x ? s.bx : s.by, bv = along_x ? s.by : s.bx;
        if ((av > v) == (bv > v)) continue;
        const double at = au + (v - av) * (bu - au) / (bv - av);
        if (positive ? u < at : at < u) odd = !odd;
      }
      continue;
    }
    for (size_t i = first; i < std::min(first + kFanOut, levels_[level - 1].size()); ++i) {
      stack[top++] = {level - 1, static_cast<uint32_t>(i)};
    }
  }
  return odd;
}

}  // namespace vodosbor
