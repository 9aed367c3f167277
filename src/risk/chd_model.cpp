/*
 * Estimates coronary risk with two equations of the same shape, one fed the systolic and one the
 * diastolic pressure, and reports the larger in per cent. Probability builds a linear score from
 * the risk factors and adds the age and diabetes terms for the given sex. It then maps the log of
 * the horizon through a location and a scale that both depend on that score. The window calls
 * EvaluateAbsoluteRisk first, then passes that risk to EvaluateIdealRisk, which reruns ChdRisk on
 * IdealProfile.
 */
#include "risk/chd_model.h"

#include <algorithm>
#include <cmath>

#include "core/float_checks.h"
#include "core/numeric_text.h"

namespace pulsaris {

namespace {

struct Equation {
  long double constant, logPressure, smoker, logCholesterolRatio, lvh;
  long double manLogAge, manDiabetes;
  long double womanConstant, womanLogAgeSquared, womanDiabetes;
  long double location, scaleConstant, scaleSlope;
};

constexpr Equation kSystolicEquation{11.1122L, 0.9119L,  0.2767L, 0.7181L, 0.5865L,
                                     1.4792L,  0.1759L,  5.8549L, 1.8515L, 0.3758L,
                                     4.4181L,  -0.3155L, 0.2784L};
constexpr Equation kDiastolicEquation{11.0938L, 0.867L,   0.2789L, 0.7142L, 0.7195L,
                                      1.6343L,  0.2082L,  6.5306L, 2.1059L, 0.4055L,
                                      4.4284L,  -0.3171L, 0.2825L};

constexpr long double kWomanReferenceAge = 74.0L;

// The equations' published results depend on each step being stored as a double.
double Probability(const Equation& c, double pressure, const TChdProfile& profile) {
  // a collects the terms both sexes share; cholesterol enters as the log of total over HDL, so
  // only their ratio matters.
  const double a =
      ToDouble(c.constant - c.logPressure * CheckedLog(pressure) - c.smoker * profile.smoker -
               c.logCholesterolRatio * CheckedLog(CheckedDivide(profile.total, profile.hdl)) -
               c.lvh * profile.lvh);
  double m;
  // Any non-zero sex takes the man's log-age and diabetes terms; only 0 takes the woman's.
  if (profile.sex != 0.0) {
    m = ToDouble(a - c.manLogAge * CheckedLog(profile.age) - c.manDiabetes * profile.diabetes);
  } else {
    // The woman's age enters as the square of ln(age / 74), which is 0 at age 74 and grows on
    // either side of it.
    const long double logAgeRatio = CheckedLog(CheckedDivide(profile.age, kWomanReferenceAge));
    m = ToDouble(a - c.womanConstant + c.womanLogAgeSquared * logAgeRatio * logAgeRatio -
                 c.womanDiabetes * profile.diabetes);
  }
  const double location = ToDouble(c.location + m);
  const double scale = ToDouble(CheckedExp(c.scaleConstant - c.scaleSlope * m));
  const double u = ToDouble(CheckedDivide(CheckedLog(profile.horizon) - location, scale));
  // 1 - exp(-exp(u)) rises with u: u = 0 gives 1 - 1/e, about 0.632, and a very negative u gives
  // nearly 0.
  return ToDouble(1.0L - CheckedExp(-CheckedExp(u)));
}

bool Within(double value, double low, double high) { return low <= value && value <= high; }

}  // namespace

double ChdRisk(const TChdProfile& profile) {
  const double systolic = Probability(kSystolicEquation, profile.systolic, profile);
  const double diastolic = Probability(kDiastolicEquation, profile.diastolic, profile);
  // When the two probabilities are equal the systolic one is taken; the factor 100 turns the
  // probability into per cent.
  return ToDouble(100.0L * (diastolic > systolic ? diastolic : systolic));
}

TChdProfile IdealProfile(const TChdProfile& profile) {
  TChdProfile ideal = profile;
  ideal.systolic = 120.0;
  ideal.diastolic = 70.0;
  ideal.total = 5.17;
  ideal.hdl = 1.19;
  ideal.smoker = 0.0;
  ideal.diabetes = 0.0;
  ideal.lvh = 0.0;
  return ideal;
}

// Double bounds, so that a value typed exactly at a bound (0.3 mmol/L) reads as inside it.
bool ProfilePlausible(const TChdProfile& profile) {
  // The gaps are compared as doubles: integer pressures 100 and 90 differ by 10 and pass, while 99
  // and 90 fail. A 0.50 cholesterol gap still passes if the subtraction lands a hair under 0.5.
  return Within(profile.age, 30.0, 74.0) && Within(profile.systolic, 80.0, 250.0) &&
         Within(profile.diastolic, 30.0, 160.0) && Within(profile.total, 2.0, 12.0) &&
         Within(profile.hdl, 0.3, 5.0) && Within(profile.horizon, 2.0, 10.0) &&
         profile.systolic - profile.diastolic >= 9.9 && profile.total - profile.hdl >= 0.49;
}

// The bar's range is 0 to 100; a risk can reach neither side beyond it.
int ChdProgressValue(double risk) {
  risk = std::clamp(static_cast<double>(CheckedResult(risk)), 0.0, 100.0);
  const double whole = std::floor(risk);
  const double fraction = risk - whole;
  double rounded = whole;
  // A tie at one half goes to the even whole number: 12.5 gives 12, 13.5 gives 14, and 12.51 gives
  // 13 because its fraction exceeds 0.5.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1.0;
  return static_cast<int>(rounded);
}

TChdAbsoluteRisk EvaluateAbsoluteRisk(const TChdProfile& profile) {
  const double risk = ChdRisk(profile);
  return {risk, FormatNumber("0.0 %", risk), ChdProgressValue(risk)};
}

TChdIdealRisk EvaluateIdealRisk(const TChdProfile& profile, double absoluteRisk) {
  const double ideal = ChdRisk(IdealProfile(profile));
  // The relative risk is the absolute risk divided by the ideal one, and the excess is their
  // difference in long double: an absolute 15.0 against an ideal 5.0 gives 3.0 and 10.0.
  return {FormatNumber("0.0 %", ideal), FormatNumber("0.0", CheckedDivide(absoluteRisk, ideal)),
          FormatNumber("0.0%", static_cast<long double>(absoluteRisk) - ideal)};
}

}  // namespace pulsaris
