// General form: at most 15 significant digits, trailing zeros dropped, plain
// from 0.001 to below 1e15, otherwise d.dddE-n with no "+" and no padding.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <string_view>

#include "tests/number/exact_value_text.h"
#include "text/decimal_mark.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

struct GeneralCase {
  long double value;
  std::string_view text;
};

constexpr GeneralCase kGeneralCases[] = {
    {0.0L, "0"},
    {-0.0L, "0"},
    {0.1, "0.1"},
    {1.0 / 3.0, "0.333333333333333"},
    {2.0 / 3.0, "0.666666666666667"},
    {100.0L, "100"},
    {7777777777.0L, "7777777777"},
    {-7777777777.0L, "-7777777777"},
    {123456789012345.0L, "123456789012345"},
    {1e15L, "1E15"},
    {999999999999999.9, "1E15"},                // the carry reaches a 16th digit
    {1234567890123445.0L, "1.23456789012345E15"},  // an exact half at the 15th digit
    {0.0001, "0.0001"},
    {0.00001, "1E-5"},
    {0.000012345, "1.2345E-5"},
    {-1.5e20, "-1.5E20"},
    {0.001, "0.001"},
    {123.456, "123.456"},
    {1e14L, "100000000000000"},
    {1e16L, "1E16"},
    {1.5e-7, "1.5E-7"},
    {0.1 + 0.2, "0.3"},
    {1e-10, "1E-10"},
    {1e-20, "1E-20"},
    {1e300, "1E300"},
    {DBL_MAX, "1.79769313486232E308"},
    {0x1p-1074L, "4.94065645841247E-324"},  // the least subnormal double
    // Extended values below 10^-4900, where the powers of ten that place the
    // digits leave the extended range.
    {0x1p-16445L, "3.64519953188247E-4951"},  // the least subnormal extended value
    {0x1p-16300L, "1.62581331916628E-4907"},
    // The 18-digit rounding comes first: its digits 16 to 18 are 500 here,
    // while a single rounding, or one to 19 digits, would keep 499 and round down.
    {0x1.1d081e757a482p+10L, "1140.12685906355"},   // 1140.126859063545
    {0x1.abd7c64aed37bp+3L, "13.3700896705066"},    // 13.37008967050655
    {0x1.f9444b9d7a091p+9L, "1010.53355759105"},    // 1010.533557591045
    {0x1.e0bee7019f541p+16L, "123070.902368506"},   // 123070.9023685055
};

TEST(GeneralNumberTextTest, WritesTheTableExactly) {
  DecimalMarkScope point('.');
  for (const GeneralCase& c : kGeneralCases) {
    SCOPED_TRACE(HexFloatText(c.value));
    EXPECT_EQ(GeneralNumberText(c.value), c.text);
  }
}

TEST(GeneralNumberTextTest, UsesTheCurrentDecimalMark) {
  DecimalMarkScope comma(',');
  EXPECT_EQ(GeneralNumberText(0.5L), "0,5");
  EXPECT_EQ(GeneralNumberText(-1.5e20L), "-1,5E20");
  EXPECT_EQ(GeneralNumberText(0.000012345L), "1,2345E-5");
  EXPECT_EQ(GeneralNumberText(100.0L), "100");
}

TEST(GeneralNumberTextTest, AGivenMarkHoldsWhateverTheCurrentOne) {
  DecimalMarkScope comma(',');
  EXPECT_EQ(GeneralNumberText(0.5L, '.'), "0.5");
  EXPECT_EQ(GeneralNumberText(-1.5e20L, '.'), "-1.5E20");
  EXPECT_EQ(DecimalMark(), ',');
}

}  // namespace
}  // namespace vodosbor
