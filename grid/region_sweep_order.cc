#include "grid/region_sweep_slabs.h"

#include "grid/figures_texts.h"
#include "text/failures.h"

namespace vodosbor::sweep {

template <typename State>
void Sweep<State>::CollectEdges() {
  size_t count = 0;
  for (const Ring& ring : region_.rings) count += ring.end - ring.begin;
  lines_.reserve(count);
  // The vertices in the local frame, and for each the edge that ends its
  // ring's run into it (-1 when that edge is flat).
  struct Point {
    double y, x;
    int32_t vertex;
    bool operator<(const Point& other) const { return y != other.y ? y < other.y : x < other.x; }
  };
  std::vector<Point> points(count);
  std::vector<int32_t> edge_into(count, -1), next_vertex(count);
  for (size_t r = 0; r < region_.rings.size(); ++r) {
    const Ring& ring = region_.rings[r];
    if (ring.begin == ring.end) continue;
    for (size_t i = ring.begin; i < ring.end; ++i) {
      const Vertex& v = region_.vertices[i];
      points[i] = {static_cast<double>(frame_.Y(v.y)), static_cast<double>(frame_.X(v.x)),
                   static_cast<int32_t>(i)};
      next_vertex[i] = static_cast<int32_t>(i + 1 == ring.end ? ring.begin : i + 1);
    }
    for (size_t i = ring.begin; i < ring.end; ++i) {
      const Point& a = points[i == ring.begin ? ring.end - 1 : i - 1];  // the last joins the first
      const Point& b = points[i];
      if (a.y == b.y) continue;  // a horizontal edge bounds no slab's side
      Line line = a.y < b.y ? Line{a.x, a.y, b.x, b.y, 0, 0, 0, 0} : Line{b.x, b.y, a.x, a.y, 0, 0, 0, 0};
      line.slope = std::clamp((line.x_high - line.x_low) / (line.y_high - line.y_low), -DBL_MAX,
                              DBL_MAX);
      line.x_left = std::min(line.x_low, line.x_high);
      line.x_right = std::max(line.x_low, line.x_high);
      line.ring = static_cast<int32_t>(r);
      edge_into[i] = static_cast<int32_t>(lines_.size());
      lines_.push_back(line);
    }
    poll_.Steps(static_cast<int64_t>(ring.end - ring.begin));
  }
  sign_.assign(lines_.size(), 0);
  if (boundary_wanted_) run_start_.assign(lines_.size(), 0);
  // One sort of the vertices by height, then x, gives the edges by their
  // lower ends and by their upper ends: each vertex begins or ends the two
  // edges that meet at it.
  std::sort(points.begin(), points.end());
  starts_.clear();
  starts_.reserve(lines_.size());
  ends_.clear();
  ends_.reserve(lines_.size());
  ends_x_.clear();
  ends_x_.reserve(lines_.size());
  levels_.reserve(count + 2);
  levels_.push_back(0);
  for (const Point& point : points) {
    if (point.y != levels_.back()) levels_.push_back(point.y);
    for (const int32_t edge : {edge_into[point.vertex], edge_into[next_vertex[point.vertex]]}) {
      if (edge < 0) continue;
      if (lines_[edge].y_low == point.y) {
        starts_.push_back(edge);
      } else {
        ends_.push_back(point.y);
        ends_x_.push_back(point.x);
      }
    }
  }
  if (height_ != levels_.back()) levels_.push_back(height_);
}

template <typename State>
bool Sweep<State>::PassThrough(double y) {
  size_t ends = 0, starts = 0;
  while (next_end_ + ends < ends_.size() && ends_[next_end_ + ends] == y) ++ends;
  while (next_start_ + starts < starts_.size() && lines_[starts_[next_start_ + starts]].y_low == y) {
    ++starts;
  }
  // Each ending edge followed at its own vertex by one that begins: both
  // come sorted by x.
  if (ends == 0 || ends != starts || ends > 8) return false;
  for (size_t k = 0; k < ends; ++k) {
    if (ends_x_[next_end_ + k] != lines_[starts_[next_start_ + k]].x_low) return false;
    if (k > 0 && ends_x_[next_end_ + k] == ends_x_[next_end_ + k - 1]) return false;
  }
  for (size_t k = 0; k < ends; ++k) {
    const double x = ends_x_[next_end_ + k];
    const int32_t starting = starts_[next_start_ + k];
    size_t i = static_cast<size_t>(std::lower_bound(bottom_x_.begin(), bottom_x_.end(), x) -
                                   bottom_x_.begin());
    while (lines_[edge_[i]].y_high != y || bottom_x_[i] != x) ++i;
    SetLevelSign(edge_[i], x, y, 0);
    // Same place, same ring: the parities left of every edge stay.
    edge_[i] = starting;
    ring_[i] = lines_[starting].ring;
    touched_[i] = 1;
    if (i > 0) Touch(i - 1), pending_.push_back(static_cast<uint32_t>(i - 1));
    pending_.push_back(static_cast<uint32_t>(i));
    if (i + 1 < edge_.size()) Touch(i + 1), pending_.push_back(static_cast<uint32_t>(i + 1));
  }
  next_end_ += ends;
  next_start_ += starts;
  return true;
}

template <typename State>
void Sweep<State>::RemoveEnded(double y) {
  const size_t first = next_end_;
  while (next_end_ < ends_.size() && ends_[next_end_] == y) ++next_end_;
  if (first == next_end_) return;
  scan_needed_ = true;
  // An edge ends where its x at y is its upper end's.
  auto remove = [&](size_t i) {
    SetLevelSign(edge_[i], bottom_x_[i], y, 0);
  };
  if (next_end_ - first > 8) {
    size_t kept = 0;
    for (size_t i = 0; i < edge_.size(); ++i) {
      if (lines_[edge_[i]].y_high == y) {
        remove(i);
      } else {
        edge_[kept] = edge_[i];
        ring_[kept] = ring_[i];
        prefix_[kept] = prefix_[i];
        touched_[kept] = touched_[i];
        bottom_x_[kept++] = bottom_x_[i];
      }
    }
    edge_.resize(kept);
    ring_.resize(kept);
    prefix_.resize(kept);
    touched_.resize(kept);
    bottom_x_.resize(kept);
    std::fill(touched_.begin(), touched_.end(), uint8_t{1});
    return;
  }
  // A few: each found among the edges at its own x.
  for (size_t k = first; k < next_end_; ++k) {
    const double x = ends_x_[k];
    size_t i = static_cast<size_t>(std::lower_bound(bottom_x_.begin(), bottom_x_.end(), x) -
                                   bottom_x_.begin());
    while (lines_[edge_[i]].y_high != y || bottom_x_[i] != x) ++i;
    remove(i);
    edge_.erase(edge_.begin() + static_cast<std::ptrdiff_t>(i));
    ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(i));
    prefix_.erase(prefix_.begin() + static_cast<std::ptrdiff_t>(i));
    touched_.erase(touched_.begin() + static_cast<std::ptrdiff_t>(i));
    bottom_x_.erase(bottom_x_.begin() + static_cast<std::ptrdiff_t>(i));
    // Its neighbours may have shared it as a group.
    Touch(i);
    if (i > 0) Touch(i - 1);
  }
}

