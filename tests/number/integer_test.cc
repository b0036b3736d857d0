// RoundToInteger (ties to even, failing outside the 64-bit range) and IntegerText.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "tests/number/exact_value_text.h"
#include "text/failures.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

struct RoundCase {
  long double value;
  int64_t rounded;
};

// The int64_t ends as inputs: 2^63 - 1 fits exactly in a 64-bit extended significand, so each end
// appears as an input that rounds to itself.
constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
constexpr int64_t kGreatest = std::numeric_limits<int64_t>::max();

// Ties go to the even neighbour whatever the sign: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
// Both -0.5 and -0.0 give plain 0, since an int64_t has no negative zero.
constexpr RoundCase kRoundCases[] = {
    {2.5L, 2},
    {3.5L, 4},
    {-2.5L, -2},
    {0.5L, 0},
    {-0.5L, 0},
    {1.5L, 2},
    {2.4999L, 2},
    {0x1.4000000000000002p+1L, 3},  // the nearest extended value above 2.5
    {-3.5L, -4},
    {-0.0L, 0},
    {0x1.fffffffffffffffcp+62L, kGreatest},          // 2^63 - 1 itself
    {-0x1p+63L, kLeast},
    {0x1.fffffffffffffffcp+61L, 4611686018427387904},  // 2^62 - 0.5 goes up to the even 2^62
    {4503599627370497.5L, 4503599627370498},        // 2^52 + 1.5
    {1e18L, 1000000000000000000},
};

TEST(RoundToIntegerTest, RoundsToTheNearestTiesToEven) {
  for (const RoundCase& c : kRoundCases) {
    SCOPED_TRACE(HexFloatText(c.value));
    EXPECT_EQ(RoundToInteger(c.value), c.rounded);
  }
}

// Each input either rounds to a whole number outside [kLeast, kGreatest] or is infinite or NaN.
// The entry 2^63 - 0.5 shows that the range is judged after the tie goes to the even 2^63, not on
// the unrounded value.
constexpr long double kOutsideTheRange[] = {
    1e19L,
    -1e19L,
    0x1p+63L,                     // 2^63
    0x1.fffffffffffffffep+62L,    // 2^63 - 0.5 rounds to the even 2^63
    -0x1.0000000000000002p+63L,   // -2^63 - 1
    std::numeric_limits<long double>::infinity(),
    -std::numeric_limits<long double>::infinity(),
    std::numeric_limits<long double>::quiet_NaN(),
};

TEST(RoundToIntegerTest, FailsWithInvalidOperationOutsideTheRangeAndForNaN) {
  for (long double value : kOutsideTheRange) {
    SCOPED_TRACE(HexFloatText(value));
    // Returning without a throw counts as a failure. A throw of any other type escapes this catch,
    // and gtest reports it as uncaught.
    try {
      RoundToInteger(value);
      ADD_FAILURE() << "rounded";
    } catch (const FloatingPointError& error) {
      EXPECT_EQ(error.Kind(), FloatingPointKind::kInvalidOperation);
      EXPECT_EQ(error.Message(), "Invalid floating point operation");
    }
  }
}

struct IntegerCase {
  int32_t value;
  std::string_view text;
};

// The int32_t minimum, whose magnitude no int32_t can hold, must still come out with all its
// digits.
constexpr IntegerCase kIntegerCases[] = {
    {0, "0"},
    {-5, "-5"},
    {7, "7"},
    {100, "100"},
    {-10, "-10"},
    {std::numeric_limits<int32_t>::max(), "2147483647"},
    {std::numeric_limits<int32_t>::min(), "-2147483648"},
};

// Zero and positive values come out as bare digits with no plus sign or padding, and negative
// values gain only a leading minus.
TEST(IntegerTextTest, WritesDigitsWithAMinusOnly) {
  for (const IntegerCase& c : kIntegerCases) {
    EXPECT_EQ(IntegerText(c.value), c.text);
  }
}

}  // namespace
}  // namespace vodosbor
