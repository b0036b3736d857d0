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

namespace vodosbor {

// Sets the processor's extended-precision unit to 64-bit precision, rounding
// to nearest, all exceptions masked. Called once at start by every program.
void EstablishFloatingPointEnvironment();

// Rounds an extended value to the nearest double, as storing it does.
// 1e400L -> FloatingPointError(kOverflow); 1e-400L -> 0.0.
double StoreDouble(long double value);

// Extended-precision operations with the failures of the environment.
//   Quotient(0, 0) -> kInvalidOperation, Quotient(1, 0) -> kDivisionByZero,
//   a result beyond the extended range -> kOverflow, a NaN operand -> kInvalidOperation.
long double Quotient(long double dividend, long double divisor);
long double Sum(long double a, long double b);
long double Difference(long double a, long double b);
long double Product(long double a, long double b);

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_FLOAT_ENV_H_
