// The outline reader of the catchment commands beside the script builder's
// strict reading of the same file, and the reader over many small files in
// turn, as a batch over catchments reads them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/wavy_disc.h"
#include "commands/line_count.h"
#include "commands/point_table.h"
#include "outline/outline_reader.h"
#include "script/contour_reader.h"
#include "text/decimal_mark.h"
#include "text/float_env.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

constexpr int kVertices = 50000;
constexpr int kSmallFiles = 1000;
constexpr int kSmallVertices = 200;

class Files {
 public:
  Files() {
    EstablishFloatingPointEnvironment();
    SetDecimalMark('.');
    folder_ = MakeBenchFolder();
    WriteWavyDisc(folder_ + "strict.bln", "%d,0\r\n", "%.3f,%.3f\r\n", kVertices);
    WriteWavyDisc(folder_ + "columns.bln", "%d 0 \"Basin\"\r\n", "  %.3f    %.3f   12.5\r\n",
                  kVertices);
    for (int f = 0; f < kSmallFiles; ++f) {
      WriteWavyDisc(SmallFile(f), "%d,0\r\n", "%.3f,%.3f\r\n", kSmallVertices);
    }
  }
  ~Files() { std::filesystem::remove_all(folder_); }
  std::string Path(const char* name) const { return folder_ + name; }
  std::string SmallFile(int f) const { return folder_ + "small" + std::to_string(f) + ".bln"; }

 private:
  std::string folder_;
};

const Files& TheFiles() {
  static Files files;
  return files;
}

// The script builder's two passes: count the lines, then parse every row.
void BM_ScriptBuilderReading(benchmark::State& state) {
  const std::string name = TheFiles().Path("strict.bln");
  SequentialTextFile file;
  PointTable rows;
  for (auto _ : state) {
    file.BindName(name);
    file.OpenToRead();
    std::string last_line;
    const int32_t count = CountLines(file, last_line);
    rows.Resize(count, 2);
    file.OpenToRead();
    ParseContourLines(file, rows, count);
    file.CloseText();
    benchmark::DoNotOptimize(rows.Cell(count - 1, 1));
  }
  state.SetItemsProcessed(state.iterations() * (kVertices + 2));
}
BENCHMARK(BM_ScriptBuilderReading)->Unit(benchmark::kMillisecond);

void BM_OutlineReaderStrict(benchmark::State& state) {
  const std::string name = TheFiles().Path("strict.bln");
  SequentialTextFile file;
  for (auto _ : state) benchmark::DoNotOptimize(ReadOutlineFile(file, name, NameText::kUtf8));
  state.SetItemsProcessed(state.iterations() * (kVertices + 2));
}
BENCHMARK(BM_OutlineReaderStrict)->Unit(benchmark::kMillisecond);

// Blank-separated columns with a z and a named header.
void BM_OutlineReaderColumns(benchmark::State& state) {
  const std::string name = TheFiles().Path("columns.bln");
  SequentialTextFile file;
  for (auto _ : state) benchmark::DoNotOptimize(ReadOutlineFile(file, name, NameText::kUtf8));
  state.SetItemsProcessed(state.iterations() * (kVertices + 2));
}
BENCHMARK(BM_OutlineReaderColumns)->Unit(benchmark::kMillisecond);

// 1,000 files of 200 vertices through one text file object; items are files.
void BM_OutlineReaderManySmallFiles(benchmark::State& state) {
  SequentialTextFile file;
  for (auto _ : state) {
    for (int f = 0; f < kSmallFiles; ++f) {
      benchmark::DoNotOptimize(ReadOutlineFile(file, TheFiles().SmallFile(f), NameText::kUtf8));
    }
  }
  state.SetItemsProcessed(state.iterations() * kSmallFiles);
}
BENCHMARK(BM_OutlineReaderManySmallFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vodosbor

BENCHMARK_MAIN();
