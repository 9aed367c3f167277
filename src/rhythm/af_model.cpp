#include "rhythm/af_model.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/numeric_text.h"
#include "rhythm/creatinine_units.h"

// CHA2DS2-VA: 2024 ESC guidelines for the management of atrial fibrillation, Van Gelder IC et
// al. Eur Heart J 2024;45:3314-414. HAS-BLED: Pisters R et al. Chest 2010;138:1093-100.
// Cockcroft DW, Gault MH. Nephron 1976;16:31-41. The doses are those of the European product
// information as the EHRA practical guide sums them up: Steffel J et al. Europace
// 2021;23:1612-76.

namespace pulsaris {

namespace {

constexpr int kTwoPointsFromAge = 75;
constexpr int kOnePointFromAge = 65;
constexpr int kHasBledAgeAbove = 65;

// Cockcroft-Gault takes the creatinine in mg/dL.
constexpr long double kMicromolPerMgPerDl = 88.4L;
constexpr long double kWomanFactor = 0.85L;
constexpr long double kAgeOfNoClearance = 140.0L;

// Any product of two usable measurements, a factor of an age and the constants stays far inside
// the extended range (about 1e±4932).
constexpr long double kSmallestMeasurement = 1e-1000L;
constexpr long double kLargestMeasurement = 1e1000L;

// Thresholds in tenths of what is shown: µmol/L, mL/min.
constexpr long long kAbnormalRenalCreatinine = 2000;    // 200.0 µmol/L and more
constexpr long long kApixabanCreatinine = 1326;         // 1.5 mg/dL, 132.6 µmol/L and more
constexpr long long kEndStageClearanceBelow = 150;      // 15.0 mL/min
constexpr long long kSevereClearanceBelow = 300;        // 30.0 mL/min
constexpr long long kModerateClearanceUpTo = 500;       // 50.0 mL/min
constexpr long long kEdoxabanHighClearanceAbove = 950;  // 95.0 mL/min
constexpr int kReducingWeight = 60;                     // kg and less
constexpr int kOldAge = 80;
constexpr int kDabigatranCautionFromAge = 75;  // 110 mg to consider up to kOldAge

// Whatever is shown from 1e15 on is beyond every threshold, and its tenths beyond a long long.
constexpr long double kBeyondThresholds = 1e15L;
constexpr long long kTenthsBeyondThresholds = 10'000'000'000'000'000LL;
// A value of 0 or more and the tenths FormatNumber's "0.0" shows it with: 12.35 shows 12.4, 124.
// The text is written when a reason needs it.
struct TShown {
  long double value;
  long long tenths;

  explicit TShown(long double shownValue)
      : value(shownValue),
        tenths(value < kBeyondThresholds ? ShownUnits(value, 1) : kTenthsBeyondThresholds) {}

  // The value as the window writes it.
  long double Shown() const {
    return value < kBeyondThresholds ? static_cast<long double>(tenths) / 10.0L : value;
  }
  // The four drugs' reasons of one recalculation write the same clearance: the last text is kept.
  std::string Text() const {
    thread_local long double lastValue = -1.0L;
    thread_local char lastSeparator = 0;
    thread_local std::string lastText;
    if (value != lastValue || DecimalSeparator() != lastSeparator) {
      lastText = FormatNumber("0.0", value);
      lastValue = value;
      lastSeparator = DecimalSeparator();
    }
    return lastText;
  }
};

std::optional<long double> CreatinineMicromol(const TAfInputs& inputs) {
  if (!inputs.creatinine || !AfMeasurementUsable(*inputs.creatinine)) return std::nullopt;
  if (inputs.creatinineUnit == TCreatinineUnit::MilligramPerLitre) {
    return MgPerLitreToMicromol(*inputs.creatinine);
  }
  return *inputs.creatinine;
}

std::optional<long long> CreatinineTenths(const TAfInputs& inputs) {
  const auto micromol = CreatinineMicromol(inputs);
  if (!micromol) return std::nullopt;
  return TShown(*micromol).tenths;
}

std::optional<TShown> ClearanceAsShown(const TAfInputs& inputs) {
  const auto clearance = CreatinineClearance(inputs);
  if (!clearance) return std::nullopt;
  return TShown(*clearance);
}

std::string ClearanceReason(const TShown& clearance) {
  return "ClCr " + clearance.Text() + " mL/min";
}

// Between reasons, which may hold commas of their own.
constexpr std::string_view kReasonSeparator = " ; ";

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

// "a", "a et b", "a, b et c".
std::string Enumerated(const std::vector<std::string>& parts) {
  if (parts.size() < 2) return Joined(parts, ", ");
  return Joined({parts.begin(), parts.end() - 1}, ", ") + " et " + parts.back();
}

// What the product information says against a drug, the strongest kept.
struct TStops {
  std::optional<TDoacDose> dose;
  std::vector<std::string> reasons;

