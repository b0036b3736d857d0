#!/usr/bin/env python3
"""Exact reference for the number text conversions, in integer arithmetic.

Written from the rules of the conversions alone, independent of the C++ code.
Every extended-precision step is modelled as an exact rational result rounded
to a 64-bit significand with ties to even; storing into a double rounds that
again to 53 bits. Where the rules leave the last bit to the implementer (a
power of ten above 10^27) the answer is "?" and the caller skips the case.

Reads one request per line on stdin, writes one answer per line on stdout
("reference.py --self-test" checks the reference itself on known examples):

  P <mark> <hex bytes>  ParseNumber        -> "<extended> <double>", "<extended> overflow" or "invalid"
  F <value>             FixedNumberText    -> "[<text>]"
  G <mark> <value>      GeneralNumberText  -> "[<text>]"
  R <value>             RoundToInteger     -> "<integer>" or "invalid"
  T <integer>           IntegerText        -> "[<text>]"

<mark> is the decimal mark as a hex byte ("2e" for "."). A <value> is exact:
"+0", "-0", or a sign, a hexadecimal significand, "p" and a binary exponent
("+0xc000000000000000p-62" is 3). Extended answers use the same form with the
significand normalised to 64 bits.
"""

import math
import sys
from fractions import Fraction

EXTENDED = (64, -16445, 16384)  # significand bits, least exponent, values below 2**16384
DOUBLE = (53, -1074, 1024)
EXACT_POWER_LIMIT = 27  # 10**27 = 2**27 * 5**27 still fits a 64-bit significand


class Overflow(Exception):
    pass


class LastBitOpen(Exception):
    """The rules leave this result's last bit to the implementer."""


def round_to_format(num, den, fmt):
    """num/den > 0 rounded to nearest, ties to even, in the format fmt.

    Returns (m, e) with value m * 2**e; subnormal results have m below
    2**(bits-1). Raises Overflow beyond the format's range.
    """
    bits, least_exponent, limit = fmt
    e = num.bit_length() - den.bit_length() - bits
    while True:
        e = max(e, least_exponent)
        n, d = (num, den << e) if e >= 0 else (num << -e, den)
        m, r = divmod(n, d)
        if m >> bits:  # one bit too many: take the next exponent
            e += 1
            continue
        if m >> (bits - 1) == 0 and e > least_exponent:
            e -= 1
            continue
        break
    if 2 * r > d or (2 * r == d and m & 1):
        m += 1
        if m >> bits:
            m >>= 1
            e += 1
    if m.bit_length() + e > limit:
        raise Overflow
    return m, e


def round_integer_to_extended(x):
    """A non-negative integer rounded to a 64-bit significand (stays an integer)."""
    if x.bit_length() <= 64:
        return x
    m, e = round_to_format(x, 1, EXTENDED)
    return m << e


def nearest_integer(num, den):
    """num/den rounded to the nearest integer, ties to even (num >= 0, den > 0)."""
    q, r = divmod(num, den)
    if 2 * r > den or (2 * r == den and q & 1):
        q += 1
    return q


def as_fraction(m, e):
    return (m << e, 1) if e >= 0 else (m, 1 << -e)


# ---------------------------------------------------------------- values


def read_value(word):
    """'+0xc000000000000000p-62' -> (negative, num, den) exact."""
    negative = word[0] == "-"
    body = word[1:]
    if body == "0":
        return negative, 0, 1
    significand, exponent = body.split("p")
    num, den = as_fraction(int(significand, 16), int(exponent))
    return negative, num, den


def value_text(negative, m, e):
    sign = "-" if negative else "+"
    if m == 0:
        return sign + "0"
    while m.bit_length() < 64:
        m <<= 1
        e -= 1
    while m.bit_length() > 64:  # an exact integer wider than the format (never rounded here)
        assert m & 1 == 0
        m >>= 1
        e += 1
    return "%s0x%xp%d" % (sign, m, e)


# ---------------------------------------------------------------- ParseNumber


def is_digit(byte):
    return 48 <= byte <= 57


