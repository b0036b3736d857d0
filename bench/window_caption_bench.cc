// What the FLTK window's caption costs the centre calculator: the command on
// a blanked point file of 1,000,000 nodes (100 x 10,000, CR LF, about half of
// them blanked), behind the FLTK window, whose caption counts the rows and is
// drawn at most four times a second, and behind a window whose caption costs
// nothing. Beside them, once, the window that draws its caption after every
// row, which is why the caption is throttled. Needs an X server:
//   tests/window/xvfb.py build/release/bench/window_caption_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <FL/Fl.H>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/fltk/fltk_form1.h"
#include "app/fltk/fltk_look.h"
#include "app/form1.h"
#include "commands/module_state.h"
#include "text/float_env.h"

namespace vodosbor {
namespace {

constexpr int kColumns = 100;
constexpr int kRows = 10000;

class PointFile {
 public:
  PointFile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vodosbor-window-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern + "/";
    FILE* out = std::fopen((folder_ + "grid_p.dat").c_str(), "wb");
    if (out == nullptr) std::abort();
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        // A disc of nodes left unblanked in the middle of the grid.
        double dx = column - kColumns / 2.0, dy = (row - kRows / 2.0) / 100.0;
        bool blanked = dx * dx + dy * dy > 1500.0;
        std::fprintf(out, "%.7f %.7f %s\r\n", 4300000.25 + column * 131.3636364,
                     6100000.5 + row * 12.25, blanked ? "1.70141e+038" : "153.2519836");
      }
    }
    if (std::fclose(out) != 0) std::abort();
  }
  ~PointFile() { std::filesystem::remove_all(folder_); }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

const PointFile& ThePointFile() {
  static PointFile file;
  return file;
}

// A window that shows nothing: the command's own cost.
class NullWindow : public CommandWindow {
 public:
  explicit NullWindow(std::string folder) : folder_(std::move(folder)) {}
  std::string FolderText() override { return folder_; }
  std::string NameText() override { return "grid"; }
  void SetScriptStatus(std::string_view) override {}
  void SetCentreStatus(std::string_view) override {}
  void SetCaption(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
  void ShowMessage(std::string_view) override { std::abort(); }
  void ShowError(std::string_view) override { std::abort(); }

 private:
  std::string folder_;
};

// The FLTK window with the two fields set to the bench file.
class BenchWindow : public FltkForm1 {
 public:
  explicit BenchWindow(const std::string& folder) : FltkForm1("bench") {
    Show();
    for (int i = 0; i < 10; ++i) Fl::wait(0.01);
    folder_ = folder;
  }
  std::string FolderText() override { return folder_; }
  std::string NameText() override { return "grid"; }
  void ShowMessage(std::string_view) override { std::abort(); }
  void ShowError(std::string_view) override { std::abort(); }

 private:
  std::string folder_;
};

// The FLTK window drawing its caption after every row.
class EveryRowWindow : public BenchWindow {
 public:
  using BenchWindow::BenchWindow;
  void SetCaption(std::string_view text) override {
    Window().copy_label(ScreenText(text).c_str());
    Fl::flush();
  }
};

void RunCommand(benchmark::State& state, CommandWindow& window) {
  ModuleState module_state;
  TForm1 form1(window, module_state);
  for (auto _ : state) form1.Click2();
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(kColumns) * kRows, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_CentreBehindNullWindow(benchmark::State& state) {
  NullWindow window(ThePointFile().Folder());
  RunCommand(state, window);
}

void BM_CentreBehindFltkWindow(benchmark::State& state) {
  BenchWindow window(ThePointFile().Folder());
  RunCommand(state, window);
}

void BM_CentreBehindFltkWindowDrawingEveryRow(benchmark::State& state) {
  EveryRowWindow window(ThePointFile().Folder());
  RunCommand(state, window);
}

BENCHMARK(BM_CentreBehindNullWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CentreBehindFltkWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CentreBehindFltkWindowDrawingEveryRow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vodosbor

int main(int argc, char** argv) {
  vodosbor::EstablishFloatingPointEnvironment();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
