#include "core/unit_text.h"

#include <algorithm>
#include <cmath>

#include "core/numeric_text.h"

namespace pulsaris {

namespace {

std::string Pattern(int decimals) {
  return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

// The digits after the decimal separator, up to an exponent or the end.
int DecimalsOf(std::string_view text, TDecimalReading reading) {
  const std::size_t separator = reading == TDecimalReading::EitherSeparator
                                    ? text.find_first_of(",.")
                                    : text.find(DecimalSeparator());
  if (separator == std::string_view::npos) return 0;
  int decimals = 0;
  for (std::size_t i = separator + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    ++decimals;
  }
  return decimals;
}

}  // namespace

std::optional<std::string> ConvertUnitText(std::string_view text, const TUnitConversion& to,
                                           const TUnitConversion& back, TDecimalReading reading) {
  const auto value = TryParseNumber(text, reading);
  if (!value) return std::nullopt;
  const long double converted = to.convert(*value);
  const std::string checkPattern = Pattern(std::max(DecimalsOf(text, reading), back.minDecimals));
  const std::string original = FormatNumber(checkPattern, *value);
  // Where thresholds compare the value, a text rounded twice could stand on the other side of
  // one: the text written must read there as the converted value, or converted back as the
  // original.
  const bool thresholds = to.thresholdDecimals >= 0 || back.thresholdDecimals >= 0;
  auto sameSide = [&](long double written, long double comesBack) {
    return (to.thresholdDecimals < 0 ||
            FormatNumber(Pattern(to.thresholdDecimals), written) ==
                FormatNumber(Pattern(to.thresholdDecimals), converted)) &&
           (back.thresholdDecimals < 0 ||
            FormatNumber(Pattern(back.thresholdDecimals), comesBack) ==
                FormatNumber(Pattern(back.thresholdDecimals), *value));
  };
  std::string nearest, sideKept;
  for (int decimals = to.minDecimals; decimals <= to.maxDecimals; ++decimals) {
    const std::string pattern = Pattern(decimals);
    nearest = FormatNumber(pattern, converted);
    const long double nearestValue = ParseNumber(nearest);
    // The nearest text first; then, where it stands on the wrong side, its neighbours one unit in
    // the last place away.
    for (int step : {0, -1, 1}) {
      if (step != 0 && !thresholds) break;
      const std::string written =
          step == 0 ? nearest
                    : FormatNumber(pattern, nearestValue + step * std::pow(10.0L, -decimals));
      const long double writtenValue = step == 0 ? nearestValue : ParseNumber(written);
      const long double comesBack = back.convert(writtenValue);
      if (!sameSide(writtenValue, comesBack)) continue;
      if (FormatNumber(checkPattern, comesBack) == original) return written;
      if (sideKept.empty() && decimals == to.maxDecimals) sideKept = written;
    }
  }
  return sideKept.empty() ? nearest : sideKept;
}

}  // namespace pulsaris
