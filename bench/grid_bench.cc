// The grid command on a 50,000-vertex outline (nRow 99, 9,900 nodes) beside
// the centre calculator on the grid it writes, in the same run; and the
// parts of the grid command alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "bench/wavy_disc.h"
#include "centre/centre_calculator.h"
#include "commands/command_window.h"
#include "commands/module_state.h"
#include "grid/blanking.h"
#include "grid/catchment_report.h"
#include "grid/grid_builder.h"
#include "grid/grid_layout.h"
#include "text/decimal_mark.h"
#include "text/float_env.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

constexpr int kVertices = 50000;

class QuietWindow : public CommandWindow {
 public:
  explicit QuietWindow(std::string folder) : folder_(std::move(folder)) {}
  std::string FolderText() override { return folder_; }
  std::string NameText() override { return "wiggly"; }
  void SetScriptStatus(std::string_view) override {}
  void SetCentreStatus(std::string_view) override {}
  void SetCaption(std::string_view) override {}
  void ShowMessage(std::string_view) override { std::abort(); }
  void ShowError(std::string_view) override { std::abort(); }

 private:
  std::string folder_;
};

// A disc of radius about 10 km in metre coordinates with a wavy edge of
// 50,000 vertices, and the blanked point file the grid command makes of it.
class Catchment {
 public:
  Catchment() {
    EstablishFloatingPointEnvironment();
    SetDecimalMark('.');
    folder_ = MakeBenchFolder();
    WriteWavyDisc(folder_ + "wiggly.bln", "%d,0\r\n", "%.3f,%.3f\r\n", kVertices);
    QuietWindow window(folder_);
    SequentialTextFile file;
    RunGridBuilder(window, file);
  }
  ~Catchment() { std::filesystem::remove_all(folder_); }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

const Catchment& TheCatchment() {
  static Catchment catchment;
  return catchment;
}

void BM_GridCommand(benchmark::State& state) {
  // One text file for all runs, as the centre calculator keeps its WorkFile.
  QuietWindow window(TheCatchment().Folder());
  SequentialTextFile file;
  for (auto _ : state) benchmark::DoNotOptimize(RunGridBuilder(window, file));
}
BENCHMARK(BM_GridCommand)->Unit(benchmark::kMillisecond);

void BM_CentreCommand(benchmark::State& state) {
  QuietWindow window(TheCatchment().Folder());
  ModuleState module_state;
  for (auto _ : state) RunCentreCalculator(window, module_state);
}
BENCHMARK(BM_CentreCommand)->Unit(benchmark::kMillisecond);

// The blanking sweep alone: 50,001 edges against 100 x 99 nodes.
void BM_BlankingSweep(benchmark::State& state) {
  std::vector<Outline> outlines(1);
  outlines[0].blanks_inside = false;
  for (int i = 0; i < kVertices; ++i) {
    const double a = 2 * std::numbers::pi * i / kVertices;
    const double r = 10000.0 * (1.0 + 0.05 * std::sin(97 * a) + 0.02 * std::sin(1501 * a));
    outlines[0].vertices.push_back({500000.0 + r * std::cos(a), 6000000.0 + r * std::sin(a)});
  }
  std::vector<double> xs, ys;
  for (int j = 0; j < 100; ++j) xs.push_back(489500.0 + j * 212.0);
  for (int i = 0; i < 99; ++i) ys.push_back(5989500.0 + i * 212.0);
  for (auto _ : state) benchmark::DoNotOptimize(KeptNodes(outlines, xs, ys));
}
BENCHMARK(BM_BlankingSweep)->Unit(benchmark::kMillisecond);

void BM_ReportCommand(benchmark::State& state) {
  QuietWindow window(TheCatchment().Folder());
  SequentialTextFile file;
  for (auto _ : state) benchmark::DoNotOptimize(RunCatchmentReport(window, file, std::nullopt));
}
BENCHMARK(BM_ReportCommand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vodosbor

BENCHMARK_MAIN();
