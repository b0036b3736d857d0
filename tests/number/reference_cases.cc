#include "tests/number/reference_cases.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string_view>

#include "tests/number/exact_value_text.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

// The rules fix every bit only while the scaling by a power of ten needs no
// power above 10^27 (the last one exact in extended precision). The general
// form's 18 digits need 10^(17 - m) for a value of m + 1 integer digits, so
// its values stay in [1e-10, 1e44); the fixed form scales by 10^17 below 10
// and by 10^(17 - m) or 10^(18 - m) above, so any value below 1e44 will do.
constexpr double kGeneralLeast = 1e-10;
constexpr double kGeneralBound = 1e44;
constexpr long double kFixedBound = 1e44L;
constexpr long double kExponentFormLeast = 0x1p+120L;

std::string HexBytes(std::string_view text) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char byte : text) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

std::string MarkHex(char mark) { return HexBytes(std::string_view(&mark, 1)); }

std::string Readable(long double value) {
  char text[96];
  std::snprintf(text, sizeof text, "%La (%.25Lg)", value, value);
  return text;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (unsigned char byte : text) {
    if (byte >= 32 && byte < 127 && byte != '"' && byte != '\\') {
      quoted += static_cast<char>(byte);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      quoted += escape;
    }
  }
  return quoted + "\"";
}

template <typename Operation>
std::string Answer(Operation operation) {
  try {
    return operation();
  } catch (const std::exception& error) {
    return std::string("threw: ") + error.what();
  }
}

class CaseMaker {
 public:
  explicit CaseMaker(uint64_t seed) : random_(seed) {}

  std::vector<ReferenceRequest> Make() {
    FixedAndGeneralValues();
    ParseTexts();
    RoundValues();
    IntegerValues();
    return std::move(requests_);
  }

 private:
  // ------------------------------------------------------------ requests

  void AddFixed(long double value) {
    if (!(std::fabs(value) < kFixedBound)) return;
    requests_.push_back({Conversion::kFixed, "F " + ExactValueText(value), Readable(value),
                         Answer([&] { return "[" + FixedNumberText(value) + "]"; })});
  }

  void AddGeneral(long double value, char mark = '.') {
    long double a = std::fabs(value);
    if (a != 0.0L && (a < kGeneralLeast || a >= kGeneralBound)) return;
    requests_.push_back({Conversion::kGeneral, "G " + MarkHex(mark) + " " + ExactValueText(value),
                         Readable(value) + " mark " + mark, Answer([&] {
                           DecimalMarkScope scope(mark);
                           return "[" + GeneralNumberText(value) + "]";
                         })});
  }

  void AddBoth(long double value) {
    AddFixed(value);
    AddGeneral(value);
  }

  void AddParse(const std::string& text, char mark = '.', bool may_be_open = false) {
    requests_.push_back({Conversion::kParse, "P " + MarkHex(mark) + " " + HexBytes(text),
                         Quoted(text) + " mark " + mark, Answer([&]() -> std::string {
                           DecimalMarkScope scope(mark);
                           long double value = 0.0L;
                           try {
                             value = ParseNumber(text);
                           } catch (const InvalidNumberError&) {
                             return "invalid";
                           }
                           std::string extended = ExactValueText(value);
                           try {
                             return extended + " " + ExactValueText(StoreDouble(value));
                           } catch (const FloatingPointError& error) {
                             if (error.Kind() != FloatingPointKind::kOverflow) throw;
                             return extended + " overflow";
                           }
                         }),
                         may_be_open});
  }

  void AddRound(long double value) {
    requests_.push_back({Conversion::kRound, "R " + ExactValueText(value), Readable(value),
                         Answer([&]() -> std::string {
                           try {
                             return std::to_string(RoundToInteger(value));
                           } catch (const FloatingPointError& error) {
                             if (error.Kind() != FloatingPointKind::kInvalidOperation) throw;
                             return "invalid";
                           }
                         })});
  }

  void AddInteger(int32_t value) {
    requests_.push_back({Conversion::kInteger, "T " + std::to_string(value),
                         std::to_string(value),
                         Answer([&] { return "[" + IntegerText(value) + "]"; })});
  }

  // ------------------------------------------------------------ random pieces

  int Uniform(int least, int greatest) {
    return std::uniform_int_distribution<int>(least, greatest)(random_);
  }
  uint64_t Bits() { return random_(); }
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
  long double Signed(long double value) { return Chance(0.5) ? -value : value; }

