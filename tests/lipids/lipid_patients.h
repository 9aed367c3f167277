#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "core/numeric_text.h"
#include "lipids/lipid_model.h"

// The patients of the Lipides model, text and summary tests, built one change at a time.
namespace pulsaris::testing {

constexpr auto kGrams = TLdlUnit::GramPerLitre;
constexpr auto kMmol = TLdlUnit::MillimolPerLitre;

constexpr auto kNone = TLipidTherapy::None;
constexpr auto kModerate = TLipidTherapy::ModerateStatin;
constexpr auto kHigh = TLipidTherapy::HighStatin;
constexpr auto kHighEze = TLipidTherapy::HighStatinEzetimibe;
constexpr auto kPcsk9 = TLipidTherapy::Pcsk9Inhibitor;
constexpr auto kHighPcsk9 = TLipidTherapy::HighStatinPcsk9Inhibitor;
constexpr auto kThree = TLipidTherapy::HighStatinEzetimibePcsk9Inhibitor;
constexpr TLipidTherapy kTherapies[] = {kNone,  kModerate,  kHigh, kHighEze,
                                        kPcsk9, kHighPcsk9, kThree};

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
  const std::string_view value = text;
  if (value == "nan") return std::numeric_limits<long double>::quiet_NaN();
  if (value == "inf") return std::numeric_limits<long double>::infinity();
  return value.empty() ? std::nullopt : TryParseNumber(value, TDecimalReading::EitherSeparator);
}

// A patient with nothing ticked, built one change at a time.
struct TPatient {
  TLipidInputs inputs;

  template <class T, class V>
  TPatient With(T TLipidInputs::*field, V value) const {
    TPatient changed = *this;
    changed.inputs.*field = value;
    return changed;
  }
  TPatient Ldl(const char* text, TLdlUnit unit = kGrams) const {
    return With(&TLipidInputs::ldl, Typed(text)).With(&TLipidInputs::ldlUnit, unit);
  }
  TPatient Mmol(const char* text) const { return Ldl(text, kMmol); }
  TPatient On(TLipidTherapy therapy) const { return With(&TLipidInputs::therapy, therapy); }
  TPatient Untreated(const char* text) const {
    return With(&TLipidInputs::untreatedLdl, Typed(text));
  }
  TPatient Ascvd() const { return With(&TLipidInputs::ascvd, true); }
  TPatient Recurrent() const { return With(&TLipidInputs::recurrentEvent, true); }
  TPatient Polyvascular() const { return With(&TLipidInputs::polyvascularDisease, true); }
  TPatient Diabetes(TDiabetes item, TDiabetesType type = TDiabetesType::NotStated) const {
    return With(&TLipidInputs::diabetes, item).With(&TLipidInputs::diabetesType, type);
  }
  TPatient Egfr(const char* text) const { return With(&TLipidInputs::egfr, Typed(text)); }
  TPatient Dialysis() const { return With(&TLipidInputs::dialysis, true); }
  TPatient Fh(TFamilialHypercholesterolaemia item) const {
    return With(&TLipidInputs::familialHypercholesterolaemia, item);
  }
  TPatient Marked() const { return With(&TLipidInputs::markedlyElevatedRiskFactor, true); }
  TPatient Score2(const char* text) const { return With(&TLipidInputs::score2, Typed(text)); }
  // A SCORE2 calculated before the therapy taken.
  TPatient Score2Before(const char* text) const {
    return Score2(text).With(&TLipidInputs::score2BeforeTherapy, true);
  }
  TPatient Intolerant() const { return With(&TLipidInputs::statinIntolerance, true); }
  TPatient Pregnancy() const { return With(&TLipidInputs::pregnancyPossible, true); }

  operator TLipidInputs() const { return inputs; }
};

const TPatient kPatient{};

}  // namespace pulsaris::testing