def parse_number(text, mark):
    """The extended value of a number text: (negative, m, e), or None when invalid."""
    end = text.find(b"\0")
    if end >= 0:
        text = text[:end]
    i, n = 0, len(text)
    while i < n and text[i] == 32:
        i += 1
    negative = False
    if i < n and text[i] in b"+-":
        negative = text[i] == ord("-")
        i += 1
    digits = []
    fraction_digits = 0
    took_any = False
    while i < n and is_digit(text[i]):
        digits.append(text[i] - 48)
        i += 1
        took_any = True
    if i < n and text[i] == mark:
        i += 1
        took_any = True
        while i < n and is_digit(text[i]):
            digits.append(text[i] - 48)
            fraction_digits += 1
            i += 1
    if not took_any:
        return None
    exponent = 0
    if i < n and text[i] in b"Ee":
        i += 1
        exponent_negative = False
        if i < n and text[i] in b"+-":
            exponent_negative = text[i] == ord("-")
            i += 1
        while i < n and is_digit(text[i]):
            exponent = min(exponent * 10 + text[i] - 48, 10**6)
            i += 1
        if exponent >= 5000:
            return None
        if exponent_negative:
            exponent = -exponent
    while i < n and text[i] == 32:
        i += 1
    if i != n:
        return None

    # N digit by digit, each operation rounded to extended precision: the
    # product N * 10 first, then the sum with the digit. An N beyond the
    # extended range makes the text invalid, whatever its exponent.
    whole = 0
    try:
        for digit in digits:
            whole = round_integer_to_extended(whole * 10)
            whole = round_integer_to_extended(whole + digit)
    except Overflow:
        return None
    power = exponent - fraction_digits
    if whole == 0:
        return negative, 0, 0
    if abs(power) > EXACT_POWER_LIMIT:
        raise LastBitOpen
    try:
        if power >= 0:
            m, e = round_to_format(whole * 10**power, 1, EXTENDED)
        else:
            m, e = round_to_format(whole, 10**-power, EXTENDED)
    except Overflow:
        return None
    return negative, m, e


def parse_request(mark_hex, text_hex):
    mark = int(mark_hex, 16)
    text = bytes.fromhex(text_hex)
    try:
        parsed = parse_number(text, mark)
    except LastBitOpen:
        return "?"
    if parsed is None:
        return "invalid"
    negative, m, e = parsed
    extended = value_text(negative, m, e)
    if m == 0:
        return extended + " " + extended
    try:
        dm, de = round_to_format(*as_fraction(m, e), DOUBLE)
    except Overflow:
        return extended + " overflow"
    return extended + " " + value_text(negative, dm, de)


# ---------------------------------------------------------------- scaling


def decimal_exponent(num, den):
    """The m with 10**m <= num/den < 10**(m+1), num/den > 0."""
    m = int((num.bit_length() - den.bit_length()) * 0.30102999566398120)
    while not at_least_power_of_ten(num, den, m):
        m -= 1
    while at_least_power_of_ten(num, den, m + 1):
        m += 1
    return m


def at_least_power_of_ten(num, den, m):
    return num >= den * 10**m if m >= 0 else num * 10**-m >= den


def floor_log2(num, den):
    """The t with 2**t <= num/den < 2**(t+1), num/den >= 1."""
    t = num.bit_length() - den.bit_length()
    return t if num >= den << t else t - 1


def scaled_integer(num, den, k):
    """num/den * 10**k as one extended product (or quotient) by an exact power
    of ten, then rounded to an integer ties to even."""
    if abs(k) > EXACT_POWER_LIMIT:
        raise LastBitOpen
    if k >= 0:
        m, e = round_to_format(num * 10**k, den, EXTENDED)
    else:
        m, e = round_to_format(num, den * 10**-k, EXTENDED)
    return nearest_integer(*as_fraction(m, e))


# ---------------------------------------------------------------- FixedNumberText


