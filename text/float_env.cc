#include "text/float_env.h"

#include <cfloat>
#include <cmath>

#include "text/failures.h"

namespace vodosbor {

static_assert(LDBL_MANT_DIG == 64,
              "the program computes in the 80-bit extended format: 64-bit significand");

namespace {
[[noreturn]] void Fail(FloatingPointKind kind) { throw FloatingPointError(kind); }
}  // namespace

void EstablishFloatingPointEnvironment() {
#if defined(__x86_64__) || defined(__i386__)
  // 64-bit precision, round to nearest, every exception masked: the failures
  // are tested for explicitly, never trapped.
  unsigned short control_word = 0x037F;
  __asm__ volatile("fldcw %0" : : "m"(control_word));
#endif
}

void FailToStore(long double value) {
  // An infinite value has no failure of its own here: it was one already.
  Fail(std::isnan(value) ? FloatingPointKind::kInvalidOperation : FloatingPointKind::kOverflow);
}

void FailQuotient(long double dividend, long double divisor) {
  if (std::isnan(dividend) || std::isnan(divisor)) Fail(FloatingPointKind::kInvalidOperation);
  if (divisor == 0.0L) {
    Fail(dividend == 0.0L ? FloatingPointKind::kInvalidOperation
                          : FloatingPointKind::kDivisionByZero);
  }
  Fail(FloatingPointKind::kOverflow);
}

void FailArithmetic(long double a, long double b) {
  // Sums, differences and products of finite operands are never a NaN: an
  // infinity is a result beyond the extended range.
  if (std::isnan(a) || std::isnan(b)) Fail(FloatingPointKind::kInvalidOperation);
  Fail(FloatingPointKind::kOverflow);
}

}  // namespace vodosbor
