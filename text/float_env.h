// The floating-point environment the program computes in: extended precision
// (long double, 64-bit significand on x86), rounding to nearest with ties to
// even, values rounded to double only where they are stored. An invalid
// operation, a division of a non-zero number by zero and an overflow are
// failures; underflow and inexact results are not.
//
// The failures come from explicit tests of operands and results, never from
// hardware traps, so every extended-precision step that can fail goes through
// one of these helpers.
#ifndef VODOSBOR_TEXT_FLOAT_ENV_H_
#define VODOSBOR_TEXT_FLOAT_ENV_H_

#include <cmath>

namespace vodosbor {

// Sets the processor's extended-precision unit to 64-bit precision, rounding
// to nearest, all exceptions masked. Called once at start by every program.
void EstablishFloatingPointEnvironment();

// Raises the failure for a value that StoreDouble cannot store.
[[noreturn]] void FailToStore(long double value);

// Rounds an extended value to the nearest double, as storing it does.
// 1e400L -> FloatingPointError(kOverflow); 1e-400L -> 0.0.
// Inline: it runs for every number of a grid of millions of nodes.
inline double StoreDouble(long double value) {
  auto stored = static_cast<double>(value);
  // A finite double came from a finite value; anything else is a failure.
  if (!std::isfinite(stored)) FailToStore(value);
  return stored;
}

// Extended-precision operations with the failures of the environment.
//   Quotient(0, 0) -> kInvalidOperation, Quotient(1, 0) -> kDivisionByZero,
//   a result beyond the extended range -> kOverflow, a NaN operand -> kInvalidOperation.
// Operands are finite, so a finite result needs no further test; the failure
// is told apart only when the result is not finite.
[[noreturn]] void FailQuotient(long double dividend, long double divisor);
[[noreturn]] void FailArithmetic(long double a, long double b);

inline long double Quotient(long double dividend, long double divisor) {
  long double result = dividend / divisor;
  if (!std::isfinite(result)) FailQuotient(dividend, divisor);
  return result;
}
inline long double Sum(long double a, long double b) {
  long double result = a + b;
  if (!std::isfinite(result)) FailArithmetic(a, b);
  return result;
}
inline long double Difference(long double a, long double b) {
  long double result = a - b;
  if (!std::isfinite(result)) FailArithmetic(a, b);
  return result;
}
inline long double Product(long double a, long double b) {
  long double result = a * b;
  if (!std::isfinite(result)) FailArithmetic(a, b);
  return result;
}

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_FLOAT_ENV_H_
