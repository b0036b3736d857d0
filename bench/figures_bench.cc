// The figures of one catchment as batch computes them (grid-node centre,
// exact area and centroid, inside point), on the benchmarks' wavy disc:
//  - its 10,000 vertices in random order, as a points file read as an
//    outline: some 17 million crossings;
//  - the disc with 1,000,000 vertices in order: no crossing, about 55 edges
//    across each height.
// And the parts alone: the sweep (area, centroid and boundary) and the
// inside point's search on that sweep.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "batch/catchment_figures.h"
#include "bench/wavy_disc.h"
#include "grid/inside_point.h"
#include "grid/region_sweep.h"
#include "text/float_env.h"

namespace vodosbor {
namespace {

KeptRegion Disc(int vertices, bool shuffled) {
  std::vector<Vertex> ring;
  for (const auto& [x, y] : WavyDiscPoints(vertices)) ring.push_back({x, y});
  if (shuffled) std::shuffle(ring.begin(), ring.end(), std::mt19937(20261220));
  KeptRegion region;
  region.AddRing(ring, RingRole::kKeepsInside, 0);
  return region;
}

// Made once each, outside the timed loops: the 10,000 vertices shuffled,
// or the 1,000,000 in order (the benchmarks' first argument says which).
const KeptRegion& TheDisc(bool shuffled) {
  if (shuffled) {
    static const KeptRegion in_random_order = Disc(10000, true);
    return in_random_order;
  }
  static const KeptRegion in_order = Disc(1000000, false);
  return in_order;
}

void BM_AllFigures(benchmark::State& state) {
  EstablishFloatingPointEnvironment();
  const KeptRegion& region = TheDisc(state.range(1) != 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeCatchmentFigures(region, RegionBox(region), "disc.bln"));
  }
}
BENCHMARK(BM_AllFigures)->Args({10000, 1})->Args({1000000, 0})->Unit(benchmark::kMillisecond);

void BM_Sweep(benchmark::State& state) {
  EstablishFloatingPointEnvironment();
  const KeptRegion& region = TheDisc(state.range(1) != 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        SweepRegion(region, RegionBox(region), SweepOutput::kMomentsAndBoundary));
  }
}
BENCHMARK(BM_Sweep)->Args({10000, 1})->Args({1000000, 0})->Unit(benchmark::kMillisecond);

void BM_InsidePoint(benchmark::State& state) {
  EstablishFloatingPointEnvironment();
  const KeptRegion& region = TheDisc(state.range(1) != 0);
  const SweptRegion swept = SweepRegion(region, RegionBox(region), SweepOutput::kMomentsAndBoundary);
  for (auto _ : state) benchmark::DoNotOptimize(PoleOfSweep(swept, region, std::nullopt));
}
BENCHMARK(BM_InsidePoint)->Args({10000, 1})->Args({1000000, 0})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vodosbor

BENCHMARK_MAIN();
