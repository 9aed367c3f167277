/*
 * Builds the patients shared by the lipid model tests. Short aliases name the model's enumerators,
 * Typed turns a test string into the optional number a field holds, and TPatient returns a changed
 * copy on each call. A chain such as none.Ascvd().On(kHigh).Ldl("0.80") therefore reads as the
 * patient it builds. No builder alters its receiver, so one base value like ascvd can seed many
 * rows. HandWorkedExamples and EdgePatients return these patients under row names: the model tests
 * index the first by example number, and the agreement test walks both lists.
 */
#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/numeric_text.h"
#include "lipids/lipid_model.h"

// The patients of the Lipides model, text and summary tests, built one change at a time.
namespace pulsaris::testing {

// Ldl defaults to kGrams and Mmol passes kMmol, so a patient's unit is fixed by whichever of the
// two was called last.
constexpr auto kGrams = TLdlUnit::GramPerLitre;
constexpr auto kMmol = TLdlUnit::MillimolPerLitre;

// Short names for each therapy, used both in builder chains and in the test tables' therapy
// columns.
constexpr auto kNone = TLipidTherapy::None;
constexpr auto kModerate = TLipidTherapy::ModerateStatin;
constexpr auto kHigh = TLipidTherapy::HighStatin;
constexpr auto kHighEze = TLipidTherapy::HighStatinEzetimibe;
constexpr auto kPcsk9 = TLipidTherapy::Pcsk9Inhibitor;
constexpr auto kHighPcsk9 = TLipidTherapy::HighStatinPcsk9Inhibitor;
constexpr auto kThree = TLipidTherapy::HighStatinEzetimibePcsk9Inhibitor;
// Loops that sweep therapies walk this array, so a therapy left out here is left out of those
// sweeps. kNone comes first, and the SCORE2 exclusion rows skip it by value, not by position.
constexpr TLipidTherapy kTherapies[] = {kNone,  kModerate,  kHigh, kHighEze,
                                        kPcsk9, kHighPcsk9, kThree};

// The diabetes situations, the diabetes types and the two FH grades that Diabetes() and Fh() take.
// Diabetes() defaults its type to TDiabetesType::NotStated, which has no alias here.
constexpr auto kYoung = TDiabetes::YoungRecent;
constexpr auto kLongstanding = TDiabetes::LongstandingOrRiskFactor;
constexpr auto kOrganDamage = TDiabetes::OrganDamageOrSevere;
constexpr auto kNoSituation = TDiabetes::NoneOfTheseSituations;
constexpr auto kType1 = TDiabetesType::Type1;
constexpr auto kType2 = TDiabetesType::Type2;
constexpr auto kFh = TFamilialHypercholesterolaemia::WithoutRiskFactor;
constexpr auto kFhPlus = TFamilialHypercholesterolaemia::WithAscvdOrRiskFactor;

// A typed number ("" when the field is empty), read with ',' or '.' alike; "nan" and "inf" stand
// for what no text gives but a caller may pass.
inline std::optional<long double> Typed(const char* text) {
  // The view only borrows text, so the caller's string must outlive this call; the builders call
  // Typed right away and keep only the number.
  const std::string_view value = text;
  // The two literal names are matched before the empty check and the parser, so they never reach
  // TryParseNumber and can put a NaN or an infinity into any numeric field.
  if (value == "nan") return std::numeric_limits<long double>::quiet_NaN();
  if (value == "inf") return std::numeric_limits<long double>::infinity();
  // Empty text yields nullopt, which is how a blank field is written. Any other text goes through
  // TryParseNumber unchanged, including whatever it returns for text it cannot read.
  return value.empty() ? std::nullopt : TryParseNumber(value, TDecimalReading::EitherSeparator);
}

// A patient with nothing ticked, built one change at a time.
struct TPatient {
  // The one piece of state; every builder copies it, changes one or two fields and hands back the
  // copy.
  TLipidInputs inputs;

