#include "text/decimal_digits.h"

#include <cmath>
#include <cstdint>

namespace vodosbor {
namespace {

constexpr int kLargestExactPower = 27;

}  // namespace

long double PowerOfTen(int k) {
  int magnitude = k < 0 ? -k : k;
  long double power;
  if (magnitude <= kLargestExactPower) {
    power = ExactPowerOfTen(magnitude);
  } else {
    // Beyond 10^27 no power of ten is exact; square-and-multiply keeps the
    // error to a few units in the last place.
    power = 1.0L;
    long double base = 10.0L;
    for (int rest = magnitude; rest != 0; rest >>= 1) {
      if (rest & 1) power *= base;
      base *= base;
    }
  }
  return k < 0 ? 1.0L / power : power;
}

long double ScaleByPowerOfTen(long double a, int k) {
  if (k == 0) return a;
  int magnitude = k < 0 ? -k : k;
  if (magnitude <= kLargestExactPower) {
    return k > 0 ? a * ExactPowerOfTen(magnitude) : a / ExactPowerOfTen(magnitude);
  }
  long double power = PowerOfTen(magnitude);
  if (std::isinf(power)) {
    // The power itself leaves the extended range although a x 10^k may not.
    int half = k / 2;
    return ScaleByPowerOfTen(ScaleByPowerOfTen(a, half), k - half);
  }
  return k > 0 ? a * power : a / power;
}

int DecimalExponent(long double a) {
  // Below 10^-4900 the powers of ten that the comparisons need leave the
  // extended range: count in a value moved up by 10^100 instead.
  if (a < 1e-4900L) return DecimalExponent(a * 1e100L) - 100;
  int m = static_cast<int>(std::floor(std::log10(a)));
  // log10 may be one off next to a power of ten; the comparisons decide.
  while (m > -4960 && a < PowerOfTen(m)) --m;
  while (m < 4940 && a >= PowerOfTen(m + 1)) ++m;
  return m;
}

DecimalDigits ScaledDigits(long double a, int last_exponent) {
  long double scaled = ScaleByPowerOfTen(a, -last_exponent);
  long double whole = std::nearbyint(scaled);  // ties to even: the default rounding
  DecimalDigits number;
  if (whole == 0.0L) return number;
  // whole < 2^64 for every caller: it holds at most 20 digits.
  auto integer = static_cast<uint64_t>(whole);
  char buffer[24];
  int length = 0;
  for (; integer != 0; integer /= 10) buffer[length++] = static_cast<char>('0' + integer % 10);
  number.digits.reserve(static_cast<size_t>(length));
  for (int i = length - 1; i >= 0; --i) number.digits += buffer[i];
  number.exponent = length + last_exponent;
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  return number;
}

void RoundHalfUp(DecimalDigits& number, int keep) {
  std::string& digits = number.digits;
  if (keep >= static_cast<int>(digits.size())) return;
  if (keep < 0) {
    digits.clear();
    return;
  }
  bool round_up = digits[static_cast<size_t>(keep)] >= '5';
  digits.resize(static_cast<size_t>(keep));
  if (round_up) {
    int i = keep - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++digits[static_cast<size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      ++number.exponent;
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace vodosbor
