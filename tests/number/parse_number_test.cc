// Number text to an extended value: the accepted form byte by byte, the exact
// value, and the failure with the whole text in its message.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/number/exact_value_text.h"
#include "text/decimal_mark.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

struct ParseCase {
  std::string_view text;
  long double value;
};

// One case per line; the value is compared bit for bit (sign of zero included).
constexpr ParseCase kPointCases[] = {
    {" 12.5 ", 0x1.9p+3L},
    {"+5", 0x1.4p+2L},
    {"-.5", -0x1p-1L},
    {"5.", 0x1.4p+2L},
    {".", 0.0L},
    {"1.2E3", 0x1.2cp+10L},
    {"4e-1", 0x1.999999999999999ap-2L},  // 0.4 rounded once to 64 bits, not via a double
    {"1e", 1.0L},
    {"1E+", 1.0L},
    {"12\0x"sv, 12.0L},                 // the text ends at its first NUL
    {"1\0 garbage"sv, 1.0L},
    {"-0", -0.0L},
    {"-.", -0.0L},
    {"+.", 0.0L},
    {".e5", 0.0L},                      // the mark alone is a number
    {"0e4999", 0.0L},                   // zero times any power is zero, not an overflow
    {"   -12.5e+1   ", -0x1.f4p+6L},
    {"007.50", 0x1.ep+2L},
    {"1e-0001", 0x1.999999999999999ap-4L},
    {"1e04", 0x1.388p+13L},              // leading zeros of the exponent count for nothing
    {"0.1", 0x1.999999999999999ap-4L},
    {"612345.125", 0x1.2aff24p+19L},
    {"6123456.98", 0x1.75bf03eb851eb852p+22L},
    {"9223372036854775807", 0x1.fffffffffffffffcp+62L},  // 19 digits, exact in 64 bits
    {"18446744073709551615", 0x1.fffffffffffffffep+63L}, // 2^64 - 1 needs no rounding
    {"18446744073709551617", 0x1p+64L},                   // 2^64 + 1: the last digit is rounded off
};

TEST(ParseNumberTest, GivesTheExactExtendedValue) {
  DecimalMarkScope point('.');
  for (const ParseCase& c : kPointCases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(ExactValueText(ParseNumber(c.text)), ExactValueText(c.value));
  }
}

constexpr std::string_view kInvalidWithPoint[] = {
    "", " ", "   ", "+", "-", "1,5", "1.2.3", "1 2", "\t1", "1\t", "0x10", "INF", "inf",
    "NaN", "1e5000", "1e-5000", "1e005000", "e5", "+-1", "--1", "- 1", "1e 5", "1e+-5",
    "1.5e5.0", "1\r", "1\n", "1'000", "\xA0" "1", "1e4933", "12e4931",
    "\0abc"sv,  // the text ends before it starts: empty
    " \0 1"sv,  // blanks alone before the NUL
};

