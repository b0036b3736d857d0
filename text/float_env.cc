#include "text/float_env.h"

#include <cfloat>
#include <cmath>

#include "text/failures.h"

namespace vodosbor {

static_assert(LDBL_MANT_DIG == 64,
              "the program computes in the 80-bit extended format: 64-bit significand");

namespace {
[[noreturn]] void Fail(FloatingPointKind kind) { throw FloatingPointError(kind); }

// Operands are finite whenever they come from stored doubles or from
// ParseNumber, so an infinite result is an overflow and a NaN an invalid one.
long double Checked(long double result) {
  if (std::isnan(result)) Fail(FloatingPointKind::kInvalidOperation);
  if (std::isinf(result)) Fail(FloatingPointKind::kOverflow);
  return result;
}

void CheckOperand(long double x) {
  if (std::isnan(x)) Fail(FloatingPointKind::kInvalidOperation);
}
}  // namespace

void EstablishFloatingPointEnvironment() {
#if defined(__x86_64__) || defined(__i386__)
  // 64-bit precision, round to nearest, every exception masked: the failures
  // are tested for explicitly, never trapped.
  unsigned short control_word = 0x037F;
  __asm__ volatile("fldcw %0" : : "m"(control_word));
#endif
}

double StoreDouble(long double value) {
  CheckOperand(value);
  auto stored = static_cast<double>(value);
  if (std::isinf(stored) && !std::isinf(value)) Fail(FloatingPointKind::kOverflow);
  return stored;
}

long double Quotient(long double dividend, long double divisor) {
  CheckOperand(dividend);
  CheckOperand(divisor);
  if (divisor == 0.0L) {
    Fail(dividend == 0.0L ? FloatingPointKind::kInvalidOperation
                          : FloatingPointKind::kDivisionByZero);
  }
  return Checked(dividend / divisor);
}

long double Sum(long double a, long double b) {
  CheckOperand(a);
  CheckOperand(b);
  return Checked(a + b);
}

long double Difference(long double a, long double b) {
  CheckOperand(a);
  CheckOperand(b);
  return Checked(a - b);
}

long double Product(long double a, long double b) {
  CheckOperand(a);
  CheckOperand(b);
  return Checked(a * b);
}

}  // namespace vodosbor