  void Add(TDoacDose stop, std::string reason) {
    if (!dose || stop == TDoacDose::Contraindicated) dose = stop;
    reasons.push_back(std::move(reason));
  }
};

constexpr std::size_t Index(TDoac drug) { return static_cast<std::size_t>(drug); }

// The co-prescriptions that stop a drug; columns apixaban, rivaroxaban, edoxaban, dabigatran.
struct TInteraction {
  bool TAfInputs::*prescribed;
  std::string_view name;
  std::array<std::optional<TDoacDose>, 4> stop;
};

constexpr auto kNotRecommended = TDoacDose::NotRecommended;
constexpr auto kContraindicated = TDoacDose::Contraindicated;
constexpr std::nullopt_t kAllowed = std::nullopt;

// clang-format off
const std::array<TInteraction, 5> kInteractions = {{
    {&TAfInputs::ketoconazoleOrItraconazole, "kétoconazole ou itraconazole", {kNotRecommended, kNotRecommended, kAllowed, kContraindicated}},
    {&TAfInputs::voriconazoleOrPosaconazole, "voriconazole ou posaconazole", {kNotRecommended, kNotRecommended, kAllowed, kAllowed}},
    {&TAfInputs::hivProteaseInhibitor,       "inhibiteur de protéase du VIH", {kNotRecommended, kNotRecommended, kAllowed, kAllowed}},
    {&TAfInputs::ciclosporin,                "ciclosporine",                  {kAllowed,        kAllowed,        kAllowed, kContraindicated}},
    {&TAfInputs::dronedarone,                "dronédarone",                   {kAllowed,        kNotRecommended, kAllowed, kContraindicated}},
}};
// clang-format on

// Dabigatran is contraindicated where the others are not recommended.
TDoacDose ValveOrDialysisStop(TDoac drug) {
  return drug == TDoac::Dabigatran ? kContraindicated : kNotRecommended;
}

TStops StopsFor(TDoac drug, const TAfInputs& inputs, const std::optional<TShown>& clearance) {
  TStops stops;
  if (inputs.mechanicalValve) stops.Add(ValveOrDialysisStop(drug), "valve mécanique : AVK");
  if (inputs.mitralStenosis) stops.Add(kNotRecommended, "rétrécissement mitral : AVK");
  if (inputs.liverCoagulopathy) stops.Add(kContraindicated, "hépatopathie avec coagulopathie");
  if (inputs.dialysis) stops.Add(ValveOrDialysisStop(drug), "dialyse");
  for (const TInteraction& interaction : kInteractions) {
    const auto stop = interaction.stop[Index(drug)];
    if (inputs.*interaction.prescribed && stop) stops.Add(*stop, std::string(interaction.name));
  }
  if (clearance) {
    if (drug == TDoac::Dabigatran && clearance->tenths < kSevereClearanceBelow) {
      stops.Add(kContraindicated, ClearanceReason(*clearance));
    } else if (drug != TDoac::Dabigatran && clearance->tenths < kEndStageClearanceBelow) {
      stops.Add(kNotRecommended, ClearanceReason(*clearance));
    }
  }
  return stops;
}

bool LowWeight(const TAfInputs& inputs) {
  return inputs.weight && *inputs.weight <= kReducingWeight;
}

// A dose from the patient and the clearance (no stop applies): what decided, or the clearance
// a standard dose rests on.
struct TDoseChoice {
  TDoacDose dose;
  std::string reason;
};

TDoseChoice Reducing(const std::vector<std::string>& reasons, const TShown& clearance) {
  if (reasons.empty()) return {TDoacDose::Standard, ClearanceReason(clearance)};
  return {TDoacDose::Reduced, Joined(reasons, kReasonSeparator)};
}

TDoseChoice ApixabanDose(const TAfInputs& inputs, const TShown& clearance) {
  std::vector<std::string> reasons;
  if (clearance.tenths < kSevereClearanceBelow) reasons.push_back(ClearanceReason(clearance));
  std::vector<std::string> criteria;
  if (inputs.age >= kOldAge) criteria.emplace_back("âge ≥ 80 ans");
  if (LowWeight(inputs)) criteria.emplace_back("poids ≤ 60 kg");
  if (const auto creatinine = CreatinineTenths(inputs);
      creatinine && *creatinine >= kApixabanCreatinine) {
    criteria.push_back(inputs.creatinineUnit == TCreatinineUnit::MilligramPerLitre
                           ? "créatinine ≥ 15 mg/L"
                           : "créatinine ≥ " + FormatNumber("0.0", 132.6L) + " µmol/L");
  }
  if (criteria.size() >= 2) reasons.push_back(Enumerated(criteria));
  return Reducing(reasons, clearance);
}

TDoseChoice RivaroxabanDose(const TShown& clearance) {
  std::vector<std::string> reasons;
  if (clearance.tenths < kModerateClearanceUpTo) reasons.push_back(ClearanceReason(clearance));
  return Reducing(reasons, clearance);
}

TDoseChoice EdoxabanDose(const TAfInputs& inputs, const TShown& clearance) {
  std::vector<std::string> reasons;
  if (clearance.tenths <= kModerateClearanceUpTo) reasons.push_back(ClearanceReason(clearance));
  if (LowWeight(inputs)) reasons.emplace_back("poids ≤ 60 kg");
  if (inputs.ciclosporin) reasons.emplace_back("ciclosporine");
  if (inputs.dronedarone) reasons.emplace_back("dronédarone");
  if (inputs.erythromycin) reasons.emplace_back("érythromycine");
  if (inputs.ketoconazoleOrItraconazole) reasons.emplace_back("kétoconazole ou itraconazole");
  TDoseChoice choice = Reducing(reasons, clearance);
  if (choice.dose == TDoacDose::Standard && clearance.tenths > kEdoxabanHighClearanceAbove) {
    choice.reason +=
        " (clairance élevée : le RCP demande une évaluation attentive du risque thromboembolique "
        "et hémorragique)";
  }
  return choice;
}

TDoseChoice DabigatranDose(const TAfInputs& inputs, const TShown& clearance) {
  std::vector<std::string> reasons;
  if (inputs.age >= kOldAge) reasons.emplace_back("âge ≥ 80 ans");
  if (inputs.verapamil) reasons.emplace_back("vérapamil");
  if (!reasons.empty()) return {TDoacDose::Reduced, Joined(reasons, kReasonSeparator)};
  if (inputs.age >= kDabigatranCautionFromAge) reasons.emplace_back("âge de 75 à 79 ans");
  if (clearance.tenths <= kModerateClearanceUpTo) reasons.push_back(ClearanceReason(clearance));
  if (inputs.gastroOesophagealDisease) reasons.emplace_back("gastrite, œsophagite ou reflux");
  if (inputs.antiplateletOrNsaid) reasons.emplace_back("antiagrégant plaquettaire ou AINS");
  if (inputs.bleeding) reasons.emplace_back("antécédent ou prédisposition hémorragique");
  if (reasons.empty()) return {TDoacDose::Standard, ClearanceReason(clearance)};
  return {TDoacDose::ReducedToConsider, Joined(reasons, kReasonSeparator)};
}

TDoseChoice ChooseDose(TDoac drug, const TAfInputs& inputs, const TShown& clearance) {
  switch (drug) {
    case TDoac::Apixaban:
      return ApixabanDose(inputs, clearance);
    case TDoac::Rivaroxaban:
      return RivaroxabanDose(clearance);
    case TDoac::Edoxaban:
      return EdoxabanDose(inputs, clearance);
    case TDoac::Dabigatran:
      break;
  }
  return DabigatranDose(inputs, clearance);
}

std::string DoseText(TDoac drug, TDoacDose dose) {
  constexpr std::array<std::string_view, 4> kStandard = {"5 mg × 2/j", "20 mg × 1/j", "60 mg × 1/j",
                                                         "150 mg × 2/j"};
  switch (dose) {
    case TDoacDose::Standard:
      return std::string(kStandard[Index(drug)]);
    case TDoacDose::Reduced:
      switch (drug) {
        case TDoac::Apixaban:
          return FormatNumber("0.0", 2.5L) + " mg × 2/j";
        case TDoac::Rivaroxaban:
          return "15 mg × 1/j";
        case TDoac::Edoxaban:
          return "30 mg × 1/j";
        case TDoac::Dabigatran:
          break;
      }
      return "110 mg × 2/j";
    case TDoacDose::ReducedToConsider:
      return "110 mg × 2/j à envisager";
    case TDoacDose::NotRecommended:
      return "Non recommandé";
    case TDoacDose::Contraindicated:
      return "Contre-indiqué";
    case TDoacDose::Unknown:
      break;
  }
  return "Inconnue";
}

}  // namespace

int Cha2ds2VaScore(const TAfInputs& inputs) {
  int score = 0;
  if (inputs.heartFailure) score += 1;
  if (inputs.hypertension || inputs.uncontrolledHypertension) score += 1;
  if (inputs.age >= kTwoPointsFromAge) {
    score += 2;
  } else if (inputs.age >= kOnePointFromAge) {
    score += 1;
  }
  if (inputs.diabetes) score += 1;
  if (inputs.strokeHistory != TStrokeHistory::None) score += 2;
  if (inputs.vascularDisease) score += 1;
  return score;
}

int Cha2ds2VascScore(const TAfInputs& inputs) {
  return Cha2ds2VaScore(inputs) + (inputs.woman ? 1 : 0);
}

std::string_view Cha2ds2VaAdvice(const TAfInputs& inputs) {
  if (inputs.mechanicalValve || inputs.mitralStenosis) return "Anticoagulation par AVK";
  const int score = Cha2ds2VaScore(inputs);
  if (score >= 2) return "Anticoagulation orale recommandée";
  if (score == 1) return "Anticoagulation orale à envisager";
  return "Pas d'indication à l'anticoagulation sur ce score";
}

bool AbnormalRenalFunction(const TAfInputs& inputs) {
  if (inputs.dialysis || inputs.kidneyTransplant) return true;
  const auto creatinine = CreatinineTenths(inputs);
  return creatinine && *creatinine >= kAbnormalRenalCreatinine;
}

bool AbnormalLiverFunction(const TAfInputs& inputs) {
  return inputs.liverDisease || inputs.liverCoagulopathy;
}

int HasBledScore(const TAfInputs& inputs) {
  const bool items[] = {inputs.uncontrolledHypertension,
                        AbnormalRenalFunction(inputs),
                        AbnormalLiverFunction(inputs),
                        inputs.strokeHistory == TStrokeHistory::Stroke,
                        inputs.bleeding,
                        inputs.labileInr,
                        inputs.age > kHasBledAgeAbove,
                        inputs.antiplateletOrNsaid,
                        inputs.alcohol};
  return static_cast<int>(std::count(std::begin(items), std::end(items), true));
}

std::string_view HasBledText(int score) {
  return score >= 3 ? "Risque hémorragique élevé : corriger les facteurs modifiables"
                    : "Risque hémorragique non élevé";
}

bool AfMeasurementUsable(long double value) {
  return kSmallestMeasurement <= value && value <= kLargestMeasurement;
}

std::optional<long double> CreatinineMicromolForThresholds(const TAfInputs& inputs) {
  const auto micromol = CreatinineMicromol(inputs);
  if (!micromol) return std::nullopt;
  return TShown(*micromol).Shown();
}

std::optional<long double> CreatinineClearance(const TAfInputs& inputs) {
  if (inputs.dialysis || !inputs.weight || !AfMeasurementUsable(*inputs.weight)) {
    return std::nullopt;
  }
  // The creatinine as the thresholds read it, which the unit switch keeps: the clearance, and
  // the doses it decides, cannot move when the doctor switches the unit.
  const auto micromol = CreatinineMicromolForThresholds(inputs);
  if (!micromol || *micromol <= 0) return std::nullopt;
  const long double years = kAgeOfNoClearance - static_cast<long double>(inputs.age);
  if (years <= 0) return std::nullopt;
  long double numerator = years * *inputs.weight * kMicromolPerMgPerDl;
  if (inputs.woman) numerator *= kWomanFactor;
  return numerator / (72.0L * *micromol);
}

std::optional<long double> ShownCreatinineClearance(const TAfInputs& inputs) {
  const auto clearance = CreatinineClearance(inputs);
  if (!clearance) return std::nullopt;
  return TShown(*clearance).Shown();
}

std::string_view DoacName(TDoac drug) {
  constexpr std::array<std::string_view, 4> kNames = {"Apixaban", "Rivaroxaban", "Edoxaban",
                                                      "Dabigatran"};
  return kNames[Index(drug)];
}

TDoacAdvice AdviseDoac(TDoac drug, const TAfInputs& inputs) {
  const std::optional<TShown> clearance = ClearanceAsShown(inputs);
  TStops stops = StopsFor(drug, inputs, clearance);
  if (stops.dose)
    return {*stops.dose, DoseText(drug, *stops.dose), Joined(stops.reasons, kReasonSeparator)};
  if (!clearance)
    return {TDoacDose::Unknown, DoseText(drug, TDoacDose::Unknown), "clairance inconnue"};
  TDoseChoice choice = ChooseDose(drug, inputs, *clearance);
  return {choice.dose, DoseText(drug, choice.dose), std::move(choice.reason)};
}

TDoacDose DoacDose(TDoac drug, const TAfInputs& inputs) { return AdviseDoac(drug, inputs).dose; }

}  // namespace pulsaris