template <typename State>
void Sweep<State>::InsertStarting(double y) {
  const size_t first = next_start_;
  while (next_start_ < starts_.size() && lines_[starts_[next_start_]].y_low == y) ++next_start_;
  if (first == next_start_) return;
  scan_needed_ = true;
  if (next_start_ - first <= 8) {
    for (size_t s = first; s < next_start_; ++s) {
      const int32_t e = starts_[s];
      const double x = lines_[e].x_low;
      const auto at = std::upper_bound(bottom_x_.begin(), bottom_x_.end(), x) - bottom_x_.begin();
      edge_.insert(edge_.begin() + at, e);
      ring_.insert(ring_.begin() + at, lines_[e].ring);
      prefix_.insert(prefix_.begin() + at, 0);
      touched_.insert(touched_.begin() + at, 1);
      bottom_x_.insert(bottom_x_.begin() + at, x);
      if (at > 0) Touch(static_cast<size_t>(at) - 1);
      Touch(static_cast<size_t>(at) + 1);
    }
    return;
  }
  // Many: both runs ascend in x at y, merge them.
  scratch_edge_.clear();
  scratch_ring_.clear();
  scratch_x_.clear();
  scratch_prefix_.clear();
  size_t a = 0;
  auto take = [this](int32_t edge, int32_t ring, double x, uint64_t prefix) {
    scratch_edge_.push_back(edge);
    scratch_ring_.push_back(ring);
    scratch_x_.push_back(x);
    scratch_prefix_.push_back(prefix);
  };
  for (size_t s = first; s < next_start_; ++s) {
    const int32_t e = starts_[s];
    const double x = lines_[e].x_low;
    for (; a < edge_.size() && bottom_x_[a] <= x; ++a) take(edge_[a], ring_[a], bottom_x_[a], prefix_[a]);
    take(e, lines_[e].ring, x, 0);
  }
  for (; a < edge_.size(); ++a) take(edge_[a], ring_[a], bottom_x_[a], prefix_[a]);
  edge_.swap(scratch_edge_);
  ring_.swap(scratch_ring_);
  bottom_x_.swap(scratch_x_);
  prefix_.swap(scratch_prefix_);
  touched_.assign(edge_.size(), 1);
}

