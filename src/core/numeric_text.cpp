#include "core/numeric_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/decimal_reader.h"
#include "core/float_checks.h"

namespace pulsaris {

namespace {

char g_decimalSeparator = '.';

constexpr int kSignificantDigits = 18;
constexpr int kGeneralDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Pattern {
  int decimals = 0;
  std::string_view suffix;
};

// The pattern's decimals are the zeros after its '.', the suffix what follows its last digit.
Pattern ReadPattern(std::string_view pattern) {
  Pattern result;
  std::size_t lastDigit = pattern.find_last_of('0');
  std::size_t point = pattern.find('.');
  if (point != std::string_view::npos && lastDigit != std::string_view::npos && point < lastDigit) {
    result.decimals = static_cast<int>(lastDigit - point);
  }
  if (lastDigit != std::string_view::npos) result.suffix = pattern.substr(lastDigit + 1);
  return result;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string GeneralForm(long double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                 std::chars_format::scientific, kGeneralDigits - 1);
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  std::size_t e = text.find('e');
  std::string mantissa(text.substr(0, e));
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), end, exponent);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
    if (std::size_t point = mantissa.find('.'); point != std::string::npos) {
      mantissa[point] = g_decimalSeparator;
    }
  }
  return mantissa + "E" + IntegerText(exponent);
}

// The magnitude's digits in units of 10^-decimals, from its 18 significant digits where a
// dropped 5 rounds up; false from 10^18 on, which FormatNumber writes in its general form.
bool DigitsOfUnits(long double magnitude, int decimals, std::string& units) {
  // Step one: the value as 18 significant decimal digits d.ddd...e±x.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                 std::chars_format::scientific, kSignificantDigits - 1);
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (IsDigit(c)) digits += c;
  }
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), end, exponent);
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  if (isZero) exponent = 0;

  if (!isZero && exponent >= kSignificantDigits) return false;

  // Step two: keep the digits down to the pattern's last decimal; a dropped 5 rounds up.
  const int kept = exponent + 1 + decimals;
  if (kept >= kSignificantDigits) {
    units = digits + std::string(static_cast<std::size_t>(kept - kSignificantDigits), '0');
  } else if (kept >= 0) {
    units = digits.substr(0, static_cast<std::size_t>(kept));
    if (digits[static_cast<std::size_t>(kept)] >= '5') IncrementDigits(units);
  }
  if (units.empty()) units = "0";
  return true;
}

// The magnitude in units of its pattern's last decimal, rounded as FormatNumber rounds, where
// that is plain: its rounding to 18 significant digits first shifts a value below 10^9 units by
// far less than 10^-6 of one, so it only tells within a hair of a half, and there, or for larger
// values, this answers nothing and the digits decide.
std::optional<long long> PlainUnits(long double magnitude, int decimals) {
  long double scaled = magnitude;
  for (int i = 0; i < decimals; ++i) scaled *= 10.0L;
  const long double whole = std::floor(scaled);
  if (!(scaled < 1e9L) || std::fabs(scaled - whole - 0.5L) <= 1e-6L) return std::nullopt;
  return static_cast<long long>(whole) + (scaled - whole > 0.5L ? 1 : 0);
}

}  // namespace

char DecimalSeparator() { return g_decimalSeparator; }

void SetDecimalSeparator(char separator) { g_decimalSeparator = separator; }

std::string FormatNumber(std::string_view pattern, long double value) {
  CheckedResult(value);
  const Pattern layout = ReadPattern(pattern);
  const bool negative = std::signbit(value);
  std::string units;  // the result in units of 10^-decimals
  if (const auto plain = PlainUnits(std::fabs(value), layout.decimals)) {
    units = IntegerText(*plain);
  } else if (!DigitsOfUnits(std::fabs(value), layout.decimals, units)) {
    return (negative ? "-" : "") + GeneralForm(std::fabs(value));
  }

  const auto width = static_cast<std::size_t>(layout.decimals + 1);
  if (units.size() < width) units.insert(0, width - units.size(), '0');
  const bool roundsToZero = units.find_first_not_of('0') == std::string::npos;

  std::string result;
  if (negative && !roundsToZero) result += '-';
  const std::size_t integerDigits = units.size() - static_cast<std::size_t>(layout.decimals);
  result.append(units, 0, integerDigits);
  if (layout.decimals > 0) {
    result += g_decimalSeparator;
    result.append(units, integerDigits);
  }
  result += layout.suffix;
  return result;
}

