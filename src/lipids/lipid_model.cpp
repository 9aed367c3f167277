/*
 * Turns a patient's lipid inputs into a risk category, an LDL-C goal and drug advice. Basis reads
 * each LDL-C once into whole hundredths of g/L, takes the highest category reached by any source
 * (SCORE2 only when nothing excludes it) and derives the goal from it. Every public query rebuilds
 * that basis. EvaluateLipids fills all results from one basis, in the order they depend on each
 * other: goal and required level, Table 4 cell and statin indication, then the treatment ladder
 * with its proposed and next steps and options. It adds the borderline values where a typed mmol/L
 * value and its g/L reading fall on different sides of an edge.
 */
#include "lipids/lipid_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "lipids/ldl_units.h"

// Mach F et al. 2019 ESC/EAS Guidelines for the management of dyslipidaemias. Eur Heart J
// 2020;41:111-88 (goals, average reductions, the drug sequence, FH, diabetes, CKD, women, older
// people). Mach F et al. 2025 Focused Update of the 2019 ESC/EAS Guidelines. Eur Heart J 2025
// (risk categories, Table 4 and its classes, SCORE2's use, bempedoic acid).

namespace pulsaris {

namespace {

// Every LDL-C level below is counted in hundredths of g/L, the reading's last decimal, so that
// each comparison with a goal or with half a baseline is exact.
constexpr long long kLowestReading = 1;      // 0.01 g/L
// Readings outside 1 to 2000 hundredths (0.01 to 20.00 g/L) make ReadLdl return nothing, so that
// LDL-C counts as unknown.
constexpr long long kHighestReading = 2000;  // 20.00 g/L
// Far above any reading taken, far below where ShownUnits stops counting.
constexpr long double kBeyondReadings = 1e12L;
// A measured untreated reading of 190 or more makes the UntreatedLdl source High; 190 exactly
// counts.
constexpr long long kUntreatedHigh = 190;          // 1.90 g/L and more
// Used only by BorderlineValuesOf, which tests the typed mmol/L value against both the ">=" form
// and the ">" form of this print.
constexpr long double kUntreatedHighPrint = 4.9L;  // mmol/L: Table 4 ">= 4.9", Table 3 "> 4.9"

// SCORE2 in tenths of a per cent, as typed at one decimal.
constexpr long long kScore2VeryHigh = 200;
// 100 tenths is 10.0 % and 20 tenths is 2.0 %; a SCORE2 of 9.96 reads 100 tenths and is therefore
// High.
constexpr long long kScore2High = 100;
constexpr long long kScore2Moderate = 20;
// A SCORE2 above 100 is not taken, just like a value that is not positive.
constexpr long double kScore2Highest = 100.0L;

// Both bounds are strict: an eGFR of exactly 30 is High and exactly 60 reaches nothing.
constexpr long double kEgfrSevere = 30.0L;    // mL/min/1.73 m², very high below
constexpr long double kEgfrModerate = 60.0L;  // high below

// A value typed is taken when it is a finite number above 0; anything else is unknown.
bool Taken(const std::optional<long double>& value) {
  // An empty optional, NaN, an infinity, zero or a negative value all count as unknown.
  return value && std::isfinite(*value) && *value > 0.0L;
}

// What each therapy holds: the statin's intensity (0 none, 1 moderate, 2 high), the other drugs,
// and the average LDL-C reduction (per cent) of the combination.
struct TDrugs {
  int statin;
  bool ezetimibe, pcsk9Inhibitor;
  // The reductions run from 0 to 85, so 100 − reduction is never below 15, which is what
  // TLdlLevels::Expected divides by.
  int reduction;
};

// clang-format off
constexpr std::array<TDrugs, 7> kTherapies = {{
    {0, false, false, 0},   // None
    {1, false, false, 30},  // ModerateStatin
    {2, false, false, 50},  // HighStatin
    {2, true,  false, 65},  // HighStatinEzetimibe
    {0, false, true,  60},  // Pcsk9Inhibitor
    {2, false, true,  75},  // HighStatinPcsk9Inhibitor
    {2, true,  true,  85},  // HighStatinEzetimibePcsk9Inhibitor
}};
// clang-format on

const TDrugs& DrugsOf(TLipidTherapy therapy) {
  // The array is indexed by the enum value, so TLipidTherapy's enumerators must stay in
  // kTherapies' row order.
  return kTherapies[static_cast<std::size_t>(therapy)];
}

bool ContainsStatin(TLipidTherapy therapy) { return DrugsOf(therapy).statin > 0; }

// Starting a statin, raising its intensity, and each drug added count one change each.
int Changes(TLipidTherapy from, TLipidTherapy to) {
  const TDrugs& a = DrugsOf(from);
  const TDrugs& b = DrugsOf(to);
  // ModerateStatin to HighStatinEzetimibe counts 2 (intensity and ezetimibe), Pcsk9Inhibitor to
  // HighStatinPcsk9Inhibitor counts 1, and a change that only drops drugs counts 0.
  return (b.statin > a.statin ? 1 : 0) + (b.ezetimibe && !a.ezetimibe ? 1 : 0) +
         (b.pcsk9Inhibitor && !a.pcsk9Inhibitor ? 1 : 0);
}

// Every drug of `from` and at least one more (or more intensity).
bool Adds(TLipidTherapy from, TLipidTherapy to) {
  const TDrugs& a = DrugsOf(from);
  const TDrugs& b = DrugsOf(to);
  // Pcsk9Inhibitor to HighStatin fails here even though it adds a statin, because it drops the
  // PCSK9 inhibitor.
  return b.statin >= a.statin && b.ezetimibe >= a.ezetimibe &&
         b.pcsk9Inhibitor >= a.pcsk9Inhibitor && Changes(from, to) > 0;
}

bool AddsPcsk9Inhibitor(TLipidTherapy from, TLipidTherapy to) {
  return DrugsOf(to).pcsk9Inhibitor && !DrugsOf(from).pcsk9Inhibitor;
}

// An LDL-C taken: as typed, in the inputs' unit, and read in hundredths of g/L at two decimals,
// half away from zero.
struct TLdlRead {
  long double typed;
  long long hundredths;
};

std::optional<TLdlRead> ReadLdl(const std::optional<long double>& typed, TLdlUnit unit) {
  if (!Taken(typed)) return std::nullopt;
  // A mmol/L value is converted first, so `hundredths` is always in g/L, whatever unit was typed.
  const long double grams = unit == TLdlUnit::MillimolPerLitre ? LdlMmolToGrams(*typed) : *typed;
  // Writing the test as !(x < limit) also rejects NaN, and it keeps huge values away from
  // ShownUnits.
  if (!(grams < kBeyondReadings)) return std::nullopt;
  // Example: 1.345 g/L reads 135 and 1.344 reads 134.
  const long long hundredths = ShownUnits(grams, 2);
  if (hundredths < kLowestReading || hundredths > kHighestReading) return std::nullopt;
  return TLdlRead{*typed, hundredths};
}

// Each LDL-C typed, read once; with no therapy, today's LDL-C is the measured untreated one.
struct TReadings {
  std::optional<TLdlRead> today, measuredUntreated;
};

TReadings ReadLdls(const TLipidInputs& inputs) {
  TReadings readings;
  readings.today = ReadLdl(inputs.ldl, inputs.ldlUnit);
  // With no therapy the same reading serves both roles, and inputs.untreatedLdl is ignored.
  readings.measuredUntreated = inputs.therapy == TLipidTherapy::None
                                   ? readings.today
                                   : ReadLdl(inputs.untreatedLdl, inputs.ldlUnit);
  return readings;
}

// A level as an exact fraction of hundredths of g/L.
struct TLevel {
  long long numerator, denominator;

