/*
 * Computes the heart failure survival scores from one patient's inputs. MissingInputs checks that
 * every measurement is present, MeanArterialPressure derives the mean pressure from the systolic
 * and diastolic values, and two linear models weight the same terms with different coefficients,
 * the invasive one adding the wedge pressure. ClassifyRisk then sorts the non-invasive score into
 * a one-year class. EvaluateHfss runs these steps in that order, while the window calls them one
 * by one so that it can write each result as soon as it is known.
 */
#include "heart_failure/hfss_model.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/float_checks.h"

namespace pulsaris {

namespace {

// One coefficient per model term, in the order in which SignedSum adds them.
struct TScoreCoefficients {
  long double Ischaemic, HeartRate, Lvef, MeanPressure, ConductionDelay, PeakVO2, Sodium;
};

constexpr TScoreCoefficients kNonInvasive{0.6931L, 0.0216L,  -0.0464L, -0.0255L,
                                          0.6083L, -0.0546L, -0.047L};
constexpr TScoreCoefficients kInvasive{0.5654L, 0.0218L,  -0.0396L, -0.0289L,
                                       0.5931L, -0.0621L, -0.0462L};
// Only the invasive model has this term, and HfssInvasive adds it after the shared sum.
constexpr long double kInvasiveWedgePressure = 0.0285L;

// Summed in extended precision, term by term in this order; only the score is stored as a
// double.
long double SignedSum(const TScoreCoefficients& c, const THfssInput& inputs, double meanPressure) {
  // Ischaemic and ConductionDelay are plain ints (0 or 1), so each of these terms is either zero
  // or the bare coefficient.
  long double sum = c.Ischaemic * inputs.Ischaemic;
  sum += c.HeartRate * inputs.HeartRate.value();
  sum += c.Lvef * inputs.Lvef.value();
  sum += c.MeanPressure * static_cast<long double>(meanPressure);
  sum += c.ConductionDelay * inputs.ConductionDelay;
  sum += c.PeakVO2 * inputs.PeakVO2.value();
  sum += c.Sodium * inputs.Sodium.value();
  return sum;
}

}  // namespace

std::uint16_t ReduceModulo65536(std::int32_t value) {
  // Conversion to an unsigned type is defined as reduction modulo 2^16.
  return static_cast<std::uint16_t>(value);
}

std::vector<THfssField> MissingInputs(const THfssInput& inputs) {
  // Points into `inputs` in THfssField order, so the returned list keeps that order; Ischaemic and
  // ConductionDelay are not optionals and can never be missing.
  const std::pair<THfssField, const std::optional<std::uint16_t>*> fields[] = {
      {THfssField::Systolic, &inputs.Systolic},
      {THfssField::Diastolic, &inputs.Diastolic},
      {THfssField::HeartRate, &inputs.HeartRate},
      {THfssField::Lvef, &inputs.Lvef},
      {THfssField::Sodium, &inputs.Sodium},
      {THfssField::WedgePressure, &inputs.WedgePressure},
      {THfssField::PeakVO2, &inputs.PeakVO2},
  };
  std::vector<THfssField> missing;
  for (const auto& [field, value] : fields) {
    if (!value->has_value()) missing.push_back(field);
  }
  return missing;
}

double MeanArterialPressure(std::uint16_t systolic, std::uint16_t diastolic) {
  // Exact in 32 bits: at most 65535 * 3.
  const std::int32_t sum = std::int32_t{systolic} + 2 * std::int32_t{diastolic};
  // Example: 120 and 80 give a sum of 280, and 280 / 3 gives 93.333…; the division is done in long
  // double and narrowed only at the end.
  return ToDouble(static_cast<long double>(sum) / 3.0L);
}

double HfssNonInvasive(const THfssInput& inputs, double meanPressure) {
  // The absolute value is what gets stored, so a negative sum is reported as its magnitude.
  return ToDouble(std::fabs(SignedSum(kNonInvasive, inputs, meanPressure)));
}

double HfssInvasive(const THfssInput& inputs, double meanPressure) {
  long double sum = SignedSum(kInvasive, inputs, meanPressure);
  sum += kInvasiveWedgePressure * inputs.WedgePressure.value();
  return ToDouble(std::fabs(sum));
}

TMortalityRisk ClassifyRisk(double scoreNonInvasive) {
  // The bounds are inclusive: 8.1 exactly is Low, 7.2 exactly is Medium, and 7.19 is High.
  if (scoreNonInvasive >= 8.1) return TMortalityRisk::Low;
  if (scoreNonInvasive >= 7.2) return TMortalityRisk::Medium;
  return TMortalityRisk::High;
}

std::string_view MortalityRiskText(TMortalityRisk risk) {
  switch (risk) {
    case TMortalityRisk::Low:
      return "Risque faible";
    case TMortalityRisk::Medium:
      return "Risque moyen";
    case TMortalityRisk::High:
      return "Risque fort";
  }
  // This is reached only for a value outside the three enumerators, and it gives an empty view.
  return {};
}

std::variant<std::vector<THfssField>, THfssResult> EvaluateHfss(const THfssInput& inputs) {
  std::vector<THfssField> missing = MissingInputs(inputs);
  // The list of absent fields is returned in the variant in place of any result.
  if (!missing.empty()) return missing;
  THfssResult result{};
  result.MeanPressure = MeanArterialPressure(*inputs.Systolic, *inputs.Diastolic);
  result.ScoreNonInvasive = HfssNonInvasive(inputs, result.MeanPressure);
  result.ScoreInvasive = HfssInvasive(inputs, result.MeanPressure);
  result.Risk = ClassifyRisk(result.ScoreNonInvasive);
  return result;
}

}  // namespace pulsaris
