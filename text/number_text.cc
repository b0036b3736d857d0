#include "text/number_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "text/decimal_digits.h"
#include "text/decimal_mark.h"
#include "text/failures.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

// The value of a digit byte, or a value above 9 for any other byte.
unsigned DigitValue(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

// The whole number N that all digits of a number text write, built digit by
// digit as N x 10 + digit, each step rounded to extended precision. N is
// exact while it stays below 2^64, so it is kept in an integer until then.
// Past the extended range N becomes infinite and stays so: the text is then
// invalid, whatever its exponent.
class DigitAccumulator {
 public:
  void Add(unsigned digit) {
    if (exact_ < kExactLimit) {
      exact_ = exact_ * 10 + digit;
    } else {
      AddExtended(digit);
    }
  }
  long double Value() const { return extended_ ? value_ : static_cast<long double>(exact_); }

 private:
  // Below this N x 10 + 9 still fits in 64 bits.
  static constexpr uint64_t kExactLimit = (std::numeric_limits<uint64_t>::max() - 9) / 10;

  void AddExtended(unsigned digit) {
    if (!extended_) {
      if (exact_ <= (std::numeric_limits<uint64_t>::max() - digit) / 10) {
        exact_ = exact_ * 10 + digit;
        return;
      }
      extended_ = true;
      value_ = static_cast<long double>(exact_);
      exact_ = std::numeric_limits<uint64_t>::max();  // keeps Add off the integer path
    }
    value_ = value_ * 10.0L;
    value_ = value_ + static_cast<long double>(digit);
  }

  uint64_t exact_ = 0;
  long double value_ = 0.0L;
  bool extended_ = false;
};

}  // namespace

long double ParseNumber(std::string_view text) { return ParseNumber(text, DecimalMark()); }

long double ParseNumber(std::string_view text, char mark) {
  const std::optional<long double> value = NumberTextValue(text, mark);
  if (!value) throw InvalidNumberError(text);
  return *value;
}

std::optional<long double> NumberTextValue(std::string_view text, char mark) {
  // The text ends at its first NUL: no step below takes a NUL, so the last
  // test accepts one where it would otherwise want the end.
  size_t i = 0;
  const size_t n = text.size();
  constexpr std::nullopt_t invalid = std::nullopt;

  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  DigitAccumulator number;
  const size_t mantissa_start = i;
  for (unsigned digit; i < n && (digit = DigitValue(text[i])) <= 9; ++i) number.Add(digit);
  int64_t fraction_digits = 0;
  if (i < n && text[i] == mark) {
    const size_t fraction_start = ++i;
    for (unsigned digit; i < n && (digit = DigitValue(text[i])) <= 9; ++i) number.Add(digit);
    fraction_digits = static_cast<int64_t>(i - fraction_start);
  }
  const bool mantissa_seen = i > mantissa_start;
  if (!mantissa_seen) return invalid;

  int64_t exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    for (unsigned digit; i < n && (digit = DigitValue(text[i])) <= 9; ++i) {
      exponent = exponent * 10 + digit;
      if (exponent >= 5000) return invalid;
    }
    if (exponent_negative) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n && text[i] != '\0') return invalid;

  long double value = number.Value();
  // N itself beyond the extended range: no power of ten brings it back.
  if (std::isinf(value)) return invalid;
  if (value != 0.0L) {
    int64_t scale = exponent - fraction_digits;
    // Apply the power of ten: one rounded step up to 10^27, where it is exact;
    // beyond, in steps of 10^27, stopping once the value leaves the range.
    constexpr int kStep = 27;
    while (scale > kStep && !std::isinf(value)) {
      value = ScaleByPowerOfTen(value, kStep);
      scale -= kStep;
    }
    while (scale < -kStep && value != 0.0L) {
      value = ScaleByPowerOfTen(value, -kStep);
      scale += kStep;
    }
    // A loop that stopped early left |scale| above 27, outside the table of
    // exact powers: the value is already beyond the range, or already 0.
    if (std::isinf(value)) return invalid;
    if (value != 0.0L) {
      value = scale >= 0 ? value * ExactPowerOfTen(static_cast<int>(scale))
                         : value / ExactPowerOfTen(static_cast<int>(-scale));
    }
    if (std::isinf(value)) return invalid;
  }
  return negative ? -value : value;
}

