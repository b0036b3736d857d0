#include "grid/region_sweep.h"

#include "grid/figures_texts.h"
#include "grid/region_sweep_slabs.h"
#include "text/failures.h"

namespace vodosbor {
namespace sweep {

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
        throw CatchmentInputError(texts::TooManyCrossings(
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


template class Sweep<RegionParityState>;
template class Sweep<RegionSweepState>;

}  // namespace sweep

SweptRegion SweepRegion(const KeptRegion& region, const ContourBounds& box, SweepOutput output,
                        int64_t most_crossings) {
  RequireFiniteVertices(region);
  if (region.rings.size() <= RegionParityState::kMostRings) {
    return sweep::Sweep<RegionParityState>(region, box, output, most_crossings).Run();
  }
  return sweep::Sweep<RegionSweepState>(region, box, output, most_crossings).Run();
}

}  // namespace vodosbor