  // A double spread evenly over the binades from least to bound, every
  // significand bit random.
  double LogUniformDouble(double least, double bound) {
    for (;;) {
      int low = std::ilogb(least), high = std::ilogb(bound);
      int exponent = Uniform(low, high);
      double significand = 1.0 + static_cast<double>(Bits() >> 12) * 0x1p-52;
      double value = std::ldexp(significand, exponent);
      if (value >= least && value < bound) return value;
    }
  }

  // The same with all 64 significand bits random.
  long double LogUniformExtended(long double least, long double bound) {
    for (;;) {
      int low = std::ilogb(least), high = std::ilogb(bound);
      int exponent = Uniform(low, high);
      long double value = std::ldexp(static_cast<long double>(Bits() | (1ULL << 63)),
                                     exponent - 63);
      if (value >= least && value < bound) return value;
    }
  }

  std::string Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + Uniform(0, 9));
    return digits;
  }

  // A decimal digit string of the given length without a leading zero.
  std::string LeadingDigits(int count) {
    return static_cast<char>('1' + Uniform(0, 8)) + Digits(count - 1);
  }

  template <typename Number, typename Add>
  void WithNeighbours(Number value, int steps, Add add) {
    Number below = value, above = value;
    add(value);
    for (int i = 0; i < steps; ++i) {
      below = std::nextafter(below, static_cast<Number>(0));
      above = std::nextafter(above, std::numeric_limits<Number>::infinity());
      add(below);
      add(above);
    }
  }

  // ------------------------------------------------------------ fixed and general

  void FixedAndGeneralValues() {
    auto both = [&](auto value) { AddBoth(Signed(static_cast<long double>(value))); };

    // Plain random doubles and extended values over the whole range.
    for (int i = 0; i < 50000; ++i) both(LogUniformDouble(1e-10, 1e20));
    for (int i = 0; i < 15000; ++i) both(LogUniformExtended(1e-10L, 1e20L));

    // Exact halves at the 7th decimal: the odd multiples of 2^-8.
    for (int i = 0; i < 8000; ++i) {
      int bits = Uniform(1, 53);
      uint64_t odd = (Bits() >> (64 - bits)) | 1;
      both(std::ldexp(static_cast<double>(odd), -8));
    }
    // Near halves at the 7th decimal: the double (or extended value) nearest
    // n.5e-7 and its neighbours, whose 17 to 19 digits end in ...4999 or ...5000.
    for (int i = 0; i < 7000; ++i) {
      std::string text = LeadingDigits(Uniform(1, 20)) + "5e-8";
      if (i % 4 == 0) {
        WithNeighbours(std::strtold(text.c_str(), nullptr), 2, both);
      } else {
        WithNeighbours(std::strtod(text.c_str(), nullptr), 2, both);
      }
    }
    // Near halves at the 15th digit, over the general form's whole range.
    for (int i = 0; i < 7000; ++i) {
      std::string text = LeadingDigits(15) + "5e" + std::to_string(Uniform(-25, 4));
      if (i % 4 == 0) {
        WithNeighbours(std::strtold(text.c_str(), nullptr), 2, both);
      } else {
        WithNeighbours(std::strtod(text.c_str(), nullptr), 2, both);
      }
    }
    // Exact halves at the 15th digit: 16-digit integers ending in 5 below 2^53.
    for (int i = 0; i < 3000; ++i) {
      uint64_t n = (Bits() % 900719925474099ULL) * 10 + 5;
      if (n >= 1000000000000000ULL) both(static_cast<double>(n));
    }
    // Around the digit-count boundaries: 10^m, 1.6 x 10^m and powers of two.
    for (int m = -10; m <= 43; ++m) {
      for (const char* form : {"1e", "1.6e"}) {
        std::string text = form + std::to_string(m);
        WithNeighbours(std::strtod(text.c_str(), nullptr), 12, both);
        WithNeighbours(std::strtold(text.c_str(), nullptr), 12, both);
      }
    }
    for (int e = -34; e <= 145; ++e) {
      WithNeighbours(std::ldexp(1.0, e), 12, both);
      WithNeighbours(std::ldexp(1.0L, e), 12, both);
    }
    // Either side of 2^120, where the exponent form begins.
    WithNeighbours(kExponentFormLeast, 12, both);
    WithNeighbours(static_cast<double>(kExponentFormLeast), 12, both);

    // The fixed form alone below the general form's range and above it.
    for (int i = 0; i < 4000; ++i) AddFixed(Signed(LogUniformDouble(1e-300, 1e-10)));
    for (int i = 0; i < 1000; ++i) AddFixed(Signed(std::ldexp(1.0, -1074 + Uniform(0, 60))));
    for (int i = 0; i < 8000; ++i) AddFixed(Signed(LogUniformDouble(1e20, 0x1p+120)));
    for (int i = 0; i < 4000; ++i) AddFixed(Signed(LogUniformDouble(0x1p+120, 1e44)));
    for (int i = 0; i < 2000; ++i) {  // 13 digits and then a 5 or a 4: half up or down
      std::string text = LeadingDigits(13) + (Chance(0.5) ? "5" : "4") + Digits(4) + "e" +
                         std::to_string(Uniform(23, 26));
      WithNeighbours(std::strtod(text.c_str(), nullptr), 1, [&](double value) {
        if (value >= kExponentFormLeast) AddFixed(Signed(value));
      });
    }
    for (long double zero : {0.0L, -0.0L}) {
      AddFixed(zero);
      AddGeneral(zero);
      AddGeneral(zero, ',');
    }

    // The general form with a comma for the decimal mark.
    for (int i = 0; i < 4000; ++i) AddGeneral(Signed(LogUniformDouble(1e-10, 1e20)), ',');
  }

  // ------------------------------------------------------------ number texts

  std::string Spaces(int most) { return std::string(static_cast<size_t>(Uniform(0, most)), ' '); }

  std::string Sign() {
    switch (Uniform(0, 3)) {
      case 0: return "-";
      case 1: return "+";
      default: return "";
    }
  }

  std::string ExponentText(int exponent) {
    std::string text = Chance(0.5) ? "e" : "E";
    if (exponent < 0) {
      text += "-";
    } else if (Chance(0.3)) {
      text += "+";
    }
    if (Chance(0.15)) text += std::string(static_cast<size_t>(Uniform(1, 3)), '0');
    return text + std::to_string(std::abs(exponent));
  }

  // A number text of 1 to 25 digits with the mark anywhere (or nowhere) and
  // an exponent that keeps |E - F| within 27.
  std::string RandomNumberText(char mark) {
    int count = Uniform(1, 25);
    std::string digits = Chance(0.2) ? std::string(static_cast<size_t>(Uniform(1, 3)), '0') +
                                           Digits(count)
                                     : LeadingDigits(count);
    int length = static_cast<int>(digits.size());
    int fraction_digits = Chance(0.3) ? 0 : Uniform(0, length);
    std::string text = Spaces(2) + Sign();
    text += digits.substr(0, static_cast<size_t>(length - fraction_digits));
    if (fraction_digits > 0 || Chance(0.2)) {
      text += mark;
      text += digits.substr(static_cast<size_t>(length - fraction_digits));
    }
    // Without an exponent E is 0, so F itself must stay within 27.
    int exponent = fraction_digits + Uniform(-27, 27);
    if (fraction_digits > 27 || Chance(0.6)) {
      text += ExponentText(exponent);
    } else if (Chance(0.05)) {
      text += Chance(0.5) ? "e" : "E+";  // an exponent without digits is 0
    }
    return text + Spaces(2);
  }

  // A text near the halfway point between a double and the next one: the
  // halfway point (or an extended neighbour of it) printed to 16-25 digits.
  std::string MidpointText(char mark) {
    double value = LogUniformDouble(1e-5, 1e15);
    long double midpoint =
        (static_cast<long double>(value) +
         static_cast<long double>(std::nextafter(value, std::numeric_limits<double>::infinity()))) /
        2;
    if (Chance(0.3)) midpoint = std::nextafter(midpoint, Chance(0.5) ? 0.0L : 1e300L);
    int significant = Uniform(16, 25);
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.*Le", significant - 1, midpoint);
    std::string_view view(printed);
    size_t e = view.find('e');
    std::string digits = std::string(view.substr(0, 1)) + std::string(view.substr(2, e - 2));
    int decimal_exponent = std::atoi(printed + e + 1);
    // value = digits x 10^(decimal_exponent - significant + 1)
    int scale = decimal_exponent - significant + 1;
    if (scale < -27) return RandomNumberText(mark);
    int fraction_digits = Uniform(0, significant);
    std::string text = Sign() + digits.substr(0, static_cast<size_t>(significant - fraction_digits)) +
                       mark + digits.substr(static_cast<size_t>(significant - fraction_digits));
    int exponent = scale + fraction_digits;
    if (exponent != 0) text += ExponentText(exponent);
    return text;
  }

  // A valid text with one thing inserted that the form may not allow.
  std::string MutatedText() {
    static const std::string kInsertions[] = {",", "\t", "x", ".", "+", "-", " ", " 1", "e", "E5",
                                              std::string(1, '\0'), "0x", "\r", "\n", "\xA0", "1"};
    std::string text = RandomNumberText('.');
    size_t at = static_cast<size_t>(Uniform(0, static_cast<int>(text.size())));
    const std::string& insertion =
        kInsertions[Uniform(0, static_cast<int>(std::size(kInsertions)) - 1)];
    return text.insert(at, insertion);
  }

  void ParseTexts() {
    for (int i = 0; i < 70000; ++i) AddParse(RandomNumberText('.'));
    for (int i = 0; i < 25000; ++i) AddParse(MidpointText('.'));
    for (int i = 0; i < 10000; ++i) AddParse(MutatedText(), '.', true);
    for (int i = 0; i < 4000; ++i) AddParse(RandomNumberText(','), ',');
    for (int i = 0; i < 1000; ++i) AddParse(RandomNumberText('.'), ',');
    for (const char* text : {"", ".", "-.", "+.", " . ", ".e", ".E-0", "0", "-0", "00.00e0"}) {
      AddParse(text);
    }
    WholeNumbersAtTheEdgeOfTheRange();
  }

  // N of 4933 digits, at the edge where N x 10 + digit leaves the extended
  // range. Past the first 20 digits each step only rounds N x 10, so a lead
  // of 20 digits and zeros decides: 11897314953572317648 is the last lead
  // that stays in range, one more goes beyond, although both lie below the
  // largest extended value, 1.18973149535723176502e4932, whose own digits in
  // full go beyond as well. Each text also behind "0." with the exponent
  // that undoes the mark; past the edge a text is invalid whatever its
  // exponent, as 0.999... of 4933 nines and 4934 ones followed by e-4900.
  void WholeNumbersAtTheEdgeOfTheRange() {
    const std::string zeros(4913, '0');
    const std::string largest = WholeDigits(std::numeric_limits<long double>::max());
    for (const std::string& digits :
         {"11897314953572317648" + zeros, "11897314953572317649" + zeros, largest}) {
      AddParse(digits);
      AddParse("0." + digits + "e" + std::to_string(digits.size()));
    }
    AddParse("0." + std::string(4933, '9'));
    AddParse(std::string(4934, '1') + "e-4900");
  }

  // The exact decimal digits of a whole extended value (glibc prints them all).
  static std::string WholeDigits(long double value) {
    std::vector<char> text(6000);
    std::snprintf(text.data(), text.size(), "%.0Lf", value);
    return text.data();
  }

  // ------------------------------------------------------------ integers

  void RoundValues() {
    static const long double kFractions[] = {0.0L, 0.5L, 0.25L, 0.75L, 0.5L + 0x1p-40L,
                                             0.5L - 0x1p-40L};
    for (int i = 0; i < 15000; ++i) {
      int bits = Uniform(0, 61);
      auto whole = static_cast<long double>(bits == 0 ? 0 : Bits() >> (64 - bits));
      AddRound(Signed(whole + kFractions[Uniform(0, 5)]));
    }
    for (int i = 0; i < 8000; ++i) AddRound(Signed(LogUniformExtended(1e-3L, 3e19L)));
    for (int i = 0; i < 2000; ++i) AddRound(Signed(LogUniformDouble(1e-3, 3e19)));
    for (long double edge : {0x1p+63L, -0x1p+63L, 0x1p+62L, -0x1p+62L}) {
      WithNeighbours(edge, 16, [&](long double value) { AddRound(value); });
    }
  }

  void IntegerValues() {
    for (int i = 0; i < 3000; ++i) {
      int bits = Uniform(0, 32);
      AddInteger(static_cast<int32_t>(static_cast<uint32_t>(bits == 0 ? 0 : Bits() >> (64 - bits))));
    }
    for (int32_t edge : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                         0, -1, 1, -10, 10}) {
      AddInteger(edge);
    }
  }

  std::mt19937_64 random_;
  std::vector<ReferenceRequest> requests_;
};

}  // namespace

std::vector<ReferenceRequest> MakeReferenceRequests(uint64_t seed) {
  return CaseMaker(seed).Make();
}

}  // namespace vodosbor
