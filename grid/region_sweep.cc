#include "grid/region_sweep.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "grid/cancellation.h"
#include "grid/figures_texts.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

// A slab holds at most this many crossings at a time (some 64 MB of them);
// a crowded slab is cut in halves until each half holds fewer.
constexpr size_t kCrossingsAtOnce = size_t{1} << 22;

// A non-horizontal edge in the local frame, from its lower end upwards.
struct Line {
  double x_low, y_low, x_high, y_high;
  // dx / dy; infinite for an edge so nearly flat that it is no double (it
  // rises by less than a double's smallest steps): then x comes of the
  // fraction of the rise.
  double slope;
  double x_left, x_right;  // the least and the greatest of x_low, x_high
  int32_t ring;

  // Its x at the top of a slab that it spans: above its lower end.
  double XAbove(double y) const {
    if (y >= y_high) return x_high;
    double x = x_low + (y - y_low) * slope;
    if (!std::isfinite(slope)) x = x_low + (y - y_low) / (y_high - y_low) * (x_high - x_low);
    return x < x_left ? x_left : x > x_right ? x_right : x;
  }
  // Its ends exactly, so that edges meeting at a vertex meet there; between
  // them never outside their own x range.
  double XAt(double y) const { return y <= y_low ? x_low : XAbove(y); }
};

// Two edges of a slab that cross at height y; positions in the bottom order,
// `left` the one on the left at the bottom.
struct Crossing {
  double y;
  int32_t left, right;
};

// State: RegionParityState, or RegionSweepState beyond 64 rings.
template <typename State>
class Sweep {
 public:
  Sweep(const KeptRegion& region, const ContourBounds& box, SweepOutput output,
        int64_t most_crossings)
      : region_(region),
        box_(box),
        most_crossings_(most_crossings),
        frame_(FrameOfBox(box)),
        width_(static_cast<double>(frame_.width)),
        height_(static_cast<double>(frame_.height)),
        boundary_wanted_(output == SweepOutput::kMomentsAndBoundary),
        interior_wanted_(output == SweepOutput::kInteriorPoint),
        state_(region),
        far_left_kept_(state_.Kept()) {}

  SweptRegion Run();

 private:
  void CollectEdges();
  void RemoveEnded(double y);
  void InsertStarting(double y);
  // The commonest level: one edge ends at a vertex and the next begins
  // there; the new edge takes the old one's place. False for any other.
  bool PassThrough(double y);
  // False when the slab holds more crossings than it may at once.
  bool OrderSlab(double bottom, double top);
  void ListCrossings();
  void WalkSlab(double bottom, double top);
  // The same, looking only at the edges where something changed, for the
  // state in one word.
  void WalkChanged(double bottom, double top);
  bool LookOnlyAtChanges() const {
    return std::is_same_v<State, RegionParityState> && !interior_wanted_;
  }
  void Touch(size_t position) {
    if (position < touched_.size()) touched_[position] = 1;
  }
  void ChangeSign(int32_t edge, double y, int sign) {
    ChangeSign(edge, y, lines_[edge].XAt(y), sign);
  }
  // x: the edge's x at y.
  void ChangeSign(int32_t edge, double y, double x, int sign) {
    Accumulate(lines_[edge], y, x, sign_[edge] - sign);
    if (boundary_wanted_ && (sign_[edge] != 0) != (sign != 0)) BoundaryRun(edge, y, sign);
    sign_[edge] = static_cast<int16_t>(sign);
  }
  void Accumulate(const Line& line, double y, double x, int change);
  void BoundaryRun(int32_t edge, double y, int sign);
  // The sign an edge takes at the level just reached, told to LevelPieces.
  void SetLevelSign(int32_t edge, double x, double y, int sign) {
    if (sign_[edge] != sign) ChangeLevelSign(edge, x, y, sign);
  }
  void ChangeLevelSign(int32_t edge, double x, double y, int sign) {
    if (boundary_wanted_) level_changes_.push_back({x, -sign_[edge], -sign});
    ChangeSign(edge, y, sign);
  }
  void Emit(double ax, double ay, double bx, double by);
  void NextBottomOrder();
  // The horizontal boundary at height y: where what is kept just below it
  // (nothing when below_box is false) and just above it differ.
  void LevelPieces(double y, bool below_box, bool above_box);
  std::optional<LocalPoint> InteriorPoint();
  void WidestMidLine(double bottom, double top);

