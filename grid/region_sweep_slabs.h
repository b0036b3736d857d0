// The slab sweep's own workings, shared by its two files: keeping the
// active edges in order from slab to slab (region_sweep_order.cc), and
// walking each slab's order for the signs, integrals and boundary
// (region_sweep.cc). region_sweep.h says what the sweep gives.
#ifndef VODOSBOR_GRID_REGION_SWEEP_SLABS_H_
#define VODOSBOR_GRID_REGION_SWEEP_SLABS_H_

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "grid/cancellation.h"
#include "grid/kept_region.h"
#include "grid/region_sweep.h"

namespace vodosbor::sweep {

// A slab holds at most this many crossings at a time (some 64 MB of them);
// a crowded slab is cut in halves until each half holds fewer.
inline constexpr size_t kCrossingsAtOnce = size_t{1} << 22;

// A non-horizontal edge in the local frame, from its lower end upwards.
struct Line {
  double x_low, y_low, x_high, y_high;
  // dx / dy, no more than the largest double: an edge that rises by less
  // than a double's smallest steps lies almost flat, and its x below reaches
  // its far end a little sooner than it should, within that rise.
  double slope;
  double x_left, x_right;  // the least and the greatest of x_low, x_high
  int32_t ring;

  // Its x at the top of a slab that it spans: above its lower end.
  double XAbove(double y) const {
    if (y >= y_high) return x_high;
    const double x = x_low + (y - y_low) * slope;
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

}  // namespace vodosbor::sweep

#endif  // VODOSBOR_GRID_REGION_SWEEP_SLABS_H_
