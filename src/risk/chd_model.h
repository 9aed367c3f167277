#pragma once

#include <string>
#include <string_view>

namespace pulsaris {

// One person's coronary risk factors; both cholesterols in mmol/L.
// sex: 0 = woman, any other value = man; smoker, diabetes, lvh: 1 or 0; horizon in years.
struct TChdProfile {
  double sex, age, systolic, diastolic, total, hdl, smoker, diabetes, lvh, horizon;
};

// Coronary risk in per cent over the profile's horizon: the larger of the systolic and the
// diastolic equation. Throws FloatingPointError where an implausible profile breaks the arithmetic.
double ChdRisk(const TChdProfile& profile);

// Same sex, age and horizon; every other factor at its ideal value.
TChdProfile IdealProfile(const TChdProfile& profile);

// The input ranges, bounds included, and the minimum pressure and cholesterol gaps.
bool ProfilePlausible(const TChdProfile& profile);

// The absolute-risk text for a profile that fails ProfilePlausible; no other result changes.
inline constexpr std::string_view kChdImplausibleText = "Erreur";

// The progress bar's position, 0 to 100: the risk to the nearest whole number, a half to the
// even one.
int ChdProgressValue(double risk);

struct TChdAbsoluteRisk {
  double risk;           // kept by the window for EvaluateIdealRisk
  std::string riskText;  // "0.0 %"
  int progress;
};

// The first step of a recalculation, for a plausible profile.
TChdAbsoluteRisk EvaluateAbsoluteRisk(const TChdProfile& profile);

struct TChdIdealRisk {
  std::string idealText;     // "0.0 %"
  std::string relativeText;  // "0.0"
  std::string excessText;    // "0.0%", negative below the ideal risk
};

// The second step: the ideal risk of the profile, compared with the absolute risk that the first
// step of the same recalculation gave.
TChdIdealRisk EvaluateIdealRisk(const TChdProfile& profile, double absoluteRisk);

}  // namespace pulsaris
