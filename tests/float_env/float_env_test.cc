// The number code assumes long double is the x87 80-bit extended format and
// that the x87 unit rounds to its full 64-bit significand. Windows starts
// programs with the unit set to 53 bits (double precision), so the program
// must set it itself.
#include <cfloat>
#include <cstdint>

#include <gtest/gtest.h>

#include "text/float_env.h"

namespace vodosbor {
namespace {

uint16_t ControlWord() {
  uint16_t word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetControlWord(uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

// 1 + 2^-63 keeps its last bit only with a 64-bit significand.
long double LastBitOfOnePlusEpsilon() {
  volatile long double one = 1.0L;
  volatile long double epsilon = 0x1p-63L;
  volatile long double sum = one + epsilon;
  return sum - one;
}

TEST(FloatingPointEnvironment, LongDoubleHasA64BitSignificand) {
  EXPECT_EQ(LDBL_MANT_DIG, 64);
  EXPECT_GE(sizeof(long double), 10u);
}

TEST(FloatingPointEnvironment, SetsFullPrecisionAndRoundToNearest) {
  SetControlWord(0x027F);  // double precision, as Windows starts a program
  ASSERT_EQ(LastBitOfOnePlusEpsilon(), 0.0L) << "53-bit precision must lose the last bit";

  EstablishFloatingPointEnvironment();

  EXPECT_EQ(ControlWord() & 0x0300, 0x0300) << "precision control: 64-bit significand";
  EXPECT_EQ(ControlWord() & 0x0C00, 0x0000) << "rounding control: to nearest";
  EXPECT_EQ(LastBitOfOnePlusEpsilon(), 0x1p-63L);
}

TEST(FloatingPointEnvironment, TiesRoundToEven) {
  EstablishFloatingPointEnvironment();
  volatile long double one = 1.0L;
  // Halfway between 1 and its successor goes down to the even 1; halfway
  // between the successor and the next goes up to the even one.
  volatile long double half_ulp = 0x1p-64L;
  EXPECT_EQ(one + half_ulp, 1.0L);
  EXPECT_EQ((one + 0x1p-63L) + half_ulp, 1.0L + 0x1p-62L);
}

}  // namespace
}  // namespace vodosbor
