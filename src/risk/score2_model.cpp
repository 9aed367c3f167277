#include "risk/score2_model.h"

#include <cmath>
#include <string>

#include "core/float_checks.h"
#include "core/numeric_text.h"

// The models and their constants, as the supplementary tables print them:
// SCORE2 working group and ESC Cardiovascular risk collaboration. SCORE2 risk prediction
// algorithms. Eur Heart J 2021;42:2439-2454.
// SCORE2-OP working group and ESC Cardiovascular risk collaboration. SCORE2-OP risk prediction
// algorithms. Eur Heart J 2021;42:2455-2467.
// SCORE2-Diabetes Working Group and ESC Cardiovascular Risk Collaboration. SCORE2-Diabetes:
// 10-year cardiovascular risk estimation in type 2 diabetes in Europe. Eur Heart J
// 2023;44:2544-2556. Its authors' code sums two parts per coefficient and differs from the
// printed table in the fourth decimal in places; the printed one reproduces the worked examples.
// The categories follow the 2021 ESC guidelines on cardiovascular disease prevention and, for
// SCORE2-Diabetes, the 2023 ESC guidelines on cardiovascular disease in diabetes.

namespace pulsaris {

namespace {

constexpr int kOlderPersonsFromAge = 70;
// The 2023 guideline's severe target-organ damage: an eGFR below this, whatever the risk.
constexpr long double kSevereKidneyDiseaseBelowEgfr = 45.0L;

struct Scales {
  long double scale1, scale2;
};

// How each variable is centred: (value - centre) / unit.
struct Centring {
  long double ageCentre, ageUnit, systolicCentre, systolicUnit, totalCentre, hdlCentre, hdlUnit;
};

struct Calibration {
  long double meanPredictor, baselineSurvival;
  Scales regions[4];  // low, moderate, high, very high
};

struct Coefficients {
  long double age, smoker, systolic, diabetes, total, hdl;
  long double ageSmoker, ageSystolic, ageDiabetes, ageTotal, ageHdl;
  // SCORE2-Diabetes alone.
  long double diagnosis, hba1c, egfr, egfrSquared, ageHba1c, ageEgfr;
};

constexpr Centring kScore2Centring{60.0L, 5.0L, 120.0L, 20.0L, 6.0L, 1.3L, 0.5L};
constexpr Centring kOlderCentring{73.0L, 1.0L, 150.0L, 1.0L, 6.0L, 1.4L, 1.0L};

// SCORE2-Diabetes' own variables: (age at diagnosis - 50) / 5, (HbA1c - 31) / 9.34,
// (ln eGFR - 4.5) / 0.15.
constexpr long double kDiagnosisCentre = 50.0L, kDiagnosisUnit = 5.0L;
constexpr long double kHbA1cCentre = 31.0L, kHbA1cUnit = 9.34L;
constexpr long double kLogEgfrCentre = 4.5L, kLogEgfrUnit = 0.15L;

// [sex]; SCORE2-Diabetes is calibrated as SCORE2.
// clang-format off
constexpr Calibration kScore2Calibration[2] = {
    {0.0L, 0.9605L, {{-0.5699L, 0.7476L}, {-0.1565L, 0.8009L}, {0.3207L, 0.9360L}, {0.5836L, 0.8294L}}},
    {0.0L, 0.9776L, {{-0.7380L, 0.7019L}, {-0.3143L, 0.7701L}, {0.5710L, 0.9369L}, {0.9412L, 0.8329L}}},
};
constexpr Calibration kOlderCalibration[2] = {
    {0.0929L, 0.7576L, {{-0.34L, 1.19L}, {0.01L, 1.25L}, {0.08L, 1.15L}, {0.05L, 0.70L}}},
    {0.229L, 0.8082L, {{-0.52L, 1.01L}, {-0.10L, 1.10L}, {0.38L, 1.09L}, {0.38L, 0.69L}}},
};

// [model][sex]: age, smoker, systolic, diabetes, total, HDL; their products with age; then
// diagnosis, HbA1c, eGFR, eGFR squared, and HbA1c and eGFR times age.
constexpr Coefficients kCoefficients[3][2] = {
    {   // SCORE2: no diabetes term
        {0.3742L, 0.6012L, 0.2777L, 0.0L, 0.1458L, -0.2698L,
         -0.0755L, -0.0255L, 0.0L, -0.0281L, 0.0426L,
         0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L},
        {0.4648L, 0.7744L, 0.3131L, 0.0L, 0.1002L, -0.2606L,
         -0.1088L, -0.0277L, 0.0L, -0.0226L, 0.0613L,
         0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L},
    },
    {   // SCORE2-OP, with its diabetes term (the indicator not centred)
        {0.0634L, 0.3524L, 0.0094L, 0.4245L, 0.0850L, -0.3564L,
         -0.0247L, -0.0005L, -0.0174L, 0.0073L, 0.0091L,
         0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L},
        {0.0789L, 0.4921L, 0.0102L, 0.6010L, 0.0605L, -0.3040L,
         -0.0255L, -0.0004L, -0.0107L, -0.0009L, 0.0154L,
         0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L},
    },
    {   // SCORE2-Diabetes
        {0.5368L, 0.4774L, 0.1322L, 0.6457L, 0.1102L, -0.1087L,
         -0.0672L, -0.0268L, -0.0983L, -0.0181L, 0.0095L,
         -0.0998L, 0.0955L, -0.0591L, 0.0058L, -0.0134L, 0.0115L},
        {0.6624L, 0.6139L, 0.1421L, 0.8096L, 0.1127L, -0.1568L,
         -0.1122L, -0.0167L, -0.1272L, -0.0200L, 0.0186L,
         -0.1180L, 0.1173L, -0.0640L, 0.0062L, -0.0196L, 0.0169L},
    },
};
// clang-format on

struct Equation {
  const Centring& centring;
  const Coefficients& coefficients;
  const Calibration& calibration;
  bool diabetesDetail;  // SCORE2-Diabetes' own variables enter the predictor
};

Equation EquationFor(int sexIndex, int age, bool diabetes) {
  const int sex = sexIndex == 0 ? 0 : 1;
  switch (Score2ModelFor(age, diabetes)) {
    case TScore2Model::Score2:
      return {kScore2Centring, kCoefficients[0][sex], kScore2Calibration[sex], false};
    case TScore2Model::Score2OlderPersons:
      return {kOlderCentring, kCoefficients[1][sex], kOlderCalibration[sex], false};
    case TScore2Model::Score2Diabetes:
      break;
  }
  return {kScore2Centring, kCoefficients[2][sex], kScore2Calibration[sex], true};
}

Equation EquationFor(const TScore2Inputs& inputs) {
  return EquationFor(inputs.sex, inputs.age, inputs.diabetes);
}

// SCORE2-Diabetes' terms of its own variables, at a centred age.
long double DiabetesDetailTerms(const Coefficients& c, const TScore2Inputs& inputs,
                                long double age) {
  const long double diagnosis =
      CheckedDivide(inputs.ageAtDiagnosis - kDiagnosisCentre, kDiagnosisUnit);
  const long double hba1c = CheckedDivide(inputs.hba1c - kHbA1cCentre, kHbA1cUnit);
  const long double egfr = CheckedDivide(CheckedLog(inputs.egfr) - kLogEgfrCentre, kLogEgfrUnit);
  return CheckedResult(c.diagnosis * diagnosis + c.hba1c * hba1c + c.egfr * egfr +
                       c.egfrSquared * egfr * egfr + c.ageHba1c * age * hba1c +
                       c.ageEgfr * age * egfr);
}

long double Uncalibrated(const Equation& equation, const TScore2Inputs& inputs) {
  const Centring& m = equation.centring;
  const Coefficients& c = equation.coefficients;
  const long double age = CheckedDivide(inputs.age - m.ageCentre, m.ageUnit);
  const long double smoker = inputs.smoker;
  const long double diabetes = inputs.diabetes ? 1.0L : 0.0L;
  const long double systolic = CheckedDivide(inputs.systolic - m.systolicCentre, m.systolicUnit);
  const long double total = CheckedResult(inputs.totalCholesterol - m.totalCentre);
  const long double hdl = CheckedDivide(inputs.hdl - m.hdlCentre, m.hdlUnit);
  long double predictor = CheckedResult(
      c.age * age + c.smoker * smoker + c.systolic * systolic + c.diabetes * diabetes +
      c.total * total + c.hdl * hdl + c.ageSmoker * age * smoker + c.ageSystolic * age * systolic +
      c.ageDiabetes * age * diabetes + c.ageTotal * age * total + c.ageHdl * age * hdl -
      equation.calibration.meanPredictor);
  if (equation.diabetesDetail) {
    predictor = CheckedResult(predictor + DiabetesDetailTerms(c, inputs, age));
  }
  return 1.0L - CheckedPow(equation.calibration.baselineSurvival, CheckedExp(predictor));
}

// Whether the risk shows as at least `tenths`: it does from half a tenth below on. Only a risk
// within a hair of that edge needs FormatNumber's own digits to tell.
bool ShownAtLeast(long double risk, long long tenths) {
  const long double edge = (static_cast<long double>(tenths) - 0.5L) / 10.0L;
  if (std::fabs(risk - edge) > 1e-12L) return risk > edge;
  return ShownUnits(risk, 1) >= tenths;
}

// The 2023 bands for type 2 diabetes, in tenths of a per cent: moderate from 5, high from 10,
// very high from 20.
TScore2Category DiabetesCategory(long double risk) {
  if (ShownAtLeast(risk, 200)) return TScore2Category::VeryHigh;
  if (ShownAtLeast(risk, 100)) return TScore2Category::High;
  if (ShownAtLeast(risk, 50)) return TScore2Category::Moderate;
  return TScore2Category::Low;
}

bool SevereKidneyDisease(const TScore2Inputs& inputs) {
  return inputs.diabetes && inputs.egfr < kSevereKidneyDiseaseBelowEgfr;
}

}  // namespace

TScore2Model Score2ModelFor(int age, bool diabetes) {
  if (age >= kOlderPersonsFromAge) return TScore2Model::Score2OlderPersons;
  return diabetes ? TScore2Model::Score2Diabetes : TScore2Model::Score2;
}

bool SmokingRaisesRisk(int sex, int age, bool diabetes) {
  const Equation equation = EquationFor(sex, age, diabetes);
  const long double centredAge =
      CheckedDivide(age - equation.centring.ageCentre, equation.centring.ageUnit);
  return equation.coefficients.smoker + equation.coefficients.ageSmoker * centredAge > 0;
}

long double Score2UncalibratedRisk(const TScore2Inputs& inputs) {
  return Uncalibrated(EquationFor(inputs), inputs);
}

TScore2Result Score2Risk(const TScore2Inputs& inputs) {
  const Equation equation = EquationFor(inputs);
  const long double uncalibrated = Uncalibrated(equation, inputs);
  const Scales& scales = equation.calibration.regions[static_cast<int>(inputs.region)];
  const long double logHazard = CheckedLog(-CheckedLog(1.0L - uncalibrated));
  const long double calibrated =
      1.0L - CheckedExp(-CheckedExp(scales.scale1 + scales.scale2 * logHazard));
  const long double risk = CheckedResult(calibrated * 100.0L);
  return {Score2ModelFor(inputs.age, inputs.diabetes), risk, Score2Category(inputs, risk),
          SevereKidneyDisease(inputs)};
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

TScore2Category Score2Category(const TScore2Inputs& inputs, long double risk) {
  if (SevereKidneyDisease(inputs)) return TScore2Category::VeryHigh;
  if (Score2ModelFor(inputs.age, inputs.diabetes) == TScore2Model::Score2Diabetes) {
    return DiabetesCategory(risk);
  }
  return Score2Category(inputs.age, risk);
}

long double Score2ChartRisk(const TScore2Inputs& patient, int age, int systolic,
                            long double nonHdl) {
  const TScore2Inputs cell{.sex = patient.sex,
                           .age = age,
                           .smoker = patient.smoker,
                           .systolic = systolic,
                           .totalCholesterol = CheckedResult(nonHdl + patient.hdl),
                           .hdl = patient.hdl,
                           .region = patient.region};
  return Score2Risk(cell).risk;
}

std::string_view Score2ModelName(TScore2Model model) {
  switch (model) {
    case TScore2Model::Score2:
      return "SCORE2";
    case TScore2Model::Score2OlderPersons:
      return "SCORE2-OP";
    case TScore2Model::Score2Diabetes:
      return "SCORE2-Diabète";
  }
  return {};
}

std::string_view Score2CategoryText(TScore2Category category) {
  switch (category) {
    case TScore2Category::LowToModerate:
      return "Risque faible à modéré";
    case TScore2Category::High:
      return "Risque élevé";
    case TScore2Category::VeryHigh:
      return "Risque très élevé";
    case TScore2Category::Low:
      return "Risque faible";
    case TScore2Category::Moderate:
      return "Risque modéré";
  }
  return {};
}

std::string Score2CategoryWording(const TScore2Result& result) {
  std::string wording(Score2CategoryText(result.category));
  if (result.severeKidneyDisease) wording += " (atteinte rénale sévère)";
  return wording;
}

std::string_view Score2CategoryGuideline(TScore2Model model) {
  return model == TScore2Model::Score2Diabetes ? "ESC 2023" : "ESC 2021";
}

long double NonHdlCholesterol(long double total, long double hdl) {
  return CheckedResult(total - hdl);
}

bool CholesterolsUsable(long double total, long double hdl) { return 0 < hdl && hdl < total; }

bool DiagnosisAgeUsable(int age, int ageAtDiagnosis) {
  return 0 < ageAtDiagnosis && ageAtDiagnosis <= age;
}

bool MeasurementUsable(long double value) { return value > 0; }

}  // namespace pulsaris
