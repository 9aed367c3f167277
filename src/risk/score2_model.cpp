#include "risk/score2_model.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/float_checks.h"
#include "app/numeric_text.h"

// The models and their constants, as the supplementary tables print them:
// SCORE2 working group and ESC Cardiovascular risk collaboration. SCORE2 risk prediction
// algorithms. Eur Heart J 2021;42:2439-2454.
// SCORE2-OP working group and ESC Cardiovascular risk collaboration. SCORE2-OP risk prediction
// algorithms. Eur Heart J 2021;42:2455-2467.
// The categories follow the 2021 ESC guidelines on cardiovascular disease prevention.

namespace pulsaris {

namespace {

constexpr int kOlderPersonsFromAge = 70;

struct Scales {
  long double scale1, scale2;
};

struct Equation {
  // How each variable is centred: (value - centre) / unit.
  long double ageCentre, ageUnit, systolicCentre, systolicUnit, totalCentre, hdlCentre, hdlUnit;
  long double age, smoker, systolic, total, hdl;
  long double ageSmoker, ageSystolic, ageTotal, ageHdl;
  long double meanPredictor, baselineSurvival;
  Scales regions[4];  // low, moderate, high, very high
};

// [model][sex]
// clang-format off
constexpr Equation kEquations[2][2] = {
    {
        // SCORE2, men
        {60.0L, 5.0L, 120.0L, 20.0L, 6.0L, 1.3L, 0.5L,
         0.3742L, 0.6012L, 0.2777L, 0.1458L, -0.2698L,
         -0.0755L, -0.0255L, -0.0281L, 0.0426L,
         0.0L, 0.9605L,
         {{-0.5699L, 0.7476L}, {-0.1565L, 0.8009L}, {0.3207L, 0.9360L}, {0.5836L, 0.8294L}}},
        // SCORE2, women
        {60.0L, 5.0L, 120.0L, 20.0L, 6.0L, 1.3L, 0.5L,
         0.4648L, 0.7744L, 0.3131L, 0.1002L, -0.2606L,
         -0.1088L, -0.0277L, -0.0226L, 0.0613L,
         0.0L, 0.9776L,
         {{-0.7380L, 0.7019L}, {-0.3143L, 0.7701L}, {0.5710L, 0.9369L}, {0.9412L, 0.8329L}}},
    },
    {
        // SCORE2-OP, men
        {73.0L, 1.0L, 150.0L, 1.0L, 6.0L, 1.4L, 1.0L,
         0.0634L, 0.3524L, 0.0094L, 0.0850L, -0.3564L,
         -0.0247L, -0.0005L, 0.0073L, 0.0091L,
         0.0929L, 0.7576L,
         {{-0.34L, 1.19L}, {0.01L, 1.25L}, {0.08L, 1.15L}, {0.05L, 0.70L}}},
        // SCORE2-OP, women
        {73.0L, 1.0L, 150.0L, 1.0L, 6.0L, 1.4L, 1.0L,
         0.0789L, 0.4921L, 0.0102L, 0.0605L, -0.3040L,
         -0.0255L, -0.0004L, -0.0009L, 0.0154L,
         0.229L, 0.8082L,
         {{-0.52L, 1.01L}, {-0.10L, 1.10L}, {0.38L, 1.09L}, {0.38L, 0.69L}}},
    },
};
// clang-format on

TScore2Model ModelFor(int age) {
  return age < kOlderPersonsFromAge ? TScore2Model::Score2 : TScore2Model::Score2OlderPersons;
}

const Equation& EquationFor(const TScore2Inputs& inputs) {
  return kEquations[ModelFor(inputs.age) == TScore2Model::Score2 ? 0 : 1][inputs.sex == 0 ? 0 : 1];
}

long double Uncalibrated(const Equation& c, const TScore2Inputs& inputs) {
  const long double age = CheckedDivide(inputs.age - c.ageCentre, c.ageUnit);
  const long double smoker = inputs.smoker;
  const long double systolic = CheckedDivide(inputs.systolic - c.systolicCentre, c.systolicUnit);
  const long double total = CheckedResult(inputs.totalCholesterol - c.totalCentre);
  const long double hdl = CheckedDivide(inputs.hdl - c.hdlCentre, c.hdlUnit);
  const long double predictor =
      CheckedResult(c.age * age + c.smoker * smoker + c.systolic * systolic + c.total * total +
                    c.hdl * hdl + c.ageSmoker * age * smoker + c.ageSystolic * age * systolic +
                    c.ageTotal * age * total + c.ageHdl * age * hdl - c.meanPredictor);
  return 1.0L - CheckedPow(c.baselineSurvival, CheckedExp(predictor));
}

// The tenths of a per cent that FormatNumber shows: "12.3" is 123 (a risk is never negative).
long long ShownTenths(long double risk) {
  std::string digits;
  for (char c : FormatNumber("0.0", risk)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  long long tenths = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), tenths);
  return tenths;
}

// Whether the risk shows as at least `tenths`: it does from half a tenth below on. Only a risk
// within a hair of that edge needs FormatNumber's own digits to tell.
bool ShownAtLeast(long double risk, long long tenths) {
  const long double edge = (static_cast<long double>(tenths) - 0.5L) / 10.0L;
  if (std::fabs(risk - edge) > 1e-12L) return risk > edge;
  return ShownTenths(risk) >= tenths;
}

}  // namespace

long double Score2UncalibratedRisk(const TScore2Inputs& inputs) {
  return Uncalibrated(EquationFor(inputs), inputs);
}

TScore2Result Score2Risk(const TScore2Inputs& inputs) {
  const Equation& c = EquationFor(inputs);
  const long double uncalibrated = Uncalibrated(c, inputs);
  const Scales& scales = c.regions[static_cast<int>(inputs.region)];
  const long double logHazard = CheckedLog(-CheckedLog(1.0L - uncalibrated));
  const long double calibrated =
      1.0L - CheckedExp(-CheckedExp(scales.scale1 + scales.scale2 * logHazard));
  const long double risk = CheckedResult(calibrated * 100.0L);
  return {ModelFor(inputs.age), risk, Score2Category(inputs.age, risk)};
}

TScore2Category Score2Category(int age, long double risk) {
  // Thresholds in tenths of a per cent: high from the first, very high from the second.
  long long high = 75;
  long long veryHigh = 150;
  if (age < 50) {
    high = 25;
    veryHigh = 75;
  } else if (age < kOlderPersonsFromAge) {
    high = 50;
    veryHigh = 100;
  }
  if (ShownAtLeast(risk, veryHigh)) return TScore2Category::VeryHigh;
  if (ShownAtLeast(risk, high)) return TScore2Category::High;
  return TScore2Category::LowToModerate;
}

std::string_view Score2ModelName(TScore2Model model) {
  return model == TScore2Model::Score2 ? "SCORE2" : "SCORE2-OP";
}

std::string_view Score2CategoryText(TScore2Category category) {
  switch (category) {
    case TScore2Category::LowToModerate:
      return "Risque faible à modéré";
    case TScore2Category::High:
      return "Risque élevé";
    case TScore2Category::VeryHigh:
      return "Risque très élevé";
  }
  return {};
}

long double NonHdlCholesterol(long double total, long double hdl) {
  return CheckedResult(total - hdl);
}

bool CholesterolsUsable(long double total, long double hdl) { return 0 < hdl && hdl < total; }

}  // namespace pulsaris