TEST(ParseNumberTest, RejectsWhatTheFormDoesNotAllowWithTheWholeTextInTheMessage) {
  DecimalMarkScope point('.');
  for (std::string_view text : kInvalidWithPoint) {
    SCOPED_TRACE(std::string(text));
    try {
      ParseNumber(text);
      ADD_FAILURE() << "accepted";
    } catch (const InvalidNumberError& error) {
      EXPECT_EQ(error.Message(),
                "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

// N is built from every digit, each step rounded, so a whole number beyond
// the extended range (about 1.19e4932) makes the text invalid even where the
// mark or the exponent would bring the value back into the range; one digit
// less is a number like any other. The steps round N x 10 upwards often
// enough that the edge lies a little below the largest extended value.
TEST(ParseNumberTest, AWholeNumberBeyondTheExtendedRangeIsInvalidWhateverTheExponent) {
  DecimalMarkScope point('.');
  struct LongCase {
    std::string text;
    long double value;  // 0 for an invalid text
  };
  const LongCase cases[] = {
      {"0." + std::string(4933, '9'), 0.0L},
      {"0." + std::string(4932, '9'), 1.0L},
      {std::string(4934, '1') + "e-4900", 0.0L},
      {std::string(4933, '1') + "e-4900", 1.1111111111111111111e32L},
      {"-" + std::string(4934, '1') + "." + std::string(100, '1') + "e-4999", 0.0L},
      {"11897314953572317648" + std::string(4913, '0'), 1.1897314953572317648e4932L},
      {"11897314953572317649" + std::string(4913, '0'), 0.0L},
  };
  for (const LongCase& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 12) + "... of " + std::to_string(c.text.size()) + " bytes");
    if (c.value == 0.0L) {
      try {
        ParseNumber(c.text);
        ADD_FAILURE() << "accepted";
      } catch (const InvalidNumberError& error) {
        EXPECT_EQ(error.Message(), "'" + c.text + "' is not a valid floating point value");
      }
    } else {
      EXPECT_NEAR(static_cast<double>(ParseNumber(c.text) / c.value), 1.0, 1e-15);
    }
  }
}

TEST(ParseNumberTest, MessageForOneCommaFiveReadsExactly) {
  DecimalMarkScope point('.');
  try {
    ParseNumber("1,5");
    FAIL() << "accepted";
  } catch (const InvalidNumberError& error) {
    EXPECT_EQ(error.Message(), "'1,5' is not a valid floating point value");
  }
}

TEST(ParseNumberTest, MessageKeepsBlanksAndTheBytesAfterANul) {
  DecimalMarkScope point('.');
  const std::string text("  1x\0tail "sv);
  try {
    ParseNumber(text);
    FAIL() << "accepted";
  } catch (const InvalidNumberError& error) {
    EXPECT_EQ(error.Message(), "'  1x\0tail ' is not a valid floating point value"s);
  }
}

TEST(ParseNumberTest, FollowsTheCurrentDecimalMark) {
  DecimalMarkScope comma(',');
  EXPECT_EQ(ExactValueText(ParseNumber("1,5")), ExactValueText(0x1.8p+0L));
  EXPECT_EQ(ExactValueText(ParseNumber(" -,25e1 ")), ExactValueText(-0x1.4p+1L));
  for (std::string_view text : {"1.5"sv, "1,5,"sv, "1.5e1"sv}) {
    SCOPED_TRACE(std::string(text));
    EXPECT_THROW(ParseNumber(text), InvalidNumberError);
  }
}

TEST(ParseNumberTest, AGivenMarkHoldsWhateverTheCurrentOne) {
  DecimalMarkScope comma(',');
  EXPECT_EQ(ExactValueText(ParseNumber("1.5", '.')), ExactValueText(0x1.8p+0L));
  EXPECT_THROW(ParseNumber("1,5", '.'), InvalidNumberError);
  EXPECT_EQ(DecimalMark(), ',');
}

TEST(ParseNumberTest, ValuesBeyondTheDoubleRangeFailOnlyWhenStored) {
  DecimalMarkScope point('.');
  long double huge = ParseNumber("1e400");
  EXPECT_TRUE(std::isfinite(huge));
  EXPECT_NEAR(static_cast<double>(huge / 1e400L), 1.0, 1e-18);
  try {
    StoreDouble(huge);
    FAIL() << "stored";
  } catch (const FloatingPointError& error) {
    EXPECT_EQ(error.Kind(), FloatingPointKind::kOverflow);
    EXPECT_EQ(error.Message(), "Floating point overflow");
  }
  long double tiny = ParseNumber("1e-400");
  EXPECT_GT(tiny, 0.0L);
  EXPECT_EQ(ExactValueText(StoreDouble(tiny)), ExactValueText(0.0L));
  EXPECT_EQ(ExactValueText(StoreDouble(ParseNumber("-1e-400"))), ExactValueText(-0.0L));
}

// The value is rounded to 64 bits first and to a double only when stored. This
// text lies just above a halfway point between two doubles, but within half a
// 64-bit unit of it, so its extended value is the halfway point itself and the
// store rounds that to the even double: one below what a single correct
// rounding of the text (strtod) gives.
TEST(ParseNumberTest, StoringRoundsTwiceNotOnceLikeStrtod) {
  DecimalMarkScope point('.');
  constexpr const char* kText = "1.0722844621739408";
  long double extended = ParseNumber(kText);
  EXPECT_EQ(ExactValueText(extended), ExactValueText(0x1.12813c090bc848p+0L));
  double stored = StoreDouble(extended);
  EXPECT_EQ(HexFloatText(stored), HexFloatText(0x1.12813c090bc84p+0));
  EXPECT_EQ(HexFloatText(std::strtod(kText, nullptr)), HexFloatText(0x1.12813c090bc85p+0));
}

}  // namespace
}  // namespace vodosbor
