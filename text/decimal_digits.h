// The digit expansion behind both number-writing forms.
//
// A value a > 0 is written as 0.d1 d2 ... dn x 10^exponent. The digits come
// from one scaling of a by a power of ten in extended precision (one rounded
// multiplication or division), followed by a rounding to an integer with
// ties to even, exactly as the extended-precision unit does it:
//   ScaledDigits(0.1L, -17)       -> {"10000000000000000", 0}   (0.1 x 10^17, rounded)
//   ScaledDigits(123.0L, -15)     -> {"123", 3}                 (trailing zeros dropped)
#ifndef VODOSBOR_TEXT_DECIMAL_DIGITS_H_
#define VODOSBOR_TEXT_DECIMAL_DIGITS_H_

#include <string>

namespace vodosbor {

struct DecimalDigits {
  std::string digits;  // no leading zeros, trailing zeros dropped; empty for 0
  int exponent = 0;    // value = 0.digits x 10^exponent
};

// a rounded to a whole number of units of 10^last_exponent: a / 10^last_exponent,
// rounded once to extended precision and then to an integer, ties to even.
// The power of ten is exact for |last_exponent| <= 27.
DecimalDigits ScaledDigits(long double a, int last_exponent);

// The decimal exponent m with 10^m <= a < 10^(m+1), for finite a > 0; exact
// wherever the powers of ten are exact in extended precision (|m| <= 27).
int DecimalExponent(long double a);

// Rounds to the first `keep` digits, a first dropped digit of 5 or more
// rounding up with carry (a carry out of the first digit raises the exponent);
// keep <= 0 keeps nothing but that carry. Trailing zeros are dropped.
void RoundHalfUp(DecimalDigits& number, int keep);

// 10^k for 0 <= k <= 27, the powers of ten that extended precision holds exactly.
inline long double ExactPowerOfTen(int k) {
  static constexpr long double kPowers[28] = {
      1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
      1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
      1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
  return kPowers[k];
}

// 10^k in extended precision; exact for |k| <= 27.
long double PowerOfTen(int k);

// a x 10^k in extended precision: one rounded operation while the power fits
// the extended range, two otherwise.
long double ScaleByPowerOfTen(long double a, int k);

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_DECIMAL_DIGITS_H_
