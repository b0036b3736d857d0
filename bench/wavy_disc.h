// The benchmarks' catchment: a disc of radius about 10 km in metre
// coordinates (x near 500,000, y near 6,000,000) with a wavy edge, written as
// a contour file, in a temporary folder of its own.
#ifndef VODOSBOR_BENCH_WAVY_DISC_H_
#define VODOSBOR_BENCH_WAVY_DISC_H_

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace vodosbor {

// A fresh temporary folder; its name ends with "/".
inline std::string MakeBenchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vodosbor-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern + "/";
}

// The disc's vertices, the first not repeated at the end.
inline std::vector<std::pair<double, double>> WavyDiscPoints(int vertices) {
  std::vector<std::pair<double, double>> points;
  points.reserve(static_cast<size_t>(vertices));
  for (int i = 0; i < vertices; ++i) {
    const double a = 2 * std::numbers::pi * i / vertices;
    const double r = 10000.0 * (1.0 + 0.05 * std::sin(97 * a) + 0.02 * std::sin(1501 * a));
    points.push_back({500000.0 + r * std::cos(a), 6000000.0 + r * std::sin(a)});
  }
  return points;
}

// The header (printf form of the count, vertices + 1) and vertices + 1
// vertex lines (printf form of x and y), the last vertex the first again.
inline void WriteWavyDisc(const std::string& path, const char* header, const char* line,
                          int vertices) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) std::abort();
  std::fprintf(out, header, vertices + 1);
  for (int i = 0; i <= vertices; ++i) {
    const double a = 2 * std::numbers::pi * (i % vertices) / vertices;
    const double r = 10000.0 * (1.0 + 0.05 * std::sin(97 * a) + 0.02 * std::sin(1501 * a));
    std::fprintf(out, line, 500000.0 + r * std::cos(a), 6000000.0 + r * std::sin(a));
  }
  if (std::fclose(out) != 0) std::abort();
}

}  // namespace vodosbor

#endif  // VODOSBOR_BENCH_WAVY_DISC_H_
