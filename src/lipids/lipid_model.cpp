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
constexpr long long kHighestReading = 2000;  // 20.00 g/L
// Far above any reading taken, far below where ShownUnits stops counting.
constexpr long double kBeyondReadings = 1e12L;
constexpr long long kUntreatedHigh = 190;          // 1.90 g/L and more
constexpr long double kUntreatedHighPrint = 4.9L;  // mmol/L: Table 4 ">= 4.9", Table 3 "> 4.9"

// SCORE2 in tenths of a per cent, as typed at one decimal.
constexpr long long kScore2VeryHigh = 200;
constexpr long long kScore2High = 100;
constexpr long long kScore2Moderate = 20;
constexpr long double kScore2Highest = 100.0L;

constexpr long double kEgfrSevere = 30.0L;    // mL/min/1.73 m², very high below
constexpr long double kEgfrModerate = 60.0L;  // high below

// A value typed is taken when it is a finite number above 0; anything else is unknown.
bool Taken(const std::optional<long double>& value) {
  return value && std::isfinite(*value) && *value > 0.0L;
}

// The answer of `compute` for the last inputs asked about, kept per thread: nearly every verdict
// starts from the category, the reading, the steps and the advice, each asked for many times
// over one evaluation.
template <class Compute>
auto Remembered(const TLipidInputs& inputs, Compute compute) {
  using TAnswer = decltype(compute());
  thread_local std::optional<std::pair<TLipidInputs, TAnswer>> last;
  if (!last || !(last->first == inputs)) last.emplace(inputs, compute());
  return last->second;
}

// What each therapy holds: the statin's intensity (0 none, 1 moderate, 2 high), the other drugs,
// and the average LDL-C reduction (per cent) of the combination.
struct TDrugs {
  int statin;
  bool ezetimibe, pcsk9Inhibitor;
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
  return kTherapies[static_cast<std::size_t>(therapy)];
}

bool ContainsStatin(TLipidTherapy therapy) { return DrugsOf(therapy).statin > 0; }

// Starting a statin, raising its intensity, and each drug added count one change each.
int Changes(TLipidTherapy from, TLipidTherapy to) {
  const TDrugs& a = DrugsOf(from);
  const TDrugs& b = DrugsOf(to);
  return (b.statin > a.statin ? 1 : 0) + (b.ezetimibe && !a.ezetimibe ? 1 : 0) +
         (b.pcsk9Inhibitor && !a.pcsk9Inhibitor ? 1 : 0);
}

// Every drug of `from` and at least one more (or more intensity).
bool Adds(TLipidTherapy from, TLipidTherapy to) {
  const TDrugs& a = DrugsOf(from);
  const TDrugs& b = DrugsOf(to);
  return b.statin >= a.statin && b.ezetimibe >= a.ezetimibe &&
         b.pcsk9Inhibitor >= a.pcsk9Inhibitor && Changes(from, to) > 0;
}

bool AddsPcsk9Inhibitor(TLipidTherapy from, TLipidTherapy to) {
  return DrugsOf(to).pcsk9Inhibitor && !DrugsOf(from).pcsk9Inhibitor;
}

std::optional<long long> ReadLdlOnce(long double typed, TLdlUnit unit) {
  const long double grams = unit == TLdlUnit::MillimolPerLitre ? LdlMmolToGrams(typed) : typed;
  if (!(grams < kBeyondReadings)) return std::nullopt;
  const long long hundredths = ShownUnits(grams, 2);
  if (hundredths < kLowestReading || hundredths > kHighestReading) return std::nullopt;
  return hundredths;
}

// An LDL-C typed in `unit`, in hundredths of g/L at two decimals, half away from zero. One
// evaluation reads the same one or two values over and over: the last two readings are kept per
// thread.
std::optional<long long> ReadLdl(const std::optional<long double>& typed, TLdlUnit unit) {
  if (!Taken(typed)) return std::nullopt;
  struct TReading {
    long double typed;  // 0 for none: no value read is 0
    TLdlUnit unit;
    std::optional<long long> hundredths;
  };
  thread_local std::array<TReading, 2> readings{};
  thread_local std::size_t oldest = 0;
  for (const TReading& reading : readings) {
    if (reading.typed == *typed && reading.unit == unit) return reading.hundredths;
  }
  const auto hundredths = ReadLdlOnce(*typed, unit);
  readings[oldest] = {*typed, unit, hundredths};
  oldest = 1 - oldest;
  return hundredths;
}