def fixed_text(negative, num, den):
    if num == 0:
        return ("-0.0000000" if negative else "0.0000000").rjust(21)
    if num < 10 * den:
        k = 17
    else:
        m = decimal_exponent(num, den)
        below_one_point_six = 5 * num < 8 * den * 10**m  # a < 1.6 * 10**m
        # 19 digits when also no power of two lies in [10**m, a]: the
        # largest power of two not above a is below 10**m.
        nineteen = below_one_point_six and (1 << floor_log2(num, den)) < 10**m
        k = 17 - (m - 1 if nineteen else m)
    expansion = scaled_integer(num, den, k)  # a is about expansion * 10**-k
    if num >= den << 120:
        return exponent_form(negative, expansion, k)
    if k > 7:
        kept, cut = divmod(expansion, 10 ** (k - 7))
        if cut >= 5 * 10 ** (k - 8):
            kept += 1
    else:
        kept = expansion * 10 ** (7 - k)
    whole, decimals = divmod(kept, 10**7)
    text = ("-" if negative else "") + "%d.%07d" % (whole, decimals)
    return text.rjust(21)


def exponent_form(negative, expansion, k):
    """d.ddddddddddddE+dddd from the expansion, 13 digits rounded half up."""
    digits = str(expansion)
    exponent = len(digits) - 1 - k
    kept = int(digits[:13])
    if digits[13:14] >= "5":
        kept += 1
        if kept == 10**13:
            kept //= 10
            exponent += 1
    digits = str(kept)
    return "%s%s.%sE+%04d" % ("-" if negative else " ", digits[0], digits[1:], exponent)


# ---------------------------------------------------------------- GeneralNumberText


def general_text(negative, num, den, mark):
    if num == 0:
        return "0"
    m = decimal_exponent(num, den)
    eighteen = scaled_integer(num, den, 17 - m)
    fifteen, dropped = divmod(eighteen, 1000)
    if dropped >= 500:
        fifteen += 1
    digits = str(fifteen)
    exponent = m + 1 + len(digits) - 15  # a = 0.d1...dn * 10**exponent
    digits = digits.rstrip("0")
    n = len(digits)
    if -3 <= exponent <= 15:
        if exponent >= 1:
            text = digits[:exponent].ljust(exponent, "0")
            if n > exponent:
                text += mark + digits[exponent:]
        else:
            text = "0" + mark + "0" * -exponent + digits
    else:
        text = digits[0]
        if n > 1:
            text += mark + digits[1:]
        text += "E" + str(exponent - 1)
    return ("-" if negative else "") + text


# ---------------------------------------------------------------- integers


def round_to_integer(negative, num, den):
    value = Fraction(-num if negative else num, den)
    rounded = round(value)  # ties to even
    if not -(2**63) <= rounded < 2**63:
        return "invalid"
    return str(rounded)


# ---------------------------------------------------------------- driver


def answer(line):
    words = line.split()
    kind = words[0]
    try:
        if kind == "P":
            return parse_request(words[1], words[2] if len(words) > 2 else "")
        if kind == "F":
            return "[" + fixed_text(*read_value(words[1])) + "]"
        if kind == "G":
            return "[" + general_text(*read_value(words[2]), chr(int(words[1], 16))) + "]"
        if kind == "R":
            return round_to_integer(*read_value(words[1]))
        if kind == "T":
            return "[" + str(int(words[1])) + "]"
    except LastBitOpen:
        return "?"
    raise ValueError("unknown request: " + line)


def value_word(x):
    """A Python float in the request form."""
    sign = "-" if math.copysign(1.0, x) < 0 else "+"
    f = abs(Fraction(x))
    if f == 0:
        return sign + "0"
    return "%s0x%xp%d" % (sign, f.numerator, -(f.denominator.bit_length() - 1))


