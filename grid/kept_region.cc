/*
 * Builds a KeptRegion's shared vertex store, its bounding box and the power-of-two local frame,
 * and keeps the running account the sweeps consult to know whether a point is kept.
 * RegionSweepState starts from the far-left position, outside every ring. Cross flips one ring's
 * parity, and Block turns the change in that ring's blocking into a change of its part's blocker
 * count. KeptOnEdges applies the on-edge rule only for one look and then undoes it.
 * RegionParityState instead packs the same rule into bit masks built once, for at most 64 rings.
 */
#include "grid/kept_region.h"

#include <algorithm>
#include <string>

#include "grid/figures_texts.h"
#include "text/failures.h"

namespace vodosbor {

void KeptRegion::AddRing(std::span<const Vertex> ring, RingRole role, int32_t part) {
  const size_t begin = vertices.size();
  vertices.insert(vertices.end(), ring.begin(), ring.end());
  // The ring is the half-open range [begin, end) of vertices, so ring spans never overlap.
  rings.push_back({begin, vertices.size(), role, part});
  // parts only grows, so rings may be added in any part order; a first ring of part 3 makes parts
  // 4.
  parts = std::max(parts, part + 1);
}

KeptRegion RegionOfOutlines(const std::vector<Outline>& outlines) {
  KeptRegion region;
  size_t count = 0;
  for (const Outline& outline : outlines) count += outline.vertices.size();
  region.vertices.reserve(count);
  for (const Outline& outline : outlines) {
    region.AddRing(outline.vertices,
                   outline.blanks_inside ? RingRole::kBlanksInside : RingRole::kKeepsInside, 0);
  }
  // Set after the loop so that even an empty outline list gives one part; with no rings that part
  // has no blockers and RegionSweepState counts it as clear.
  region.parts = 1;
  return region;
}

ContourBounds RegionBox(const KeptRegion& region) {
  if (region.vertices.empty()) return {0, 0, 0, 0};
  const Vertex& first = region.vertices.front();
  ContourBounds box{first.x, first.x, first.y, first.y};
  for (const Vertex& v : region.vertices) {
    box.xMin = std::min(box.xMin, v.x);
    box.xMax = std::max(box.xMax, v.x);
    box.yMin = std::min(box.yMin, v.y);
    box.yMax = std::max(box.yMax, v.y);
  }
  return box;
}

void RequireFiniteVertices(const KeptRegion& region) {
  for (const Vertex& v : region.vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
      throw CatchmentInputError(std::string(texts::kVertexNotFinite));
    }
  }
}

LocalFrame FrameOfBox(const ContourBounds& box) {
  LocalFrame frame;
  frame.origin_x = box.xMin;
  frame.origin_y = box.yMin;
  // The subtraction is done in long double, so the sides of a box from -1e308 to 1e308 stay
  // finite.
  const long double width = static_cast<long double>(box.xMax) - box.xMin;
  const long double height = static_cast<long double>(box.yMax) - box.yMin;
  const long double side = std::max(width, height);
  // ilogb gives e with side in [2^e, 2^(e+1)).
  frame.exponent = side > 0 ? std::ilogb(side) : 0;
  frame.width = std::ldexp(width, -frame.exponent);
  frame.height = std::ldexp(height, -frame.exponent);
  return frame;
}

RegionSweepState::RegionSweepState(const KeptRegion& region)
    : region_(region),
      inside_(region.rings.size(), 0),
      blockers_(static_cast<size_t>(region.parts), 0) {
  // Far to the left a point is outside every ring: only the rings that keep
  // their inside block it.
  for (size_t r = 0; r < region.rings.size(); ++r) {
    // Outside every ring, only a kKeepsInside ring blocks, so each part's count starts as its
    // number of such rings.
    if (Blocks(static_cast<int32_t>(r), false, false)) ++blockers_[region.rings[r].part];
  }
  // A part with no blockers at all keeps the far-left point.
  clear_parts_ = static_cast<int32_t>(std::count(blockers_.begin(), blockers_.end(), 0));
}

void RegionSweepState::Block(int32_t ring, int change) {
  if (change == 0) return;
  int32_t& blockers = blockers_[region_.rings[ring].part];
  if (blockers == 0) --clear_parts_;
  blockers += change;
  if (blockers == 0) ++clear_parts_;
}

void RegionSweepState::Cross(int32_t ring) {
  const bool was_inside = inside_[ring] != 0;
  inside_[ring] = was_inside ? 0 : 1;
  // The change is blocking after minus blocking before: entering a kBlanksInside ring gives 1 - 0
  // = +1.
  Block(ring, int{Blocks(ring, !was_inside, false)} - int{Blocks(ring, was_inside, false)});
}

void RegionSweepState::Leave(int32_t ring) {
  // Crossing only when inside returns the ring's parity to 0 and restores its part's count.
  if (inside_[ring]) Cross(ring);
}

bool RegionSweepState::KeptOnEdges(std::span<const int32_t> rings) {
  auto change = [this](int32_t ring) {
    const bool inside = inside_[ring] != 0;
    return int{Blocks(ring, inside, true)} - int{Blocks(ring, inside, false)};
  };
  for (int32_t ring : rings) Block(ring, change(ring));
  const bool kept = Kept();
  // change is computed again here from the unchanged inside_, so the same amounts are taken back
  // and the counts return to where they were.
  for (int32_t ring : rings) Block(ring, -change(ring));
  return kept;
}

RegionParityState::RegionParityState(const KeptRegion& region)
    : parts_(static_cast<size_t>(region.parts), 0) {
  // The second bound keeps every shift below 64; rings from the 65th on get no bit.
  for (size_t r = 0; r < region.rings.size() && r < kMostRings; ++r) {
    const uint64_t bit = uint64_t{1} << r;
    const RingRole role = region.rings[r].role;
    if (RingBlocks(role, true, false)) blocks_inside_ |= bit;
    if (RingBlocks(role, false, false)) blocks_outside_ |= bit;
    parts_[region.rings[r].part] |= bit;
  }
}

}  // namespace vodosbor