std::optional<long long> TodayReading(const TLipidInputs& inputs) {
  return ReadLdl(inputs.ldl, inputs.ldlUnit);
}

std::optional<long long> MeasuredUntreatedReading(const TLipidInputs& inputs) {
  if (inputs.therapy == TLipidTherapy::None) return TodayReading(inputs);
  return ReadLdl(inputs.untreatedLdl, inputs.ldlUnit);
}

// A level as an exact fraction of hundredths of g/L.
struct TLevel {
  long long numerator, denominator;

  long double Grams() const {
    return CheckedDivide(static_cast<long double>(numerator), denominator) / 100.0L;
  }
  // Read at two decimals, half away from zero: both terms are positive, so the whole part of
  // numerator / denominator + 1/2, exactly.
  long long Reading() const { return (2 * numerator + denominator) / (2 * denominator); }
  // At most half of `baseline`.
  bool AtMostHalfOf(const TLevel& baseline) const {
    return 2 * numerator * baseline.denominator <= baseline.numerator * denominator;
  }
};

// The reading, the therapy it was measured on, and the baseline of the >= 50 %.
struct TLdlLevels {
  long long today;
  TLipidTherapy therapy;
  std::optional<long long> measuredUntreated;

  // Today's value with the patient's own response, carried to the average reduction of `other`.
  TLevel Expected(TLipidTherapy other) const {
    return {today * (100 - DrugsOf(other).reduction), 100 - DrugsOf(therapy).reduction};
  }
  TLevel Projected() const { return Expected(TLipidTherapy::None); }
  TLevel Baseline() const {
    return measuredUntreated ? TLevel{*measuredUntreated, 1} : Projected();
  }
};

std::optional<TLdlLevels> Levels(const TLipidInputs& inputs) {
  const auto today = TodayReading(inputs);
  if (!today) return std::nullopt;
  return TLdlLevels{*today, inputs.therapy, MeasuredUntreatedReading(inputs)};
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
  return inputs.dialysis || (egfr && *egfr < kEgfrModerate);
}

bool Score2Taken(const TLipidInputs& inputs) {
  return Taken(inputs.score2) && *inputs.score2 <= kScore2Highest;
}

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
      break;
  }
  return inputs.therapy != TLipidTherapy::None && !inputs.score2BeforeTherapy;
}

// The category each source reaches on its own.
TLipidRisk SourceRisk(TLipidRiskSource source, const TLipidInputs& inputs) {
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
    case TLipidRiskSource::UntreatedLdl: {
      const auto untreated = MeasuredUntreatedReading(inputs);
      return untreated && *untreated >= kUntreatedHigh ? TLipidRisk::High : TLipidRisk::Unknown;
    }
    case TLipidRiskSource::Score2:
      break;
  }
  if (!Score2Taken(inputs) || Score2SetAside(inputs)) return TLipidRisk::Unknown;
  const long long tenths = ShownUnits(*inputs.score2, 1);
  if (tenths >= kScore2VeryHigh) return TLipidRisk::VeryHigh;
  if (tenths >= kScore2High) return TLipidRisk::High;
  return tenths >= kScore2Moderate ? TLipidRisk::Moderate : TLipidRisk::Low;
}

constexpr TLipidRiskSource kRiskSources[] = {TLipidRiskSource::Ascvd,
                                             TLipidRiskSource::Diabetes,
                                             TLipidRiskSource::KidneyDisease,
                                             TLipidRiskSource::FamilialHypercholesterolaemia,
                                             TLipidRiskSource::MarkedlyElevatedRiskFactor,
                                             TLipidRiskSource::UntreatedLdl,
                                             TLipidRiskSource::Score2};

// Goals in hundredths of g/L, in TLdlGoal's order (None first), and the ESC's mmol/L print.
constexpr long long kGoalReadings[] = {0, 116, 100, 70, 55, 40};
constexpr long double kGoalMmolPrints[] = {0.0L, 3.0L, 2.6L, 1.8L, 1.4L, 1.0L};

