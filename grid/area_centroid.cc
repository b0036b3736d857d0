#include "grid/area_centroid.h"

#include <algorithm>
#include <cstdint>

namespace vodosbor {
namespace {

using Real = long double;

// A non-horizontal edge, relative to the origin, from its lower end upwards.
struct Edge {
  Real x_low, y_low, x_high, y_high;
  int32_t ring;  // -1 for the box's own sides
  Real slope;       // dx / dy
  Real XAt(Real y) const { return x_low + (y - y_low) * slope; }
};

Edge MakeEdge(Real x_low, Real y_low, Real x_high, Real y_high, int32_t ring) {
  return {x_low, y_low, x_high, y_high, ring, (x_high - x_low) / (y_high - y_low)};
}

// Where an edge crosses the bottom, the middle and the top of a slab.
struct EdgeInSlab {
  Real bottom, middle, top;
  int32_t ring;
};

struct Moments {
  Real area = 0, x = 0, y = 0;  // integrals of 1, x and y
};

// The trapezoid between the straight lines l and r over [ya, yb]. Every
// integrand is at most quadratic in y, so Simpson's rule is exact.
void AddTrapezoid(const EdgeInSlab& l, const EdgeInSlab& r, Real ya, Real yb, Moments& m) {
  const Real ym = (ya + yb) / 2;
  const Real h = yb - ya;
  m.area += h * ((r.bottom - l.bottom) + (r.top - l.top)) / 2;
  m.x += h / 12 *
         ((r.bottom * r.bottom - l.bottom * l.bottom) +
          4 * (r.middle * r.middle - l.middle * l.middle) + (r.top * r.top - l.top * l.top));
  m.y +=
      h / 6 * (ya * (r.bottom - l.bottom) + 4 * ym * (r.middle - l.middle) + yb * (r.top - l.top));
}

class SlabSweep {
 public:
  SlabSweep(const KeptRegion& region, const Edge& box_left, const Edge& box_right)
      : box_left_(box_left), box_right_(box_right), state_(region) {}

  // Adds what is kept of the slab [ya, yb]; every edge given spans it.
  void AddSlab(const std::vector<const Edge*>& edges, Real ya, Real yb) {
    Place(edges, ya, yb);
    if (!Ordered()) {
      SplitAtCrossings(edges, ya, yb);
      return;
    }
    AddOrdered(ya, yb);
  }

  const Moments& Total() const { return total_; }

 private:
  // The edges' places in the slab, sorted by their middles.
  void Place(const std::vector<const Edge*>& edges, Real ya, Real yb) {
    const Real ym = (ya + yb) / 2;
    placed_.clear();
    for (const Edge* e : edges) placed_.push_back({e->XAt(ya), e->XAt(ym), e->XAt(yb), e->ring});
    std::sort(placed_.begin(), placed_.end(),
              [](const EdgeInSlab& a, const EdgeInSlab& b) { return a.middle < b.middle; });
  }

  bool Ordered() const {
    for (size_t i = 1; i < placed_.size(); ++i) {
      if (placed_[i - 1].bottom > placed_[i].bottom || placed_[i - 1].top > placed_[i].top)
        return false;
    }
    return true;
  }

  void SplitAtCrossings(const std::vector<const Edge*>& edges, Real ya, Real yb) {
    std::vector<Real> cuts{ya, yb};
    for (size_t i = 0; i < edges.size(); ++i) {
      for (size_t j = i + 1; j < edges.size(); ++j) {
        // x_i(y) - x_j(y) is linear in y; where it is zero the two cross.
        const Real da = edges[i]->XAt(ya) - edges[j]->XAt(ya);
        const Real db = edges[i]->XAt(yb) - edges[j]->XAt(yb);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
          const Real y = ya + (yb - ya) * da / (da - db);
          if (y > ya && y < yb) cuts.push_back(y);
        }
      }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (size_t k = 1; k < cuts.size(); ++k) {
      Place(edges, cuts[k - 1], cuts[k]);
      AddOrdered(cuts[k - 1], cuts[k]);
    }
  }

