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

// A cell of the search: its centre's distance to the boundary and, when it
// has been needed, whether the region keeps the centre. A side not yet known
// counts as kept: the bound stays an upper bound either way.
struct Cell {
  double x, y, half;  // centre and half the side, local
  double distance;    // of the centre, not signed
  int side;           // +1 kept, -1 not kept, 0 not known
  double Signed() const { return side < 0 ? -distance : distance; }
  double Bound() const { return Signed() + half * std::numbers::sqrt2; }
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
  // The distance of a point `offset` from one `from` away from the boundary:
  // no more than from + offset.
  double DistanceNear(double x, double y, double from, double offset) {
    poll_.Step();
    const double bound = from + offset;
    return std::sqrt(tree_.NearestDistance2(x, y, bound * bound * (1 + 1e-12)));
  }
  int Side(double x, double y) const { return tree_.OddCrossings(x, y) ? 1 : -1; }

 private:
  SegmentTree tree_;
  CancellationPoll poll_{256};
};

}  // namespace

std::optional<Pole> PoleOfSweep(const SweptRegion& swept, const KeptRegion& region,
                                std::optional<Vertex> start, int64_t most_cells) {
  if (!(swept.area > 0) || swept.boundary.empty()) return std::nullopt;
  const LocalFrame& frame = swept.frame;
  const double width = static_cast<double>(frame.width);
  const double height = static_cast<double>(frame.height);
  const double floor = std::max(kLocalResolution, CoordinateResolution(frame));
  PoleSearch search(swept);

  const double middle = search.Distance(width / 2, height / 2);
  Cell best{width / 2, height / 2, 0, middle, 1};
  auto consider = [&](double x, double y) {
    const double distance = search.Distance(x, y);
    if (distance > best.Signed()) best = {x, y, 0, distance, 1};
  };
  if (start) consider(static_cast<double>(frame.X(start->x)), static_cast<double>(frame.Y(start->y)));

  std::priority_queue<Cell> cells;
  const double half = std::max(width, height) / 2;
  cells.push({width / 2, height / 2, half, std::fabs(middle), middle > 0 ? 1 : -1});
  int64_t evaluated = 1;
  while (!cells.empty() && evaluated < most_cells) {
    Cell cell = cells.top();
    cells.pop();
    const double precision = std::max(kRelativePrecision * best.Signed(), floor);
    // The queue gives the cell that could hold the farthest point first.
    if (cell.Bound() - best.Signed() <= precision) break;
    if (cell.side == 0) {
      // Its side, a ray's count of crossings, is worth knowing only now:
      // outside, the cell may not be worth searching after all.
      cell.side = search.Side(cell.x, cell.y);
      if (cell.side < 0) {
        cells.push(cell);
        continue;
      }
    }
    if (cell.side > 0 && cell.distance > best.Signed()) best = cell;
    if (cell.half <= floor) continue;
    const double h = cell.half / 2;
    // Each child's centre lies h * sqrt(2) from the cell's: on the cell's
    // side of the boundary when that lies farther.
    const double offset = h * std::numbers::sqrt2 * (1 + 1e-9) + floor;
    for (double dx : {-h, h}) {
      for (double dy : {-h, h}) {
        Cell child{cell.x + dx, cell.y + dy, h,
                   search.DistanceNear(cell.x + dx, cell.y + dy, cell.distance, offset), 0};
        if (cell.distance > offset) child.side = cell.side;
        if (child.Bound() - best.Signed() > precision ||
            (child.side >= 0 && child.distance > best.Signed())) {
          cells.push(child);
        }
      }
    }
    evaluated += 4;
  }
  if (!(best.Signed() > 0)) {
    // An area kept, yet no cell met it (a sliver the cells passed by, or
    // the search stopped early): the sweep's surely kept point.
    const SweptRegion again = SweepRegion(region, swept.box, SweepOutput::kInteriorPoint);
    if (again.interior) consider(again.interior->x, again.interior->y);
    if (!(best.Signed() > 0)) return std::nullopt;
  }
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
      best = {x, y, 0, distance, 1};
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
