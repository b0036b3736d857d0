#include "grid/blanking.h"

#include <algorithm>

namespace vodosbor {
namespace {

// An edge that is not horizontal, from its lower end to its upper end.
struct SlopedEdge {
  double x_low, y_low, x_high, y_high;
  int32_t outline;

  long double XAt(double y) const {
    return static_cast<long double>(x_low) + (static_cast<long double>(y) - y_low) *
                                                 (static_cast<long double>(x_high) - x_low) /
                                                 (static_cast<long double>(y_high) - y_low);
  }
};

// A horizontal edge: it touches the nodes of its row between its two ends.
struct LevelEdge {
  double y, x_left, x_right;
  int32_t outline;
};

struct Crossing {
  long double x;
  int32_t outline;
};

struct Touch {
  size_t column;
  int32_t outline;
  bool operator<(const Touch& other) const {
    return column != other.column ? column < other.column : outline < other.outline;
  }
  bool operator==(const Touch& other) const = default;
};

// Whether some row lies in [low, high]: only such edges meet a node's row.
bool SpansARow(std::span<const double> ys, double low, double high) {
  auto first = std::lower_bound(ys.begin(), ys.end(), low);
  return first != ys.end() && *first <= high;
}

// The edges that meet at least one row; on a long outline with few rows most
// edges lie between two rows and are dropped here, before any sorting.
void CollectEdges(const std::vector<Outline>& outlines, std::span<const double> ys,
                  std::vector<SlopedEdge>& sloped, std::vector<LevelEdge>& levels) {
  for (size_t o = 0; o < outlines.size(); ++o) {
    const std::vector<Vertex>& v = outlines[o].vertices;
    const auto outline = static_cast<int32_t>(o);
    for (size_t i = 0; i < v.size(); ++i) {
      const Vertex& a = v[i];
      const Vertex& b = v[i + 1 == v.size() ? 0 : i + 1];  // the last joins the first
      const double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
      if (!SpansARow(ys, low, high)) continue;
      if (a.y == b.y) {
        levels.push_back({a.y, std::min(a.x, b.x), std::max(a.x, b.x), outline});
      } else if (a.y < b.y) {
        sloped.push_back({a.x, a.y, b.x, b.y, outline});
      } else {
        sloped.push_back({b.x, b.y, a.x, a.y, outline});
      }
    }
  }
  std::sort(sloped.begin(), sloped.end(),
            [](const SlopedEdge& a, const SlopedEdge& b) { return a.y_low < b.y_low; });
  std::sort(levels.begin(), levels.end(),
            [](const LevelEdge& a, const LevelEdge& b) { return a.y < b.y; });
}

// The columns whose x lies in [left, right].
std::pair<size_t, size_t> ColumnsBetween(std::span<const double> xs, long double left,
                                         long double right) {
  auto first = std::lower_bound(xs.begin(), xs.end(), left,
                                [](double x, long double value) { return x < value; });
  auto last = std::upper_bound(first, xs.end(), right,
                               [](long double value, double x) { return value < x; });
  return {static_cast<size_t>(first - xs.begin()), static_cast<size_t>(last - xs.begin())};
}

}  // namespace

std::vector<uint8_t> KeptNodes(const std::vector<Outline>& outlines, std::span<const double> xs,
                               std::span<const double> ys) {
  std::vector<SlopedEdge> sloped;
  std::vector<LevelEdge> levels;
  CollectEdges(outlines, ys, sloped, levels);

  // An outline blocks a node while the node lies on the side its flag blanks.
  // Far to the left every node is outside every outline.
  int32_t outside_blockers = 0;
  for (const Outline& outline : outlines) outside_blockers += outline.blanks_inside ? 0 : 1;
  std::vector<uint8_t> inside(outlines.size(), 0);  // crossings passed so far, mod 2
  auto blocking_change = [&outlines](int32_t outline, bool now_inside) {
    return outlines[outline].blanks_inside == now_inside ? 1 : -1;
  };

  std::vector<uint8_t> kept(xs.size() * ys.size(), 0);
  std::vector<const SlopedEdge*> active;
  std::vector<Crossing> crossings;
  std::vector<Touch> touches;
  size_t next_sloped = 0;
  size_t first_level = 0;

  for (size_t row = 0; row < ys.size(); ++row) {
    const double y = ys[row];
    while (next_sloped < sloped.size() && sloped[next_sloped].y_low <= y) {
      active.push_back(&sloped[next_sloped++]);
    }
    std::erase_if(active, [y](const SlopedEdge* edge) { return edge->y_high < y; });
    while (first_level < levels.size() && levels[first_level].y < y) ++first_level;

    crossings.clear();
    touches.clear();
    for (const SlopedEdge* edge : active) {
      const long double x = edge->XAt(y);
      if (y < edge->y_high) crossings.push_back({x, edge->outline});
      auto [from, to] = ColumnsBetween(xs, x, x);
      for (size_t column = from; column < to; ++column) touches.push_back({column, edge->outline});
    }
    for (size_t l = first_level; l < levels.size() && levels[l].y == y; ++l) {
      auto [from, to] = ColumnsBetween(xs, levels[l].x_left, levels[l].x_right);
      for (size_t column = from; column < to; ++column)
        touches.push_back({column, levels[l].outline});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    std::sort(touches.begin(), touches.end());
    touches.erase(std::unique(touches.begin(), touches.end()), touches.end());

    int32_t blockers = outside_blockers;
    size_t crossing = 0;
    size_t touch = 0;
    for (size_t column = 0; column < xs.size(); ++column) {
      const long double x = xs[column];
      for (; crossing < crossings.size() && crossings[crossing].x < x; ++crossing) {
        const int32_t outline = crossings[crossing].outline;
        inside[outline] ^= 1;
        blockers += blocking_change(outline, inside[outline] != 0);
      }
      // A node on an edge of an outline is inside that outline.
      int32_t node_blockers = blockers;
      for (; touch < touches.size() && touches[touch].column == column; ++touch) {
        const int32_t outline = touches[touch].outline;
        if (!inside[outline]) node_blockers += blocking_change(outline, true);
      }
      kept[row * xs.size() + column] = node_blockers == 0 ? 1 : 0;
    }
    for (const Crossing& c : crossings) inside[c.outline] = 0;
  }
  return kept;
}

bool PointIsKept(const std::vector<Outline>& outlines, double x, double y) {
  const double xs[1] = {x};
  const double ys[1] = {y};
  return KeptNodes(outlines, xs, ys)[0] != 0;
}

}  // namespace vodosbor
