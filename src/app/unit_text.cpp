/*
 * Converts a number's text between units. It writes the fewest decimals, within to's range, whose
 * text converts back to the original value as shown at a check precision.
 */
#include "app/unit_text.h"

#include <algorithm>

#include "app/numeric_text.h"

namespace pulsaris {

namespace {

std::string Pattern(int decimals) {
  return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

// The digits after the decimal separator, up to an exponent or the end.
int DecimalsOf(std::string_view text) {
  const std::size_t separator = text.find(DecimalSeparator());
  if (separator == std::string_view::npos) return 0;
  int decimals = 0;
  for (std::size_t i = separator + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    ++decimals;
  }
  return decimals;
}

}  // namespace

std::optional<std::string> ConvertUnitText(std::string_view text, const TUnitConversion& to,
                                           const TUnitConversion& back) {
  const auto value = TryParseNumber(text);
  if (!value) return std::nullopt;
  const long double converted = to.convert(*value);
  // The check precision is the text's own decimals or back.minDecimals, whichever is more: "1.5"
  // with a minimum of 2 is compared as "1.50".
  const std::string checkPattern = Pattern(std::max(DecimalsOf(text), back.minDecimals));
  const std::string original = FormatNumber(checkPattern, *value);
  std::string written;
  // When no count in the range converts back to the original, the text written at maxDecimals is
  // kept.
  for (int decimals = to.minDecimals; decimals <= to.maxDecimals; ++decimals) {
    written = FormatNumber(Pattern(decimals), converted);
    if (FormatNumber(checkPattern, back.convert(ParseNumber(written))) == original) break;
  }
  return written;
}

}  // namespace pulsaris