  // A pointer to member lets one template set any field of TLipidInputs. V is converted to the
  // field's type on assignment, so a bool literal, an enumerator or the optional from Typed can be
  // passed directly.
  template <class T, class V>
  TPatient With(T TLipidInputs::*field, V value) const {
    // The copy is what keeps the receiver unchanged, so shared bases such as ascvd in the example
    // lists stay reusable.
    TPatient changed = *this;
    changed.inputs.*field = value;
    return changed;
  }
  // Value and unit are set together, so a later Ldl or Mmol in the same chain replaces both rather
  // than leaving a g/L unit on a mmol/L text.
  TPatient Ldl(const char* text, TLdlUnit unit = kGrams) const {
    return With(&TLipidInputs::ldl, Typed(text)).With(&TLipidInputs::ldlUnit, unit);
  }
  // Same as Ldl, with the unit set to mmol/L.
  TPatient Mmol(const char* text) const { return Ldl(text, kMmol); }
  TPatient On(TLipidTherapy therapy) const { return With(&TLipidInputs::therapy, therapy); }
  // Sets the measured untreated field only. The untreated tests expect it to be ignored when no
  // therapy is set, because the LDL-C itself is then the untreated value.
  TPatient Untreated(const char* text) const {
    return With(&TLipidInputs::untreatedLdl, Typed(text));
  }
  // The boolean builders only ever set their flag to true; no builder clears a flag, since every
  // patient starts from the empty kPatient or a copy of it.
  TPatient Ascvd() const { return With(&TLipidInputs::ascvd, true); }
  TPatient Recurrent() const { return With(&TLipidInputs::recurrentEvent, true); }
  TPatient Polyvascular() const { return With(&TLipidInputs::polyvascularDisease, true); }
  // Item and type are written together, so Diabetes(kOrganDamage) also resets any type set earlier
  // to NotStated; the "type not stated" rows rely on this default.
  TPatient Diabetes(TDiabetes item, TDiabetesType type = TDiabetesType::NotStated) const {
    return With(&TLipidInputs::diabetes, item).With(&TLipidInputs::diabetesType, type);
  }
  // eGFR goes through Typed like every number, so "nan" reaches the model as a real NaN, which the
  // risk rows expect to give no kidney category.
  TPatient Egfr(const char* text) const { return With(&TLipidInputs::egfr, Typed(text)); }
  TPatient Dialysis() const { return With(&TLipidInputs::dialysis, true); }
  // The FH grade replaces any earlier one; the none value is never set here, only taken from the
  // empty patient.
  TPatient Fh(TFamilialHypercholesterolaemia item) const {
    return With(&TLipidInputs::familialHypercholesterolaemia, item);
  }
  TPatient Marked() const { return With(&TLipidInputs::markedlyElevatedRiskFactor, true); }
  // A SCORE2 on its own counts as calculated on the patient's current therapy; Score2Before is the
  // variant that marks it as taken before therapy.
  TPatient Score2(const char* text) const { return With(&TLipidInputs::score2, Typed(text)); }
  // A SCORE2 calculated before the therapy taken.
  TPatient Score2Before(const char* text) const {
    // Score2 runs first and the flag is set on its result, so both fields land in the same copy.
    return Score2(text).With(&TLipidInputs::score2BeforeTherapy, true);
  }
  TPatient Intolerant() const { return With(&TLipidInputs::statinIntolerance, true); }
  TPatient Pregnancy() const { return With(&TLipidInputs::pregnancyPossible, true); }

