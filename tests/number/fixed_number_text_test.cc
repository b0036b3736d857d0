// Fixed notation: 21 characters right-aligned, 7 decimals, halves away from
// zero, the exponent form from 2^120 up. The spaces in front are part of
// every expected text.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <string_view>

#include "tests/number/exact_value_text.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

struct FixedCase {
  long double value;
  std::string_view text;
};

constexpr FixedCase kFixedCases[] = {
    {0.0L, "            0.0000000"},
    {-0.0L, "           -0.0000000"},  // the sign bit counts, so -0.0 has a "-"
    {-0.000000001L, "           -0.0000000"},
    {7777777777.0L, "   7777777777.0000000"},
    {-7777777777.0L, "  -7777777777.0000000"},
    // Halves at the 7th decimal round away from zero.
    {0.00390625L, "            0.0039063"},
    {-0.00390625L, "           -0.0039063"},
    {99.99999996, "          100.0000000"},  // the carry adds an integer digit
    // The double nearest 0.00000005 lies below it, but its 17-decimal
    // expansion reaches the half.
    {0x1.ad7f29abcaf48p-25L, "            0.0000001"},  // 5e-8
    {0x1.ad7f291bad779p-25L, "            0.0000000"},  // 4.9999999e-8
    {0x1.8ffffffca501bp+6L, "          100.0000000"},   // 99.99999995
    {0x1.8ffffffca4fd4p+6L, "           99.9999999"},   // 99.999999949999
    {0x1.56e1fc2f8f359p-997L, "            0.0000000"}, // 1e-300
    // 19 significant digits in [10^m, 1.6 x 10^m) when no power of two lies
    // between 10^m and the value; 18 elsewhere. Each of these texts differs
    // in its last decimal when the other digit count is used.
    {123456789012.34567, " 123456789012.3456726"},
    {0x1.e0f3fdae16286p+3L, "           15.0297840"},   // 15.02978405, 19 digits
    {0x1.f4f8e3a190082p+9L, "         1001.9444467"},   // 1001.94444675, 19 digits
    {0x1.b814d4f439f92p+13L, "        14082.6039814"},  // 14082.60398145, 19 digits
    {0x1.3bd78ad90c763p+4L, "           19.7401227"},   // 19.74012265, past 16: 18 digits
    {0x1.3bf8ae180b8f8p+10L, "         1263.8856259"},  // 1263.88562585, 1024 lies below: 18
    // Wider than 21 characters: written whole, no space in front.
    {12345678901234.5L, "12345678901234.5000000"},
    {0x1.5af1d78b58c4p+66L, "100000000000000000000.0000000"},  // 1e20
    // Digits beyond the 18 or 19 of the expansion are zeros.
    {0x1.3426172c74d82p+116L, "99999999999999996900000000000000000.0000000"},  // 1e35
    {0x1.fffffffffffffp+119L, "1329227995784915725000000000000000000.0000000"},  // just below 2^120
    // From 2^120 up: the exponent form, 13 significant digits rounded half up.
    {0x1p+120L, " 1.329227995785E+0036"},
    {-0x1p+120L, "-1.329227995785E+0036"},
    {1e40L, " 1.000000000000E+0040"},
    {-1e40L, "-1.000000000000E+0040"},
    {1e300L, " 1.000000000000E+0300"},
    {9.9999999999999e40, " 1.000000000000E+0041"},  // the carry raises the exponent
    {DBL_MAX, " 1.797693134862E+0308"},
    {-DBL_MAX, "-1.797693134862E+0308"},
};

TEST(FixedNumberTextTest, WritesTheTableExactly) {
  DecimalMarkScope point('.');
  for (const FixedCase& c : kFixedCases) {
    SCOPED_TRACE(HexFloatText(c.value));
    EXPECT_EQ(FixedNumberText(c.value), c.text);
  }
}

TEST(FixedNumberTextTest, WritesAPointWhateverTheDecimalMark) {
  DecimalMarkScope comma(',');
  EXPECT_EQ(FixedNumberText(0.5L), "            0.5000000");
  EXPECT_EQ(FixedNumberText(-1234.00390625L), "        -1234.0039063");
  EXPECT_EQ(FixedNumberText(1e40L), " 1.000000000000E+0040");
}

}  // namespace
}  // namespace vodosbor
