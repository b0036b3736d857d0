/*
 * Builds bit-exact and hexadecimal texts of extended values for test messages, and sets the
 * decimal mark for a scope, restoring the earlier mark when the scope ends.
 */
#include "tests/number/exact_value_text.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "text/decimal_mark.h"

namespace vodosbor {

std::string ExactValueText(long double value) {
  std::string sign = std::signbit(value) ? "-" : "+";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0.0L) return sign + "0";
  int exponent = 0;
  // For 3.0L, frexp gives 0.75 with exponent 2. Scaling by 2^64 gives the integer
  // 0xc000000000000000, and exponent minus 64 gives p-62.
  long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  auto significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
  char text[64];
  std::snprintf(text, sizeof text, "0x%" PRIx64 "p%d", significand, exponent - 64);
  return sign + text;
}

std::string HexFloatText(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", value);
  return text;
}

// The current mark is saved before the new one is set; the destructor puts it back.
DecimalMarkScope::DecimalMarkScope(char mark) : saved_(DecimalMark()) { SetDecimalMark(mark); }
DecimalMarkScope::~DecimalMarkScope() { SetDecimalMark(saved_); }

}  // namespace vodosbor
