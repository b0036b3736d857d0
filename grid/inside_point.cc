#include "grid/inside_point.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <queue>
#include <vector>

#include "grid/blanking.h"
#include "grid/cancellation.h"
#include "grid/segment_tree.h"

namespace vodosbor {
namespace {

constexpr double kRelativePrecision = 1e-3;
// Local coordinates lie in [0, 2): below this a cell's corners are no longer
// distinct doubles.
constexpr double kLocalResolution = 0x1p-50;
constexpr int64_t kMostCells = int64_t{1} << 18;

struct Cell {
  double x, y, half;  // centre and half the side, local
  double distance;    // of the centre, signed: below 0 where nothing is kept
  double Bound() const { return distance + half * std::numbers::sqrt2; }
  bool operator<(const Cell& other) const { return Bound() < other.Bound(); }
};

// What the coordinates themselves resolve, in the local frame: a step of the
// largest coordinate's last digit.
double CoordinateResolution(const LocalFrame& frame) {
  const long double largest = std::max(
      {std::fabs(frame.origin_x), std::fabs(frame.origin_y),
       std::fabs(frame.BackX(frame.width)), std::fabs(frame.BackY(frame.height))});
  if (!(largest > 0)) return 0;
  const long double step = std::ldexp(1.0L, std::ilogb(largest) - (DBL_MANT_DIG - 1));
  return static_cast<double>(std::ldexp(step, -frame.exponent));
}

class PoleSearch {
 public:
  explicit PoleSearch(const SweptRegion& swept) : tree_(swept.boundary) {}

  // Signed distance of (x, y).
  double Distance(double x, double y) {
    poll_.Step();
    const double d = std::sqrt(tree_.NearestDistance2(x, y));
    return tree_.OddCrossings(x, y) ? d : -d;
  }
  // The same for a point `offset` from one at signed distance `from`: it is
  // no farther from the boundary than |from| + offset, and on the same side
  // when the boundary lies farther than offset from that point.
  double DistanceNear(double x, double y, double from, double offset) {
    poll_.Step();
    const double bound = std::fabs(from) + offset;
    const double d = std::sqrt(tree_.NearestDistance2(x, y, bound * bound * (1 + 1e-12)));
    const bool kept = std::fabs(from) > offset ? from > 0 : tree_.OddCrossings(x, y);
    return kept ? d : -d;
  }

 private:
  SegmentTree tree_;
  CancellationPoll poll_{256};
};

}  // namespace

std::optional<Pole> PoleOfSweep(const SweptRegion& swept, const KeptRegion& region,
                                std::optional<Vertex> start) {
  if (!(swept.area > 0) || swept.boundary.empty()) return std::nullopt;
  const LocalFrame& frame = swept.frame;
  const double width = static_cast<double>(frame.width);
  const double height = static_cast<double>(frame.height);
  const double floor = std::max(kLocalResolution, CoordinateResolution(frame));
  PoleSearch search(swept);

  Cell best{width / 2, height / 2, 0, search.Distance(width / 2, height / 2)};
  auto consider = [&](double x, double y) {
    const Cell candidate{x, y, 0, search.Distance(x, y)};
    if (candidate.distance > best.distance) best = candidate;
  };
  if (swept.interior) consider(swept.interior->x, swept.interior->y);
  if (start) consider(static_cast<double>(frame.X(start->x)), static_cast<double>(frame.Y(start->y)));

  std::priority_queue<Cell> cells;
  const double half = std::max(width, height) / 2;
  cells.push({width / 2, height / 2, half, search.Distance(width / 2, height / 2)});
  int64_t evaluated = 1;
  while (!cells.empty() && evaluated < kMostCells) {
    const Cell cell = cells.top();
    cells.pop();
    if (cell.distance > best.distance) best = cell;
    const double precision = std::max(kRelativePrecision * best.distance, floor);
    // The queue gives the cell that could hold the farthest point first.
    if (cell.Bound() - best.distance <= precision) break;
    if (cell.half <= floor) continue;
    const double h = cell.half / 2;
    // Each child's centre lies h * sqrt(2) from the cell's.
    const double offset = h * std::numbers::sqrt2 * (1 + 1e-9) + floor;
    for (double dx : {-h, h}) {
      for (double dy : {-h, h}) {
        const double x = cell.x + dx, y = cell.y + dy;
        cells.push({x, y, h, search.DistanceNear(x, y, cell.distance, offset)});
      }
    }
    evaluated += 4;
  }
  if (!(best.distance > 0)) return std::nullopt;
  // The point in the coordinates' units: it lies in the box, so it is a
  // finite double.
  auto back = [&frame](double x, double y) {
    return Vertex{static_cast<double>(frame.BackX(std::clamp(static_cast<long double>(x), 0.0L, frame.width))),
                  static_cast<double>(frame.BackY(std::clamp(static_cast<long double>(y), 0.0L, frame.height)))};
  };
  Vertex point = back(best.x, best.y);
  // The kept area may hold lines and points that the blanking blanks all the
  // same and that bound no area: a lake's edge gone over twice, the corner
  // where lakes of several parts meet. The pole is to be a point the
  // blanking keeps: failing that, one a thousandth of its distance around it.
  if (!PointIsKept(region, point.x, point.y)) {
    bool found = false;
    for (int k = 0; k < 8 && !found; ++k) {
      const double angle = (2 * k + 1) * std::numbers::pi / 8;
      const double x = best.x + 1e-3 * best.distance * std::cos(angle);
      const double y = best.y + 1e-3 * best.distance * std::sin(angle);
      const Vertex moved = back(x, y);
      if (!PointIsKept(region, moved.x, moved.y)) continue;
      const double distance = search.Distance(x, y);
      if (!(distance > 0)) continue;
      best = {x, y, 0, distance};
      point = moved;
      found = true;
    }
    if (!found) return std::nullopt;
  }
  return Pole{point.x, point.y, frame.BackLength(best.distance)};
}

std::optional<InsidePoint> PoleOfInaccessibility(const KeptRegion& region,
                                                 const ContourBounds& box,
                                                 std::optional<Vertex> start) {
  const SweptRegion swept = SweepRegion(region, box, SweepOutput::kMomentsAndBoundary);
  const std::optional<Pole> pole = PoleOfSweep(swept, region, start);
  if (!pole) return std::nullopt;
  return InsidePoint{pole->x, pole->y, static_cast<double>(pole->distance)};
}

}  // namespace vodosbor