long long ShownUnits(long double value, int decimals) {
  CheckedResult(value);
  long long units = 0;
  if (const auto plain = PlainUnits(std::fabs(value), decimals)) {
    units = *plain;
  } else {
    std::string digits;
    DigitsOfUnits(std::fabs(value), decimals, digits);
    for (char c : digits) units = units * 10 + (c - '0');
  }
  return std::signbit(value) ? -units : units;
}

namespace {

bool IsDecimalSeparator(char c, TDecimalReading reading) {
  if (reading == TDecimalReading::EitherSeparator) return c == ',' || c == '.';
  return c == g_decimalSeparator;
}

std::optional<long double> ParseNumberText(std::string_view text, TDecimalReading reading) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;

  std::string normalized;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') normalized += '-';
    ++i;
  }
  std::size_t integerDigits = 0;
  while (i < n && IsDigit(text[i])) {
    normalized += text[i++];
    ++integerDigits;
  }
  bool hasSeparator = false;
  if (i < n && IsDecimalSeparator(text[i], reading)) {
    hasSeparator = true;
    ++i;
    normalized += '.';
    while (i < n && IsDigit(text[i])) normalized += text[i++];
  }
  if (integerDigits == 0 && !hasSeparator) return std::nullopt;
  if (normalized.empty() || normalized == "-" || normalized.back() == '.') normalized += '0';
  if (normalized.front() == '.' || normalized.starts_with("-.")) {
    normalized.insert(normalized.find('.'), "0");
  }

  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    const std::size_t first = i;
    while (i < n && IsDigit(text[i])) {
      // Saturate: anything this far out is beyond the extended range either way.
      if (exponent < 1'000'000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == first) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
    normalized += 'e';
    normalized += std::to_string(exponent);
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;

  const std::optional<long double> value = ReadNormalizedDecimal(normalized);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Every recalculation reads each input again (the result and the marks both do), mostly the
// same few texts: the last readings are kept, keyed by the reading and the separator in force.
struct TRecentReading {
  TDecimalReading reading = TDecimalReading::ProcessSeparator;
  char separator = 0;
  std::string text;
  std::optional<long double> value;
};

}  // namespace

std::optional<long double> TryParseNumber(std::string_view text) {
  return TryParseNumber(text, TDecimalReading::ProcessSeparator);
}

std::optional<long double> TryParseNumber(std::string_view text, TDecimalReading reading) {
  thread_local std::array<TRecentReading, 16> recent;
  thread_local std::size_t next = 0;
  for (const TRecentReading& kept : recent) {
    if (kept.reading == reading && kept.separator == g_decimalSeparator && kept.text == text) {
      return kept.value;
    }
  }
  TRecentReading& slot = recent[next];
  next = (next + 1) % recent.size();
  slot = {reading, g_decimalSeparator, std::string(text), ParseNumberText(text, reading)};
  return slot.value;
}

std::optional<long double> ReadNumberOnce(std::string_view text) {
  return ParseNumberText(text, TDecimalReading::ProcessSeparator);
}

long double ParseNumber(std::string_view text) {
  if (auto value = TryParseNumber(text)) return *value;
  throw ConversionError("'" + std::string(text) +
                        "' n'est pas une valeur en virgule flottante correcte");
}

std::int32_t ParseWholeNumber(std::string_view text) {
  auto fail = [&]() -> std::int32_t {
    throw ConversionError("'" + std::string(text) + "' n'est pas une valeur entière correcte");
  };
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  int base = 10;
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == n) return fail();
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    int digit = -1;
    if (IsDigit(c)) {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    }
    if (digit < 0) return fail();
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return fail();
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string IntegerText(long long value) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

}  // namespace pulsaris
