// The figures of a kept region on rings made of any bytes: vertices on a
// small lattice (repeated, collinear, crossing) or any double at all (huge,
// tiny, subnormal, infinite, not a number), in any roles and parts. A region
// with a vertex that is no number is refused in Russian; any other computes,
// and then: the area is a number not below 0; the centroid is a finite
// point of the box; a pole lies in the box, its distance is a number not
// below 0, and a pole clearly inside is kept by the blanking's own rule.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_support.h"
#include "grid/area_centroid.h"
#include "grid/blanking.h"
#include "grid/figures_texts.h"
#include "grid/inside_point.h"
#include "grid/kept_region.h"
#include "grid/region_sweep.h"
#include "text/failures.h"

namespace vodosbor::fuzz {
namespace {

// Enough for a few hundred thousand crossings: the run's time limit is a
// hang, and the sweep's own bound on crossings is far beyond it.
constexpr size_t kMostVertices = 400;
// The inside point's search on fewer cells than a catchment gets, so that
// the fuzzer tries more inputs: the same code, stopped sooner.
constexpr int64_t kFuzzPoleCells = 4096;

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Done() const { return at_ >= size_; }
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  double NextDouble() {
    uint8_t raw[8] = {};
    for (uint8_t& b : raw) b = Next();
    double value;
    std::memcpy(&value, raw, sizeof value);
    return value;
  }

 private:
  const uint8_t* data_;
  size_t size_, at_ = 0;
};

// A coordinate: a lattice step of the scale (high bit clear) or the next
// eight bytes as a double (high bit set).
double Coordinate(Bytes& bytes, double origin, double scale) {
  const uint8_t selector = bytes.Next();
  if (selector & 0x80) return bytes.NextDouble();
  return origin + (selector & 0x3F) * scale;
}

KeptRegion RegionOfBytes(Bytes& bytes) {
  static const double kScales[] = {1, 0.5, 1e-310, 1e300, 1e-5, 3.7e5};
  static const double kOrigins[] = {0, -1e308, 6123456.75, 1e-300};
  const uint8_t frame = bytes.Next();
  const double scale = kScales[frame % 6];
  const double origin = kOrigins[(frame / 6) % 4];
  KeptRegion region;
  size_t vertices = 0;
  while (!bytes.Done() && vertices < kMostVertices) {
    const uint8_t header = bytes.Next();
    const size_t count = (header & 0x1F) + 1;
    const auto role = static_cast<RingRole>(((header >> 5) & 3) % 3);
    const int32_t part = (header & 0x80) || region.parts == 0 ? region.parts : region.parts - 1;
    std::vector<Vertex> ring;
    for (size_t k = 0; k < count && !bytes.Done() && vertices < kMostVertices; ++k, ++vertices) {
      const double x = Coordinate(bytes, origin, scale);
      const double y = Coordinate(bytes, origin, scale);
      ring.push_back({x, y});
    }
    if (!ring.empty()) region.AddRing(ring, role, part);
  }
  return region;
}

bool AllFinite(const KeptRegion& region) {
  for (const Vertex& v : region.vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
  }
  return true;
}

bool InBox(double x, double y, const ContourBounds& box) {
  return std::isfinite(x) && std::isfinite(y) && x >= box.xMin && x <= box.xMax &&
         y >= box.yMin && y <= box.yMax;
}

}  // namespace

void CheckFigures(const uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  const KeptRegion region = RegionOfBytes(bytes);
  if (region.vertices.empty()) return;
  const bool finite = AllFinite(region);
  const ContourBounds box = RegionBox(region);
  SweptRegion swept;
  try {
    swept = SweepRegion(region, box, SweepOutput::kMomentsAndBoundary);
  } catch (const InputFormatError& refusal) {
    if (finite) Finding("finite vertices refused", refusal.Message());
    if (refusal.Message() != texts::kVertexNotFinite) Finding("another refusal", refusal.Message());
    return;
  }
  if (!finite) Finding("a vertex that is no number was not refused");
  const AreaCentroid centroid = CentroidOfSweep(swept);
  if (!std::isfinite(centroid.area) || centroid.area < 0) Finding("an area that is no number or below 0");
  if (centroid.area > 0 && !InBox(centroid.x, centroid.y, box)) Finding("a centroid outside the box");
  if (centroid.area > 0 && swept.boundary.empty()) Finding("an area without a boundary");

  const std::optional<Pole> pole =
      PoleOfSweep(swept, region, Vertex{centroid.x, centroid.y}, kFuzzPoleCells);
  if (!pole) return;
  if (!(centroid.area > 0)) Finding("a pole without a kept area");
  if (!InBox(pole->x, pole->y, box)) Finding("a pole outside the box");
  if (!std::isfinite(pole->distance) || pole->distance < 0) Finding("a distance that is no number or below 0");
  // Clear of the boundary by more than rounding, the blanking keeps it too.
  const long double side = std::max(static_cast<long double>(box.xMax) - box.xMin,
                                    static_cast<long double>(box.yMax) - box.yMin);
  if (pole->distance > 1e-6L * side && !PointIsKept(region, pole->x, pole->y)) {
    Finding("a pole that the blanking does not keep");
  }
}

}  // namespace vodosbor::fuzz