  const KeptRegion& region_;
  ContourBounds box_;
  int64_t most_crossings_;
  LocalFrame frame_;
  double width_, height_;
  bool boundary_wanted_, interior_wanted_;
  State state_;
  bool far_left_kept_;
  CancellationPoll poll_;

  std::vector<Line> lines_;
  std::vector<int16_t> sign_;  // per edge: its sign in the kept length
  bool scan_needed_ = false;  // an event at the level beyond pass-through vertices
  std::vector<uint32_t> pending_;  // positions that pass-through vertices changed
  std::vector<uint32_t> dirty_;  // the positions a slab must look at, ascending
  std::vector<double> run_start_;  // per edge: where its current run of boundary began
  std::vector<int32_t> starts_;  // edges by lower end
  std::vector<double> ends_;     // upper ends, ascending
  std::vector<double> ends_x_;   // and their x, in the same order
  size_t next_start_ = 0, next_end_ = 0;
  std::vector<double> levels_;

  // The active edges in the slab's bottom order, their rings, their x at its
  // bottom and top; with the state in one word, an edge's sign needs a look
  // only where something changed at it: the parity left of it when it was
  // last looked at (the top of the last slab), and whether an event beside it
  // (or the edge's being new) makes it worth a look.
  std::vector<int32_t> edge_, ring_;
  std::vector<uint64_t> prefix_;
  std::vector<uint8_t> touched_;
  std::vector<uint64_t> scratch_prefix_;
  std::vector<uint8_t> scratch_touched_;
  std::vector<double> bottom_x_, top_x_;
  std::vector<int32_t> scratch_edge_, scratch_ring_;
  std::vector<double> scratch_x_;
  std::vector<int32_t> top_order_;  // positions in the top order, when it differs
  bool crossed_ = false;
  std::vector<Crossing> crossings_;
  std::vector<uint32_t> crossing_begin_, crossing_list_, fill_at_;
  // What changed at the current level: x, and the kept state's change going
  // right past it just below the level and just above it.
  struct LevelChange {
    double x;
    int below, above;
  };
  std::vector<LevelChange> level_changes_;
  long double area2_ = 0, moment_x6_ = 0, moment_y6_ = 0;  // twice, six and six times
  int64_t crossing_count_ = 0;
  std::vector<BoundarySegment> boundary_;
  // For the surely kept point: the kept width at a slab's bottom, its rate
  // of change up the slab (per the slab's height) and how crossings change
  // that rate; the widest mid-line of a piece between crossings so far.
  double bottom_width_ = 0, width_rate_ = 0;
  std::vector<std::pair<double, double>> rate_changes_;  // at a fraction of the slab's height
  double best_width_ = 0, best_y_ = 0;
};

