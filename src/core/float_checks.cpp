/*
 * Wraps extended-precision operations so that each checks its operands, raises the matching
 * FloatingPointError for a zero divisor, a zero or negative logarithm, or zero to a negative
 * power, and checks its result for NaN or infinity.
 */
#include "core/float_checks.h"

#include <cmath>
#include <limits>

namespace pulsaris {

static_assert(std::numeric_limits<long double>::digits == 64,
              "extended precision needs the 80-bit long double");

void RaiseDivisionByZero() { throw FloatingPointError(std::string(kDivisionByZeroMessage)); }
void RaiseInvalidOperation() { throw FloatingPointError(std::string(kInvalidOperationMessage)); }
void RaiseOverflow() { throw FloatingPointError(std::string(kOverflowMessage)); }

long double CheckedResult(long double value) {
  if (std::isnan(value)) RaiseInvalidOperation();
  if (std::isinf(value)) RaiseOverflow();
  return value;
}

long double CheckedDivide(long double dividend, long double divisor) {
  CheckedResult(dividend);
  CheckedResult(divisor);
  if (divisor == 0.0L) {
    // 0/0 is an invalid operation; any other finite dividend over zero is a division by zero.
    if (dividend == 0.0L) RaiseInvalidOperation();
    RaiseDivisionByZero();
  }
  return CheckedResult(dividend / divisor);
}

long double CheckedExp(long double exponent) {
  return CheckedResult(std::exp(CheckedResult(exponent)));
}

long double CheckedLog(long double value) {
  CheckedResult(value);
  if (value < 0.0L) RaiseInvalidOperation();
  if (value == 0.0L) RaiseDivisionByZero();
  return std::log(value);
}

long double CheckedPow(long double base, long double exponent) {
  CheckedResult(base);
  CheckedResult(exponent);
  // Other bad powers, such as a negative base with a fractional exponent, give NaN and are raised
  // as invalid by the result check.
  if (base == 0.0L && exponent < 0.0L) RaiseDivisionByZero();
  return CheckedResult(std::pow(base, exponent));
}

double ToDouble(long double value) {
  CheckedResult(value);
  const double narrowed = static_cast<double>(value);
  if (std::isinf(narrowed)) RaiseOverflow();
  return narrowed;
}

float ToFloat(long double value) {
  CheckedResult(value);
  const float narrowed = static_cast<float>(value);
  if (std::isinf(narrowed)) RaiseOverflow();
  return narrowed;
}

std::string WithFinalPeriod(std::string_view message) {
  std::string text(message);
  // Compared as unsigned bytes: "Fin!" stays as it is since '!' sorts before '.', while a message
  // ending in a UTF-8 "é" gets a period, and an empty message becomes ".".
  if (text.empty() || static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace pulsaris