namespace {

__extension__ typedef unsigned __int128 Uint128;

// The digit expansion of the fixed form for 0 < a < 2^120: below 10 the value
// rounded to 17 decimals; from 10 up 18 significant digits, or 19 where
// 10^m <= a < 1.6 x 10^m and no power of two lies in [10^m, a].
DecimalDigits FixedExpansion(long double a) {
  if (a < 10.0L) return ScaledDigits(a, -17);
  // Below 2^120 the integer part is exact in 128 bits, and so are the bounds.
  auto integer = static_cast<Uint128>(a);
  int m = 0;
  Uint128 power = 1;  // 10^m
  while (integer >= power * 10) {
    power *= 10;
    ++m;
  }
  int binary_exponent = std::ilogb(a);  // 2^binary_exponent <= a < 2^(binary_exponent+1)
  bool power_of_two_between = (static_cast<Uint128>(1) << binary_exponent) >= power;
  bool nineteen = integer < power / 10 * 16 && !power_of_two_between;
  return ScaledDigits(a, nineteen ? m - 18 : m - 17);
}

// " d.dddddddddddd" + "E+dddd": 13 significant digits, for a >= 2^120.
std::string FixedExponentText(long double a, bool negative) {
  DecimalDigits number = ScaledDigits(a, DecimalExponent(a) - 17);
  RoundHalfUp(number, 13);
  number.digits.resize(13, '0');
  std::string text(1, negative ? '-' : ' ');
  text += number.digits[0];
  text += '.';
  text.append(number.digits, 1, 12);
  int exponent = number.exponent - 1;
  char tail[16];
  int length = 0;
  for (int e = exponent; length < 4 || e != 0; e /= 10) tail[length++] = static_cast<char>('0' + e % 10);
  text += "E+";
  while (length > 0) text += tail[--length];
  return text;
}

}  // namespace

std::string FixedNumberText(long double value) {
  constexpr int kWidth = 21;
  constexpr int kDecimals = 7;
  const bool negative = std::signbit(value);
  const long double a = std::fabs(value);
  if (std::isnan(a)) return std::string(kWidth - 3, ' ') + "NAN";
  if (std::isinf(a)) return std::string(kWidth - 4, ' ') + (negative ? "-INF" : " INF");
  if (a >= 0x1p120L) return FixedExponentText(a, negative);

  DecimalDigits number;
  if (a != 0.0L) number = FixedExpansion(a);
  RoundHalfUp(number, number.exponent + kDecimals);

  const std::string& digits = number.digits;
  auto digit_at = [&](int position) {  // position 0 is d1
    return position >= 0 && position < static_cast<int>(digits.size())
               ? digits[static_cast<size_t>(position)]
               : '0';
  };
  std::string text;
  if (negative) text += '-';
  if (digits.empty() || number.exponent <= 0) {
    text += '0';
  } else {
    for (int p = 0; p < number.exponent; ++p) text += digit_at(p);
  }
  text += '.';
  for (int p = number.exponent; p < number.exponent + kDecimals; ++p) {
    text += digits.empty() ? '0' : digit_at(p);
  }
  if (text.size() < kWidth) text.insert(0, kWidth - text.size(), ' ');
  return text;
}

void PutFixedNumber(SequentialTextFile& file, long double value) {
  file.PutText(FixedNumberText(value));
}

std::string GeneralNumberText(long double value) {
  return GeneralNumberText(value, DecimalMark());
}

std::string GeneralNumberText(long double value, char mark) {
  if (value == 0.0L) return "0";
  const long double a = std::fabs(value);
  if (std::isnan(a)) return "NAN";
  if (std::isinf(a)) return value < 0 ? "-INF" : "INF";

  DecimalDigits number = ScaledDigits(a, DecimalExponent(a) - 17);
  RoundHalfUp(number, 15);
  const std::string& digits = number.digits;
  const int n = static_cast<int>(digits.size());
  const int k = number.exponent;

  std::string text;
  if (value < 0) text += '-';
  if (k >= -3 && k <= 15) {
    if (k >= 1) {
      for (int p = 0; p < k; ++p) text += p < n ? digits[static_cast<size_t>(p)] : '0';
      if (n > k) {
        text += mark;
        text.append(digits, static_cast<size_t>(k));
      }
    } else {
      text += '0';
      text += mark;
      text.append(static_cast<size_t>(-k), '0');
      text += digits;
    }
  } else {
    text += digits[0];
    if (n > 1) {
      text += mark;
      text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(k - 1);
  }
  return text;
}

std::string IntegerText(int32_t value) { return std::to_string(value); }

int64_t RoundToInteger(long double value) {
  if (std::isnan(value)) throw FloatingPointError(FloatingPointKind::kInvalidOperation);
  long double rounded = std::nearbyint(value);  // ties to even: the default rounding
  // The 64-bit range is [-2^63, 2^63); both bounds are exact in extended precision.
  if (rounded < -0x1p63L || rounded >= 0x1p63L) {
    throw FloatingPointError(FloatingPointKind::kInvalidOperation);
  }
  return static_cast<int64_t>(rounded);
}

}  // namespace vodosbor
