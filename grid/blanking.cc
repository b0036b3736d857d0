/*
 * Decides, for each node of a grid given by ascending xs and non-descending ys, whether the region
 * keeps it. The edges of all rings are gathered once, those that meet no row are dropped, and the
 * rest are sorted by their lower y. Each row then takes the sloped edges that span it into an
 * active list, finds their crossings and the columns that sloped or level edges touch, and walks
 * the columns left to right. Crossings to the left of a node feed a RegionSweepState, which then
 * says whether the node is kept.
 */
#include "grid/blanking.h"

#include <algorithm>

#include "grid/cancellation.h"

namespace vodosbor {
namespace {

// An edge that is not horizontal, from its lower end to its upper end.
struct SlopedEdge {
  double x_low, y_low, x_high, y_high;
  int32_t ring;

  // Linear interpolation in long double. y_high never equals y_low here, because level edges go
  // elsewhere. For the edge 0,0 to 10,20, XAt(5) is 2.5.
  long double XAt(double y) const {
    return static_cast<long double>(x_low) + (static_cast<long double>(y) - y_low) *
                                                 (static_cast<long double>(x_high) - x_low) /
                                                 (static_cast<long double>(y_high) - y_low);
  }
};

// A horizontal edge: it touches the nodes of its row between its two ends.
struct LevelEdge {
  double y, x_left, x_right;
  int32_t ring;
};

struct Crossing {
  long double x;
  int32_t ring;
};

struct Touch {
  size_t column;
  int32_t ring;
  // Ordering by column, then ring, lets sort and unique leave each column's rings adjacent and
  // without repeats.
  bool operator<(const Touch& other) const {
    return column != other.column ? column < other.column : ring < other.ring;
  }
  bool operator==(const Touch& other) const = default;
};

// Whether some row lies in [low, high]: only such edges meet a node's row.
bool SpansARow(std::span<const double> ys, double low, double high) {
  // ys ascend, so the first row at or above low decides. With ys {0, 10}, an edge spanning 2..8
  // finds 10, which is above 8, so the edge is dropped.
  auto first = std::lower_bound(ys.begin(), ys.end(), low);
  return first != ys.end() && *first <= high;
}

// The edges that meet at least one row; on a long outline with few rows most
// edges lie between two rows and are dropped here, before any sorting.
void CollectEdges(const KeptRegion& region, std::span<const double> ys,
                  std::vector<SlopedEdge>& sloped, std::vector<LevelEdge>& levels) {
  CancellationPoll poll;
  for (size_t r = 0; r < region.rings.size(); ++r) {
    const std::span<const Vertex> v = region.RingVertices(region.rings[r]);
    const auto ring = static_cast<int32_t>(r);
    for (size_t i = 0; i < v.size(); ++i) {
      poll.Step();
      const Vertex& a = v[i];
      const Vertex& b = v[i + 1 == v.size() ? 0 : i + 1];  // the last joins the first
      const double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
      if (!SpansARow(ys, low, high)) continue;
      // A level edge is never crossed by the leftward ray, but the nodes on it lie on the ring.
      if (a.y == b.y) {
        levels.push_back({a.y, std::min(a.x, b.x), std::max(a.x, b.x), ring});
      } else if (a.y < b.y) {
        sloped.push_back({a.x, a.y, b.x, b.y, ring});
      } else {
        sloped.push_back({b.x, b.y, a.x, a.y, ring});
      }
    }
  }
  // Sorted by lower y, so the row loop can take edges in order as y rises.
  std::sort(sloped.begin(), sloped.end(),
            [](const SlopedEdge& a, const SlopedEdge& b) { return a.y_low < b.y_low; });
  std::sort(levels.begin(), levels.end(),
            [](const LevelEdge& a, const LevelEdge& b) { return a.y < b.y; });
}

// The columns whose x lies in [left, right].
std::pair<size_t, size_t> ColumnsBetween(std::span<const double> xs, long double left,
                                         long double right) {
  // Gives the half-open index range of columns inside the closed interval. With xs {0, 5, 10} and
  // [3, 7], it gives {1, 2}, that is column 1.
  auto first = std::lower_bound(xs.begin(), xs.end(), left,
                                [](double x, long double value) { return x < value; });
  auto last = std::upper_bound(first, xs.end(), right,
                               [](long double value, double x) { return value < x; });
  return {static_cast<size_t>(first - xs.begin()), static_cast<size_t>(last - xs.begin())};
}

}  // namespace

std::vector<uint8_t> KeptNodes(const KeptRegion& region, std::span<const double> xs,
                               std::span<const double> ys) {
  std::vector<SlopedEdge> sloped;
  std::vector<LevelEdge> levels;
  CollectEdges(region, ys, sloped, levels);

  RegionSweepState state(region);
  std::vector<uint8_t> kept(xs.size() * ys.size(), 0);
  std::vector<const SlopedEdge*> active;
  std::vector<Crossing> crossings;
  std::vector<Touch> touches;
  std::vector<int32_t> touched_rings;
  size_t next_sloped = 0;
  size_t first_level = 0;

  CancellationPoll poll;
  for (size_t row = 0; row < ys.size(); ++row) {
    poll.Steps(static_cast<int64_t>(active.size() + xs.size()));
    const double y = ys[row];
    // ys do not descend, so each edge joins the active list exactly once, at the first row at or
    // above its lower end.
    while (next_sloped < sloped.size() && sloped[next_sloped].y_low <= y) {
      active.push_back(&sloped[next_sloped++]);
    }
    std::erase_if(active, [y](const SlopedEdge* edge) { return edge->y_high < y; });
    while (first_level < levels.size() && levels[first_level].y < y) ++first_level;

    crossings.clear();
    touches.clear();
    for (const SlopedEdge* edge : active) {
      const long double x = edge->XAt(y);
      // A crossing counts at the lower end and not at the upper one. Where an outline passes
      // through a vertex on the row, the vertex is then counted once; at a peak or a trough it is
      // counted twice or not at all, which keeps the parity.
      if (y < edge->y_high) crossings.push_back({x, edge->ring});
      // Only the columns whose x equals the crossing exactly are touched.
      auto [from, to] = ColumnsBetween(xs, x, x);
      for (size_t column = from; column < to; ++column) touches.push_back({column, edge->ring});
    }
    for (size_t l = first_level; l < levels.size() && levels[l].y == y; ++l) {
      auto [from, to] = ColumnsBetween(xs, levels[l].x_left, levels[l].x_right);
      for (size_t column = from; column < to; ++column) touches.push_back({column, levels[l].ring});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    std::sort(touches.begin(), touches.end());
    touches.erase(std::unique(touches.begin(), touches.end()), touches.end());

    size_t crossing = 0;
    size_t touch = 0;
    for (size_t column = 0; column < xs.size(); ++column) {
      const long double x = xs[column];
      // The state carries over from column to column within the row. Only crossings strictly left
      // of the node are applied; one at the node's own x is seen as a touch instead.
      for (; crossing < crossings.size() && crossings[crossing].x < x; ++crossing) {
        state.Cross(crossings[crossing].ring);
      }
      // A node on an edge of a ring lies on that ring, neither inside nor outside.
      touched_rings.clear();
      for (; touch < touches.size() && touches[touch].column == column; ++touch) {
        touched_rings.push_back(touches[touch].ring);
      }
      // A node touched by a ring is decided by KeptOnEdges with those rings. Otherwise the
      // crossings so far decide it.
      const bool node_kept = touched_rings.empty() ? state.Kept() : state.KeptOnEdges(touched_rings);
      kept[row * xs.size() + column] = node_kept ? 1 : 0;
    }
    for (const Crossing& c : crossings) state.Leave(c.ring);
  }
  return kept;
}

std::vector<uint8_t> KeptNodes(const std::vector<Outline>& outlines, std::span<const double> xs,
                               std::span<const double> ys) {
  return KeptNodes(RegionOfOutlines(outlines), xs, ys);
}

// A grid of one node.
bool PointIsKept(const KeptRegion& region, double x, double y) {
  const double xs[1] = {x};
  const double ys[1] = {y};
  return KeptNodes(region, xs, ys)[0] != 0;
}

bool PointIsKept(const std::vector<Outline>& outlines, double x, double y) {
  return PointIsKept(RegionOfOutlines(outlines), x, y);
}

}  // namespace vodosbor
