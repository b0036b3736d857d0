// ParseNumber with the store into a double, on the coordinate texts the
// program reads, beside std::from_chars on the same texts in the same run.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string_view>

#include "text/decimal_mark.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

// An x and a y of the blanked point file, and the z of a blanked node.
constexpr std::string_view kTexts[] = {"612345.125", "6123456.98", "1.70141e+038"};

void ParseNumberAndStore(benchmark::State& state) {
  SetDecimalMark('.');
  const std::string_view text = kTexts[state.range(0)];
  for (auto _ : state) {
    std::string_view input = text;
    benchmark::DoNotOptimize(input);
    double value = StoreDouble(ParseNumber(input));
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::string(text));
}

void FromChars(benchmark::State& state) {
  const std::string_view text = kTexts[state.range(0)];
  for (auto _ : state) {
    std::string_view input = text;
    benchmark::DoNotOptimize(input);
    double value = 0.0;
    std::from_chars(input.data(), input.data() + input.size(), value);
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::string(text));
}

BENCHMARK(ParseNumberAndStore)->DenseRange(0, 2);
BENCHMARK(FromChars)->DenseRange(0, 2);

}  // namespace
}  // namespace vodosbor

BENCHMARK_MAIN();