  // Walks the edges from the box's left side, keeping each gap that the
  // region keeps.
  void AddOrdered(Real ya, Real yb) {
    const Real ym = (ya + yb) / 2;
    const EdgeInSlab box_left{box_left_.XAt(ya), box_left_.XAt(ym), box_left_.XAt(yb), -1};
    const EdgeInSlab box_right{box_right_.XAt(ya), box_right_.XAt(ym), box_right_.XAt(yb), -1};
    const EdgeInSlab* left = &box_left;
    for (const EdgeInSlab& edge : placed_) {
      if (state_.Kept()) AddTrapezoid(*left, edge, ya, yb, total_);
      state_.Cross(edge.ring);
      left = &edge;
    }
    if (state_.Kept()) AddTrapezoid(*left, box_right, ya, yb, total_);
    for (const EdgeInSlab& edge : placed_) state_.Leave(edge.ring);
  }

  Edge box_left_, box_right_;
  RegionSweepState state_;
  std::vector<EdgeInSlab> placed_;
  Moments total_;
};

}  // namespace

AreaCentroid KeptAreaCentroid(const KeptRegion& region, const ContourBounds& box) {
  AreaCentroid result{0, 0.0, 0.0};
  if (region.vertices.empty()) return result;
  const Real x0 = region.vertices.front().x;
  const Real y0 = region.vertices.front().y;

  std::vector<Edge> edges;
  std::vector<Real> levels{box.yMin - y0, box.yMax - y0};
  for (size_t r = 0; r < region.rings.size(); ++r) {
    const std::span<const Vertex> v = region.RingVertices(region.rings[r]);
    for (size_t i = 0; i < v.size(); ++i) {
      const Vertex& a = v[i];
      const Vertex& b = v[i + 1 == v.size() ? 0 : i + 1];
      levels.push_back(a.y - y0);
      if (a.y == b.y) continue;  // a horizontal edge bounds no slab's side
      const auto ring = static_cast<int32_t>(r);
      if (a.y < b.y) {
        edges.push_back(MakeEdge(a.x - x0, a.y - y0, b.x - x0, b.y - y0, ring));
      } else {
        edges.push_back(MakeEdge(b.x - x0, b.y - y0, a.x - x0, a.y - y0, ring));
      }
    }
  }
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  std::sort(edges.begin(), edges.end(),
            [](const Edge& a, const Edge& b) { return a.y_low < b.y_low; });

  const Real bottom = box.yMin - y0, top = box.yMax - y0;
  const Edge box_left = MakeEdge(box.xMin - x0, bottom, box.xMin - x0, top, -1);
  const Edge box_right = MakeEdge(box.xMax - x0, bottom, box.xMax - x0, top, -1);
  SlabSweep sweep(region, box_left, box_right);

  std::vector<const Edge*> active;
  size_t next = 0;
  for (size_t k = 1; k < levels.size(); ++k) {
    const Real ya = levels[k - 1], yb = levels[k];
    if (ya < bottom || yb > top) continue;
    while (next < edges.size() && edges[next].y_low <= ya) active.push_back(&edges[next++]);
    std::erase_if(active, [ya](const Edge* e) { return e->y_high <= ya; });
    sweep.AddSlab(active, ya, yb);
  }

  const Moments& m = sweep.Total();
  if (m.area <= 0) return result;
  result.area = m.area;
  result.x = static_cast<double>(x0 + m.x / m.area);
  result.y = static_cast<double>(y0 + m.y / m.area);
  return result;
}

AreaCentroid KeptAreaCentroid(const std::vector<Outline>& outlines, const ContourBounds& box) {
  return KeptAreaCentroid(RegionOfOutlines(outlines), box);
}

}  // namespace vodosbor
