#pragma once

#include <optional>
#include <vector>

// The LDL-C goal and the therapy that reaches it: ESC/EAS 2019 guidelines for the management of
// dyslipidaemias (goals, average reductions, the ladder) and their 2025 focused update (risk
// categories, Table 4, SCORE2's use).

namespace pulsaris {

enum class TLdlUnit { GramPerLitre, MillimolPerLitre };
enum class TLipidTherapy {
  None,                              // 0 %
  ModerateStatin,                    // 30 %
  HighStatin,                        // 50 %
  HighStatinEzetimibe,               // 65 %
  Pcsk9Inhibitor,                    // 60 %, alone: the patient is statin-intolerant
  HighStatinPcsk9Inhibitor,          // 75 %
  HighStatinEzetimibePcsk9Inhibitor  // 85 %
};
enum class TDiabetes {
  None,
  NoneOfTheseSituations,     // diabetes, none of Table 3's items: no category from it
  YoungRecent,               // T1DM < 35 y or T2DM < 50 y, duration < 10 y, no other risk factor
  LongstandingOrRiskFactor,  // no target-organ damage; duration >= 10 y or another risk factor
  OrganDamageOrSevere        // target-organ damage, >= 3 major risk factors, or early T1DM > 20 y
};
enum class TDiabetesType { NotStated, Type1, Type2 };
enum class TFamilialHypercholesterolaemia { None, WithoutRiskFactor, WithAscvdOrRiskFactor };

struct TLipidInputs {
  std::optional<long double> ldl;  // LDL-C as typed, in ldlUnit
  TLdlUnit ldlUnit = TLdlUnit::GramPerLitre;
  TLipidTherapy therapy = TLipidTherapy::None;  // taken when that LDL-C was measured
  bool statinIntolerance = false;               // no statin at any dose, after rechallenge
  std::optional<long double> untreatedLdl;      // measured without treatment, in ldlUnit;
                                                //   ignored when therapy is None
  bool ascvd = false;
  bool recurrentEvent = false;  // the < 0.40 goal only with a statin taken
  bool polyvascularDisease = false;
  TDiabetes diabetes = TDiabetes::None;
  TDiabetesType diabetesType = TDiabetesType::NotStated;  // read only when diabetes != None
  std::optional<long double> egfr;                        // mL/min/1.73 m², the last value
  bool dialysis = false;
  TFamilialHypercholesterolaemia familialHypercholesterolaemia =
      TFamilialHypercholesterolaemia::None;
  bool markedlyElevatedRiskFactor = false;
  std::optional<long double> score2;  // SCORE2 or SCORE2-OP, 10-year risk, %
  bool score2BeforeTherapy = false;   // calculated before any lipid-lowering
                                      //   therapy; read only when therapy != None
  bool pregnancyPossible = false;     // ticked -> advice NoDrugPregnancy
};

int LipidTherapyReduction(TLipidTherapy therapy);  // 0, 30, 50, 65, 60, 75, 85
// The main line, in this order.
inline constexpr TLipidTherapy kLipidLadder[] = {
    TLipidTherapy::ModerateStatin, TLipidTherapy::HighStatin, TLipidTherapy::HighStatinEzetimibe,
    TLipidTherapy::HighStatinEzetimibePcsk9Inhibitor};

// The one reading every verdict uses: g/L at two decimals, half away from zero, a mmol/L value
// divided by 2.58 first; taken from 0.01 to 20.00 g/L.
std::optional<long double> LdlForVerdicts(const TLipidInputs& inputs);
// Projected from the reading and the therapy's average reduction, g/L, unrounded.
std::optional<long double> UntreatedLdl(const TLipidInputs& inputs);
// The measured untreated LDL-C, read as LdlForVerdicts: the LDL-C read when therapy is None, else
// the untreatedLdl field read the same way; none otherwise.
std::optional<long double> MeasuredUntreatedLdl(const TLipidInputs& inputs);
// the baseline of every >= 50 % test: MeasuredUntreatedLdl when there is one, else
// UntreatedLdl.
std::optional<long double> BaselineLdl(const TLipidInputs& inputs);
// statinIntolerance, or therapy Pcsk9Inhibitor.
bool StatinIntolerant(const TLipidInputs& inputs);

enum class TLipidRisk { Unknown, Low, Moderate, High, VeryHigh };
enum class TLipidRiskSource {
  Ascvd,
  Diabetes,
  KidneyDisease,  // also dialysis (very high)
  FamilialHypercholesterolaemia,
  MarkedlyElevatedRiskFactor,
  UntreatedLdl,  // the measured untreated LDL-C at or above 1.90 g/L
  Score2         // only without any TScore2Exclusion
};
TLipidRisk LipidRisk(const TLipidInputs& inputs);
std::vector<TLipidRiskSource> LipidRiskSources(const TLipidInputs& inputs);
// why a taken SCORE2 is set aside, in this order; empty when none is taken or it is used.
enum class TScore2Exclusion {
  Ascvd,
  Diabetes,
  KidneyDisease,
  FamilialHypercholesterolaemia,
  LipidLoweringTherapy
};
std::vector<TScore2Exclusion> Score2Exclusions(const TLipidInputs& inputs);
// !Score2Exclusions(inputs).empty().
bool Score2SetAside(const TLipidInputs& inputs);

enum class TLdlGoal { None, Below116, Below100, Below70, Below55, Below40 };
// Below40 from recurrentEvent only when the therapy contains a statin.
TLdlGoal LdlGoal(const TLipidInputs& inputs);
// recurrentEvent ticked and the therapy contains no statin (None or Pcsk9Inhibitor).
bool RecurrentEventGoalSetAside(const TLipidInputs& inputs);

enum class TRecommendationClass { I, IIa, IIb, III };
enum class TEvidenceLevel { A, B, C, NotStated };
struct TRecommendation {
  TRecommendationClass recommendationClass;
  TEvidenceLevel evidence;
};
// The strongest applicable row (T2DM very high I A); none without a goal, on dialysis without
// ASCVD, and when DiabetesTypeNeeded stops it.
std::optional<TRecommendation> LdlGoalRecommendation(const TLipidInputs& inputs);
// dialysis without ASCVD: the goal is shown for information.
bool LdlGoalInformational(const TLipidInputs& inputs);

struct TLdlBound {
  long double value;
  bool strict;
};
// The LDL-C to reach, g/L: below the goal, or at most half of BaselineLdl where the >= 50 % is
// required and that is lower.
std::optional<TLdlBound> RequiredLdl(const TLipidInputs& inputs);
// The reduction from the reading to RequiredLdl's value, per cent, 0 once there; more than that
// when the bound is strict.
std::optional<long double> LdlReductionNeeded(const TLipidInputs& inputs);
// the reading below the goal and, where asked, the reading at most half of BaselineLdl.
std::optional<bool> LdlAtGoal(const TLipidInputs& inputs);

// ESC/EAS 2025 Table 4; none without a category or an LDL-C.
enum class TLdlStrategy {
  NotApplicable,               // ASCVD, a therapy taken, or dialysis
  LifestyleAdvice,             // "Lifestyle advice"
  ConsiderDrugIfUncontrolled,  // "Lifestyle modification, consider adding drug if uncontrolled"
  ConsiderDrug,                // "Lifestyle modification, consider adding drug"
  DrugIntervention             // "Lifestyle modification and concomitant drug intervention"
};
// last column ">= 1.90 g/L"; NotApplicable on dialysis.
std::optional<TLdlStrategy> LdlStrategy(const TLipidInputs& inputs);
// 2025 Recommendation Table 1's class of the cell (I A or IIa A); none for A cells, for B'
// below 0.55 g/L, and when the strategy is not a cell.
std::optional<TRecommendation> LdlStrategyRecommendation(const TLipidInputs& inputs);
// None unless Table 4 applies (no ASCVD, therapy None, no dialysis, a category).
enum class TStatinIndication {
  None,
  ChronicKidneyDisease,
  Type1Diabetes,
  FamilialHypercholesterolaemia
};
TStatinIndication StatinIndication(const TLipidInputs& inputs);
// CKD and T1DM I A; none for FH (text) and for None.
std::optional<TRecommendation> StatinIndicationRecommendation(const TLipidInputs& inputs);
// the goal class (very high, no ASCVD, diabetes, type NotStated) or the advice (a Table 4 cell
// without a drug, high or very high risk, no indication) waits for diabetesType.
bool DiabetesTypeNeeded(const TLipidInputs& inputs);

std::optional<long double> ExpectedLdl(TLipidTherapy therapy, const TLipidInputs& inputs);
// the expected value read below the goal and, where asked, at most half of BaselineLdl.
std::optional<bool> ReachesLdlGoal(TLipidTherapy therapy, const TLipidInputs& inputs);
// the steps of kLipidLadder that add to the therapy taken, without statin steps when
// statin-intolerant, without steps that *add* a PCSK9 inhibitor below very high risk, none on
// dialysis without ASCVD (empty without a category).
std::vector<TLipidTherapy> LipidSteps(const TLipidInputs& inputs);
// LipidSteps without the steps that add a PCSK9 inhibitor unless therapy is
// HighStatinEzetimibe; and without any step making more than one change (statin start or
// intensification, or one added drug).
std::vector<TLipidTherapy> ProposableSteps(const TLipidInputs& inputs);
// the first ProposableSteps step that reaches the goal, else the last one; none when the
// advice is not a step (none with NoDrugPregnancy).
std::optional<TLipidTherapy> ProposedStep(const TLipidInputs& inputs);
// the LipidSteps step after ProposedStep ("si non atteint à 4–6 semaines"), if any.
std::optional<TLipidTherapy> NextLipidStep(const TLipidInputs& inputs);
// HighStatinPcsk9Inhibitor when the therapy is HighStatin, very high, not intolerant,
// not on dialysis without ASCVD, and HighStatinEzetimibe does not reach the goal.
std::optional<TLipidTherapy> AlternativeStep(const TLipidInputs& inputs);
// none below very high risk.
std::optional<TRecommendation> Pcsk9Recommendation(const TLipidInputs& inputs);
// HighStatin I A; HighStatinEzetimibe I B (also with a diabetes item); a PCSK9 step
// Pcsk9Recommendation; none for ModerateStatin.
std::optional<TRecommendation> StepRecommendation(TLipidTherapy step, const TLipidInputs& inputs);
// HighStatinEzetimibe when ProposedStep is HighStatin from therapy None, an FH item is chosen,
// and HighStatinEzetimibe is in LipidSteps (2019 FH text, no class); never the proposal.
std::optional<TLipidTherapy> UpfrontCombinationOption(const TLipidInputs& inputs);
// High or very high, not at goal, not intolerant, not dialysis without ASCVD, the advice a
// step or NotReachable, and no LipidSteps step reaches the goal, or StepRecommendation of
// ProposedStep or NextLipidStep is not class I.
bool BempedoicAcidOption(const TLipidInputs& inputs);

enum class TLipidAdvice {
  Unknown,
  AtGoal,
  LifestyleAdvice,             // Table 4 cell A, no indication
  ConsiderDrugIfUncontrolled,  // cell B, no indication
  ConsiderDrug,                // cell B', no indication
  NoStatinStartOnDialysis,
  ContinueOnDialysis,
  // no ModerateStatin value: never the advice
  HighStatin,
  HighStatinEzetimibe,
  HighStatinEzetimibePcsk9Inhibitor,
  NotReachable,
  NoDrugPregnancy  // pregnancyPossible; steps shown as information only
};
TLipidAdvice LipidAdvice(const TLipidInputs& inputs);

long double LdlShown(long double grams, TLdlUnit unit);
// The ESC's print: g/L 0.40/0.55/0.70/1.00/1.16, mmol/L 1.0/1.4/1.8/2.6/3.0, strict.
std::optional<TLdlBound> LdlGoalShown(TLdlGoal goal, TLdlUnit unit);
// A value typed in mmol/L whose reading and the ESC's mmol/L print fall on different sides of
// the goal, of a Table 4 edge, or of the untreated edge (4.89, 4.90 mmol/L).
bool LdlBorderline(const TLipidInputs& inputs);

// Beside the contract above, for the window.

// High and very high risk goals also ask a reduction of at least 50 % from the untreated LDL-C.
bool LdlGoalAsksHalving(TLdlGoal goal);
// A measured untreated LDL-C given with a therapy, at or below today's reading: it is kept (the
// >= 50 % then fails) and the entry is to be checked.
bool MeasuredUntreatedLdlNotAboveToday(const TLipidInputs& inputs);
// Below very high risk, the advice a step or NotReachable and no LipidSteps step reaching the
// goal: the ladder step that would add a PCSK9 inhibitor, shown greyed as reserved to very high
// risk; none when statin-intolerant or already on one.
std::optional<TLipidTherapy> Pcsk9ReservedStep(const TLipidInputs& inputs);

// Whether a value typed in its field is taken; one that is not is unknown.
bool LdlValueTaken(long double typed, TLdlUnit unit);  // its reading 0.01 to 20.00 g/L
bool EgfrValueTaken(long double egfr);                 // above 0
bool Score2ValueTaken(long double score2);             // above 0, at most 100

// What a step adds to `from`: a statin started or raised to high intensity, ezetimibe, a PCSK9
// inhibitor.
struct TLipidStepAdds {
  bool statin, ezetimibe, pcsk9Inhibitor;
};
TLipidStepAdds StepAdds(TLipidTherapy from, TLipidTherapy to);

// RequiredLdl as written in `unit`: the goal's print where the goal binds; else the highest
// two-decimal value whose reading is at most half of BaselineLdl (not strict).
std::optional<TLdlBound> RequiredLdlShown(const TLipidInputs& inputs, TLdlUnit unit);

// The values typed in mmol/L that make LdlBorderline true: today's LDL-C, then a measured
// untreated LDL-C typed in its own field. `untreatedEdge` when the value lies where the reading
// and either print of the untreated edge part (Table 3 "> 4.9", Table 4 ">= 4.9").
struct TLdlBorderlineValue {
  long double typed;    // mmol/L
  long double reading;  // g/L, two decimals
  bool untreatedEdge;
};
std::vector<TLdlBorderlineValue> LdlBorderlineValues(const TLipidInputs& inputs);

// A therapy set beside the one taken: its expected LDL-C (g/L, unrounded, as ExpectedLdl),
// whether that reaches the goal (ReachesLdlGoal) and its class (StepRecommendation).
struct TLipidStep {
  TLipidTherapy therapy;
  long double expected;
  bool reaches;
  std::optional<TRecommendation> recommendation;
};

// Every result of the window from one reading of each LDL-C, each computed once from the results
// before it. Each field is the answer of the function above it is named after (ldl:
// LdlForVerdicts, risk: LipidRisk, steps: LipidSteps...).
struct TLipidEvaluation {
  std::optional<long double> ldl;  // LdlForVerdicts
  std::optional<long double> untreatedLdl;
  std::optional<long double> measuredUntreatedLdl;
  // The measured untreated LDL-C as typed, in the inputs' unit, when it is taken.
  std::optional<long double> measuredUntreatedLdlTyped;
  std::optional<long double> baselineLdl;
  bool measuredUntreatedLdlNotAboveToday = false;
  bool statinIntolerant = false;
  TLipidRisk risk = TLipidRisk::Unknown;
  std::vector<TLipidRiskSource> riskSources;
  std::vector<TScore2Exclusion> score2Exclusions;
  TLdlGoal goal = TLdlGoal::None;
  bool recurrentEventGoalSetAside = false;
  std::optional<TRecommendation> goalRecommendation;
  bool goalInformational = false;
  std::optional<TLdlBound> requiredLdl;
  std::optional<TLdlBound> requiredLdlShown;  // RequiredLdlShown in the inputs' unit
  std::optional<long double> reductionNeeded;
  std::optional<bool> atGoal;
  std::optional<TLdlStrategy> strategy;
  std::optional<TRecommendation> strategyRecommendation;
  TStatinIndication statinIndication = TStatinIndication::None;
  std::optional<TRecommendation> statinIndicationRecommendation;
  bool diabetesTypeNeeded = false;
  std::vector<TLipidStep> steps;  // LipidSteps
  std::vector<TLipidTherapy> proposableSteps;
  TLipidAdvice advice = TLipidAdvice::Unknown;
  std::optional<TLipidStep> proposedStep, nextStep, alternativeStep, upfrontCombination,
      pcsk9ReservedStep;
  std::optional<TRecommendation> pcsk9Recommendation;
  bool bempedoicAcid = false;
  std::vector<TLdlBorderlineValue> borderlineValues;
};
TLipidEvaluation EvaluateLipids(const TLipidInputs& inputs);

}  // namespace pulsaris
