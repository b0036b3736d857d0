// The randomized cases that the exact reference (reference.py) checks: each
// request carries the line the reference reads and the answer the C++
// conversions give, in the reference's own form.
#ifndef VODOSBOR_TESTS_NUMBER_REFERENCE_CASES_H_
#define VODOSBOR_TESTS_NUMBER_REFERENCE_CASES_H_

#include <cstdint>
#include <string>
#include <vector>

namespace vodosbor {

enum class Conversion { kParse, kFixed, kGeneral, kRound, kInteger };
constexpr int kConversionCount = 5;

struct ReferenceRequest {
  Conversion conversion;
  std::string line;   // what the reference reads
  std::string input;  // the input, readable, for a mismatch report
  std::string got;    // the C++ answer in the reference's form
  // A mutated text may land where the rules leave the last bit open, and the
  // reference answers "?"; no other request may.
  bool may_be_open = false;
};

// The same seed gives the same cases, so a mismatch can be reproduced.
std::vector<ReferenceRequest> MakeReferenceRequests(uint64_t seed);

}  // namespace vodosbor

#endif  // VODOSBOR_TESTS_NUMBER_REFERENCE_CASES_H_