template <typename State>
bool Sweep<State>::OrderSlab(double bottom, double top) {
  const size_t m = edge_.size();
  top_x_.resize(m);
  int32_t* const edge = edge_.data();
  int32_t* const ring = ring_.data();
  const double* const bottom_x = bottom_x_.data();
  double* const top_x = top_x_.data();
  const Line* const lines = lines_.data();
  // Most slabs keep their order to the top: one pass finds that.
  bool out_of_order = false;
  double previous = -INFINITY;
  for (size_t i = 0; i < m; ++i) {
    const double x = lines[edge[i]].XAbove(top);
    top_x[i] = x;
    out_of_order |= x < previous;
    previous = x;
  }
  crossed_ = false;
  if (out_of_order) {
    // The bottom order: by x at the bottom, then at the top. The edges come
    // sorted by the first already; only ties move.
    for (size_t i = 1; i < m; ++i) {
      if (!(bottom_x[i - 1] == bottom_x[i] && top_x[i - 1] > top_x[i])) continue;
      const int32_t e = edge[i], r = ring[i];
      const uint64_t prefix = prefix_[i];
      const double b = bottom_x[i], t = top_x[i];
      size_t j = i;
      for (; j > 0 && bottom_x[j - 1] == b && top_x[j - 1] > t; --j) {
        edge[j] = edge[j - 1];
        ring[j] = ring[j - 1];
        prefix_[j] = prefix_[j - 1];
        top_x[j] = top_x[j - 1];
      }
      edge[j] = e;
      ring[j] = r;
      prefix_[j] = prefix;
      top_x[j] = t;
      scan_needed_ = true;
      for (size_t q = j; q <= i; ++q) Touch(q);
    }
    // The top order, by x at the top, then at the bottom.
    for (size_t i = 1; i < m && !crossed_; ++i) {
      crossed_ = top_x[i] < top_x[i - 1] ||
                 (top_x[i] == top_x[i - 1] && bottom_x[i] < bottom_x[i - 1]);
    }
  }
  crossings_.clear();
  if (crossed_) {
    // By insertion: each step left is one pair that the two orders invert,
    // that is one crossing inside the slab.
    top_order_.resize(m);
    int32_t* const order = top_order_.data();
    for (size_t i = 0; i < m; ++i) {
      const double t = top_x[i], b = bottom_x[i];
      size_t j = i;
      for (; j > 0; --j) {
        const auto k = static_cast<size_t>(order[j - 1]);
        if (!(t < top_x[k] || (t == top_x[k] && b < bottom_x[k]))) break;
        if (crossings_.size() == kCrossingsAtOnce) return false;
        crossings_.push_back({0, order[j - 1], static_cast<int32_t>(i)});
        order[j] = order[j - 1];
      }
      order[j] = static_cast<int32_t>(i);
    }
    if (crossing_count_ + static_cast<int64_t>(crossings_.size()) > most_crossings_) {
      throw CatchmentInputError(texts::TooManyCrossings(most_crossings_));
    }
    crossing_count_ += static_cast<int64_t>(crossings_.size());
    // Where each pair crosses: their x differences at the bottom and the top
    // have opposite signs.
    const double height = top - bottom;
    for (Crossing& c : crossings_) {
      const double below = bottom_x[c.right] - bottom_x[c.left];
      const double above = top_x[c.left] - top_x[c.right];
      c.y = std::clamp(bottom + height * (below / (below + above)), bottom, top);
    }
  }
  poll_.Steps(static_cast<int64_t>(m + crossings_.size()));
  return true;
}

