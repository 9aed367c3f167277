// TryParseNumber and ParseNumber against a recogniser of their syntax written apart from them.
// Input: byte 0 picks the decimal separator ('.' when even, ',' when odd), the rest is the text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "fuzz_check.h"

namespace {

using pulsaris::fuzz::Check;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of an accepted text, all digits kept as typed.
struct Number {
  bool negative = false;
  std::string whole;
  std::string fraction;
  bool exponentNegative = false;
  std::string exponent;
};

// Spaces, an optional sign, digits with an optional separator and digits (not empty), an
// optional exponent with at least one digit, spaces, end.
std::optional<Number> Recognise(std::string_view text, char separator) {
  Number number;
  std::size_t at = 0;
  auto peek = [&](auto accepts) { return at < text.size() && accepts(text[at]); };
  auto takeDigits = [&](std::string& into) {
    while (peek(IsDigit)) into += text[at++];
  };
  while (peek([](char c) { return c == ' '; })) ++at;
  if (peek([](char c) { return c == '+' || c == '-'; })) number.negative = text[at++] == '-';
  takeDigits(number.whole);
  bool separatorSeen = false;
  if (peek([&](char c) { return c == separator; })) {
    separatorSeen = true;
    ++at;
    takeDigits(number.fraction);
  }
  if (number.whole.empty() && !separatorSeen) return std::nullopt;
  if (peek([](char c) { return c == 'e' || c == 'E'; })) {
    ++at;
    if (peek([](char c) { return c == '+' || c == '-'; }))
      number.exponentNegative = text[at++] == '-';
    takeDigits(number.exponent);
    if (number.exponent.empty()) return std::nullopt;
  }
  while (peek([](char c) { return c == ' '; })) ++at;
  if (at != text.size()) return std::nullopt;
  return number;
}

// The number in the C library's own syntax (the process keeps the "C" locale).
std::string CText(const Number& number) {
  std::string text = number.negative ? "-" : "";
  text += number.whole.empty() ? "0" : number.whole;
  text += '.';
  text += number.fraction.empty() ? "0" : number.fraction;
  if (!number.exponent.empty()) {
    text += number.exponentNegative ? "e-" : "e+";
    text += number.exponent;
  }
  return text;
}

bool SameValue(long double a, long double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1) != 0 ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  pulsaris::SetDecimalSeparator(separator);

  const std::optional<long double> tried = pulsaris::TryParseNumber(text);
  std::optional<long double> parsed;
  try {
    parsed = pulsaris::ParseNumber(text);
  } catch (const pulsaris::ConversionError& error) {
    // what() is a C string: a NUL of the text ends it.
    const std::string message =
        "'" + std::string(text) + "' n'est pas une valeur en virgule flottante correcte";
    Check(error.what() == message.substr(0, message.find('\0')), "ParseNumber's message", text);
  }
  Check(tried.has_value() == parsed.has_value(), "TryParseNumber and ParseNumber agree", text);
  if (tried) {
    Check(SameValue(*tried, *parsed), "TryParseNumber and ParseNumber give one value", text);
    Check(std::isfinite(*tried), "a parsed value is finite", text);
  }

  const std::optional<Number> number = Recognise(text, separator);
  if (!number) {
    Check(!tried, "only texts of the syntax are accepted", text);
    return 0;
  }
  const std::string cText = CText(*number);
  const long double reference = std::strtold(cText.c_str(), nullptr);
  if (std::isinf(reference)) {
    Check(!tried, "a value beyond the extended range fails", text);
    return 0;
  }
  Check(tried.has_value(), "every text of the syntax within range is accepted", text);
  // Underflow included: the nearest subnormal, or a zero of the text's sign; nothing flushed.
  Check(SameValue(*tried, reference), "the value is the correctly rounded one", text);
  return 0;
}
