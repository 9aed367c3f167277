/*
 * Computes a ten-year risk as the sum of two cause-specific risks. Each one comes from a Weibull
 * baseline survival curve, chosen by region and sex, scaled by a proportional-hazard weight built
 * from cholesterol, systolic pressure and smoking. ScoreRisk picks the baseline pair, CauseRisk
 * turns one baseline and one coefficient set into a risk, and BaselineSurvival evaluates the
 * curve.
 */
#include "risk/score_model.h"

#include "core/float_checks.h"

namespace pulsaris {

namespace {

struct WeibullBaseline {
  double alpha;
  double shape;
};

struct CauseCoefficients {
  double cholesterol;
  double systolic;
  double smoker;
};

constexpr CauseCoefficients kCoronary{0.24, 0.018, 0.71};
constexpr CauseCoefficients kNonCoronary{0.02, 0.022, 0.63};

// [region][sex]: the non-coronary, then the coronary baseline.
constexpr WeibullBaseline kBaselines[2][2][2] = {
    {{{-26.7, 5.64}, {-22.1, 4.71}}, {{-31.0, 6.62}, {-29.8, 6.36}}},
    {{{-25.7, 5.47}, {-21.0, 4.62}}, {{-30.0, 6.42}, {-28.7, 6.23}}},
};

// The survival functions start at age 20: "now" is age - 20, ten years on age - 10.
double BaselineSurvival(const WeibullBaseline& baseline, int yearsFromTwenty) {
  // The curve is S0(t) = exp(-e^alpha * t^shape); at age 20, t is 0, so the cumulative hazard is 0
  // and survival is 1.
  const long double cumulativeHazard =
      CheckedExp(baseline.alpha) * CheckedPow(yearsFromTwenty, baseline.shape);
  return ToDouble(CheckedExp(-cumulativeHazard));
}

double CauseRisk(const WeibullBaseline& baseline, const CauseCoefficients& beta,
                 const TScoreInputs& inputs) {
  const double survivalNow = BaselineSurvival(baseline, inputs.age - 20);
  const double survivalLater = BaselineSurvival(baseline, inputs.age - 10);
  // The weight is zero for a non-smoker with cholesterol 6 and systolic 120, so the relative
  // hazard is 1 and the person's survival equals the baseline; each mmol/L above 6 adds the
  // cholesterol coefficient.
  const double weight =
      ToDouble(beta.cholesterol * (static_cast<long double>(inputs.cholesterol) - 6) +
               beta.systolic * static_cast<long double>(inputs.systolic - 120) +
               beta.smoker * static_cast<long double>(inputs.smoker));
  const long double relativeHazard = CheckedExp(weight);
  const long double personNow = CheckedPow(survivalNow, relativeHazard);
  const long double personLater = CheckedPow(survivalLater, relativeHazard);
  // Survival to age + 10 divided by survival to the current age is the chance of living through
  // the next ten years; one minus it is this cause's ten-year risk.
  const double ratio = ToDouble(CheckedDivide(personLater, personNow));
  return 1.0 - ratio;
}

}  // namespace

double ScoreRisk(const TScoreInputs& inputs) {
  // Any nonzero region or sex selects index 1, so values other than 0 and 1 still stay inside the
  // table.
  const auto& baselines = kBaselines[inputs.region == 0 ? 0 : 1][inputs.sex == 0 ? 0 : 1];
  const double nonCoronary = CauseRisk(baselines[0], kNonCoronary, inputs);
  const double coronary = CauseRisk(baselines[1], kCoronary, inputs);
  // The two cause risks are added, not combined as joint survival, then scaled to per cent.
  return ToDouble((static_cast<long double>(nonCoronary) + coronary) * 100);
}

}  // namespace pulsaris