long long GoalReading(TLdlGoal goal) { return kGoalReadings[static_cast<std::size_t>(goal)]; }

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

bool Table4Applies(const TLipidInputs& inputs) {
  return LipidRisk(inputs) != TLipidRisk::Unknown && !AscvdImplied(inputs) &&
         inputs.therapy == TLipidTherapy::None && !inputs.dialysis;
}

// Table 4's LDL-C columns start at 0.55, 0.70, 1.00, 1.16 and 1.90 g/L; the ESC's mmol/L prints.
constexpr long long kTable4Edges[] = {55, 70, 100, 116, kUntreatedHigh};
constexpr long double kTable4MmolEdges[] = {1.4L, 1.8L, 2.6L, 3.0L, kUntreatedHighPrint};

struct TTable4Cell {
  TLdlStrategy strategy;
  std::optional<TRecommendation> recommendation;
};
constexpr TTable4Cell kA{TLdlStrategy::LifestyleAdvice, std::nullopt};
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
std::optional<TTable4Cell> Table4Cell(const TLipidInputs& inputs) {
  const auto today = TodayReading(inputs);
  if (!today || !Table4Applies(inputs)) return std::nullopt;
  const auto column = std::count_if(std::begin(kTable4Edges), std::end(kTable4Edges),
                                    [&](long long edge) { return *today >= edge; });
  const auto row =
      static_cast<std::size_t>(LipidRisk(inputs)) - static_cast<std::size_t>(TLipidRisk::Low);
  return kTable4[row][static_cast<std::size_t>(column)];
}

bool CellWithoutDrug(const std::optional<TTable4Cell>& cell) {
  return cell && cell->strategy != TLdlStrategy::DrugIntervention;
}

// The advice from everything before the ladder, when that decides it.
std::optional<TLipidAdvice> AdviceBeforeLadderOnce(const TLipidInputs& inputs) {
  const auto atGoal = LdlAtGoal(inputs);
  if (!atGoal) return TLipidAdvice::Unknown;
  if (inputs.pregnancyPossible) return TLipidAdvice::NoDrugPregnancy;
  if (*atGoal) return TLipidAdvice::AtGoal;
  if (DialysisWithoutAscvd(inputs)) {
    return inputs.therapy == TLipidTherapy::None ? TLipidAdvice::NoStatinStartOnDialysis
                                                 : TLipidAdvice::ContinueOnDialysis;
  }
  const auto cell = Table4Cell(inputs);
  if (CellWithoutDrug(cell) && StatinIndication(inputs) == TStatinIndication::None) {
    if (DiabetesTypeNeeded(inputs)) return TLipidAdvice::Unknown;
    switch (cell->strategy) {
      case TLdlStrategy::LifestyleAdvice:
        return TLipidAdvice::LifestyleAdvice;
      case TLdlStrategy::ConsiderDrugIfUncontrolled:
        return TLipidAdvice::ConsiderDrugIfUncontrolled;
      default:
        return TLipidAdvice::ConsiderDrug;
    }
  }
  return std::nullopt;
}

std::optional<TLipidAdvice> AdviceBeforeLadder(const TLipidInputs& inputs) {
  return Remembered(inputs, [&] { return AdviceBeforeLadderOnce(inputs); });
}

// The first proposable step that reaches the goal, else the last one.
std::optional<TLipidTherapy> LadderChoiceOnce(const TLipidInputs& inputs) {
  const std::vector<TLipidTherapy> steps = ProposableSteps(inputs);
  if (steps.empty()) return std::nullopt;
  for (TLipidTherapy step : steps) {
    if (ReachesLdlGoal(step, inputs).value_or(false)) return step;
  }
  return steps.back();
}

bool AdviceIsStepOrNotReachable(TLipidAdvice advice) {
  return advice == TLipidAdvice::HighStatin || advice == TLipidAdvice::HighStatinEzetimibe ||
         advice == TLipidAdvice::HighStatinEzetimibePcsk9Inhibitor ||
         advice == TLipidAdvice::NotReachable;
}

std::optional<TLipidTherapy> LadderChoice(const TLipidInputs& inputs) {
  return Remembered(inputs, [&] { return LadderChoiceOnce(inputs); });
}