  long double Grams() const {
    // This conversion is used only to report values and bounds; every comparison stays on the
    // integer numerator and denominator.
    return CheckedDivide(static_cast<long double>(numerator), denominator) / 100.0L;
  }
  // Read at two decimals, half away from zero: both terms are positive, so the whole part of
  // numerator / denominator + 1/2, exactly.
  long long Reading() const { return (2 * numerator + denominator) / (2 * denominator); }
  // At most half of `baseline`.
  bool AtMostHalfOf(const TLevel& baseline) const {
    // Cross-multiplied form of n/d ≤ (a/b)/2, which is valid because every denominator is
    // positive: today 95 against a baseline of 190 gives 190 ≤ 190, so it is at most half.
    return 2 * numerator * baseline.denominator <= baseline.numerator * denominator;
  }
};

long double Grams(const TLdlRead& read) { return TLevel{read.hundredths, 1}.Grams(); }

// The reading, the therapy it was measured on, and the baseline of the >= 50 %.
struct TLdlLevels {
  long long today;
  TLipidTherapy therapy;
  std::optional<long long> measuredUntreated;

  // Today's value with the patient's own response, carried to the average reduction of `other`.
  TLevel Expected(TLipidTherapy other) const {
    // Today's reading is scaled by (100 − the other therapy's reduction) / (100 − the current
    // one's): 100 hundredths on HighStatin (50 %) projected to HighStatinEzetimibe (65 %) is
    // 3500/50, which reads 70.
    return {today * (100 - DrugsOf(other).reduction), 100 - DrugsOf(therapy).reduction};
  }
  // The untreated projection: 100 hundredths on HighStatin gives 10000/50, which is 200 (2.00
  // g/L).
  TLevel Projected() const { return Expected(TLipidTherapy::None); }
  TLevel Baseline() const {
    // A measured untreated LDL-C is preferred over the projection when there is one.
    return measuredUntreated ? TLevel{*measuredUntreated, 1} : Projected();
  }
};

std::optional<TLdlLevels> LevelsOf(const TLipidInputs& inputs, const TReadings& readings) {
  // Without today's reading there are no levels, and every goal-based result downstream becomes
  // unknown.
  if (!readings.today) return std::nullopt;
  std::optional<long long> measured;
  if (readings.measuredUntreated) measured = readings.measuredUntreated->hundredths;
  return TLdlLevels{readings.today->hundredths, inputs.therapy, measured};
}

bool AscvdImplied(const TLipidInputs& inputs) {
  return inputs.ascvd || inputs.recurrentEvent || inputs.polyvascularDisease;
}

bool DialysisWithoutAscvd(const TLipidInputs& inputs) {
  return inputs.dialysis && !AscvdImplied(inputs);
}

bool DiabetesChosen(const TLipidInputs& inputs) { return inputs.diabetes != TDiabetes::None; }

bool FamilialHypercholesterolaemia(const TLipidInputs& inputs) {
  return inputs.familialHypercholesterolaemia != TFamilialHypercholesterolaemia::None;
}

std::optional<long double> TakenEgfr(const TLipidInputs& inputs) {
  return Taken(inputs.egfr) ? inputs.egfr : std::nullopt;
}

bool KidneyDisease(const TLipidInputs& inputs) {
  const auto egfr = TakenEgfr(inputs);
  // Dialysis counts as kidney disease whether or not an eGFR was typed.
  return inputs.dialysis || (egfr && *egfr < kEgfrModerate);
}

bool Score2Taken(const TLipidInputs& inputs) {
  return Taken(inputs.score2) && *inputs.score2 <= kScore2Highest;
}

// This order is also the order in which Score2Exclusions reports the exclusions.
constexpr TScore2Exclusion kScore2Exclusions[] = {
    TScore2Exclusion::Ascvd, TScore2Exclusion::Diabetes, TScore2Exclusion::KidneyDisease,
    TScore2Exclusion::FamilialHypercholesterolaemia, TScore2Exclusion::LipidLoweringTherapy};

bool Excludes(TScore2Exclusion exclusion, const TLipidInputs& inputs) {
  switch (exclusion) {
    case TScore2Exclusion::Ascvd:
      return AscvdImplied(inputs);
    case TScore2Exclusion::Diabetes:
      return DiabetesChosen(inputs);
    case TScore2Exclusion::KidneyDisease:
      return KidneyDisease(inputs);
    case TScore2Exclusion::FamilialHypercholesterolaemia:
      return FamilialHypercholesterolaemia(inputs);
    case TScore2Exclusion::LipidLoweringTherapy:
      // The break falls through to the therapy check after the switch.
      break;
  }
  // A therapy excludes SCORE2 unless the value was taken before that therapy started.
  return inputs.therapy != TLipidTherapy::None && !inputs.score2BeforeTherapy;
}

// The category each source reaches on its own, the SCORE2 only where nothing sets it aside.
TLipidRisk SourceRisk(TLipidRiskSource source, const TLipidInputs& inputs,
                      const std::optional<TLdlRead>& measuredUntreated, bool score2SetAside) {
  switch (source) {
    case TLipidRiskSource::Ascvd:
      return AscvdImplied(inputs) ? TLipidRisk::VeryHigh : TLipidRisk::Unknown;
    case TLipidRiskSource::Diabetes:
      switch (inputs.diabetes) {
        case TDiabetes::OrganDamageOrSevere:
          return TLipidRisk::VeryHigh;
        case TDiabetes::LongstandingOrRiskFactor:
          return TLipidRisk::High;
        case TDiabetes::YoungRecent:
          return TLipidRisk::Moderate;
        case TDiabetes::None:
        case TDiabetes::NoneOfTheseSituations:
          break;
      }
      return TLipidRisk::Unknown;
    case TLipidRiskSource::KidneyDisease: {
      const auto egfr = TakenEgfr(inputs);
      // Dialysis or an eGFR below 30 gives VeryHigh, 30 to just under 60 gives High, and no taken
      // eGFR gives Unknown.
      if (inputs.dialysis || (egfr && *egfr < kEgfrSevere)) return TLipidRisk::VeryHigh;
      return egfr && *egfr < kEgfrModerate ? TLipidRisk::High : TLipidRisk::Unknown;
    }
    case TLipidRiskSource::FamilialHypercholesterolaemia:
      switch (inputs.familialHypercholesterolaemia) {
        case TFamilialHypercholesterolaemia::WithAscvdOrRiskFactor:
          return TLipidRisk::VeryHigh;
        case TFamilialHypercholesterolaemia::WithoutRiskFactor:
          return TLipidRisk::High;
        case TFamilialHypercholesterolaemia::None:
          break;
      }
      return TLipidRisk::Unknown;
    case TLipidRiskSource::MarkedlyElevatedRiskFactor:
      return inputs.markedlyElevatedRiskFactor ? TLipidRisk::High : TLipidRisk::Unknown;
    case TLipidRiskSource::UntreatedLdl:
      // Only a measured untreated reading counts here; the projection from treated values never
      // raises the risk.
      return measuredUntreated && measuredUntreated->hundredths >= kUntreatedHigh
                 ? TLipidRisk::High
                 : TLipidRisk::Unknown;
    case TLipidRiskSource::Score2:
      break;
  }
  if (!Score2Taken(inputs) || score2SetAside) return TLipidRisk::Unknown;
  // Example: 1.95 % reads 20 tenths and is Moderate, while 1.94 % reads 19 and is Low.
  const long long tenths = ShownUnits(*inputs.score2, 1);
  if (tenths >= kScore2VeryHigh) return TLipidRisk::VeryHigh;
  if (tenths >= kScore2High) return TLipidRisk::High;
  return tenths >= kScore2Moderate ? TLipidRisk::Moderate : TLipidRisk::Low;
}

// TSourceRisks is indexed in this order, and SourcesReaching reports the sources in it.
constexpr TLipidRiskSource kRiskSources[] = {TLipidRiskSource::Ascvd,
                                             TLipidRiskSource::Diabetes,
                                             TLipidRiskSource::KidneyDisease,
                                             TLipidRiskSource::FamilialHypercholesterolaemia,
                                             TLipidRiskSource::MarkedlyElevatedRiskFactor,
                                             TLipidRiskSource::UntreatedLdl,
                                             TLipidRiskSource::Score2};
using TSourceRisks = std::array<TLipidRisk, std::size(kRiskSources)>;

// Goals in hundredths of g/L, in TLdlGoal's order (None first), and the ESC's mmol/L print.
constexpr long long kGoalReadings[] = {0, 116, 100, 70, 55, 40};
// These prints are matched by index with kGoalReadings; 1.4 mmol/L belongs with 55 hundredths.
constexpr long double kGoalMmolPrints[] = {0.0L, 3.0L, 2.6L, 1.8L, 1.4L, 1.0L};

// The table is indexed by the enum value, so TLdlGoal must keep its order with None first.
long long GoalReading(TLdlGoal goal) { return kGoalReadings[static_cast<std::size_t>(goal)]; }

TLdlGoal GoalOf(const TLipidInputs& inputs, TLipidRisk risk) {
  switch (risk) {
    case TLipidRisk::Unknown:
      return TLdlGoal::None;
    case TLipidRisk::Low:
      return TLdlGoal::Below116;
    case TLipidRisk::Moderate:
      return TLdlGoal::Below100;
    case TLipidRisk::High:
      return TLdlGoal::Below70;
    case TLipidRisk::VeryHigh:
      break;
  }
  // A recurrent event lowers the goal only while a statin is taken; without one,
  // RecurrentEventGoalSetAside reports it and the goal stays Below55.
  const bool recurrentEventCounts = inputs.recurrentEvent && ContainsStatin(inputs.therapy);
  return recurrentEventCounts || inputs.polyvascularDisease ? TLdlGoal::Below40 : TLdlGoal::Below55;
}

// What nearly every result starts from: the readings, the levels, the SCORE2's use, the category
// and the goal.
struct TBasis {
  TReadings readings;
  std::optional<TLdlLevels> levels;
  std::vector<TScore2Exclusion> score2Exclusions;
  TSourceRisks sourceRisks;
  TLipidRisk risk;
  TLdlGoal goal;
};

TBasis Basis(const TLipidInputs& inputs) {
  TBasis basis;
  basis.readings = ReadLdls(inputs);
  basis.levels = LevelsOf(inputs, basis.readings);
  basis.score2Exclusions = Score2Exclusions(inputs);
  // std::max keeps the highest category, which requires TLipidRisk to rise from Unknown to
  // VeryHigh.
  basis.risk = TLipidRisk::Unknown;
  for (std::size_t i = 0; i < std::size(kRiskSources); ++i) {
    basis.sourceRisks[i] = SourceRisk(kRiskSources[i], inputs, basis.readings.measuredUntreated,
                                      !basis.score2Exclusions.empty());
    // Ties are harmless: SourcesReaching later lists every source that equals the maximum.
    basis.risk = std::max(basis.risk, basis.sourceRisks[i]);
  }
  basis.goal = GoalOf(inputs, basis.risk);
  return basis;
}

std::vector<TLipidRiskSource> SourcesReaching(const TSourceRisks& sourceRisks, TLipidRisk risk) {
  std::vector<TLipidRiskSource> sources;
  // An unknown category names no source, even though every entry equals Unknown.
  if (risk == TLipidRisk::Unknown) return sources;
  for (std::size_t i = 0; i < std::size(kRiskSources); ++i) {
    if (sourceRisks[i] == risk) sources.push_back(kRiskSources[i]);
  }
  return sources;
}

constexpr auto kI = TRecommendationClass::I;
constexpr auto kIIa = TRecommendationClass::IIa;
constexpr auto kIIb = TRecommendationClass::IIb;
constexpr TRecommendation kIA{kI, TEvidenceLevel::A};
constexpr TRecommendation kIB{kI, TEvidenceLevel::B};
constexpr TRecommendation kIC{kI, TEvidenceLevel::C};
constexpr TRecommendation kIIaA{kIIa, TEvidenceLevel::A};
constexpr TRecommendation kIIaC{kIIa, TEvidenceLevel::C};
constexpr TRecommendation kIIbA{kIIb, TEvidenceLevel::A};
constexpr TRecommendation kIIbB{kIIb, TEvidenceLevel::B};
constexpr TRecommendation kIIbC{kIIb, TEvidenceLevel::C};
constexpr TRecommendation kIIbNotStated{kIIb, TEvidenceLevel::NotStated};

// Where several rows apply, the strongest: class first, then level.
TRecommendation Strongest(TRecommendation a, TRecommendation b) {
  const auto rank = [](TRecommendation r) {
    return std::pair(static_cast<int>(r.recommendationClass), static_cast<int>(r.evidence));
  };
  return rank(b) < rank(a) ? b : a;
}

std::optional<TRecommendation> GoalRecommendationOf(const TLipidInputs& inputs, TLdlGoal goal) {
  // On dialysis without ASCVD the goal is shown but has no class, which is why
  // LdlGoalInformational reports it.
  if (goal == TLdlGoal::None || DialysisWithoutAscvd(inputs)) return std::nullopt;
  switch (goal) {
    case TLdlGoal::Below116:
      return kIIbA;
    case TLdlGoal::Below100:
      return kIIaA;
    case TLdlGoal::Below70:
      return kIA;
    case TLdlGoal::Below40:
      // The recurrent event's row (IIb B) is stronger than polyvascular disease's (IIb).
      return inputs.recurrentEvent && ContainsStatin(inputs.therapy) ? kIIbB : kIIbNotStated;
    case TLdlGoal::Below55:
    case TLdlGoal::None:
      break;
  }
  // A Below55 goal with ASCVD is always I A.
  if (AscvdImplied(inputs)) return kIA;
  // Primary prevention: the FH row or the general one, and the T2DM row where it applies.
  if (DiabetesChosen(inputs) && inputs.diabetesType == TDiabetesType::NotStated) {
    // The diabetes type is unknown, so it cannot be told whether the T2DM row applies, and the
    // class stays unknown.
    return std::nullopt;
  }
  const TRecommendation row = FamilialHypercholesterolaemia(inputs) ? kIIaC : kIC;
  const bool type2 = DiabetesChosen(inputs) && inputs.diabetesType == TDiabetesType::Type2;
  // Both Strongest(kIC, kIA) and Strongest(kIIaC, kIA) give I A.
  return type2 ? Strongest(row, kIA) : row;
}

std::optional<TLdlBound> RequiredOf(TLdlGoal goal, const std::optional<TLdlLevels>& levels) {
  if (goal == TLdlGoal::None || !levels) return std::nullopt;
  const TLevel goalLevel{GoalReading(goal), 1};
  const TLevel baseline = levels->Baseline();
  // Half the baseline is kept as an exact fraction by doubling the denominator.
  const TLevel half{baseline.numerator, 2 * baseline.denominator};
  // Half the baseline binds only when it lies below the goal.
  if (LdlGoalAsksHalving(goal) &&
      half.numerator * goalLevel.denominator < goalLevel.numerator * half.denominator) {
    return TLdlBound{half.Grams(), false};
  }
  return TLdlBound{goalLevel.Grams(), true};
}

// RequiredOf as written in `unit`: the goal's print where the goal binds, else the highest
// two-decimal value whose reading is at most half the baseline.
std::optional<TLdlBound> RequiredShownOf(const std::optional<TLdlBound>& required, TLdlGoal goal,
                                         const std::optional<TLdlLevels>& levels, TLdlUnit unit) {
  if (!required) return std::nullopt;
  if (required->strict) return LdlGoalShown(goal, unit);
  // Half the baseline binds: the highest reading at most that, in whole hundredths.
  const TLevel baseline = levels->Baseline();
  // Integer division floors: a baseline of 135/1 gives 67, that is 0.67 g/L, the highest reading
  // still at most 67.5.
  const long long highest = baseline.numerator / (2 * baseline.denominator);
  const long double grams = static_cast<long double>(highest) / 100.0L;
  if (unit == TLdlUnit::GramPerLitre) return TLdlBound{grams, false};
  // A reading spans two or three mmol/L hundredths; the nearest one less one always reads lower.
  const long long nearest = ShownUnits(LdlGramsToMmol(grams), 2);
  // nearest + 1 is tried first because it is the higher value and may still read no higher than
  // `highest`.
  for (long long candidate : {nearest + 1, nearest}) {
    const long double mmol = static_cast<long double>(candidate) / 100.0L;
    if (ShownUnits(LdlMmolToGrams(mmol), 2) <= highest) return TLdlBound{mmol, false};
  }
  // This is the fallback that the comment above holds always reads lower.
  return TLdlBound{static_cast<long double>(nearest - 1) / 100.0L, false};
}

std::optional<long double> ReductionOf(const std::optional<TLdlBound>& required,
                                       const std::optional<TLdlLevels>& levels) {
  if (!required || !levels) return std::nullopt;
  const long double today = TLevel{levels->today, 1}.Grams();
  // Clamped at 0, so a value already below the required level needs no reduction: 1.00 g/L against
  // 0.70 g/L gives 30 %.
  return std::max(0.0L, 100.0L * CheckedDivide(today - required->value, today));
}

std::optional<bool> AtGoalOf(TLdlGoal goal, const std::optional<TLdlLevels>& levels) {
  if (goal == TLdlGoal::None || !levels) return std::nullopt;
  // The test is strict: a reading of exactly 70 is not at the goal of 70. Where halving is asked,
  // the exact reading is compared with the baseline.
  return levels->today < GoalReading(goal) &&
         (!LdlGoalAsksHalving(goal) || TLevel{levels->today, 1}.AtMostHalfOf(levels->Baseline()));
}

bool Table4Applies(const TLipidInputs& inputs, TLipidRisk risk) {
  // Table 4 applies only in primary prevention without therapy and without dialysis, and only with
  // a known category.
  return risk != TLipidRisk::Unknown && !AscvdImplied(inputs) &&
         inputs.therapy == TLipidTherapy::None && !inputs.dialysis;
}

// Table 4's LDL-C columns start at 0.55, 0.70, 1.00, 1.16 and 1.90 g/L; the ESC's mmol/L prints.
constexpr long long kTable4Edges[] = {55, 70, 100, 116, kUntreatedHigh};
// These prints are matched by index with kTable4Edges and are used only for the borderline checks.
constexpr long double kTable4MmolEdges[] = {1.4L, 1.8L, 2.6L, 3.0L, kUntreatedHighPrint};

struct TTable4Cell {
  TLdlStrategy strategy;
  std::optional<TRecommendation> recommendation;
};
constexpr TTable4Cell kA{TLdlStrategy::LifestyleAdvice, std::nullopt};
// B and B' share a class but differ in strategy; B' in the low-LDL column of the very high row
// carries no class.
constexpr TTable4Cell kB{TLdlStrategy::ConsiderDrugIfUncontrolled, kIIaA};
constexpr TTable4Cell kBPrimeUnclassed{TLdlStrategy::ConsiderDrug, std::nullopt};
constexpr TTable4Cell kBPrime{TLdlStrategy::ConsiderDrug, kIIaA};
constexpr TTable4Cell kC{TLdlStrategy::DrugIntervention, kIA};
// Low and moderate risk at 1.90 g/L and more: a measured untreated LDL-C there makes the risk at
// least high, so no input reaches these cells.
constexpr std::optional<TTable4Cell> kUnreachable = std::nullopt;

// Rows low, moderate, high, very high (primary prevention); columns from below 0.55 g/L.
// clang-format off
constexpr std::optional<TTable4Cell> kTable4[4][6] = {
    {kA,               kA,      kA, kA, kB, kUnreachable},
    {kA,               kA,      kA, kB, kB, kUnreachable},
    {kA,               kA,      kB, kC, kC, kC},
    {kBPrimeUnclassed, kBPrime, kC, kC, kC, kC},
};
// clang-format on

// Table 4's cell; none when it does not apply, without an LDL-C, or in an unreachable cell.
std::optional<TTable4Cell> Table4CellOf(bool applies, TLipidRisk risk,
                                        const std::optional<TLdlLevels>& levels) {
  if (!levels || !applies) return std::nullopt;
  // The column is the number of edges the reading reaches: 54 gives 0, 55 gives 1, 100 gives 3 and
  // 190 gives 5.
  const auto column = std::count_if(std::begin(kTable4Edges), std::end(kTable4Edges),
                                    [&](long long edge) { return levels->today >= edge; });
  // The row is safe because `applies` is false for Unknown; it relies on Low, Moderate, High and
  // VeryHigh being consecutive enumerators.
  const auto row = static_cast<std::size_t>(risk) - static_cast<std::size_t>(TLipidRisk::Low);
  // Low or moderate risk in the last column yields the empty optional of kUnreachable.
  return kTable4[row][static_cast<std::size_t>(column)];
}

std::optional<TLdlStrategy> StrategyOf(TLipidRisk risk, const std::optional<TLdlLevels>& levels,
                                       bool applies, const std::optional<TTable4Cell>& cell) {
  if (risk == TLipidRisk::Unknown || !levels) return std::nullopt;
  // A known category and LDL-C outside Table 4's scope gives NotApplicable, not nothing.
  if (!applies) return TLdlStrategy::NotApplicable;
  // Nothing is returned only for an unreachable cell.
  if (!cell) return std::nullopt;
  return cell->strategy;
}

bool CellWithoutDrug(const std::optional<TTable4Cell>& cell) {
  // DrugIntervention cells lead to the ladder; every other cell is lifestyle advice or a drug to
  // consider.
  return cell && cell->strategy != TLdlStrategy::DrugIntervention;
}

TStatinIndication IndicationOf(const TLipidInputs& inputs, TLipidRisk risk, bool applies) {
  if (!applies) return TStatinIndication::None;
  const auto egfr = TakenEgfr(inputs);
  // Kidney disease is checked first, so it takes precedence over type 1 diabetes and FH. It needs
  // a typed eGFR, because dialysis keeps Table 4 from applying.
  if (egfr && *egfr < kEgfrModerate) return TStatinIndication::ChronicKidneyDisease;
  if (DiabetesChosen(inputs) && inputs.diabetesType == TDiabetesType::Type1 &&
      risk >= TLipidRisk::High) {
    return TStatinIndication::Type1Diabetes;
  }
  if (FamilialHypercholesterolaemia(inputs)) {
    return TStatinIndication::FamilialHypercholesterolaemia;
  }
  return TStatinIndication::None;
}

std::optional<TRecommendation> IndicationRecommendationOf(TStatinIndication indication) {
  switch (indication) {
    case TStatinIndication::ChronicKidneyDisease:
    case TStatinIndication::Type1Diabetes:
      return kIA;
    // The FH indication is reported but carries no class of its own.
    case TStatinIndication::FamilialHypercholesterolaemia:
    case TStatinIndication::None:
      break;
  }
  return std::nullopt;
}

bool TypeNeededOf(const TLipidInputs& inputs, TLipidRisk risk,
                  const std::optional<TTable4Cell>& cell, TStatinIndication indication) {
  // The type is needed only when diabetes was chosen and its type left unstated.
  if (!DiabetesChosen(inputs) || inputs.diabetesType != TDiabetesType::NotStated) return false;
  // The T2DM goal row (I A) may apply; on dialysis without ASCVD the goal has no class anyway.
  if (risk == TLipidRisk::VeryHigh && !AscvdImplied(inputs) && !inputs.dialysis) return true;
  // The T1DM indication may turn a cell without a drug into the ladder.
  return risk >= TLipidRisk::High && CellWithoutDrug(cell) && indication == TStatinIndication::None;
}

std::optional<TRecommendation> Pcsk9RecommendationOf(const TLipidInputs& inputs, TLipidRisk risk) {
  if (risk != TLipidRisk::VeryHigh) return std::nullopt;
  if (AscvdImplied(inputs)) return kIA;
  // At very high risk without ASCVD, FH gives I C and anything else gives IIb C.
  return FamilialHypercholesterolaemia(inputs) ? kIC : kIIbC;
}

std::optional<TRecommendation> StepRecommendationOf(TLipidTherapy step, TLipidTherapy taken,
                                                    const std::optional<TRecommendation>& pcsk9) {
  switch (step) {
    case TLipidTherapy::HighStatin:
      return kIA;
    case TLipidTherapy::HighStatinEzetimibe:
      return kIB;
    case TLipidTherapy::HighStatinPcsk9Inhibitor:
      // The PCSK9 class depends on the category and on ASCVD or FH, as Pcsk9RecommendationOf sets
      // it.
      return pcsk9;
    case TLipidTherapy::HighStatinEzetimibePcsk9Inhibitor:
      // From a statin + PCSK9 inhibitor, this step adds ezetimibe.
      return DrugsOf(taken).pcsk9Inhibitor ? kIB : pcsk9;
    case TLipidTherapy::None:
    case TLipidTherapy::ModerateStatin:
    case TLipidTherapy::Pcsk9Inhibitor:
      break;
  }
  return std::nullopt;
}

// The expected value read below the goal and, where asked, at most half the baseline.
bool Reaches(TLdlGoal goal, const TLdlLevels& levels, TLipidTherapy therapy) {
  const TLevel expected = levels.Expected(therapy);
  // The goal test uses the rounded reading of the expected fraction, while the halving test uses
  // the fraction itself.
  return expected.Reading() < GoalReading(goal) &&
         (!LdlGoalAsksHalving(goal) || expected.AtMostHalfOf(levels.Baseline()));
}

TLipidStep StepOf(TLipidTherapy therapy, const TLipidInputs& inputs, TLdlGoal goal,
                  const TLdlLevels& levels, const std::optional<TRecommendation>& pcsk9) {
  return {therapy, levels.Expected(therapy).Grams(), Reaches(goal, levels, therapy),
          StepRecommendationOf(therapy, inputs.therapy, pcsk9)};
}

std::vector<TLipidTherapy> StepsOf(const TLipidInputs& inputs, TLipidRisk risk,
                                   const std::optional<TLdlLevels>& levels) {
  std::vector<TLipidTherapy> steps;
  if (risk == TLipidRisk::Unknown || !levels || DialysisWithoutAscvd(inputs) ||
      StatinIntolerant(inputs)) {
    return steps;  // every step holds a statin
  }
  // Steps keep kLipidLadder's order, which LadderChoice and After rely on.
  for (TLipidTherapy step : kLipidLadder) {
    if (!Adds(inputs.therapy, step)) continue;
    // A step that adds a PCSK9 inhibitor is listed only at very high risk.
    if (AddsPcsk9Inhibitor(inputs.therapy, step) && risk != TLipidRisk::VeryHigh) continue;
    steps.push_back(step);
  }
  return steps;
}

bool Proposable(TLipidTherapy taken, TLipidTherapy step) {
  // Exactly one change is allowed, and a PCSK9 inhibitor may be added only from
  // HighStatinEzetimibe: None to HighStatin is proposable, None to HighStatinEzetimibe is not (two
  // changes), and HighStatin to HighStatinPcsk9Inhibitor is not.
  return (!AddsPcsk9Inhibitor(taken, step) || taken == TLipidTherapy::HighStatinEzetimibe) &&
         Changes(taken, step) == 1;
}

// The advice from everything before the ladder, when that decides it.
std::optional<TLipidAdvice> AdviceBeforeLadder(const TLipidInputs& inputs,
                                               const std::optional<bool>& atGoal,
                                               const std::optional<TTable4Cell>& cell,
                                               TStatinIndication indication, bool typeNeeded) {
  // The checks run in order. An unknown goal state comes first, possible pregnancy outranks being
  // at the goal, and dialysis outranks the Table 4 cell.
  if (!atGoal) return TLipidAdvice::Unknown;
  if (inputs.pregnancyPossible) return TLipidAdvice::NoDrugPregnancy;
  if (*atGoal) return TLipidAdvice::AtGoal;
  if (DialysisWithoutAscvd(inputs)) {
    return inputs.therapy == TLipidTherapy::None ? TLipidAdvice::NoStatinStartOnDialysis
                                                 : TLipidAdvice::ContinueOnDialysis;
  }
  if (CellWithoutDrug(cell) && indication == TStatinIndication::None) {
    // With the diabetes type unknown, a type 1 indication could still send the patient to the
    // ladder, so the advice is withheld.
    if (typeNeeded) return TLipidAdvice::Unknown;
    switch (cell->strategy) {
      case TLdlStrategy::LifestyleAdvice:
        return TLipidAdvice::LifestyleAdvice;
      case TLdlStrategy::ConsiderDrugIfUncontrolled:
        return TLipidAdvice::ConsiderDrugIfUncontrolled;
      // DrugIntervention is excluded by CellWithoutDrug, so the only strategy left here is
      // ConsiderDrug.
      default:
        return TLipidAdvice::ConsiderDrug;
    }
  }
  return std::nullopt;
}

// The first proposable step that reaches the goal, else the last one.
std::optional<TLipidStep> LadderChoice(const std::vector<TLipidStep>& steps, TLipidTherapy taken) {
  std::optional<TLipidStep> last;
  for (const TLipidStep& step : steps) {
    if (!Proposable(taken, step.therapy)) continue;
    // The first reaching step wins, in ladder order; steps that are not proposable are skipped
    // even when they would reach the goal.
    if (step.reaches) return step;
    last = step;
  }
  return last;
}

TLipidAdvice AdviceOf(const std::optional<TLipidAdvice>& beforeLadder,
                      const std::optional<TLipidStep>& choice) {
  if (beforeLadder) return *beforeLadder;
  // Any other chosen step, or no choice at all, is reported as NotReachable.
  switch (choice ? choice->therapy : TLipidTherapy::None) {
    case TLipidTherapy::HighStatin:
      return TLipidAdvice::HighStatin;
    case TLipidTherapy::HighStatinEzetimibe:
      return TLipidAdvice::HighStatinEzetimibe;
    case TLipidTherapy::HighStatinEzetimibePcsk9Inhibitor:
      return TLipidAdvice::HighStatinEzetimibePcsk9Inhibitor;
    default:
      break;
  }
  return TLipidAdvice::NotReachable;
}

bool AdviceIsStepOrNotReachable(TLipidAdvice advice) {
  return advice == TLipidAdvice::HighStatin || advice == TLipidAdvice::HighStatinEzetimibe ||
         advice == TLipidAdvice::HighStatinEzetimibePcsk9Inhibitor ||
         advice == TLipidAdvice::NotReachable;
}

std::vector<TLipidStep>::const_iterator Find(const std::vector<TLipidStep>& steps,
                                             TLipidTherapy therapy) {
  return std::find_if(steps.begin(), steps.end(),
                      [therapy](const TLipidStep& listed) { return listed.therapy == therapy; });
}

std::optional<TLipidStep> Listed(const std::vector<TLipidStep>& steps, TLipidTherapy therapy) {
  const auto it = Find(steps, therapy);
  if (it == steps.end()) return std::nullopt;
  return *it;
}

// The step of `steps` that follows `step`, if any.
std::optional<TLipidStep> After(const std::vector<TLipidStep>& steps,
                                const std::optional<TLipidStep>& step) {
  if (!step) return std::nullopt;
  const auto it = Find(steps, step->therapy);
  // Nothing follows the last step, nor a step that is not in the list.
  if (it == steps.end() || it + 1 == steps.end()) return std::nullopt;
  return *(it + 1);
}

std::optional<TLipidTherapy> TherapyOf(const std::optional<TLipidStep>& step) {
  if (!step) return std::nullopt;
  return step->therapy;
}

bool NotClassI(const std::optional<TLipidStep>& step) {
  // A step without a class counts as not class I, while no step at all counts as false.
  return step && (!step->recommendation || step->recommendation->recommendationClass != kI);
}

bool Flips(long long reading, long long edge, long double typed, long double print) {
  // Example: 1.40 mmol/L reads 54 hundredths, which is below the 55 edge, yet 1.40 is not below
  // the 1.4 print, so the value flips.
  return (reading < edge) != (typed < print);
}

std::vector<TLdlBorderlineValue> BorderlineValuesOf(const TLipidInputs& inputs,
                                                    const TBasis& basis) {
  std::vector<TLdlBorderlineValue> values;
  // Only mmol/L input with a known category can disagree with a print.
  if (inputs.ldlUnit != TLdlUnit::MillimolPerLitre || basis.risk == TLipidRisk::Unknown) {
    return values;
  }
  const auto& [today, measured] = basis.readings;
  // The untreated edge, against both prints.
  const bool untreatedTyped = inputs.therapy == TLipidTherapy::None;
  bool untreatedEdge = false;
  if (measured) {
    const bool high = measured->hundredths >= kUntreatedHigh;
    // The typed value is compared with both forms of the print, so 4.9 mmol/L exactly is flagged
    // when its g/L reading falls on the other side of 190 from either form.
    untreatedEdge = high != (measured->typed >= kUntreatedHighPrint) ||
                    high != (measured->typed > kUntreatedHighPrint);
  }
  if (today) {
    const auto index = static_cast<std::size_t>(basis.goal);
    // With goal None, index 0 compares against 0 and 0.0, and neither side can be below those, so
    // nothing flips.
    bool borderline =
        Flips(today->hundredths, kGoalReadings[index], today->typed, kGoalMmolPrints[index]);
    if (Table4Applies(inputs, basis.risk)) {
      for (std::size_t i = 0; i < std::size(kTable4Edges); ++i) {
        borderline = borderline ||
                     Flips(today->hundredths, kTable4Edges[i], today->typed, kTable4MmolEdges[i]);
      }
    }
    // With no therapy the measured untreated value is today's value, so its edge is reported on
    // today's entry rather than on a second one.
    const bool atUntreatedEdge = untreatedTyped && untreatedEdge;
    if (borderline || atUntreatedEdge) {
      values.push_back({today->typed, Grams(*today), atUntreatedEdge});
    }
  }
  if (!untreatedTyped && untreatedEdge) {
    // With a therapy, the measured untreated LDL-C has its own entry, flagged as the untreated
    // edge.
    values.push_back({measured->typed, Grams(*measured), true});
  }
  return values;
}

}  // namespace

int LipidTherapyReduction(TLipidTherapy therapy) { return DrugsOf(therapy).reduction; }

std::optional<long double> LdlForVerdicts(const TLipidInputs& inputs) {
  const auto today = ReadLdl(inputs.ldl, inputs.ldlUnit);
  if (!today) return std::nullopt;
  return Grams(*today);
}

std::optional<long double> UntreatedLdl(const TLipidInputs& inputs) {
  const auto levels = LevelsOf(inputs, ReadLdls(inputs));
  if (!levels) return std::nullopt;
  // With no therapy the projection equals today's reading.
  return levels->Projected().Grams();
}

std::optional<long double> MeasuredUntreatedLdl(const TLipidInputs& inputs) {
  const auto measured = ReadLdls(inputs).measuredUntreated;
  if (!measured) return std::nullopt;
  return Grams(*measured);
}

std::optional<long double> BaselineLdl(const TLipidInputs& inputs) {
  if (const auto measured = MeasuredUntreatedLdl(inputs)) return measured;
  return UntreatedLdl(inputs);
}

bool StatinIntolerant(const TLipidInputs& inputs) {
  // A PCSK9 inhibitor taken alone counts as statin intolerance, so no ladder is offered.
  return inputs.statinIntolerance || inputs.therapy == TLipidTherapy::Pcsk9Inhibitor;
}

TLipidRisk LipidRisk(const TLipidInputs& inputs) { return Basis(inputs).risk; }

std::vector<TLipidRiskSource> LipidRiskSources(const TLipidInputs& inputs) {
  const TBasis basis = Basis(inputs);
  return SourcesReaching(basis.sourceRisks, basis.risk);
}

std::vector<TScore2Exclusion> Score2Exclusions(const TLipidInputs& inputs) {
  std::vector<TScore2Exclusion> exclusions;
  // A SCORE2 that is not taken has no exclusions, even where ASCVD or diabetes is present.
  if (!Score2Taken(inputs)) return exclusions;
  for (TScore2Exclusion exclusion : kScore2Exclusions) {
    if (Excludes(exclusion, inputs)) exclusions.push_back(exclusion);
  }
  return exclusions;
}

bool Score2SetAside(const TLipidInputs& inputs) {
  // This matches !Score2Exclusions(inputs).empty() without building the list.
  return Score2Taken(inputs) &&
         std::any_of(std::begin(kScore2Exclusions), std::end(kScore2Exclusions),
                     [&](TScore2Exclusion exclusion) { return Excludes(exclusion, inputs); });
}

TLdlGoal LdlGoal(const TLipidInputs& inputs) { return Basis(inputs).goal; }

bool RecurrentEventGoalSetAside(const TLipidInputs& inputs) {
  return inputs.recurrentEvent && !ContainsStatin(inputs.therapy);
}

std::optional<TRecommendation> LdlGoalRecommendation(const TLipidInputs& inputs) {
  return GoalRecommendationOf(inputs, LdlGoal(inputs));
}

bool LdlGoalInformational(const TLipidInputs& inputs) { return DialysisWithoutAscvd(inputs); }

std::optional<TLdlBound> RequiredLdl(const TLipidInputs& inputs) {
  const TBasis basis = Basis(inputs);
  return RequiredOf(basis.goal, basis.levels);
}

std::optional<long double> LdlReductionNeeded(const TLipidInputs& inputs) {
  const TBasis basis = Basis(inputs);
  return ReductionOf(RequiredOf(basis.goal, basis.levels), basis.levels);
}

std::optional<bool> LdlAtGoal(const TLipidInputs& inputs) {
  const TBasis basis = Basis(inputs);
  return AtGoalOf(basis.goal, basis.levels);
}

std::optional<TLdlStrategy> LdlStrategy(const TLipidInputs& inputs) {
  const TBasis basis = Basis(inputs);
  const bool applies = Table4Applies(inputs, basis.risk);
  return StrategyOf(basis.risk, basis.levels, applies,
                    Table4CellOf(applies, basis.risk, basis.levels));
}

std::optional<TRecommendation> LdlStrategyRecommendation(const TLipidInputs& inputs) {
  const TBasis basis = Basis(inputs);
  const auto cell = Table4CellOf(Table4Applies(inputs, basis.risk), basis.risk, basis.levels);
  if (!cell) return std::nullopt;
  return cell->recommendation;
}

TStatinIndication StatinIndication(const TLipidInputs& inputs) {
  const TLipidRisk risk = LipidRisk(inputs);
  return IndicationOf(inputs, risk, Table4Applies(inputs, risk));
}

std::optional<TRecommendation> StatinIndicationRecommendation(const TLipidInputs& inputs) {
  return IndicationRecommendationOf(StatinIndication(inputs));
}

bool DiabetesTypeNeeded(const TLipidInputs& inputs) {
  const TBasis basis = Basis(inputs);
  const bool applies = Table4Applies(inputs, basis.risk);
  return TypeNeededOf(inputs, basis.risk, Table4CellOf(applies, basis.risk, basis.levels),
                      IndicationOf(inputs, basis.risk, applies));
}

std::optional<long double> ExpectedLdl(TLipidTherapy therapy, const TLipidInputs& inputs) {
  const auto levels = LevelsOf(inputs, ReadLdls(inputs));
  if (!levels) return std::nullopt;
  return levels->Expected(therapy).Grams();
}

std::optional<bool> ReachesLdlGoal(TLipidTherapy therapy, const TLipidInputs& inputs) {
  const TBasis basis = Basis(inputs);
  if (basis.goal == TLdlGoal::None || !basis.levels) return std::nullopt;
  return Reaches(basis.goal, *basis.levels, therapy);
}

std::vector<TLipidTherapy> LipidSteps(const TLipidInputs& inputs) {
  const TBasis basis = Basis(inputs);
  return StepsOf(inputs, basis.risk, basis.levels);
}

std::vector<TLipidTherapy> ProposableSteps(const TLipidInputs& inputs) {
  std::vector<TLipidTherapy> steps = LipidSteps(inputs);
  // This is the same filter EvaluateLipids applies when it fills proposableSteps.
  std::erase_if(steps, [&](TLipidTherapy step) { return !Proposable(inputs.therapy, step); });
  return steps;
}

std::optional<TLipidTherapy> ProposedStep(const TLipidInputs& inputs) {
  // These accessors run the whole evaluation for a single field, so a caller needing several
  // fields should call EvaluateLipids once.
  return TherapyOf(EvaluateLipids(inputs).proposedStep);
}

std::optional<TLipidTherapy> NextLipidStep(const TLipidInputs& inputs) {
  return TherapyOf(EvaluateLipids(inputs).nextStep);
}

std::optional<TLipidTherapy> AlternativeStep(const TLipidInputs& inputs) {
  return TherapyOf(EvaluateLipids(inputs).alternativeStep);
}

std::optional<TRecommendation> Pcsk9Recommendation(const TLipidInputs& inputs) {
  return Pcsk9RecommendationOf(inputs, LipidRisk(inputs));
}

std::optional<TRecommendation> StepRecommendation(TLipidTherapy step, const TLipidInputs& inputs) {
  return StepRecommendationOf(step, inputs.therapy, Pcsk9Recommendation(inputs));
}

std::optional<TLipidTherapy> UpfrontCombinationOption(const TLipidInputs& inputs) {
  return TherapyOf(EvaluateLipids(inputs).upfrontCombination);
}

bool BempedoicAcidOption(const TLipidInputs& inputs) {
  return EvaluateLipids(inputs).bempedoicAcid;
}

TLipidAdvice LipidAdvice(const TLipidInputs& inputs) { return EvaluateLipids(inputs).advice; }

long double LdlShown(long double grams, TLdlUnit unit) {
  CheckedResult(grams);
  const bool inMmol = unit == TLdlUnit::MillimolPerLitre;
  // A non-finite value, or one beyond any reading, is converted directly without being read at two
  // decimals.
  if (!(std::fabs(grams) < kBeyondReadings)) return inMmol ? LdlGramsToMmol(grams) : grams;
  const long long reading = ShownUnits(grams, 2);
  if (!inMmol) return static_cast<long double>(reading) / 100.0L;
  // The two-decimal mmol/L value that reads back as the g/L reading: the nearest, else the
  // neighbour on the reading's side, as the unit switch writes it.
  const long long nearest = ShownUnits(LdlGramsToMmol(grams), 2);
  // Same search as the unit switch: the nearest hundredth first, then its lower neighbour, then
  // its upper one.
  for (long long candidate : {nearest, nearest - 1, nearest + 1}) {
    const long double mmol = static_cast<long double>(candidate) / 100.0L;
    if (ShownUnits(LdlMmolToGrams(mmol), 2) == reading) return mmol;
  }
  // The nearest value is returned when no neighbour reads back as the g/L reading.
  return static_cast<long double>(nearest) / 100.0L;
}

std::optional<TLdlBound> LdlGoalShown(TLdlGoal goal, TLdlUnit unit) {
  if (goal == TLdlGoal::None) return std::nullopt;
  if (unit == TLdlUnit::MillimolPerLitre) {
    // In mmol/L the goal's print is used, not a conversion of its g/L value.
    return TLdlBound{kGoalMmolPrints[static_cast<std::size_t>(goal)], true};
  }
  return TLdlBound{static_cast<long double>(GoalReading(goal)) / 100.0L, true};
}

bool LdlBorderline(const TLipidInputs& inputs) { return !LdlBorderlineValues(inputs).empty(); }

bool LdlGoalAsksHalving(TLdlGoal goal) {
  // The 1.16 and 1.00 g/L goals ask no halving.
  return goal == TLdlGoal::Below70 || goal == TLdlGoal::Below55 || goal == TLdlGoal::Below40;
}

bool MeasuredUntreatedLdlNotAboveToday(const TLipidInputs& inputs) {
  const auto [today, measured] = ReadLdls(inputs);
  return inputs.therapy != TLipidTherapy::None && today && measured &&
         measured->hundredths <= today->hundredths;
}

std::optional<TLipidTherapy> Pcsk9ReservedStep(const TLipidInputs& inputs) {
  return TherapyOf(EvaluateLipids(inputs).pcsk9ReservedStep);
}

// The typed value goes through the same checks as an input: taken, below kBeyondReadings, and 1 to
// 2000 hundredths.
bool LdlValueTaken(long double typed, TLdlUnit unit) { return ReadLdl(typed, unit).has_value(); }

bool EgfrValueTaken(long double egfr) { return Taken(egfr); }

bool Score2ValueTaken(long double score2) { return Taken(score2) && score2 <= kScore2Highest; }

TLipidStepAdds StepAdds(TLipidTherapy from, TLipidTherapy to) {
  const TDrugs& a = DrugsOf(from);
  const TDrugs& b = DrugsOf(to);
  return {b.statin > a.statin, b.ezetimibe && !a.ezetimibe, AddsPcsk9Inhibitor(from, to)};
}

std::optional<TLdlBound> RequiredLdlShown(const TLipidInputs& inputs, TLdlUnit unit) {
  const TBasis basis = Basis(inputs);
  return RequiredShownOf(RequiredOf(basis.goal, basis.levels), basis.goal, basis.levels, unit);
}

std::vector<TLdlBorderlineValue> LdlBorderlineValues(const TLipidInputs& inputs) {
  return BorderlineValuesOf(inputs, Basis(inputs));
}

TLipidEvaluation EvaluateLipids(const TLipidInputs& inputs) {
  // The basis is built once here, whereas each public query above rebuilds its own.
  TBasis basis = Basis(inputs);
  const std::optional<TLdlLevels>& levels = basis.levels;
  const TLipidRisk risk = basis.risk;
  const TLdlGoal goal = basis.goal;
  TLipidEvaluation e;
  if (levels) {
    e.ldl = TLevel{levels->today, 1}.Grams();
    e.untreatedLdl = levels->Projected().Grams();
  }
  if (const auto& measured = basis.readings.measuredUntreated) {
    e.measuredUntreatedLdl = Grams(*measured);
    e.measuredUntreatedLdlTyped = measured->typed;
  }
  // The measured untreated LDL-C is preferred, the same rule as BaselineLdl.
  e.baselineLdl = e.measuredUntreatedLdl ? e.measuredUntreatedLdl : e.untreatedLdl;
  e.measuredUntreatedLdlNotAboveToday = inputs.therapy != TLipidTherapy::None && levels &&
                                        levels->measuredUntreated &&
                                        *levels->measuredUntreated <= levels->today;
  e.statinIntolerant = StatinIntolerant(inputs);
  e.risk = risk;
  e.riskSources = SourcesReaching(basis.sourceRisks, risk);
  e.goal = goal;
  e.recurrentEventGoalSetAside = RecurrentEventGoalSetAside(inputs);
  e.goalRecommendation = GoalRecommendationOf(inputs, goal);
  e.goalInformational = DialysisWithoutAscvd(inputs);
  e.requiredLdl = RequiredOf(goal, levels);
  e.requiredLdlShown = RequiredShownOf(e.requiredLdl, goal, levels, inputs.ldlUnit);
  e.reductionNeeded = ReductionOf(e.requiredLdl, levels);
  e.atGoal = AtGoalOf(goal, levels);

  const bool table4 = Table4Applies(inputs, risk);
  const auto cell = Table4CellOf(table4, risk, levels);
  e.strategy = StrategyOf(risk, levels, table4, cell);
  if (cell) e.strategyRecommendation = cell->recommendation;
  e.statinIndication = IndicationOf(inputs, risk, table4);
  e.statinIndicationRecommendation = IndicationRecommendationOf(e.statinIndication);
  e.diabetesTypeNeeded = TypeNeededOf(inputs, risk, cell, e.statinIndication);

  e.pcsk9Recommendation = Pcsk9RecommendationOf(inputs, risk);
  // Dereferencing levels is sound: StepsOf returns no steps without them, and both later callers
  // test `levels` first.
  const auto step = [&](TLipidTherapy therapy) {
    return StepOf(therapy, inputs, goal, *levels, e.pcsk9Recommendation);
  };
  for (TLipidTherapy therapy : StepsOf(inputs, risk, levels)) {
    e.steps.push_back(step(therapy));
    if (Proposable(inputs.therapy, therapy)) e.proposableSteps.push_back(therapy);
  }
  const auto beforeLadder =
      AdviceBeforeLadder(inputs, e.atGoal, cell, e.statinIndication, e.diabetesTypeNeeded);
  const auto choice = LadderChoice(e.steps, inputs.therapy);
  e.advice = AdviceOf(beforeLadder, choice);
  // The proposed step is kept only when the ladder, not an earlier rule, decided the advice.
  if (!beforeLadder) e.proposedStep = choice;
  e.nextStep = After(e.steps, e.proposedStep);

  // On a high-intensity statin at very high risk, a statin plus PCSK9 inhibitor is offered as an
  // alternative when adding ezetimibe would not reach the goal.
  if (inputs.therapy == TLipidTherapy::HighStatin && !inputs.pregnancyPossible &&
      risk == TLipidRisk::VeryHigh && !e.statinIntolerant && !DialysisWithoutAscvd(inputs) &&
      levels && !step(TLipidTherapy::HighStatinEzetimibe).reaches) {
    e.alternativeStep = step(TLipidTherapy::HighStatinPcsk9Inhibitor);
  }
  // An FH patient without therapy who is proposed a high-intensity statin is also shown the statin
  // plus ezetimibe step, when that step is listed.
  if (inputs.therapy == TLipidTherapy::None && FamilialHypercholesterolaemia(inputs) &&
      e.proposedStep && e.proposedStep->therapy == TLipidTherapy::HighStatin) {
    e.upfrontCombination = Listed(e.steps, TLipidTherapy::HighStatinEzetimibe);
  }

  const bool noStepReaches = std::none_of(e.steps.begin(), e.steps.end(),
                                          [](const TLipidStep& listed) { return listed.reaches; });
  const bool stepOrNotReachable = AdviceIsStepOrNotReachable(e.advice);
  // value_or(true) makes an unknown goal state count as reached, so no bempedoic acid option is
  // given then.
  e.bempedoicAcid = risk >= TLipidRisk::High && !e.atGoal.value_or(true) && !e.statinIntolerant &&
                    !DialysisWithoutAscvd(inputs) && stepOrNotReachable &&
                    (noStepReaches || NotClassI(e.proposedStep) || NotClassI(e.nextStep));
  // Below very high risk the PCSK9 step is never on the ladder; it is shown as reserved when no
  // listed step reaches the goal.
  if (risk != TLipidRisk::Unknown && risk != TLipidRisk::VeryHigh && !e.statinIntolerant &&
      !DrugsOf(inputs.therapy).pcsk9Inhibitor && stepOrNotReachable && noStepReaches && levels) {
    e.pcsk9ReservedStep = step(TLipidTherapy::HighStatinEzetimibePcsk9Inhibitor);
  }
  e.borderlineValues = BorderlineValuesOf(inputs, basis);
  // The exclusions are moved out last, after BorderlineValuesOf has finished using the basis.
  e.score2Exclusions = std::move(basis.score2Exclusions);
  return e;
}

}  // namespace pulsaris
