// Helpers shared by the number text tests: an exact text of an extended value
// (so that a failing comparison shows every bit), and a scope that sets the
// decimal mark and puts the earlier one back.
#ifndef VODOSBOR_TESTS_NUMBER_EXACT_VALUE_TEXT_H_
#define VODOSBOR_TESTS_NUMBER_EXACT_VALUE_TEXT_H_

#include <string>

namespace vodosbor {

// "+0", "-0", or the sign, the 64-bit significand in hexadecimal and the
// binary exponent: 3.0L -> "+0xc000000000000000p-62". Two values have the same
// text exactly when they have the same bits (NaN aside).
std::string ExactValueText(long double value);

// Hexadecimal floating text as printf's "%La" gives it, for messages.
std::string HexFloatText(long double value);

class DecimalMarkScope {
 public:
  explicit DecimalMarkScope(char mark);
  ~DecimalMarkScope();
  DecimalMarkScope(const DecimalMarkScope&) = delete;
  DecimalMarkScope& operator=(const DecimalMarkScope&) = delete;

 private:
  char saved_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_TESTS_NUMBER_EXACT_VALUE_TEXT_H_
