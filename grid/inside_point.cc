#include "grid/inside_point.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>
#include <tuple>
#include <utility>
#include <vector>

namespace vodosbor {
namespace {

constexpr double kRelativePrecision = 1e-3;

// An edge relative to the box's lower left corner, so that metre
// coordinates of 10^6 and more keep their digits in the squares.
struct LocalEdge {
  double ax, ay, bx, by;
  int32_t ring;
  double dx = 0, dy = 0, inverse_length2 = 0;  // 0 for an edge of no length
};

// The distance of a point to the region's boundary, positive where the
// region keeps the point and negative elsewhere.
class SignedDistance {
 public:
  SignedDistance(const KeptRegion& region, const ContourBounds& box)
      : region_(region),
        width_(box.xMax - box.xMin),
        height_(box.yMax - box.yMin),
        inside_(region.rings.size()),
        on_edge_(region.rings.size()),
        blocked_(static_cast<size_t>(region.parts)) {
    for (size_t r = 0; r < region.rings.size(); ++r) {
      const std::span<const Vertex> v = region.RingVertices(region.rings[r]);
      const size_t first = edges_.size();
      for (size_t i = 0; i < v.size(); ++i) {
        const Vertex& a = v[i];
        const Vertex& b = v[i + 1 == v.size() ? 0 : i + 1];
        edges_.push_back({a.x - box.xMin, a.y - box.yMin, b.x - box.xMin, b.y - box.yMin,
                          static_cast<int32_t>(r)});
      }
      DropEdgesGoneOverTwice(first);
    }
    // Each edge is measured against hundreds of points: its run, rise and
    // length are taken once.
    for (LocalEdge& e : edges_) {
      e.dx = e.bx - e.ax;
      e.dy = e.by - e.ay;
      const double length2 = e.dx * e.dx + e.dy * e.dy;
      e.inverse_length2 = length2 > 0 ? 1 / length2 : 0;
    }
  }

  double Width() const { return width_; }
  double Height() const { return height_; }

  double operator()(double x, double y) {
    std::fill(inside_.begin(), inside_.end(), 0);
    std::fill(on_edge_.begin(), on_edge_.end(), 0);
    double nearest = INFINITY;  // squared
    for (const LocalEdge& e : edges_) {
      if ((e.ay > y) != (e.by > y) && x < e.ax + (y - e.ay) * e.dx / e.dy) inside_[e.ring] ^= 1;
      const double t =
          std::clamp(((x - e.ax) * e.dx + (y - e.ay) * e.dy) * e.inverse_length2, 0.0, 1.0);
      const double ex = e.ax + t * e.dx - x, ey = e.ay + t * e.dy - y;
      const double d2 = ex * ex + ey * ey;
      if (d2 == 0) on_edge_[e.ring] = 1;
      nearest = std::min(nearest, d2);
    }
    if (!Kept()) return -std::sqrt(nearest);
    const double to_side = std::min({x, width_ - x, y, height_ - y});
    return std::min(std::sqrt(nearest), to_side);
  }

 private:
  bool Kept() {
    std::fill(blocked_.begin(), blocked_.end(), 0);
    for (size_t r = 0; r < region_.rings.size(); ++r) {
      const bool inside = inside_[r] != 0, on_edge = on_edge_[r] != 0;
      bool blocks = false;
      switch (region_.rings[r].role) {
        case RingRole::kKeepsInside:
          blocks = !inside && !on_edge;
          break;
        case RingRole::kBlanksInside:
          blocks = inside || on_edge;
          break;
        case RingRole::kBlanksInterior:
          blocks = inside && !on_edge;
          break;
      }
      if (blocks) blocked_[region_.rings[r].part] = 1;
    }
    return std::find(blocked_.begin(), blocked_.end(), 0) != blocked_.end();
  }

  // An outline that goes round an island from its start and comes back goes
  // over the cut twice, once each way: the cut bounds nothing, and would only
  // keep the point away from it. Each ring's edges that lie on the same
  // segment an even number of times are dropped; that changes no crossing
  // count.
  void DropEdgesGoneOverTwice(size_t first) {
    auto key = [](const LocalEdge& e) {
      return std::make_pair(e.ax, e.ay) < std::make_pair(e.bx, e.by)
                 ? std::make_tuple(e.ax, e.ay, e.bx, e.by)
                 : std::make_tuple(e.bx, e.by, e.ax, e.ay);
    };
    std::sort(edges_.begin() + static_cast<std::ptrdiff_t>(first), edges_.end(),
              [&key](const LocalEdge& a, const LocalEdge& b) { return key(a) < key(b); });
    size_t kept = first;
    for (size_t i = first; i < edges_.size();) {
      size_t same = i + 1;
      while (same < edges_.size() && key(edges_[same]) == key(edges_[i])) ++same;
      const bool point = edges_[i].ax == edges_[i].bx && edges_[i].ay == edges_[i].by;
      if (point || (same - i) % 2 == 1) edges_[kept++] = edges_[i];
      i = same;
    }
    edges_.resize(kept);
  }

  const KeptRegion& region_;
  double width_, height_;
  std::vector<LocalEdge> edges_;
  std::vector<uint8_t> inside_, on_edge_, blocked_;
};

struct Cell {
  double x, y, half;  // centre and half the side, box-relative
  double distance;    // of the centre
  double Best() const { return distance + half * std::numbers::sqrt2; }
  bool operator<(const Cell& other) const { return Best() < other.Best(); }
};

}  // namespace

std::optional<InsidePoint> PoleOfInaccessibility(const KeptRegion& region,
                                                 const ContourBounds& box,
                                                 std::optional<Vertex> start) {
  SignedDistance distance(region, box);
  const double width = distance.Width(), height = distance.Height();
  const double side = std::min(width, height);
  if (!(side > 0)) return std::nullopt;
  const double precision = std::max(width, height) * kRelativePrecision;
  auto make_cell = [&distance](double x, double y, double half) {
    return Cell{x, y, half, distance(x, y)};
  };

  std::priority_queue<Cell> cells;
  for (double x = 0; x < width; x += side) {
    for (double y = 0; y < height; y += side) cells.push(make_cell(x + side / 2, y + side / 2, side / 2));
  }
  Cell best = make_cell(width / 2, height / 2, 0);
  if (start) {
    const Cell at_start = make_cell(start->x - box.xMin, start->y - box.yMin, 0);
    if (at_start.distance > best.distance) best = at_start;
  }
  while (!cells.empty()) {
    const Cell cell = cells.top();
    cells.pop();
    if (cell.distance > best.distance) best = cell;
    if (cell.Best() - best.distance <= precision) continue;
    const double half = cell.half / 2;
    for (double dx : {-half, half}) {
      for (double dy : {-half, half}) cells.push(make_cell(cell.x + dx, cell.y + dy, half));
    }
  }
  if (!(best.distance > 0)) return std::nullopt;
  return InsidePoint{box.xMin + best.x, box.yMin + best.y, best.distance};
}

}  // namespace vodosbor
