// NextLine over a cached 40 MB file of "x y z" lines with CR LF ends, beside
// a plain read() of the same file in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

constexpr size_t kFileSize = 40u << 20;

// The blanked point file's kind of line: x, y and z separated by spaces.
class PointFile {
 public:
  PointFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vodosbor-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    name_ = folder_ + "/points_p.dat";
    std::string text;
    text.reserve(kFileSize + 100);
    char line[100];
    for (long row = 0; text.size() < kFileSize; ++row) {
      int size = std::snprintf(line, sizeof line, "%.7f %.7f %s\r\n", 612345.125 + static_cast<double>(row % 977) * 12.5,
                               6123456.98 - static_cast<double>(row / 977) * 12.5,
                               row % 3 == 0 ? "1.70141e+038" : "153.2519836");
      text.append(line, static_cast<size_t>(size));
    }
    FILE* out = std::fopen(name_.c_str(), "wb");
    if (out == nullptr || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) std::abort();
    size_ = text.size();
  }
  ~PointFile() { std::filesystem::remove_all(folder_); }

  const std::string& Name() const { return name_; }
  size_t Size() const { return size_; }

 private:
  std::string folder_;
  std::string name_;
  size_t size_ = 0;
};

const PointFile& ThePointFile() {
  static PointFile file;
  return file;
}

void BM_NextLine(benchmark::State& state) {
  const PointFile& points = ThePointFile();
  SequentialTextFile file;
  file.BindName(points.Name());
  std::string line;
  for (auto _ : state) {
    file.OpenToRead();
    size_t lines = 0;
    while (!file.AtTextEnd()) {
      file.NextLine(line);
      benchmark::DoNotOptimize(line.data());
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
  file.CloseText();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * points.Size()));
}

// The same with the NextLine that returns a new string for every line.
void BM_NextLineReturningString(benchmark::State& state) {
  const PointFile& points = ThePointFile();
  SequentialTextFile file;
  file.BindName(points.Name());
  for (auto _ : state) {
    file.OpenToRead();
    size_t bytes = 0;
    while (!file.AtTextEnd()) bytes += file.NextLine().size();
    benchmark::DoNotOptimize(bytes);
  }
  file.CloseText();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * points.Size()));
}

// The floor: read() of the whole file in 1 MB blocks, touching nothing.
void BM_PlainRead(benchmark::State& state) {
  const PointFile& points = ThePointFile();
  auto buffer = std::make_unique<char[]>(1u << 20);
  for (auto _ : state) {
    int descriptor = open(points.Name().c_str(), O_RDONLY | O_CLOEXEC);
    ssize_t count;
    while ((count = read(descriptor, buffer.get(), 1u << 20)) > 0) benchmark::DoNotOptimize(buffer.get());
    close(descriptor);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * points.Size()));
}

// A small contour file read whole by a new file object each time, as every
// short command does once per file: the cost of the object's 1 MiB buffer
// shows here beside that of the few lines.
void BM_SmallFileNewObject(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "vodosbor-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) std::abort();
  const std::string name = folder + "/1.bln";
  FILE* out = std::fopen(name.c_str(), "wb");
  const char kContour[] = "5,0\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n";
  if (out == nullptr || std::fwrite(kContour, 1, sizeof kContour - 1, out) != sizeof kContour - 1 ||
      std::fclose(out) != 0) {
    std::abort();
  }
  std::string line;
  for (auto _ : state) {
    SequentialTextFile file;
    file.BindName(name);
    file.OpenToRead();
    while (!file.AtTextEnd()) file.NextLine(line);
    file.CloseText();
    benchmark::DoNotOptimize(line.data());
  }
  std::filesystem::remove_all(folder);
}

// Rates by wall-clock time: the read() calls spend it in the kernel.
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NextLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NextLineReturningString)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SmallFileNewObject)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vodosbor

BENCHMARK_MAIN();
