// ParseWholeNumber against its syntax and a 128-bit reading of the digits.
// Input: the whole text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "fuzz_check.h"

namespace {

using pulsaris::fuzz::Check;

int DigitValue(char c, int base) {
  int value = 99;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// The digits in a base, saturating far beyond 32 bits; none if empty or another character.
std::optional<__int128> ReadDigits(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  __int128 value = 0;
  for (char c : digits) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    if (value < (__int128{1} << 80)) value = value * base + digit;
  }
  return value;
}

// Leading spaces, an optional sign, then decimal digits or a hexadecimal prefix and hexadecimal
// digits, then the end; the value unbounded.
std::optional<__int128> Reference(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::optional<__int128> magnitude = ReadDigits(text, 10);
  for (std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
    if (!magnitude && text.starts_with(prefix)) {
      magnitude = ReadDigits(text.substr(prefix.size()), 16);
    }
  }
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<std::int32_t> parsed;
  try {
    parsed = pulsaris::ParseWholeNumber(text);
  } catch (const pulsaris::ConversionError& error) {
    // what() is a C string: a NUL of the text ends it.
    const std::string message = "'" + std::string(text) + "' n'est pas une valeur entière correcte";
    Check(error.what() == message.substr(0, message.find('\0')), "ParseWholeNumber's message",
          text);
  }
  const std::optional<__int128> reference = Reference(text);
  const bool inRange = reference && *reference >= INT32_MIN && *reference <= INT32_MAX;
  Check(parsed.has_value() == inRange,
        "accepted exactly when the syntax matches and the value fits in 32 bits", text);
  if (parsed) Check(*parsed == *reference, "the value of the digits", text);
  return 0;
}
