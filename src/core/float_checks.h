#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pulsaris {

// Every error a handler may raise; the controls layer shows it in the error box.
struct AppError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A text that does not read as the number a handler asked for.
struct ConversionError : AppError {
  using AppError::AppError;
};

// Division by zero, invalid operation or overflow, raised where the operation happens.
struct FloatingPointError : AppError {
  using AppError::AppError;
};

inline constexpr std::string_view kDivisionByZeroMessage = "Division par zéro en virgule flottante";
inline constexpr std::string_view kInvalidOperationMessage =
    "Opération en virgule flottante incorrecte";
inline constexpr std::string_view kOverflowMessage = "Débordement en virgule flottante";

[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseInvalidOperation();
[[noreturn]] void RaiseOverflow();

// Throws the error that a NaN (invalid) or an infinity (overflow) stands for.
long double CheckedResult(long double value);

long double CheckedDivide(long double dividend, long double divisor);
long double CheckedExp(long double exponent);
long double CheckedLog(long double value);
long double CheckedPow(long double base, long double exponent);

// Narrowing stores: a finite value beyond the target's range overflows.
double ToDouble(long double value);
float ToFloat(long double value);

// The error box's text: a final "." unless the message already ends with one
// or with a character that sorts before it.
std::string WithFinalPeriod(std::string_view message);

}  // namespace pulsaris