template <typename State>
void Sweep<State>::CollectEdges() {
  size_t count = 0;
  for (const Ring& ring : region_.rings) count += ring.end - ring.begin;
  lines_.reserve(count);
  for (size_t r = 0; r < region_.rings.size(); ++r) {
    const std::span<const Vertex> v = region_.RingVertices(region_.rings[r]);
    if (v.empty()) continue;
    double ax = static_cast<double>(frame_.X(v.back().x));  // the last joins the first
    double ay = static_cast<double>(frame_.Y(v.back().y));
    for (const Vertex& b : v) {
      const auto bx = static_cast<double>(frame_.X(b.x)), by = static_cast<double>(frame_.Y(b.y));
      if (ay != by) {  // a horizontal edge bounds no slab's side
        Line line = ay < by ? Line{ax, ay, bx, by, 0, 0, 0, 0} : Line{bx, by, ax, ay, 0, 0, 0, 0};
        line.slope = (line.x_high - line.x_low) / (line.y_high - line.y_low);
        line.x_left = std::min(line.x_low, line.x_high);
        line.x_right = std::max(line.x_low, line.x_high);
        line.ring = static_cast<int32_t>(r);
        lines_.push_back(line);
      }
      ax = bx, ay = by;
    }
    poll_.Steps(static_cast<int64_t>(v.size()));
  }
  sign_.assign(lines_.size(), 0);
  if (boundary_wanted_) run_start_.assign(lines_.size(), 0);
  // The edges by their lower ends and by their upper ends: sorted as keys
  // beside their numbers, which the sort then reads in order.
  struct Key {
    double y, x;
    int32_t edge;
    bool operator<(const Key& other) const {
      return y != other.y ? y < other.y : x < other.x;
    }
  };
  std::vector<Key> keys(lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i) keys[i] = {lines_[i].y_low, lines_[i].x_low, static_cast<int32_t>(i)};
  std::sort(keys.begin(), keys.end());
  starts_.resize(lines_.size());
  for (size_t i = 0; i < keys.size(); ++i) starts_[i] = keys[i].edge;
  for (size_t i = 0; i < lines_.size(); ++i) keys[i] = {lines_[i].y_high, lines_[i].x_high, static_cast<int32_t>(i)};
  std::sort(keys.begin(), keys.end());
  ends_.resize(lines_.size());
  ends_x_.resize(lines_.size());
  for (size_t i = 0; i < keys.size(); ++i) ends_[i] = keys[i].y, ends_x_[i] = keys[i].x;
  // Every height where an edge begins or ends, and the box's bottom and top;
  // a ring that lies flat along one height bounds nothing.
  levels_.reserve(2 * lines_.size() + 2);
  levels_.push_back(0);
  size_t i = 0, j = 0;
  while (i < starts_.size() || j < ends_.size()) {
    const double y = j == ends_.size() || (i < starts_.size() && lines_[starts_[i]].y_low < ends_[j])
                         ? lines_[starts_[i++]].y_low
                         : ends_[j++];
    if (y != levels_.back()) levels_.push_back(y);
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
      throw InputFormatError(texts::TooManyCrossings(most_crossings_));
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
void Sweep<State>::WalkSlab(double bottom, double top) {
  const size_t m = edge_.size();
  if (crossed_) ListCrossings();
  const int32_t* const edge = edge_.data();
  const int32_t* const ring = ring_.data();
  const double* const bottom_x = bottom_x_.data();
  const double* const top_x = top_x_.data();
  const uint32_t* const begin = crossed_ ? crossing_begin_.data() : nullptr;
  const uint32_t* const lists = crossing_list_.data();
  const Crossing* const crossings = crossings_.data();
  // Heights within the slab as fractions of it: a slab may be thinner than
  // the inverse of its height is a double.
  const double height = top - bottom;
  // The kept widths just above the bottom and just below the top.
  if (interior_wanted_) {
    bottom_width_ = far_left_kept_ ? width_ : 0;
    width_rate_ = 0;
    rate_changes_.clear();
  }
  bool kept_left = far_left_kept_;  // the gap left of position p
  // With at most 64 rings the state is one word, changed and looked at in a
  // few instructions; beyond, the general account, crossed and crossed back.
  constexpr bool kInOneWord = std::is_same_v<State, RegionParityState>;
  uint64_t parity = 0;  // right of the group, in one word

  for (size_t p = 0; p < m;) {
    // A group: edges that coincide all through the slab, as an edge gone
    // over twice or shared by two parts; they cross the same edges.
    size_t end = p + 1;
    while (end < m && bottom_x[end] == bottom_x[p] && top_x[end] == top_x[p]) ++end;
    uint64_t group = 0;
    bool kept_right;
    if constexpr (kInOneWord) {
      group = uint64_t{1} << ring[p];
      for (size_t q = p + 1; q < end; ++q) group ^= uint64_t{1} << ring[q];
      parity ^= group;
      kept_right = state_.KeptAt(parity);
    } else {
      for (size_t q = p; q < end; ++q) state_.Cross(ring[q]);
      kept_right = state_.Kept();
    }
    int sign = int{kept_left} - int{kept_right};
    const int32_t first = edge[p];
    SetLevelSign(first, bottom_x[p], bottom, sign);
    if (end > p + 1) {
      for (size_t q = p + 1; q < end; ++q) SetLevelSign(edge[q], bottom_x[p], bottom, 0);
    }
    if (interior_wanted_) {
      bottom_width_ += sign * bottom_x[p];
      width_rate_ += sign * (top_x[p] - bottom_x[p]);
    }
    if (begin != nullptr && begin[p] != begin[p + 1]) {
      // Each edge that crosses the group flips its ring on both sides of it.
      const uint32_t* const list = lists + begin[p];
      const uint32_t* const list_end = lists + begin[p + 1];
      const double run = top_x[p] - bottom_x[p];
      uint64_t crossed = parity;  // right of the group, as the crossings pass
      for (const uint32_t* it = list; it != list_end; ++it) {
        const Crossing& c = crossings[*it];
        const int32_t other = ring[c.left == static_cast<int32_t>(p) ? c.right : c.left];
        bool left, right;
        if constexpr (kInOneWord) {
          crossed ^= uint64_t{1} << other;
          right = state_.KeptAt(crossed);
          left = state_.KeptAt(crossed ^ group);
        } else {
          state_.Cross(other);
          right = state_.Kept();
          for (size_t q = p; q < end; ++q) state_.Cross(ring[q]);
          left = state_.Kept();
          for (size_t q = p; q < end; ++q) state_.Cross(ring[q]);
        }
        const int now = int{left} - int{right};
        if (now != sign) {
          ChangeSign(first, c.y, bottom_x[p] + (c.y - bottom) / height * run, now);
          if (interior_wanted_) {
            rate_changes_.push_back({(c.y - bottom) / height, (now - sign) * run});
          }
          sign = now;
        }
      }
      if constexpr (!kInOneWord) {
        for (const uint32_t* it = list; it != list_end; ++it) {
          const Crossing& c = crossings[*it];
          state_.Cross(ring[c.left == static_cast<int32_t>(p) ? c.right : c.left]);
        }
      }
    }
    kept_left = kept_right;
    p = end;
  }

  if (interior_wanted_) WidestMidLine(bottom, top);
}

template <typename State>
void Sweep<State>::WalkChanged(double bottom, double top) {
  if constexpr (!std::is_same_v<State, RegionParityState>) {
    WalkSlab(bottom, top);
  } else {
    const size_t m = edge_.size();
    if (crossed_) ListCrossings();
    const int32_t* const edge = edge_.data();
    const int32_t* const ring = ring_.data();
    const double* const bottom_x = bottom_x_.data();
    const double* const top_x = top_x_.data();
    const uint32_t* const begin = crossed_ ? crossing_begin_.data() : nullptr;
    const uint32_t* const lists = crossing_list_.data();
    const Crossing* const crossings = crossings_.data();
    const double height = top - bottom;
    // Which positions need a look: where the parity left of an edge changed
    // at this level, where an edge is new or beside an event, and where edges
    // cross in the slab. Elsewhere each edge keeps its sign.
    dirty_.clear();
    if (!scan_needed_) {
      // Only where pass-through vertices changed something.
      std::sort(pending_.begin(), pending_.end());
      for (const uint32_t p : pending_) {
        if (dirty_.empty() || dirty_.back() != p) dirty_.push_back(p);
        touched_[p] = 0;
      }
    } else {
      uint64_t parity = 0;
      uint64_t* const prefix = prefix_.data();
      uint8_t* const touched = touched_.data();
      for (size_t p = 0; p < m; ++p) {
        if (touched[p] || prefix[p] != parity) {
          dirty_.push_back(static_cast<uint32_t>(p));
          prefix[p] = parity;
          touched[p] = 0;
        }
        parity ^= uint64_t{1} << ring[p];
      }
    }
    if (crossed_) {
      // The positions that cross, merged in.
      const size_t changed = dirty_.size();
      for (size_t p = 0; p < m; ++p) {
        if (begin[p] != begin[p + 1]) dirty_.push_back(static_cast<uint32_t>(p));
      }
      std::inplace_merge(dirty_.begin(), dirty_.begin() + static_cast<std::ptrdiff_t>(changed),
                         dirty_.end());
    }
    scan_needed_ = false;
    pending_.clear();

    auto same = [&](size_t a, size_t b) { return bottom_x[a] == bottom_x[b] && top_x[a] == top_x[b]; };
    size_t done = 0;  // positions below it are looked at
    for (const uint32_t p : dirty_) {
      if (p < done) continue;
      // The whole group of coincident edges that p belongs to.
      size_t g = p;
      while (g > 0 && same(g - 1, g)) --g;
      size_t end = p + 1;
      while (end < m && same(end, g)) ++end;
      const uint64_t left = prefix_[g];
      uint64_t group = 0;
      for (size_t q = g; q < end; ++q) group ^= uint64_t{1} << ring[q];
      const uint64_t right = left ^ group;
      int sign = int{state_.KeptAt(left)} - int{state_.KeptAt(right)};
      const int32_t first = edge[g];
      SetLevelSign(first, bottom_x[g], bottom, sign);
      for (size_t q = g + 1; q < end; ++q) SetLevelSign(edge[q], bottom_x[g], bottom, 0);
      if (begin != nullptr && begin[g] != begin[g + 1]) {
        // Each edge that crosses the group flips its ring on both sides of it.
        const double run = top_x[g] - bottom_x[g];
        uint64_t crossed = right, partners = 0;
        for (const uint32_t* it = lists + begin[g]; it != lists + begin[g + 1]; ++it) {
          const Crossing& c = crossings[*it];
          const uint64_t other =
              uint64_t{1} << ring[c.left == static_cast<int32_t>(g) ? c.right : c.left];
          crossed ^= other;
          partners ^= other;
          const int now = int{state_.KeptAt(crossed ^ group)} - int{state_.KeptAt(crossed)};
          if (now != sign) {
            ChangeSign(first, c.y, bottom_x[g] + (c.y - bottom) / height * run, now);
            sign = now;
          }
        }
        // At the top, the parities left of the group's edges.
        for (size_t q = g; q < end; ++q) prefix_[q] ^= partners;
      }
      done = end;
    }

  }
}

template <typename State>
void Sweep<State>::WidestMidLine(double bottom, double top) {
  // The kept width is continuous and linear between crossings, where its
  // rate changes: on a piece where it is not 0 everywhere, it is not 0 at the
  // piece's middle either.
  std::sort(rate_changes_.begin(), rate_changes_.end());
  rate_changes_.push_back({1, 0});
  double at = 0, width = bottom_width_, rate = width_rate_;
  for (const auto& [next, change] : rate_changes_) {
    const double middle_width = width + rate * (next - at) / 2;
    if (next > at && middle_width > best_width_) {
      best_width_ = middle_width;
      best_y_ = bottom + (top - bottom) * (at + (next - at) / 2);
    }
    width += rate * (next - at);
    rate += change;
    at = next;
  }
}

template <typename State>
void Sweep<State>::Accumulate(const Line& line, double y, double at, int change) {
  // An edge adds sign * (F(y1) - F(y0)) for each piece [y0, y1] of one
  // sign, F the integrals from its lower end up to y; summed over its pieces
  // that is (sign before - sign after) * F(y) at each change, the first and
  // the last included (sign 0 outside the edge). The integrands are at most
  // quadratic in y, so F is exact.
  using Real = long double;
  const Real x0 = line.x_low, y0 = line.y_low, x = at;
  const Real h = (static_cast<Real>(y) - y0) * change;
  area2_ += h * (x0 + x);
  moment_x6_ += h * (x0 * x0 + x0 * x + x * x);
  moment_y6_ += h * (y0 * (2 * x0 + x) + y * (x0 + 2 * x));
}

template <typename State>
void Sweep<State>::BoundaryRun(int32_t edge, double y, int sign) {
  const Line& line = lines_[edge];
  if (sign != 0) {
    run_start_[edge] = y;
  } else {
    Emit(line.XAt(run_start_[edge]), run_start_[edge], line.XAt(y), y);
  }
}

template <typename State>
void Sweep<State>::Emit(double ax, double ay, double bx, double by) {
  if (ax == bx && ay == by) return;
  boundary_.push_back({ax, ay, bx, by});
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

template <typename State>
void Sweep<State>::LevelPieces(double y, bool below_box, bool above_box) {
  // Where an edge keeps its sign through the level, what is kept just below
  // and just above agree on both sides of it; only the changes count.
  std::sort(level_changes_.begin(), level_changes_.end(),
            [](const LevelChange& a, const LevelChange& b) { return a.x < b.x; });
  int differ = (below_box && far_left_kept_ ? 1 : 0) - (above_box && far_left_kept_ ? 1 : 0);
  double x = 0;
  for (const LevelChange& change : level_changes_) {
    if (differ != 0 && change.x > x) Emit(x, y, change.x, y);
    differ += change.below - change.above;
    x = change.x;
  }
  if (differ != 0 && width_ > x) Emit(x, y, width_, y);
  level_changes_.clear();
}

template <typename State>
std::optional<LocalPoint> Sweep<State>::InteriorPoint() {
  if (!(best_width_ > 0)) return std::nullopt;
  // The kept intervals on that mid-line, from every edge across it.
  const double y = best_y_;
  std::vector<std::pair<double, int32_t>> across;
  for (const Line& line : lines_) {
    if (line.y_low < y && y < line.y_high) across.push_back({line.XAt(y), line.ring});
  }
  std::sort(across.begin(), across.end());
  State state(region_);
  double x = 0, widest = 0, middle = 0;
  for (size_t i = 0; i <= across.size();) {
    const double at = i < across.size() ? across[i].first : width_;
    if (state.Kept() && at - x > widest) widest = at - x, middle = x + (at - x) / 2;
    if (i == across.size()) break;
    for (; i < across.size() && across[i].first == at; ++i) state.Cross(across[i].second);
    x = at;
  }
  if (!(widest > 0)) return std::nullopt;
  return LocalPoint{middle, y};
}

template <typename State>
SweptRegion Sweep<State>::Run() {
  SweptRegion result;
  result.box = box_;
  result.frame = frame_;
  CollectEdges();
  if (boundary_wanted_ && far_left_kept_) {
    Emit(0, 0, 0, height_);
    Emit(width_, 0, width_, height_);
  }
  bool below_box = false;
  size_t next = 1;
  double y = levels_.front();
  for (;;) {
    if (!PassThrough(y)) {
      RemoveEnded(y);
      InsertStarting(y);
    }
    if (next == levels_.size()) {
      if (boundary_wanted_) LevelPieces(y, below_box, false);
      break;
    }
    double top = levels_[next];
    while (!OrderSlab(y, top)) {
      const double half = y + (top - y) / 2;
      if (!(half > y && half < top)) {
        throw InputFormatError(texts::TooManyCrossings(
            crossing_count_ + static_cast<int64_t>(crossings_.size())));
      }
      top = half;
    }
    if (LookOnlyAtChanges()) {
      WalkChanged(y, top);
    } else {
      WalkSlab(y, top);
    }
    if (boundary_wanted_) LevelPieces(y, below_box, true);
    below_box = true;
    NextBottomOrder();
    if (top == levels_[next]) ++next;
    y = top;
  }

  using Real = long double;
  const Real width = width_, height = height_;
  const Real box = far_left_kept_ ? 1 : 0;
  result.area = area2_ / 2 + box * width * height;
  result.moment_x = moment_x6_ / 6 + box * width * width / 2 * height;
  result.moment_y = moment_y6_ / 6 + box * width * height * height / 2;
  result.crossings = crossing_count_;
  if (!(result.area > 0)) result.area = 0, result.moment_x = 0, result.moment_y = 0;
  if (boundary_wanted_) result.boundary = std::move(boundary_);
  if (interior_wanted_ && result.area > 0) result.interior = InteriorPoint();
  return result;
}

}  // namespace

SweptRegion SweepRegion(const KeptRegion& region, const ContourBounds& box, SweepOutput output,
                        int64_t most_crossings) {
  RequireFiniteVertices(region);
  if (region.rings.size() <= RegionParityState::kMostRings) {
    return Sweep<RegionParityState>(region, box, output, most_crossings).Run();
  }
  return Sweep<RegionSweepState>(region, box, output, most_crossings).Run();
}

}  // namespace vodosbor
