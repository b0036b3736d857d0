// Every conversion against the exact reference over some hundreds of thousands
// of cases: the requests go to one run of reference.py, and each answer must
// equal the C++ answer character for character.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/number/reference_cases.h"

namespace vodosbor {
namespace {

constexpr uint64_t kSeed = 20261216;
constexpr size_t kMismatchesShown = 12;

const char* ConversionName(Conversion conversion) {
  switch (conversion) {
    case Conversion::kParse: return "ParseNumber";
    case Conversion::kFixed: return "FixedNumberText";
    case Conversion::kGeneral: return "GeneralNumberText";
    case Conversion::kRound: return "RoundToInteger";
    case Conversion::kInteger: return "IntegerText";
  }
  return "";
}

struct Outcome {
  size_t compared = 0;
  size_t open = 0;     // mutated texts where the rules leave the last bit open ("?")
  size_t strayed = 0;  // other requests answered "?": the cases left their domain
  std::vector<std::string> mismatches;
};

// Writes the requests, runs the reference once over all of them, and sorts
// its answers by conversion. Returns what went wrong with the run, or "".
std::string RunReference(const std::vector<ReferenceRequest>& requests,
                         std::array<Outcome, kConversionCount>& outcomes) {
  // A name of its own: other builds may run this test at the same time.
  std::string stem =
      testing::TempDir() + "number_reference_" + std::to_string(std::random_device()());
  std::string in_path = stem + "_requests.txt";
  std::string out_path = stem + "_answers.txt";
  {
    std::ofstream in(in_path, std::ios::binary);
    for (const ReferenceRequest& request : requests) in << request.line << '\n';
  }
  std::string command = std::string("\"") + VODOSBOR_PYTHON + "\" \"" +
                        VODOSBOR_NUMBER_REFERENCE + "\" < \"" + in_path + "\" > \"" + out_path +
                        "\"";
  int status = std::system(command.c_str());
  if (status != 0) return "the reference failed (status " + std::to_string(status) + "): " + command;
  std::ifstream out(out_path, std::ios::binary);
  std::string expected;
  size_t answered = 0;
  for (const ReferenceRequest& request : requests) {
    if (!std::getline(out, expected)) break;
    ++answered;
    Outcome& outcome = outcomes[static_cast<size_t>(request.conversion)];
    if (expected == "?") {
      ++(request.may_be_open ? outcome.open : outcome.strayed);
      continue;
    }
    ++outcome.compared;
    if (expected != request.got) {
      outcome.mismatches.push_back(request.input + "\n    expected " + expected +
                                   "\n    got      " + request.got);
    }
  }
  out.close();
  std::remove(in_path.c_str());
  std::remove(out_path.c_str());
  if (answered != requests.size()) {
    return "the reference answered " + std::to_string(answered) + " of " +
           std::to_string(requests.size()) + " requests";
  }
  return "";
}

TEST(ReferenceAgreementTest, EveryConversionMatchesTheExactReference) {
  std::array<Outcome, kConversionCount> outcomes;
  ASSERT_EQ(RunReference(MakeReferenceRequests(kSeed), outcomes), "");

  // The fewest cases each conversion must have had compared.
  constexpr size_t kLeastCompared[kConversionCount] = {100000, 150000, 140000, 20000, 3000};
  for (int i = 0; i < kConversionCount; ++i) {
    auto conversion = static_cast<Conversion>(i);
    const Outcome& outcome = outcomes[static_cast<size_t>(i)];
    const char* name = ConversionName(conversion);
    std::printf("%s: %zu cases compared, %zu left open by the rules, %zu mismatches\n", name,
                outcome.compared, outcome.open + outcome.strayed, outcome.mismatches.size());
    EXPECT_GE(outcome.compared, kLeastCompared[i]) << name;
    EXPECT_EQ(outcome.strayed, 0u) << name << ": cases stray where the last bit is not fixed";
    std::string shown;
    for (size_t j = 0; j < outcome.mismatches.size() && j < kMismatchesShown; ++j) {
      shown += "  " + outcome.mismatches[j] + "\n";
    }
    EXPECT_TRUE(outcome.mismatches.empty())
        << outcome.mismatches.size() << " mismatches of " << name << ", the first ones:\n"
        << shown;
  }
}

}  // namespace
}  // namespace vodosbor