# The examples the conversions are defined by; the reference must give them
# before its answers count for anything.
SELF_TEST = [
    ("F " + value_word(0.0), "[            0.0000000]"),
    ("F " + value_word(-0.0), "[           -0.0000000]"),
    ("F " + value_word(-0.000000001), "[           -0.0000000]"),
    ("F " + value_word(7777777777.0), "[   7777777777.0000000]"),
    ("F " + value_word(-7777777777.0), "[  -7777777777.0000000]"),
    ("F " + value_word(0.00390625), "[            0.0039063]"),
    ("F " + value_word(-0.00390625), "[           -0.0039063]"),
    ("F " + value_word(99.99999996), "[          100.0000000]"),
    ("F " + value_word(5e-8), "[            0.0000001]"),
    ("F " + value_word(123456789012.34567), "[ 123456789012.3456726]"),
    ("F " + value_word(12345678901234.5), "[12345678901234.5000000]"),
    ("F " + value_word(1e40), "[ 1.000000000000E+0040]"),
    ("F " + value_word(-1e40), "[-1.000000000000E+0040]"),
    ("G 2e " + value_word(0.0), "[0]"),
    ("G 2e " + value_word(-0.0), "[0]"),
    ("G 2e " + value_word(0.1), "[0.1]"),
    ("G 2e " + value_word(1 / 3), "[0.333333333333333]"),
    ("G 2e " + value_word(2 / 3), "[0.666666666666667]"),
    ("G 2e " + value_word(100.0), "[100]"),
    ("G 2e " + value_word(-7777777777.0), "[-7777777777]"),
    ("G 2e " + value_word(123456789012345.0), "[123456789012345]"),
    ("G 2e " + value_word(1e15), "[1E15]"),
    ("G 2e " + value_word(999999999999999.9), "[1E15]"),
    ("G 2e " + value_word(1234567890123445.0), "[1.23456789012345E15]"),
    ("G 2e " + value_word(0.0001), "[0.0001]"),
    ("G 2e " + value_word(0.00001), "[1E-5]"),
    ("G 2e " + value_word(0.000012345), "[1.2345E-5]"),
    ("G 2e " + value_word(-1.5e20), "[-1.5E20]"),
    ("G 2c " + value_word(0.5), "[0,5]"),
    ("P 2e " + b" 12.5 ".hex(), "+0xc800000000000000p-60 +0xc800000000000000p-60"),
    ("P 2e " + b"-.5".hex(), "-0x8000000000000000p-64 -0x8000000000000000p-64"),
    ("P 2e " + b".".hex(), "+0 +0"),
    ("P 2e " + b"4e-1".hex(), "+0xcccccccccccccccdp-65 +0xccccccccccccd000p-65"),
    ("P 2e " + b"1E+".hex(), "+0x8000000000000000p-63 +0x8000000000000000p-63"),
    ("P 2e " + b"12\0x".hex(), "+0xc000000000000000p-60 +0xc000000000000000p-60"),
    ("P 2e " + b"1.0722844621739408".hex(),
     "+0x89409e0485e42400p-63 +0x89409e0485e42000p-63"),  # stored: the even double
    ("P 2c " + b"1,5".hex(), "+0xc000000000000000p-63 +0xc000000000000000p-63"),
    ("P 2c " + b"1.5".hex(), "invalid"),
    ("P 2e ", "invalid"),
    ("P 2e " + b"+".hex(), "invalid"),
    ("P 2e " + b"1 2".hex(), "invalid"),
    ("P 2e " + b"\t1".hex(), "invalid"),
    ("P 2e " + b"1e5000".hex(), "invalid"),
    ("R " + value_word(2.5), "2"),
    ("R " + value_word(3.5), "4"),
    ("R " + value_word(-2.5), "-2"),
    ("R " + value_word(2.4999), "2"),
    ("R " + value_word(1e19), "invalid"),
    ("T -5", "[-5]"),
]


def self_test():
    failures = 0
    for request, expected in SELF_TEST:
        got = answer(request)
        if got != expected:
            failures += 1
            print("%s: expected %s, got %s" % (request, expected, got))
    print("%d of %d examples hold" % (len(SELF_TEST) - failures, len(SELF_TEST)))
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    out = sys.stdout
    for line in sys.stdin:
        line = line.rstrip("\n")
        if line:
            out.write(answer(line) + "\n")


if __name__ == "__main__":
    main()