bool NoStepReaches(const TLipidInputs& inputs) {
  const std::vector<TLipidTherapy> steps = LipidSteps(inputs);
  return std::none_of(steps.begin(), steps.end(), [&](TLipidTherapy step) {
    return ReachesLdlGoal(step, inputs).value_or(false);
  });
}

bool NotClassI(const std::optional<TLipidTherapy>& step, const TLipidInputs& inputs) {
  if (!step) return false;
  const auto recommendation = StepRecommendation(*step, inputs);
  return !recommendation || recommendation->recommendationClass != kI;
}

bool Flips(long long reading, long long edge, long double typed, long double print) {
  return (reading < edge) != (typed < print);
}

}  // namespace

int LipidTherapyReduction(TLipidTherapy therapy) { return DrugsOf(therapy).reduction; }

std::optional<long double> LdlForVerdicts(const TLipidInputs& inputs) {
  const auto today = TodayReading(inputs);
  if (!today) return std::nullopt;
  return TLevel{*today, 1}.Grams();
}

std::optional<long double> UntreatedLdl(const TLipidInputs& inputs) {
  const auto levels = Levels(inputs);
  if (!levels) return std::nullopt;
  return levels->Projected().Grams();
}

std::optional<long double> MeasuredUntreatedLdl(const TLipidInputs& inputs) {
  const auto measured = MeasuredUntreatedReading(inputs);
  if (!measured) return std::nullopt;
  return TLevel{*measured, 1}.Grams();
}

std::optional<long double> BaselineLdl(const TLipidInputs& inputs) {
  if (const auto measured = MeasuredUntreatedLdl(inputs)) return measured;
  return UntreatedLdl(inputs);
}

bool StatinIntolerant(const TLipidInputs& inputs) {
  return inputs.statinIntolerance || inputs.therapy == TLipidTherapy::Pcsk9Inhibitor;
}

TLipidRisk LipidRisk(const TLipidInputs& inputs) {
  return Remembered(inputs, [&] {
    TLipidRisk risk = TLipidRisk::Unknown;
    for (TLipidRiskSource source : kRiskSources) risk = std::max(risk, SourceRisk(source, inputs));
    return risk;
  });
}

std::vector<TLipidRiskSource> LipidRiskSources(const TLipidInputs& inputs) {
  const TLipidRisk risk = LipidRisk(inputs);
  std::vector<TLipidRiskSource> sources;
  if (risk == TLipidRisk::Unknown) return sources;
  for (TLipidRiskSource source : kRiskSources) {
    if (SourceRisk(source, inputs) == risk) sources.push_back(source);
  }
  return sources;
}

std::vector<TScore2Exclusion> Score2Exclusions(const TLipidInputs& inputs) {
  std::vector<TScore2Exclusion> exclusions;
  if (!Score2Taken(inputs)) return exclusions;
  for (TScore2Exclusion exclusion : kScore2Exclusions) {
    if (Excludes(exclusion, inputs)) exclusions.push_back(exclusion);
  }
  return exclusions;
}

bool Score2SetAside(const TLipidInputs& inputs) {
  return Score2Taken(inputs) &&
         std::any_of(std::begin(kScore2Exclusions), std::end(kScore2Exclusions),
                     [&](TScore2Exclusion exclusion) { return Excludes(exclusion, inputs); });
}

