#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pulsaris {

// The process-wide decimal separator, read by every conversion at each call.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Patterns of the program: "0.0000", "0.00", "0.0", "0.0 %", "0.0%", "0%".
// Throws FloatingPointError for NaN or infinity, which must never reach the screen.
std::string FormatNumber(std::string_view pattern, long double value);

std::optional<long double> TryParseNumber(std::string_view text);
// Which decimal separator a typed number may hold: the process's alone, or "," and "." alike
// where no number holds a thousands separator, so that "62,5" reads whichever the process writes.
// Either way a text holds one separator at most.
enum class TDecimalReading { ProcessSeparator, EitherSeparator };
std::optional<long double> TryParseNumber(std::string_view text, TDecimalReading reading);
long double ParseNumber(std::string_view text);        // throws ConversionError
// As TryParseNumber with the process's separator, without keeping the text among the recent
// readings: for a caller that keeps the value of what it reads.
std::optional<long double> ReadNumberOnce(std::string_view text);
std::int32_t ParseWholeNumber(std::string_view text);  // throws ConversionError

// The value as FormatNumber writes it with `decimals` decimals, in units of the last one, signed:
// 12.35 at one decimal shows "12.4", 124 here. For values FormatNumber writes without exponent
// (below 10^18) and a result within long long.
long long ShownUnits(long double value, int decimals);

// Decimal digits with a leading "-" when negative, never grouped.
std::string IntegerText(long long value);

}  // namespace pulsaris
