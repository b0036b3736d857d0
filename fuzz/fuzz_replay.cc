// Runs kept fuzz inputs through the same checks as the fuzz targets, in the
// normal build: fuzz_replay TARGET FOLDER... runs every file in the folders.
// A finding aborts the process, which fails the test that runs it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_checks.h"
#include "text/float_env.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: fuzz_replay number_text|script_builder|centre_calculator|outline_reader|"
                 "figures FOLDER...\n");
    return 64;
  }
  const std::string_view target = argv[1];
  void (*check)(const uint8_t*, size_t) = nullptr;
  if (target == "number_text") check = vodosbor::fuzz::CheckNumberText;
  if (target == "script_builder") check = vodosbor::fuzz::CheckScriptBuilder;
  if (target == "centre_calculator") check = vodosbor::fuzz::CheckCentreCalculator;
  if (target == "outline_reader") check = vodosbor::fuzz::CheckOutlineReader;
  if (target == "figures") check = vodosbor::fuzz::CheckFigures;
  if (check == nullptr) {
    std::fprintf(stderr, "unknown target %s\n", argv[1]);
    return 64;
  }
  vodosbor::EstablishFloatingPointEnvironment();
  int files = 0;
  for (int i = 2; i < argc; ++i) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    for (const auto& path : paths) {
      std::ifstream in(path, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::fprintf(stderr, "%s\n", path.c_str());
      check(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      ++files;
    }
  }
  std::printf("%d inputs passed\n", files);
  return files > 0 ? 0 : 1;
}
