// The floating-point environment's helpers: the store into a double, and the
// extended operations with their failures and messages.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <string>

#include "tests/number/exact_value_text.h"
#include "text/failures.h"
#include "text/float_env.h"

namespace vodosbor {
namespace {

struct StoreCase {
  long double value;
  double stored;
};

constexpr StoreCase kStoreCases[] = {
    {1e-400L, 0.0},
    {-1e-400L, -0.0},
    {0x1.8p+0L, 0x1.8p+0},
    {0x1.0000000000000802p+0L, 0x1.0000000000001p+0},  // just above the half: up
    {0x1.00000000000008p+0L, 0x1p+0},                  // the half: to even
    {0x1.00000000000018p+0L, 0x1.0000000000002p+0},    // the half: to even
    {0x1p-1074L, 0x1p-1074},                           // the least subnormal
    {0x1p-1075L, 0.0},                                 // half of it: to even, 0
    {0x1.8p-1075L, 0x1p-1074},
    {0x1.fffffffffffff7fep+1023L, DBL_MAX},            // below the half past DBL_MAX
};

TEST(StoreDoubleTest, RoundsToNearestTiesToEvenWithSubnormals) {
  for (const StoreCase& c : kStoreCases) {
    SCOPED_TRACE(HexFloatText(c.value));
    EXPECT_EQ(HexFloatText(StoreDouble(c.value)), HexFloatText(c.stored));
  }
}

void ExpectFailure(const std::function<void()>& operation, FloatingPointKind kind,
                   const std::string& message) {
  try {
    operation();
    ADD_FAILURE() << "no failure";
  } catch (const FloatingPointError& error) {
    EXPECT_EQ(error.Kind(), kind);
    EXPECT_EQ(error.Message(), message);
  }
}

TEST(StoreDoubleTest, OverflowsBeyondTheDoubleRange) {
  const std::string overflow = "Floating point overflow";
  ExpectFailure([] { StoreDouble(1e400L); }, FloatingPointKind::kOverflow, overflow);
  ExpectFailure([] { StoreDouble(-1e400L); }, FloatingPointKind::kOverflow, overflow);
  // The half between DBL_MAX and 2^1024 rounds to the even 2^1024: too big.
  ExpectFailure([] { StoreDouble(0x1.fffffffffffff8p+1023L); }, FloatingPointKind::kOverflow,
                overflow);
}

TEST(QuotientTest, FailsOnZeroDivisors) {
  ExpectFailure([] { Quotient(0.0L, 0.0L); }, FloatingPointKind::kInvalidOperation,
                "Invalid floating point operation");
  ExpectFailure([] { Quotient(1.0L, 0.0L); }, FloatingPointKind::kDivisionByZero,
                "Floating point division by zero");
  ExpectFailure([] { Quotient(-1.0L, -0.0L); }, FloatingPointKind::kDivisionByZero,
                "Floating point division by zero");
  EXPECT_EQ(ExactValueText(Quotient(1.0L, 3.0L)), ExactValueText(0x1.5555555555555556p-2L));
}

TEST(ExtendedArithmeticTest, FailsOnOverflowAndNaNOperands) {
  constexpr long double kMax = std::numeric_limits<long double>::max();
  constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
  const std::string overflow = "Floating point overflow";
  const std::string invalid = "Invalid floating point operation";
  ExpectFailure([&] { Product(kMax, 2.0L); }, FloatingPointKind::kOverflow, overflow);
  ExpectFailure([&] { Sum(kMax, kMax); }, FloatingPointKind::kOverflow, overflow);
  ExpectFailure([&] { Difference(-kMax, kMax); }, FloatingPointKind::kOverflow, overflow);
  ExpectFailure([&] { Quotient(kMax, 0.5L); }, FloatingPointKind::kOverflow, overflow);
  ExpectFailure([&] { Sum(kNaN, 1.0L); }, FloatingPointKind::kInvalidOperation, invalid);
  ExpectFailure([&] { Product(1.0L, kNaN); }, FloatingPointKind::kInvalidOperation, invalid);
  // A result too small for the format is no failure: it becomes subnormal or 0.
  EXPECT_EQ(ExactValueText(Product(0x1p-16000L, 0x1p-1000L)), ExactValueText(0.0L));
  EXPECT_EQ(ExactValueText(Product(0x1p-16000L, 0x1p-400L)), ExactValueText(0x1p-16400L));
}

}  // namespace
}  // namespace vodosbor