  // Implicit conversion lets a TPatient go wherever TLipidInputs is expected: model calls, QTest
  // rows via TLipidInputs(...), and the initialisation in const TLipidInputs x = patient.
  operator TLipidInputs() const { return inputs; }
};

// The empty patient that test rows outside these two lists start from.
const TPatient kPatient{};

// The name is a C string literal with static storage, so QTest::newRow can take it as is.
struct TNamedPatient {
  const char* name;
  TPatient patient;
};

// The hand-worked examples, in their order: example n at n - 1.
inline std::vector<TNamedPatient> HandWorkedExamples() {
  // Local bases for the table below; each row copies and extends one of them without changing it.
  const TPatient none;
  const TPatient ascvd = none.Ascvd();
  // Shared by examples 13 and 33, which therefore differ only in the pregnancy flag.
  const TPatient fhUntreated = none.Fh(kFh).Ldl("2.50");
  // Examples 15 to 17 all start from this LDL-C of 0.60 and differ only in the diabetes type
  // passed with kOrganDamage.
  const TPatient organDamage = none.Ldl("0.60");
  // clang-format off
  return {
      {"1 ASCVD, high statin 0.80",          ascvd.On(kHigh).Ldl("0.80")},
      {"2 eGFR 45, untreated 0.65",          none.Egfr("45").Ldl("0.65")},
      {"3 dialysis, untreated 1.30",         none.Dialysis().Ldl("1.30")},
      {"4 FH, high statin + PCSK9 0.80",     none.Fh(kFh).On(kHighPcsk9).Ldl("0.80")},
      {"5 SCORE2 12 before, high statin",    none.Score2Before("12").On(kHigh).Ldl("0.80")},
      {"6 SCORE2 12 on therapy",             none.Score2("12").On(kHigh).Ldl("0.80")},
      {"7 the same + eGFR 45",               none.Score2("12").Egfr("45").On(kHigh).Ldl("0.80")},
      {"8 ASCVD, high statin + eze 0.80",    ascvd.On(kHighEze).Ldl("0.80")},
      {"9 ASCVD, moderate statin 1.50",      ascvd.On(kModerate).Ldl("1.50")},
      {"10 ASCVD, moderate statin 0.50",     ascvd.On(kModerate).Ldl("0.50")},
      {"11 ASCVD, PCSK9 alone 0.60",         ascvd.On(kPcsk9).Ldl("0.60")},
      {"12 FH, high statin + eze 0.80",      none.Fh(kFh).On(kHighEze).Ldl("0.80")},
      {"13 FH, untreated 2.50",              fhUntreated},
      {"14 young diabetic, 1.00",            none.Diabetes(kYoung).Ldl("1.00")},
      {"15 T2DM organ damage, 0.60",         organDamage.Diabetes(kOrganDamage, kType2)},
      {"16 T1DM organ damage, 0.60",         organDamage.Diabetes(kOrganDamage, kType1)},
      {"17 type not stated, 0.60",           organDamage.Diabetes(kOrganDamage)},
      {"18 SCORE2 12, 0.65",                 none.Score2("12").Ldl("0.65")},
      {"19 SCORE2 22, 0.60",                 none.Score2("22").Ldl("0.60")},
      {"20 eGFR 20, 0.60",                   none.Egfr("20").Ldl("0.60")},
      {"21 dialysis, high statin 0.80",      none.Dialysis().On(kHigh).Ldl("0.80")},
      {"22 dialysis + ASCVD, high statin",   none.Dialysis().Ascvd().On(kHigh).Ldl("0.80")},
      {"23 eGFR 45, intolerant, 1.30",       none.Egfr("45").Intolerant().Ldl("1.30")},
      {"24 high statin 0.80, measured 2.00", none.On(kHigh).Ldl("0.80").Untreated("2.00")},
      {"25 ASCVD, 0.54, measured 1.00",      ascvd.On(kHigh).Ldl("0.54").Untreated("1.00")},
      {"26 high statin 0.98, nothing else",  none.On(kHigh).Ldl("0.98")},
      {"27 ASCVD, high statin 1.40 mmol/L",  ascvd.On(kHigh).Mmol("1.40")},
      {"28 untreated 4.90 mmol/L",           none.Mmol("4.90")},
      {"29 untreated 4.88 mmol/L",           none.Mmol("4.88")},
      {"30 recurrent event, none, 1.00",     ascvd.Recurrent().Ldl("1.00")},
      {"31 recurrent event, high statin",    ascvd.Recurrent().On(kHigh).Ldl("0.45")},
      {"32 SCORE2 25 before, statin + eze",  none.Score2Before("25").On(kHighEze).Ldl("0.80")},
      {"33 example 13, pregnancy possible",  fhUntreated.Pregnancy()},
  };
  // clang-format on
}

// Patients on the edges the model tests walk: readings on a half, values typed in mmol/L on
// each goal, Table 4 and untreated edge, a measured untreated value at and below today's, each
// dialysis case, the diabetes type awaited, every option beside the proposal, nothing known.
inline std::vector<TNamedPatient> EdgePatients() {
  // Same base pattern as the hand-worked list; the row names here do not start with a number, so
  // they cannot collide with the hand-worked names when both lists feed one table.
  const TPatient none;
  // Most edge rows are on a high statin with ASCVD, so the reading is judged against the treated
  // goal and Table 4 does not apply.
  const TPatient ascvdOnStatin = none.Ascvd().On(kHigh);
  // clang-format off
  return {
      {"nothing",                            none},
      {"no LDL-C",                           none.Ascvd()},
      {"no category, pregnancy",             none.Ldl("0.80").Pregnancy()},
      {"LDL-C reading 20.01 g/L",            ascvdOnStatin.Ldl("20.01")},
      {"0.545 g/L reads 0.55",               none.Ascvd().Ldl("0.545")},
      {"1.3803 mmol/L reads 0.54",           ascvdOnStatin.Mmol("1.3803")},
      {"1.00 mmol/L, < 0.40",                ascvdOnStatin.Recurrent().Mmol("1.00")},
      {"1.02 mmol/L, < 0.40",                ascvdOnStatin.Recurrent().Mmol("1.02")},
      {"2.57 mmol/L, < 1.00",                none.Score2Before("5").On(kHigh).Mmol("2.57")},
      {"2.99 mmol/L, < 1.16",                none.Score2Before("1").On(kHigh).Mmol("2.99")},
      {"Table 4 edge 1.40 mmol/L, low",      none.Score2("1").Mmol("1.40")},
      {"Table 4 edge 2.98 mmol/L, high",     none.Score2("12").Mmol("2.98")},
      {"untreated 4.89 mmol/L",              none.Mmol("4.89")},
      {"untreated 4.91 mmol/L",              none.Mmol("4.91")},
      {"measured 4.89 mmol/L in its field",  none.On(kHigh).Mmol("1.80").Untreated("4.89")},
      {"measured 1.08: exactly half",        ascvdOnStatin.Ldl("0.54").Untreated("1.08")},
      {"measured equal to today",            ascvdOnStatin.Ldl("0.50").Untreated("0.50")},
      {"measured below today",               ascvdOnStatin.Ldl("0.50").Untreated("0.49")},
      {"measured without today",             none.On(kHigh).Untreated("2.00")},
      {"on the goal, 1.00 g/L",              none.Score2Before("5").On(kHigh).Ldl("1.00")},
      {"low risk, at goal untreated",        none.Score2("1.5").Ldl("1.10")},
      {"SCORE2 19.95 reads 20.0",            none.Score2("19.95").Ldl("0.80")},
      {"eGFR 59.99 on dialysis",             none.Egfr("59.99").Dialysis().Ldl("0.60")},
      {"dialysis, PCSK9 alone",              none.Dialysis().On(kPcsk9).Ldl("0.80")},
      {"dialysis, high statin at goal",      none.Dialysis().On(kHigh).Ldl("0.20")},
      {"type not stated, high, A",           none.Diabetes(kLongstanding).Ldl("0.60")},
      {"T1DM, none of these, marked",        none.Diabetes(kNoSituation, kType1).Marked().Ldl("0.60")},
      {"FH, A cell",                         none.Fh(kFh).Ldl("0.65")},
      {"FH very high, untreated 2.50",       none.Fh(kFhPlus).Ldl("2.50")},
      {"FH, statin + PCSK9, 2.00",           none.Fh(kFh).On(kHighPcsk9).Ldl("2.00")},
      {"FH, intolerant, eGFR 45",            none.Egfr("45").Fh(kFh).Intolerant().Ldl("1.30")},
      {"moderate risk, statin + eze",        none.Score2Before("5").On(kHighEze).Ldl("1.50")},
      {"very high primary, high statin",     none.Score2Before("25").On(kHigh).Ldl("0.90")},
      {"ASCVD, the three, not reaching",     none.Ascvd().On(kThree).Ldl("0.80")},
      {"ASCVD, none, 3.00",                  none.Ascvd().Ldl("3.00")},
      {"polyvascular + recurrent, none",     none.Polyvascular().Recurrent().Ldl("0.80")},
      {"SCORE2 set aside for every reason",  ascvdOnStatin.Diabetes(kNoSituation).Egfr("59.99").Fh(kFhPlus).Score2("25").Ldl("0.80")},
      {"pregnancy on a statin",              ascvdOnStatin.Ldl("0.80").Pregnancy()},
  };
  // clang-format on
}

}  // namespace pulsaris::testing
