#pragma once

// Exact arithmetic on the decimal texts a user types, for oracles that must not share the
// program's binary steps: fractions of 128-bit whole numbers, and rounding half away from zero
// as the program's number patterns write it.

#include <optional>
#include <string>
#include <string_view>

namespace pulsaris::testing {

__extension__ typedef __int128 ExactInteger;

// Thrown when an operand outgrows 128 bits; the caller then falls back to extended arithmetic.
struct ExactOverflow {};

// In lowest terms, the denominator positive.
struct Fraction {
  ExactInteger numerator = 0;
  ExactInteger denominator = 1;
};

Fraction MakeFraction(ExactInteger numerator, ExactInteger denominator);
Fraction operator+(const Fraction& a, const Fraction& b);
Fraction operator-(const Fraction& a, const Fraction& b);
Fraction operator*(const Fraction& a, const Fraction& b);
Fraction operator/(const Fraction& a, const Fraction& b);
// units / 10^decimals
Fraction DecimalFraction(long long units, int decimals);

// A text the program reads as a number without exponent: blanks, a sign, digits with the
// separator, blanks.
struct PlainDecimal {
  Fraction value;
  int writtenDecimals = 0;    // digits after the separator, trailing zeros included
  int significantDigits = 0;  // without leading zeros, nor trailing zeros of the fraction
};
std::optional<PlainDecimal> ReadPlainDecimal(std::string_view text, char separator);

// A number text as typed: a plain decimal, also with an exponent of one or two digits ("3e1").
// Nothing where 128 bits do not hold it, or where `read`, the program's reading of the text,
// differs from it by more than its own rounding (some other syntax).
std::optional<Fraction> ExactNumber(std::string_view text, long double read, char separator);

// Where "," and "." both stand for the decimal separator (no number there holds a thousands
// separator), a text reads as it does with each of them written `separator`, read by that alone.
std::string EitherSeparatorAs(std::string_view text, char separator);

// The value at `decimals` decimals, half away from zero, without a sign when it rounds to zero.
// Nothing when the value lies within a relative 1e-14 of a half without being one: there the
// program's extended arithmetic may round either way, and only its own rule can tell.
std::optional<std::string> RoundedText(const Fraction& value, int decimals, char separator);

}  // namespace pulsaris::testing
