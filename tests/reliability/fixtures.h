// Small input files for the commands and the names of their files.
#ifndef VODOSBOR_TESTS_RELIABILITY_FIXTURES_H_
#define VODOSBOR_TESTS_RELIABILITY_FIXTURES_H_

#include <string>
#include <vector>

#include "tests/reliability/command_harness.h"

namespace vodosbor::testing {

// The header 5,0 and a box of 990 x 500.
inline constexpr char kContour[] = "5,0\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n";
// Three nodes, one of them blanked.
inline constexpr char kPoints[] = "1.5 2.5 3\r\n4 5 1.70141e+038\r\n7 8 9\r\n";

struct CommandFiles {
  Command command;
  std::string input_ending;
  std::string input;
  std::vector<std::string> output_endings;  // in the order they are written
};

inline std::vector<CommandFiles> BothCommands() {
  return {{Command::kScriptBuilder, ".bln", kContour, {".dat", ".bas"}},
          {Command::kCentreCalculator, "_p.dat", kPoints, {"_c.txt"}}};
}

// What an earlier run left in an output file: bytes no run writes.
inline std::string EarlierBytes(const std::string& ending) { return "earlier " + ending + "\r\n"; }

}  // namespace vodosbor::testing

#endif  // VODOSBOR_TESTS_RELIABILITY_FIXTURES_H_
