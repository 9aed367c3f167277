/*
 * Exact rational arithmetic on 128-bit integers for test oracles. Every result passes through
 * MakeFraction, which moves the sign onto the numerator and divides out the greatest common
 * divisor. Every multiply and add is checked and throws ExactOverflow instead of wrapping.
 * ReadPlainDecimal turns a plain decimal text into such a fraction with its digit counts, and
 * ExactNumber adds an exponent of up to two digits. RoundedText goes the other way: it writes a
 * fraction at a number of decimals, rounding half away from zero, and declines values too close to
 * a half.
 */
#include "support/exact_decimal.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace pulsaris::testing {

namespace {

ExactInteger Magnitude(ExactInteger value) { return value < 0 ? -value : value; }

// Euclid's algorithm on magnitudes, so the result is never negative: Gcd(-12, 18) goes 12,18 →
// 18,12 → 12,6 → 6,0 and returns 6; Gcd(x, 0) is |x|.
ExactInteger Gcd(ExactInteger a, ExactInteger b) {
  a = Magnitude(a);
  b = Magnitude(b);
  while (b != 0) {
    const ExactInteger rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

// The builtin reports when the true product does not fit in 128 bits, and the caller then gets
// ExactOverflow rather than a wrapped value.
ExactInteger Multiply(ExactInteger a, ExactInteger b) {
  ExactInteger product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw ExactOverflow{};
  return product;
}

ExactInteger Add(ExactInteger a, ExactInteger b) {
  ExactInteger sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw ExactOverflow{};
  return sum;
}

// Repeated checked multiplication: 10^38 still fits below 2^127, 10^39 throws, and an exponent of
// zero or less gives 1.
ExactInteger PowerOfTen(int exponent) {
  ExactInteger power = 1;
  for (int i = 0; i < exponent; ++i) power = Multiply(power, 10);
  return power;
}

}  // namespace

// The sign moves first so that dividing by the gcd leaves the denominator positive: (6, -4)
// becomes (-6, 4), then divides by 2 to give -3/2; a zero numerator over d reduces to 0/1 because
// Gcd(0, d) is d.
Fraction MakeFraction(ExactInteger numerator, ExactInteger denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const ExactInteger divisor = Gcd(numerator, denominator);
  if (divisor > 1) {
    numerator /= divisor;
    denominator /= divisor;
  }
  return {numerator, denominator};
}

// Cross-multiplied sum over the product of denominators, reduced afterwards: 1/6 + 1/4 = (4 +
// 6)/24 = 10/24 → 5/12; the unreduced products may overflow even when the reduced result would
// fit.
Fraction operator+(const Fraction& a, const Fraction& b) {
  return MakeFraction(
      Add(Multiply(a.numerator, b.denominator), Multiply(b.numerator, a.denominator)),
      Multiply(a.denominator, b.denominator));
}

// Adding b with its numerator negated keeps its positive denominator, so the usual reduction
// applies.
Fraction operator-(const Fraction& a, const Fraction& b) {
  return a + Fraction{-b.numerator, b.denominator};
}

Fraction operator*(const Fraction& a, const Fraction& b) {
  return MakeFraction(Multiply(a.numerator, b.numerator), Multiply(a.denominator, b.denominator));
}

// Terms cross over: (1/2) / (-3/4) gives 4 / -6, which MakeFraction turns into -2/3.
Fraction operator/(const Fraction& a, const Fraction& b) {
  return MakeFraction(Multiply(a.numerator, b.denominator), Multiply(a.denominator, b.numerator));
}

Fraction DecimalFraction(long long units, int decimals) {
  return MakeFraction(units, PowerOfTen(decimals));
}

// The 30-digit cap keeps the digit value below 10^30, which fits in 128 bits, so the checked steps
// below cannot throw.
std::optional<PlainDecimal> ReadPlainDecimal(std::string_view text, char separator) {
  constexpr std::size_t kMostDigits = 30;
  std::size_t at = 0;
  auto skipBlanks = [&] {
    while (at < text.size() && text[at] == ' ') ++at;
  };
  auto digitAt = [&] {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
  };
  skipBlanks();
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::string whole, fraction;
  while (digitAt()) whole += text[at++];
  const bool hasSeparator = at < text.size() && text[at] == separator;
  if (hasSeparator) {
    ++at;
    while (digitAt()) fraction += text[at++];
  }
  skipBlanks();
  // Anything left over rejects the text, such as a second separator, a letter or a blank after the
  // sign; a lone sign or lone separator has no digits and is rejected too.
  if (at != text.size() || (whole.empty() && fraction.empty())) return std::nullopt;
  if (whole.size() + fraction.size() > kMostDigits) return std::nullopt;
  PlainDecimal number;
  // Counted before trailing zeros are dropped: "1.250" gives writtenDecimals 3, fraction "25",
  // digits "125", significantDigits 3 and value 125/100 = 5/4.
  number.writtenDecimals = static_cast<int>(fraction.size());
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string digits = whole + fraction;
  // find_first_not_of gives npos for an all-zero string, and the min caps it so the whole string
  // is erased: "0.00" has 0 significant digits and value 0/1.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  number.significantDigits = static_cast<int>(digits.size());
  ExactInteger units = 0;
  for (char digit : digits) units = Add(Multiply(units, 10), digit - '0');
  number.value =
      MakeFraction(negative ? -units : units, PowerOfTen(static_cast<int>(fraction.size())));
  return number;
}

// Only the exponent's trailing blanks are stripped here, because ReadPlainDecimal handles blanks
// around the mantissa; a blank between "e" and its digits is rejected.
std::optional<Fraction> ExactNumber(std::string_view text, long double read, char separator) {
  std::string_view mantissa = text;
  int exponent = 0;
  if (const std::size_t e = text.find_first_of("eE"); e != std::string_view::npos) {
    mantissa = text.substr(0, e);
    std::string_view rest = text.substr(e + 1);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    std::size_t i = 0;
    // The sign is noted before it is skipped: "1e-05" parses the two digits 05 and negates them to
    // -5.
    const bool negative = i < rest.size() && rest[i] == '-';
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
    // An empty exponent ("1e", "1e+") is rejected, and so is one with three or more digits
    // ("1e400").
    if (i == rest.size() || rest.size() - i > 2) return std::nullopt;
    for (; i < rest.size(); ++i) {
      if (rest[i] < '0' || rest[i] > '9') return std::nullopt;
      exponent = exponent * 10 + (rest[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  try {
    const auto plain = ReadPlainDecimal(mantissa, separator);
    if (!plain) return std::nullopt;
    Fraction value = plain->value;
    const Fraction ten = MakeFraction(10, 1);
    // Each power of ten is applied exactly and reduced: "2.5e-1" is 5/2, then 5/20 = 1/4; an
    // overflow along the way lands in the catch and gives nothing.
    for (int i = 0; i < std::abs(exponent); ++i) value = exponent > 0 ? value * ten : value / ten;
    const long double approximate =
        static_cast<long double>(value.numerator) / static_cast<long double>(value.denominator);
    // The tolerance is relative to |read|, so when read is 0 only an exact zero passes.
    if (std::fabs(approximate - read) > std::fabs(read) * 1e-15L) return std::nullopt;
    return value;
  } catch (const ExactOverflow&) {
    return std::nullopt;
  }
}

// Both "," and "." become the separator: with '.', "1,5" becomes "1.5" and "1.2,3" becomes
// "1.2.3".
std::string EitherSeparatorAs(std::string_view text, char separator) {
  std::string written(text);
  for (char& c : written) {
    if (c == ',' || c == '.') c = separator;
  }
  return written;
}

// Works on the magnitude. units is the truncated scaled value, and comparing twice the remainder
// with the denominator decides whether to round up. For 1/8 at 2 decimals: scaled 100, units 12,
// remainder 4, twiceRest 8 equals the denominator, so it is an exact half and rounds to 13,
// written "0.13". For -2/3 at 1 decimal: units 6, twiceRest 4 ≥ 3, so the result is "-0.7".
std::optional<std::string> RoundedText(const Fraction& value, int decimals, char separator) {
  const ExactInteger scaled = Multiply(Magnitude(value.numerator), PowerOfTen(decimals));
  ExactInteger units = scaled / value.denominator;
  const ExactInteger twiceRest = Multiply(scaled % value.denominator, 2);
  const ExactInteger fromHalf = Magnitude(twiceRest - value.denominator);
  // fromHalf·10^14 < 2·scaled is the relative test: the distance to the half, over 2·denominator,
  // is compared against 10^-14 of the scaled value.
  if (fromHalf != 0 && Multiply(fromHalf, PowerOfTen(14)) < Multiply(scaled, 2))
    return std::nullopt;
  if (twiceRest >= value.denominator) ++units;
  std::string digits;
  for (ExactInteger rest = units; rest > 0; rest /= 10)
    digits.insert(digits.begin(), char('0' + int(rest % 10)));
  // Zero units leave digits empty; padding to decimals + 1 digits always puts a digit before the
  // separator, giving "0" or "0.00".
  if (digits.size() < static_cast<std::size_t>(decimals) + 1)
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, separator);
  // The sign depends on the rounded units: -1/1000 at 2 decimals gives "0.00" with no sign.
  if (value.numerator < 0 && units != 0) digits.insert(0, 1, '-');
  return digits;
}

}  // namespace pulsaris::testing
