#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "support/exact_decimal.h"
#include "support/monkey.h"

namespace pulsaris::testing {

// The oracles' copy of the windows' unit switch: a number text rewritten in the other unit with
// the fewest decimals that convert back to the original, in exact decimal arithmetic wherever
// the text is a plain decimal of a few digits, else as the program's extended arithmetic does.

// One way of a switch: the conversion, exact and extended, the decimals a text in the new unit
// takes at least and at most, and those thresholds compare a value in that unit at (-1: none).
struct UnitSwitchWay {
  Fraction (*exact)(const Fraction&);
  long double (*extended)(long double);
  int fewest, most;
  int thresholds = -1;
};

inline std::string DecimalsPattern(int decimals) {
  return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

inline int DecimalsWritten(const std::string& text) {
  const std::size_t separator = text.find(DecimalSeparator());
  if (separator == std::string::npos) return 0;
  int decimals = 0;
  for (std::size_t i = separator + 1;
       i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    ++decimals;
  return decimals;
}

// Which text a switch writes, whatever the arithmetic: at each count of decimals from the fewest
// on, the nearest text, then (where thresholds compare the value) its neighbours one unit in the
// last place away; the first that reads, at the thresholds' decimals, as the value converted and,
// converted back, as the original, and that converted back reads as the original at the check's
// decimals. Failing that, the first at the most decimals that keeps the thresholds' sides, else
// the nearest there. `Arithmetic` gives the texts and the readings; nothing where it cannot tell.
template <class Arithmetic>
std::optional<std::string> ChooseSwitchedText(const Arithmetic& a, const UnitSwitchWay& to,
                                              const UnitSwitchWay& back) {
  const bool thresholds = to.thresholds >= 0 || back.thresholds >= 0;
  std::string nearest, sideKept;
  for (int decimals = to.fewest; decimals <= to.most; ++decimals) {
    for (int step : {0, -1, 1}) {
      if (step != 0 && !thresholds) break;
      const auto written = a.Written(decimals, step);
      if (!written) return std::nullopt;
      if (step == 0) nearest = *written;
      std::optional<bool> sameSide = true;
      if (to.thresholds >= 0) sameSide = a.ReadsAsConverted(*written, to.thresholds);
      if (sameSide && *sameSide && back.thresholds >= 0)
        sameSide = a.ComesBackAsOriginal(*written, back.thresholds);
      if (!sameSide) return std::nullopt;
      if (!*sameSide) continue;
      const auto whole = a.ComesBackAsOriginal(*written, a.check);
      if (!whole) return std::nullopt;
      if (*whole) return written;
      if (sideKept.empty() && decimals == to.most) sideKept = *written;
    }
  }
  return sideKept.empty() ? nearest : sideKept;
}

// In exact decimal arithmetic, for a plain decimal of a few digits.
struct ExactSwitchArithmetic {
  PlainDecimal original;
  const UnitSwitchWay& to;
  const UnitSwitchWay& back;
  int check;

  std::optional<std::string> Written(int decimals, int step) const {
    auto text = RoundedText(to.exact(original.value), decimals, DecimalSeparator());
    if (!text || step == 0) return text;
    const auto nearest = ReadPlainDecimal(*text, DecimalSeparator());
    return RoundedText(nearest->value + DecimalFraction(step, decimals), decimals,
                       DecimalSeparator());
  }
  std::optional<bool> ReadsAsConverted(const std::string& written, int decimals) const {
    const auto shown = RoundedText(ReadPlainDecimal(written, DecimalSeparator())->value, decimals,
                                   DecimalSeparator());
    const auto converted = RoundedText(to.exact(original.value), decimals, DecimalSeparator());
    if (!shown || !converted) return std::nullopt;
    return *shown == *converted;
  }
  std::optional<bool> ComesBackAsOriginal(const std::string& written, int decimals) const {
    const auto again = RoundedText(back.exact(ReadPlainDecimal(written, DecimalSeparator())->value),
                                   decimals, DecimalSeparator());
    const auto shown = RoundedText(original.value, decimals, DecimalSeparator());
    if (!again || !shown) return std::nullopt;
    return *again == *shown;
  }
};

// As the program's extended arithmetic does it.
struct ExtendedSwitchArithmetic {
  long double original;
  const UnitSwitchWay& to;
  const UnitSwitchWay& back;
  int check;

  std::optional<std::string> Written(int decimals, int step) const {
    const std::string nearest = FormatNumber(DecimalsPattern(decimals), to.extended(original));
    if (step == 0) return nearest;
    return FormatNumber(DecimalsPattern(decimals),
                        ParseNumber(nearest) + step * std::pow(10.0L, -decimals));
  }
  std::optional<bool> ReadsAsConverted(const std::string& written, int decimals) const {
    return FormatNumber(DecimalsPattern(decimals), ParseNumber(written)) ==
           FormatNumber(DecimalsPattern(decimals), to.extended(original));
  }
  std::optional<bool> ComesBackAsOriginal(const std::string& written, int decimals) const {
    return FormatNumber(DecimalsPattern(decimals), back.extended(ParseNumber(written))) ==
           FormatNumber(DecimalsPattern(decimals), original);
  }
};

// The text a number text becomes in the other unit; nothing for a text that is no number. A
// window that takes "," and "." alike reads the text as written with the separator in force.
inline std::optional<std::string> SwitchedUnitText(
    const std::string& typed, const UnitSwitchWay& to, const UnitSwitchWay& back,
    TDecimalReading reading = TDecimalReading::ProcessSeparator) {
  const std::string text = reading == TDecimalReading::EitherSeparator
                               ? EitherSeparatorAs(typed, DecimalSeparator())
                               : typed;
  const auto number = TryParseNumber(text);
  if (!number) return std::nullopt;
  const auto plain = ReadPlainDecimal(text, DecimalSeparator());
  if (plain && plain->significantDigits <= 9 && plain->writtenDecimals <= 8) {
    try {
      const ExactSwitchArithmetic exact{*plain, to, back,
                                        std::max(plain->writtenDecimals, back.fewest)};
      if (const auto written = ChooseSwitchedText(exact, to, back)) return written;
    } catch (const ExactOverflow&) {
    }
  }
  const ExtendedSwitchArithmetic extended{*number, to, back,
                                          std::max(DecimalsWritten(text), back.fewest)};
  return ChooseSwitchedText(extended, to, back);
}

// A switch to the other item converts every text that reads as a number before it writes any:
// a value with no equivalent in the other unit leaves every text, and the list, in the unit they
// are in, and the error goes on to its box. Then each rewrite raises its change event at once,
// and the item is recorded; the recorded item converts nothing.
inline void SwitchShadowTexts(int& selected, int& recorded,
                              std::initializer_list<ShadowEdit*> fields, const UnitSwitchWay& to,
                              const UnitSwitchWay& back,
                              TDecimalReading reading = TDecimalReading::ProcessSeparator) {
  if (selected == recorded) return;
  std::vector<std::optional<std::string>> converted;
  try {
    for (ShadowEdit* field : fields)
      converted.push_back(SwitchedUnitText(field->text.toStdString(), to, back, reading));
  } catch (const AppError&) {
    selected = recorded;
    throw;
  }
  auto text = converted.begin();
  for (ShadowEdit* field : fields) {
    if (*text) field->SetText(QString::fromStdString(**text));
    ++text;
  }
  recorded = selected;
}

}  // namespace pulsaris::testing