template <typename State>
void Sweep<State>::ListCrossings() {
  const size_t m = edge_.size();
  crossing_begin_.assign(m + 1, 0);
  for (const Crossing& c : crossings_) {
    ++crossing_begin_[c.left + 1];
    ++crossing_begin_[c.right + 1];
  }
  for (size_t p = 0; p < m; ++p) crossing_begin_[p + 1] += crossing_begin_[p];
  crossing_list_.resize(2 * crossings_.size());
  fill_at_.assign(crossing_begin_.begin(), crossing_begin_.end() - 1);
  for (size_t c = 0; c < crossings_.size(); ++c) {
    crossing_list_[fill_at_[crossings_[c].left]++] = static_cast<uint32_t>(c);
    crossing_list_[fill_at_[crossings_[c].right]++] = static_cast<uint32_t>(c);
  }
  // Each position's crossings from the bottom up; most lists are short.
  const Crossing* const crossings = crossings_.data();
  for (size_t p = 0; p < m; ++p) {
    uint32_t* const list = crossing_list_.data() + crossing_begin_[p];
    const size_t count = crossing_begin_[p + 1] - crossing_begin_[p];
    if (count < 2) continue;
    if (count > 16) {
      std::sort(list, list + count,
                [crossings](uint32_t a, uint32_t b) { return crossings[a].y < crossings[b].y; });
      continue;
    }
    for (size_t i = 1; i < count; ++i) {
      const uint32_t moving = list[i];
      size_t j = i;
      for (; j > 0 && crossings[list[j - 1]].y > crossings[moving].y; --j) list[j] = list[j - 1];
      list[j] = moving;
    }
  }
}

template <typename State>
void Sweep<State>::NextBottomOrder() {
  // The next slab's bottom order is this one's top order, at its top.
  if (!crossed_) {
    bottom_x_.swap(top_x_);
    return;
  }
  const size_t m = edge_.size();
  scratch_edge_.resize(m);
  scratch_ring_.resize(m);
  scratch_x_.resize(m);
  scratch_prefix_.resize(m);
  for (size_t i = 0; i < m; ++i) {
    scratch_edge_[i] = edge_[top_order_[i]];
    scratch_ring_[i] = ring_[top_order_[i]];
    scratch_x_[i] = top_x_[top_order_[i]];
    scratch_prefix_[i] = prefix_[top_order_[i]];
  }
  edge_.swap(scratch_edge_);
  ring_.swap(scratch_ring_);
  bottom_x_.swap(scratch_x_);
  prefix_.swap(scratch_prefix_);
}


template class Sweep<RegionParityState>;
template class Sweep<RegionSweepState>;

}  // namespace vodosbor::sweep
