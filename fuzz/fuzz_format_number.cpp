// FormatNumber against a reference built on the exact decimal expansion of the value.
// Input: byte 0 picks the pattern (modulo 6) and the separator (',' when its top bit is set),
// byte 1 how the value is made from the bytes after it:
//   0: the 80-bit extended layout (made canonical), NaN and infinities included;
//   1: a double's 8 bytes;
//   2: a 64-bit integer divided by 10^k, which lands beside decimal ties;
//   3: a 64-bit integer times 2^-s, exact binary fractions, which make exact decimal ties.
//
// The reference: a finite long double is m * 2^e with a 64-bit integer m, so its exact decimal
// digits come from m * 5^-e by schoolbook string arithmetic (no formatting routine involved).
// Those digits are rounded to 18 significant digits, then half away from zero to the pattern's
// decimals. An exact tie at the 18th digit is accepted either way (to nearest, the tie rule is
// not fixed).

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "fuzz_check.h"

namespace {

using pulsaris::fuzz::Check;

struct Pattern {
  std::string_view text;
  int decimals;
  std::string_view suffix;
};

constexpr std::array<Pattern, 6> kPatterns{{{"0.0000", 4, ""},
                                            {"0.00", 2, ""},
                                            {"0.0", 1, ""},
                                            {"0.0 %", 1, " %"},
                                            {"0.0%", 1, "%"},
                                            {"0%", 0, "%"}}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the payload as little-endian bytes, zeros past its end.
std::uint64_t Bytes(const std::uint8_t* data, std::size_t size, std::size_t from, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    const std::size_t at = from + static_cast<std::size_t>(i);
    value = value << 8 | (at < size ? data[at] : 0U);
  }
  return value;
}

long double MakeValue(int mode, const std::uint8_t* data, std::size_t size) {
  switch (mode) {
    case 0: {
      std::uint64_t mantissa = Bytes(data, size, 0, 8);
      const auto signAndExponent = static_cast<std::uint16_t>(Bytes(data, size, 8, 2));
      // The explicit integer bit follows the exponent, as in every value arithmetic produces.
      if ((signAndExponent & 0x7fff) == 0) {
        mantissa &= ~(std::uint64_t{1} << 63);
      } else {
        mantissa |= std::uint64_t{1} << 63;
      }
      unsigned char layout[sizeof(long double)] = {};
      std::memcpy(layout, &mantissa, 8);
      std::memcpy(layout + 8, &signAndExponent, 2);
      long double value = 0.0L;
      std::memcpy(&value, layout, sizeof value);
      return value;
    }
    case 1: {
      const std::uint64_t bits = Bytes(data, size, 0, 8);
      double value = 0.0;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    case 2: {
      const auto numerator = static_cast<std::int64_t>(Bytes(data, size, 0, 8));
      const int k = static_cast<int>(Bytes(data, size, 8, 1) % 20);
      long double power = 1.0L;
      for (int i = 0; i < k; ++i) power *= 10.0L;
      return static_cast<long double>(numerator) / power;
    }
    default: {
      const auto numerator = static_cast<std::int64_t>(Bytes(data, size, 0, 8));
      const int s = static_cast<int>(Bytes(data, size, 8, 1) % 70);
      return std::ldexp(static_cast<long double>(numerator), -s);
    }
  }
}

// Decimal digit strings, most significant first.
void MultiplySmall(std::string& digits, int factor) {
  int carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const int product = (*it - '0') * factor + carry;
    *it = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  while (carry > 0) {
    digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
}

void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

bool AllZeros(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// An exact decimal: digits * 10^-scale (scale may be negative).
struct Decimal {
  std::string digits;
  int scale = 0;
};

// The exact decimal of a finite magnitude below 2^64.
Decimal ExactDecimal(long double magnitude) {
  int exponent = 0;
  const long double fraction = std::frexp(magnitude, &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  int binaryExponent = exponent - 64;
  Decimal exact{std::to_string(mantissa), 0};
  for (; binaryExponent > 0; --binaryExponent) MultiplySmall(exact.digits, 2);
  for (; binaryExponent < 0; ++binaryExponent) {
    MultiplySmall(exact.digits, 5);
    ++exact.scale;
  }
  return exact;
}

// Keeps `count` significant digits; at an exact tie `tieUp` decides.
Decimal RoundSignificant(Decimal value, std::size_t count, bool tieUp) {
  const std::size_t first = value.digits.find_first_not_of('0');
  if (first == std::string::npos) return {"0", 0};
  value.digits.erase(0, first);
  if (value.digits.size() <= count) return value;
  const std::string rest = value.digits.substr(count);
  value.scale -= static_cast<int>(rest.size());
  value.digits.resize(count);
  const bool up = rest[0] > '5' || (rest[0] == '5' && (!AllZeros(rest.substr(1)) || tieUp));
  if (up) Increment(value.digits);
  return value;
}

bool TieAt(const Decimal& value, std::size_t count) {
  const std::size_t first = value.digits.find_first_not_of('0');
  if (first == std::string::npos || value.digits.size() - first <= count) return false;
  const std::string_view rest = std::string_view(value.digits).substr(first + count);
  return rest[0] == '5' && AllZeros(rest.substr(1));
}

// Digits before the point of a decimal, without leading zeros.
std::size_t IntegerDigits(const Decimal& value) {
  const std::size_t first = value.digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  const long long count = static_cast<long long>(value.digits.size() - first) - value.scale;
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// The fixed text of a rounded decimal: at least one digit, `decimals` decimals, halves up.
std::string FixedText(Decimal value, int decimals, bool negative, char separator,
                      std::string_view suffix) {
  if (value.scale < 0) {
    value.digits.append(static_cast<std::size_t>(-value.scale), '0');
    value.scale = 0;
  }
  const auto scale = static_cast<std::size_t>(value.scale);
  if (value.digits.size() <= scale) value.digits.insert(0, scale + 1 - value.digits.size(), '0');
  std::string whole = value.digits.substr(0, value.digits.size() - scale);
  std::string fraction = value.digits.substr(value.digits.size() - scale);
  std::string units = whole;
  const auto kept = static_cast<std::size_t>(decimals);
  if (fraction.size() > kept) {
    units += fraction.substr(0, kept);
    if (fraction[kept] >= '5') Increment(units);
  } else {
    units += fraction + std::string(kept - fraction.size(), '0');
  }
  whole = units.substr(0, units.size() - kept);
  fraction = units.substr(units.size() - kept);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  if (whole.empty()) whole = "0";
  std::string text = negative && !AllZeros(units) ? "-" : "";
  text += whole;
  if (decimals > 0) text += separator + fraction;
  text += suffix;
  return text;
}

void CheckNonFinite(const Pattern& pattern, long double value) {
  const std::string label = std::isnan(value) ? "nan" : "inf";
  try {
    (void)pulsaris::FormatNumber(pattern.text, value);
  } catch (const pulsaris::FloatingPointError& error) {
    const std::string_view expected =
        std::isnan(value) ? pulsaris::kInvalidOperationMessage : pulsaris::kOverflowMessage;
    Check(error.what() == expected, "the floating-point error names NaN or infinity", label);
    return;
  }
  pulsaris::fuzz::Fail("NaN and infinity throw FloatingPointError", label);
}

// The general form: a sign, at most 15 significant digits "d[.ddd]" without trailing zeros,
// "E" and the exponent; nothing of the pattern.
void CheckGeneralForm(const std::string& text, long double value, char separator) {
  std::size_t at = 0;
  if (value < 0) {
    Check(text.starts_with('-'), "a negative value keeps its sign", text);
    ++at;
  }
  Check(at < text.size() && text[at] >= '1' && text[at] <= '9', "general form begins with a digit",
        text);
  const std::size_t e = text.find('E');
  Check(e != std::string::npos, "general form has an exponent", text);
  std::string_view mantissa = std::string_view(text).substr(at, e - at);
  std::size_t significant = 1;
  if (mantissa.size() > 1) {
    Check(mantissa[1] == separator && mantissa.size() > 2 && mantissa.back() != '0',
          "general form mantissa", text);
    for (char c : mantissa.substr(2)) Check(IsDigit(c), "general form mantissa digits", text);
    significant += mantissa.size() - 2;
  }
  Check(significant <= 15, "general form keeps 15 significant digits", text);
  std::string_view exponent = std::string_view(text).substr(e + 1);
  if (exponent.starts_with('-')) exponent.remove_prefix(1);
  Check(!exponent.empty(), "general form exponent digits", text);
  for (char c : exponent) Check(IsDigit(c), "general form exponent digits", text);
  const std::optional<long double> back = pulsaris::TryParseNumber(text);
  Check(back.has_value(), "general form parses back", text);
  Check(std::fabs(*back - value) <= std::fabs(value) * 5.0001e-15L,
        "general form within 15 significant digits", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const Pattern& pattern = kPatterns[data[0] % kPatterns.size()];
  const char separator = (data[0] & 0x80) != 0 ? ',' : '.';
  const long double value = MakeValue(data[1] % 4, data + 2, size - 2);
  pulsaris::SetDecimalSeparator(separator);

  if (!std::isfinite(value)) {
    CheckNonFinite(pattern, value);
    return 0;
  }
  const std::string text = pulsaris::FormatNumber(pattern.text, value);
  const long double magnitude = std::fabs(value);
  const bool negative = std::signbit(value);

  // The fixed texts the value may give; none, or an exact tie going up, means the general form.
  std::vector<std::string> expected;
  bool generalAllowed = magnitude >= 1e19L;
  if (magnitude < 1e-7L) {
    // Even at 18 digits it stays below half of the smallest unit of every pattern.
    expected.push_back(FixedText({"0", 0}, pattern.decimals, negative, separator, pattern.suffix));
  } else if (!generalAllowed) {
    const Decimal exact = ExactDecimal(magnitude);
    for (bool tieUp : {true, false}) {
      if (!tieUp && !TieAt(exact, 18)) break;
      const Decimal rounded = RoundSignificant(exact, 18, tieUp);
      if (IntegerDigits(rounded) > 18) {
        generalAllowed = true;  // 10^18 or more
      } else {
        expected.push_back(
            FixedText(rounded, pattern.decimals, negative, separator, pattern.suffix));
      }
    }
  }

  bool matches = false;
  for (const std::string& candidate : expected) matches = matches || text == candidate;
  if (!matches && generalAllowed) {
    CheckGeneralForm(text, value, separator);
    return 0;
  }

  // The fixed form: "-" only before a non-zero digit, exactly the pattern's decimals, suffix.
  Check(text.ends_with(pattern.suffix), "the suffix is copied", text);
  const std::string body = text.substr(0, text.size() - pattern.suffix.size());
  std::string_view digits = body;
  if (digits.starts_with('-')) {
    digits.remove_prefix(1);
    Check(digits.find_first_of("123456789") != std::string_view::npos, "no negative zero", text);
  }
  const std::size_t point = digits.find(separator);
  if (pattern.decimals == 0) {
    Check(point == std::string_view::npos, "no separator without decimals", text);
  } else {
    Check(point != std::string_view::npos &&
              digits.size() - point - 1 == static_cast<std::size_t>(pattern.decimals),
          "exactly the pattern's decimals", text);
  }
  Check(!digits.empty() && digits.front() != separator, "a digit before the separator", text);

  const std::optional<long double> back = pulsaris::TryParseNumber(body);
  Check(back.has_value(), "the text parses back", text);
  const long double halfUnit = 0.5L * std::pow(10.0L, -pattern.decimals);
  Check(std::fabs(*back - value) <= halfUnit * (1 + 1e-15L) + magnitude * 1e-17L,
        "within half a unit of the last decimal", text);

  if (!matches) {
    pulsaris::fuzz::Fail("the decimal rounding of the 18-digit value",
                         text + " expected " + expected.front());
  }
  return 0;
}
