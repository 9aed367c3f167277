/*
 * Estimates how a SCORE2 ten-year risk changes when a patient stops smoking or lowers LDL
 * cholesterol or systolic pressure. From the one-decimal figures shown, it derives the absolute
 * reduction and the number needed to treat. Stopping smoking reruns Score2Risk on a non-smoking
 * copy of the inputs, and the reductions then raise that risk's survival to a hazard ratio. The
 * predicates below decide whether a change acts and whether a typed reduction is usable.
 */
#include "risk/score2_benefit.h"

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "risk/score2_model.h"

namespace pulsaris {

namespace {

constexpr long double kHazardRatioPerMmol = 0.78L;
constexpr long double kHazardRatioPer10Mmhg = 0.80L;
constexpr int kLowestSystolicLeft = 80;
constexpr int kFewTrialsAboveAge = 75;

}  // namespace

TScore2Benefit Score2Benefit(const TScore2Inputs& inputs, const TScore2Change& change) {
  return Score2Benefit(inputs, Score2Risk(inputs).risk, change);
}

TScore2Benefit Score2Benefit(const TScore2Inputs& inputs, long double risk,
                             const TScore2Change& change) {
  // With no change that acts, changed equals risk, the reduction is 0 and no NNT results.
  long double changed = risk;
  if (change.stopSmoking && StoppingSmokingCounts(inputs)) {
    TScore2Inputs nonSmoker = inputs;
    nonSmoker.smoker = 0;
    changed = Score2Risk(nonSmoker).risk;
  }
  if (change.ldlReduction != 0 || change.systolicReduction != 0) {
    // For example, 1 mmol/L and 10 mmHg give 0.78 × 0.80 = 0.624.
    const long double hazardRatio = CheckedResult(
        CheckedPow(kHazardRatioPerMmol, change.ldlReduction) *
        CheckedPow(kHazardRatioPer10Mmhg, CheckedDivide(change.systolicReduction, 10.0L)));
    const long double survival = CheckedResult(1.0L - changed / 100.0L);
    // For a 10 % risk with HR 0.624: survival 0.9, 0.9^0.624 ≈ 0.936, new risk ≈ 6.4 %.
    changed = CheckedResult(100.0L * (1.0L - CheckedPow(survival, hazardRatio)));
  }
  // Difference of the rounded tenths: 10.0 and 6.4 shown give 36 tenths, that is 3.6 points.
  const long long tenths = ShownUnits(risk, 1) - ShownUnits(changed, 1);
  return {risk, changed, static_cast<long double>(tenths) / 10.0L, NumberNeededToTreat(tenths)};
}

bool StoppingSmokingCounts(const TScore2Inputs& inputs) {
  return inputs.smoker != 0 && SmokingRaisesRisk(inputs.sex, inputs.age, inputs.diabetes);
}

bool ChangeCounts(const TScore2Inputs& inputs, const TScore2Change& change) {
  return (change.stopSmoking && StoppingSmokingCounts(inputs)) || change.ldlReduction > 0 ||
         change.systolicReduction > 0;
}

std::optional<int> NumberNeededToTreat(long long reductionTenths) {
  if (reductionTenths <= 0) return std::nullopt;
  // Integer ceiling of 1000 / tenths: 36 gives (1000 + 35) / 36 = 28.
  return static_cast<int>((1000 + reductionTenths - 1) / reductionTenths);
}

bool ReductionUsable(long double reduction) { return reduction >= 0; }

bool LdlReductionUsable(long double reduction, long double nonHdl) {
  return ReductionUsable(reduction) && reduction < nonHdl;
}

bool SystolicReductionUsable(long double reduction, int systolic) {
  // A 50 mmHg reduction from 130 leaves exactly 80 and is accepted; from 129 it is refused.
  return ReductionUsable(reduction) && systolic - reduction >= kLowestSystolicLeft;
}

bool LdlTrialsFew(int age, const TScore2Change& change) {
  // Age 75 itself is not flagged, only ages above it.
  return change.ldlReduction > 0 && age > kFewTrialsAboveAge;
}

}  // namespace pulsaris
