// Numbers as text: the conversions every number in the program's files
// passes through. All of them compute in extended precision (long double).
#ifndef VODOSBOR_TEXT_NUMBER_TEXT_H_
#define VODOSBOR_TEXT_NUMBER_TEXT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vodosbor {

class SequentialTextFile;

// Number text to an extended value, under the current decimal mark ("."):
//   " 12.5 " -> 12.5    "+5" -> 5    "-.5" -> -0.5   "5." -> 5   "." -> 0
//   "1.2E3" -> 1200     "4e-1" -> 0.4   "1e" -> 1   "1E+" -> 1
//   "1e400" -> 1e400L (storing it into a double overflows)   "1e-400" -> 1e-400L
//   "12\0x" -> 12 (the text ends at its first NUL)
// Invalid, raising InvalidNumberError with the whole text: "", " ", "+",
//   "1,5", "1.2.3", "1 2", "\t1", "0x10", "INF", "1e5000".
long double ParseNumber(std::string_view text);
// The same under the given mark, whatever the process-wide one: for files
// whose mark is fixed, read on any thread.
long double ParseNumber(std::string_view text, char mark);
// The same without a failure, for callers to whom an invalid text is no
// fault but a sign of another form of line: nullopt where ParseNumber raises.
std::optional<long double> NumberTextValue(std::string_view text, char mark);

// Fixed notation, right-aligned in 21 characters, 7 decimals, "." always:
//   0 -> "            0.0000000"       -0.0 -> "           -0.0000000"
//   0.00390625 -> "            0.0039063" (halves go away from zero)
//   99.99999996 -> "          100.0000000"
//   12345678901234.5 -> "12345678901234.5000000" (wider, no space in front)
//   1e40 -> " 1.000000000000E+0040"   -1e40 -> "-1.000000000000E+0040"
std::string FixedNumberText(long double value);
// Writes FixedNumberText(value) to a file open for writing.
void PutFixedNumber(SequentialTextFile& file, long double value);

// General form, at most 15 significant digits, under the current decimal mark:
//   0 -> "0"   0.1 -> "0.1"   1/3 -> "0.333333333333333"   100 -> "100"
//   1e15 -> "1E15"   0.0001 -> "0.0001"   0.00001 -> "1E-5"
//   -1.5e20 -> "-1.5E20"   1234567890123445 -> "1.23456789012345E15"
std::string GeneralNumberText(long double value);
// The same under the given mark, whatever the process-wide one.
std::string GeneralNumberText(long double value, char mark);

// Decimal digits, "-" in front when negative: -2147483648 -> "-2147483648".
std::string IntegerText(int32_t value);

// Nearest integer, ties to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
// A NaN or a result outside the 64-bit range -> FloatingPointError(kInvalidOperation).
int64_t RoundToInteger(long double value);

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_NUMBER_TEXT_H_