TLdlGoal LdlGoal(const TLipidInputs& inputs) {
  switch (LipidRisk(inputs)) {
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
  const bool recurrentEventCounts = inputs.recurrentEvent && ContainsStatin(inputs.therapy);
  return recurrentEventCounts || inputs.polyvascularDisease ? TLdlGoal::Below40 : TLdlGoal::Below55;
}

bool RecurrentEventGoalSetAside(const TLipidInputs& inputs) {
  return inputs.recurrentEvent && !ContainsStatin(inputs.therapy);
}

std::optional<TRecommendation> LdlGoalRecommendation(const TLipidInputs& inputs) {
  const TLdlGoal goal = LdlGoal(inputs);
  if (goal == TLdlGoal::None || LdlGoalInformational(inputs)) return std::nullopt;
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
  if (AscvdImplied(inputs)) return kIA;
  // Primary prevention: the FH row or the general one, and the T2DM row where it applies.
  if (DiabetesChosen(inputs) && inputs.diabetesType == TDiabetesType::NotStated) {
    return std::nullopt;
  }
  const TRecommendation row = FamilialHypercholesterolaemia(inputs) ? kIIaC : kIC;
  const bool type2 = DiabetesChosen(inputs) && inputs.diabetesType == TDiabetesType::Type2;
  return type2 ? Strongest(row, kIA) : row;
}

bool LdlGoalInformational(const TLipidInputs& inputs) { return DialysisWithoutAscvd(inputs); }

std::optional<TLdlBound> RequiredLdl(const TLipidInputs& inputs) {
  const TLdlGoal goal = LdlGoal(inputs);
  const auto levels = Levels(inputs);
  if (goal == TLdlGoal::None || !levels) return std::nullopt;
  const TLevel goalLevel{GoalReading(goal), 1};
  const TLevel baseline = levels->Baseline();
  const TLevel half{baseline.numerator, 2 * baseline.denominator};
  // Half the baseline binds only when it lies below the goal.
  if (LdlGoalAsksHalving(goal) &&
      half.numerator * goalLevel.denominator < goalLevel.numerator * half.denominator) {
    return TLdlBound{half.Grams(), false};
  }
  return TLdlBound{goalLevel.Grams(), true};
}

std::optional<long double> LdlReductionNeeded(const TLipidInputs& inputs) {
  const auto required = RequiredLdl(inputs);
  const auto today = LdlForVerdicts(inputs);
  if (!required || !today) return std::nullopt;
  return std::max(0.0L, 100.0L * CheckedDivide(*today - required->value, *today));
}

std::optional<bool> LdlAtGoal(const TLipidInputs& inputs) {
  const TLdlGoal goal = LdlGoal(inputs);
  const auto levels = Levels(inputs);
  if (goal == TLdlGoal::None || !levels) return std::nullopt;
  return levels->today < GoalReading(goal) &&
         (!LdlGoalAsksHalving(goal) || TLevel{levels->today, 1}.AtMostHalfOf(levels->Baseline()));
}

std::optional<TLdlStrategy> LdlStrategy(const TLipidInputs& inputs) {
  if (LipidRisk(inputs) == TLipidRisk::Unknown || !TodayReading(inputs)) return std::nullopt;
  if (!Table4Applies(inputs)) return TLdlStrategy::NotApplicable;
  const auto cell = Table4Cell(inputs);
  if (!cell) return std::nullopt;
  return cell->strategy;
}

std::optional<TRecommendation> LdlStrategyRecommendation(const TLipidInputs& inputs) {
  const auto cell = Table4Cell(inputs);
  if (!cell) return std::nullopt;
  return cell->recommendation;
}

TStatinIndication StatinIndication(const TLipidInputs& inputs) {
  if (!Table4Applies(inputs)) return TStatinIndication::None;
  const auto egfr = TakenEgfr(inputs);
  if (egfr && *egfr < kEgfrModerate) return TStatinIndication::ChronicKidneyDisease;
  if (DiabetesChosen(inputs) && inputs.diabetesType == TDiabetesType::Type1 &&
      LipidRisk(inputs) >= TLipidRisk::High) {
    return TStatinIndication::Type1Diabetes;
  }
  if (FamilialHypercholesterolaemia(inputs)) {
    return TStatinIndication::FamilialHypercholesterolaemia;
  }
  return TStatinIndication::None;
}

std::optional<TRecommendation> StatinIndicationRecommendation(const TLipidInputs& inputs) {
  switch (StatinIndication(inputs)) {
    case TStatinIndication::ChronicKidneyDisease:
    case TStatinIndication::Type1Diabetes:
      return kIA;
    case TStatinIndication::FamilialHypercholesterolaemia:
    case TStatinIndication::None:
      break;
  }
  return std::nullopt;
}

bool DiabetesTypeNeeded(const TLipidInputs& inputs) {
  if (!DiabetesChosen(inputs) || inputs.diabetesType != TDiabetesType::NotStated) return false;
  const TLipidRisk risk = LipidRisk(inputs);
  // The T2DM goal row (I A) may apply; on dialysis without ASCVD the goal has no class anyway.
  if (risk == TLipidRisk::VeryHigh && !AscvdImplied(inputs) && !inputs.dialysis) return true;
  // The T1DM indication may turn a cell without a drug into the ladder.
  return risk >= TLipidRisk::High && CellWithoutDrug(Table4Cell(inputs)) &&
         StatinIndication(inputs) == TStatinIndication::None;
}

std::optional<long double> ExpectedLdl(TLipidTherapy therapy, const TLipidInputs& inputs) {
  const auto levels = Levels(inputs);
  if (!levels) return std::nullopt;
  return levels->Expected(therapy).Grams();
}

std::optional<bool> ReachesLdlGoal(TLipidTherapy therapy, const TLipidInputs& inputs) {
  const TLdlGoal goal = LdlGoal(inputs);
  const auto levels = Levels(inputs);
  if (goal == TLdlGoal::None || !levels) return std::nullopt;
  const TLevel expected = levels->Expected(therapy);
  return expected.Reading() < GoalReading(goal) &&
         (!LdlGoalAsksHalving(goal) || expected.AtMostHalfOf(levels->Baseline()));
}

std::vector<TLipidTherapy> LipidSteps(const TLipidInputs& inputs) {
  return Remembered(inputs, [&] {
    std::vector<TLipidTherapy> steps;
    const TLipidRisk risk = LipidRisk(inputs);
    if (risk == TLipidRisk::Unknown || !TodayReading(inputs) || DialysisWithoutAscvd(inputs) ||
        StatinIntolerant(inputs)) {
      return steps;  // every step holds a statin
    }
    for (TLipidTherapy step : kLipidLadder) {
      if (!Adds(inputs.therapy, step)) continue;
      if (AddsPcsk9Inhibitor(inputs.therapy, step) && risk != TLipidRisk::VeryHigh) continue;
      steps.push_back(step);
    }
    return steps;
  });
}

std::vector<TLipidTherapy> ProposableSteps(const TLipidInputs& inputs) {
  std::vector<TLipidTherapy> steps = LipidSteps(inputs);
  std::erase_if(steps, [&](TLipidTherapy step) {
    return (AddsPcsk9Inhibitor(inputs.therapy, step) &&
            inputs.therapy != TLipidTherapy::HighStatinEzetimibe) ||
           Changes(inputs.therapy, step) > 1;
  });
  return steps;
}

std::optional<TLipidTherapy> ProposedStep(const TLipidInputs& inputs) {
  if (AdviceBeforeLadder(inputs)) return std::nullopt;
  return LadderChoice(inputs);
}

std::optional<TLipidTherapy> NextLipidStep(const TLipidInputs& inputs) {
  const auto proposed = ProposedStep(inputs);
  if (!proposed) return std::nullopt;
  const std::vector<TLipidTherapy> steps = LipidSteps(inputs);
  const auto it = std::find(steps.begin(), steps.end(), *proposed);
  if (it == steps.end() || it + 1 == steps.end()) return std::nullopt;
  return *(it + 1);
}

std::optional<TLipidTherapy> AlternativeStep(const TLipidInputs& inputs) {
  if (inputs.therapy != TLipidTherapy::HighStatin || inputs.pregnancyPossible ||
      LipidRisk(inputs) != TLipidRisk::VeryHigh || StatinIntolerant(inputs) ||
      DialysisWithoutAscvd(inputs)) {
    return std::nullopt;
  }
  const auto ezetimibeReaches = ReachesLdlGoal(TLipidTherapy::HighStatinEzetimibe, inputs);
  if (!ezetimibeReaches || *ezetimibeReaches) return std::nullopt;
  return TLipidTherapy::HighStatinPcsk9Inhibitor;
}

std::optional<TRecommendation> Pcsk9Recommendation(const TLipidInputs& inputs) {
  if (LipidRisk(inputs) != TLipidRisk::VeryHigh) return std::nullopt;
  if (AscvdImplied(inputs)) return kIA;
  return FamilialHypercholesterolaemia(inputs) ? kIC : kIIbC;
}

std::optional<TRecommendation> StepRecommendation(TLipidTherapy step, const TLipidInputs& inputs) {
  switch (step) {
    case TLipidTherapy::HighStatin:
      return kIA;
    case TLipidTherapy::HighStatinEzetimibe:
      return kIB;
    case TLipidTherapy::HighStatinPcsk9Inhibitor:
      return Pcsk9Recommendation(inputs);
    case TLipidTherapy::HighStatinEzetimibePcsk9Inhibitor:
      // From a statin + PCSK9 inhibitor, this step adds ezetimibe.
      return DrugsOf(inputs.therapy).pcsk9Inhibitor ? kIB : Pcsk9Recommendation(inputs);
    case TLipidTherapy::None:
    case TLipidTherapy::ModerateStatin:
    case TLipidTherapy::Pcsk9Inhibitor:
      break;
  }
  return std::nullopt;
}

std::optional<TLipidTherapy> UpfrontCombinationOption(const TLipidInputs& inputs) {
  if (inputs.therapy != TLipidTherapy::None || !FamilialHypercholesterolaemia(inputs) ||
      ProposedStep(inputs) != TLipidTherapy::HighStatin) {
    return std::nullopt;
  }
  const std::vector<TLipidTherapy> steps = LipidSteps(inputs);
  if (std::find(steps.begin(), steps.end(), TLipidTherapy::HighStatinEzetimibe) == steps.end()) {
    return std::nullopt;
  }
  return TLipidTherapy::HighStatinEzetimibe;
}

bool BempedoicAcidOption(const TLipidInputs& inputs) {
  if (LipidRisk(inputs) < TLipidRisk::High || LdlAtGoal(inputs).value_or(true) ||
      StatinIntolerant(inputs) || DialysisWithoutAscvd(inputs) ||
      !AdviceIsStepOrNotReachable(LipidAdvice(inputs))) {
    return false;
  }
  return NoStepReaches(inputs) || NotClassI(ProposedStep(inputs), inputs) ||
         NotClassI(NextLipidStep(inputs), inputs);
}

TLipidAdvice LipidAdvice(const TLipidInputs& inputs) {
  if (const auto advice = AdviceBeforeLadder(inputs)) return *advice;
  switch (LadderChoice(inputs).value_or(TLipidTherapy::None)) {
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

long double LdlShown(long double grams, TLdlUnit unit) {
  CheckedResult(grams);
  const bool inMmol = unit == TLdlUnit::MillimolPerLitre;
  if (!(std::fabs(grams) < kBeyondReadings)) return inMmol ? LdlGramsToMmol(grams) : grams;
  const long long reading = ShownUnits(grams, 2);
  if (!inMmol) return static_cast<long double>(reading) / 100.0L;
  // The two-decimal mmol/L value that reads back as the g/L reading: the nearest, else the
  // neighbour on the reading's side, as the unit switch writes it.
  const long long nearest = ShownUnits(LdlGramsToMmol(grams), 2);
  for (long long candidate : {nearest, nearest - 1, nearest + 1}) {
    const long double mmol = static_cast<long double>(candidate) / 100.0L;
    if (ShownUnits(LdlMmolToGrams(mmol), 2) == reading) return mmol;
  }
  return static_cast<long double>(nearest) / 100.0L;
}

std::optional<TLdlBound> LdlGoalShown(TLdlGoal goal, TLdlUnit unit) {
  if (goal == TLdlGoal::None) return std::nullopt;
  if (unit == TLdlUnit::MillimolPerLitre) {
    return TLdlBound{kGoalMmolPrints[static_cast<std::size_t>(goal)], true};
  }
  return TLdlBound{static_cast<long double>(GoalReading(goal)) / 100.0L, true};
}

bool LdlBorderline(const TLipidInputs& inputs) { return !LdlBorderlineValues(inputs).empty(); }

bool LdlGoalAsksHalving(TLdlGoal goal) {
  return goal == TLdlGoal::Below70 || goal == TLdlGoal::Below55 || goal == TLdlGoal::Below40;
}

bool MeasuredUntreatedLdlNotAboveToday(const TLipidInputs& inputs) {
  const auto today = TodayReading(inputs);
  const auto measured = MeasuredUntreatedReading(inputs);
  return inputs.therapy != TLipidTherapy::None && today && measured && *measured <= *today;
}

std::optional<TLipidTherapy> Pcsk9ReservedStep(const TLipidInputs& inputs) {
  const TLipidRisk risk = LipidRisk(inputs);
  if (risk == TLipidRisk::Unknown || risk == TLipidRisk::VeryHigh || StatinIntolerant(inputs) ||
      DrugsOf(inputs.therapy).pcsk9Inhibitor || !AdviceIsStepOrNotReachable(LipidAdvice(inputs)) ||
      !NoStepReaches(inputs)) {
    return std::nullopt;
  }
  return TLipidTherapy::HighStatinEzetimibePcsk9Inhibitor;
}

bool LdlValueTaken(long double typed, TLdlUnit unit) { return ReadLdl(typed, unit).has_value(); }

bool EgfrValueTaken(long double egfr) { return Taken(egfr); }

bool Score2ValueTaken(long double score2) { return Taken(score2) && score2 <= kScore2Highest; }

TLipidStepAdds StepAdds(TLipidTherapy from, TLipidTherapy to) {
  const TDrugs& a = DrugsOf(from);
  const TDrugs& b = DrugsOf(to);
  return {b.statin > a.statin, b.ezetimibe && !a.ezetimibe, AddsPcsk9Inhibitor(from, to)};
}

std::optional<TLdlBound> RequiredLdlShown(const TLipidInputs& inputs, TLdlUnit unit) {
  const auto required = RequiredLdl(inputs);
  if (!required) return std::nullopt;
  if (required->strict) return LdlGoalShown(LdlGoal(inputs), unit);
  // Half the baseline binds: the highest reading at most that, in whole hundredths.
  const TLevel baseline = Levels(inputs)->Baseline();
  const long long highest = baseline.numerator / (2 * baseline.denominator);
  const long double grams = static_cast<long double>(highest) / 100.0L;
  if (unit == TLdlUnit::GramPerLitre) return TLdlBound{grams, false};
  // A reading spans two or three mmol/L hundredths; the nearest one less one always reads lower.
  const long long nearest = ShownUnits(LdlGramsToMmol(grams), 2);
  for (long long candidate : {nearest + 1, nearest}) {
    const long double mmol = static_cast<long double>(candidate) / 100.0L;
    if (ShownUnits(LdlMmolToGrams(mmol), 2) <= highest) return TLdlBound{mmol, false};
  }
  return TLdlBound{static_cast<long double>(nearest - 1) / 100.0L, false};
}

std::vector<TLdlBorderlineValue> LdlBorderlineValues(const TLipidInputs& inputs) {
  std::vector<TLdlBorderlineValue> values;
  if (inputs.ldlUnit != TLdlUnit::MillimolPerLitre || LipidRisk(inputs) == TLipidRisk::Unknown) {
    return values;
  }
  // The untreated edge, against both prints.
  const bool untreatedTyped = inputs.therapy == TLipidTherapy::None;
  bool untreatedEdge = false;
  if (const auto untreated = MeasuredUntreatedReading(inputs)) {
    const long double typed = untreatedTyped ? *inputs.ldl : *inputs.untreatedLdl;
    const bool high = *untreated >= kUntreatedHigh;
    untreatedEdge = high != (typed >= kUntreatedHighPrint) || high != (typed > kUntreatedHighPrint);
  }
  if (const auto today = TodayReading(inputs)) {
    const auto index = static_cast<std::size_t>(LdlGoal(inputs));
    bool borderline = Flips(*today, kGoalReadings[index], *inputs.ldl, kGoalMmolPrints[index]);
    if (Table4Applies(inputs)) {
      for (std::size_t i = 0; i < std::size(kTable4Edges); ++i) {
        borderline = borderline || Flips(*today, kTable4Edges[i], *inputs.ldl, kTable4MmolEdges[i]);
      }
    }
    const bool atUntreatedEdge = untreatedTyped && untreatedEdge;
    if (borderline || atUntreatedEdge) {
      values.push_back({*inputs.ldl, TLevel{*today, 1}.Grams(), atUntreatedEdge});
    }
  }
  if (!untreatedTyped && untreatedEdge) {
    const long long reading = *MeasuredUntreatedReading(inputs);
    values.push_back({*inputs.untreatedLdl, TLevel{reading, 1}.Grams(), true});
  }
  return values;
}

}  // namespace pulsaris
