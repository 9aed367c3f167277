#include "rhythm/af_model.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/numeric_text.h"
#include "rhythm/creatinine_units.h"

// CHA2DS2-VA: 2024 ESC guidelines for the management of atrial fibrillation, Van Gelder IC et
// al. Eur Heart J 2024;45:3314-414. HAS-BLED: Pisters R et al. Chest 2010;138:1093-100.
// Cockcroft DW, Gault MH. Nephron 1976;16:31-41. The doses are those of the European product
// information as the EHRA practical guide sums them up: Steffel J et al. Europace
// 2021;23:1612-76. Stops and cautions: sections 4.2 to 4.5 of each drug's product information,
// the EHRA guide where a label is silent (a strong inhibitor without data is not used); weight
// above 120 kg: the limited data the EHRA guide notes.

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
constexpr int kHeavyWeightAbove = 120;         // kg, a caution above
constexpr int kLightWeightBelow = 50;          // kg, dabigatran's caution below

// Whatever is shown from 1e15 on is beyond every threshold, and its tenths beyond a long long.
constexpr long double kBeyondThresholds = 1e15L;
constexpr long long kTenthsBeyondThresholds = 10'000'000'000'000'000LL;
// A value of 0 or more and the tenths FormatNumber's "0.0" shows it with: 12.35 shows 12.4, 124.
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
};

// A measurement: none typed, typed but beyond any body or laboratory, or taken.
enum class TMeasured { Missing, Unusable, Taken };

TMeasured Measured(const std::optional<long double>& value) {
  if (!value) return TMeasured::Missing;
  return AfMeasurementUsable(*value) ? TMeasured::Taken : TMeasured::Unusable;
}

// The creatinine read once, as every threshold and Cockcroft-Gault read it, and the clearance
// computed once from it: every result of a recalculation derives from this.
struct TReading {
  std::optional<TShown> creatinine;  // µmol/L, one decimal
  std::optional<TShown> clearance;   // mL/min
  std::string clearanceText;         // "ClCr 44.2 mL/min", when there is a clearance
  std::string missing;               // why there is no clearance, when there is none
};

std::optional<TShown> ReadCreatinine(const TAfInputs& inputs) {
  if (Measured(inputs.creatinine) != TMeasured::Taken) return std::nullopt;
  const long double micromol = inputs.creatinineUnit == TCreatinineUnit::MilligramPerLitre
                                   ? MgPerLitreToMicromol(*inputs.creatinine)
                                   : *inputs.creatinine;
  return TShown(micromol);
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

// "poids manquant", "créatinine non valide", "poids et créatinine manquants", ...
std::string MissingText(const TAfInputs& inputs, bool creatinineReadsZero) {
  const TMeasured weight = Measured(inputs.weight);
  TMeasured creatinine = Measured(inputs.creatinine);
  if (creatinine == TMeasured::Taken && creatinineReadsZero) creatinine = TMeasured::Unusable;
  if (weight == TMeasured::Missing && creatinine == TMeasured::Missing) {
    return "poids et créatinine manquants";
  }
  std::vector<std::string> parts;
  if (weight == TMeasured::Missing) parts.emplace_back("poids manquant");
  if (weight == TMeasured::Unusable) parts.emplace_back("poids non valide");
  if (creatinine == TMeasured::Missing) parts.emplace_back("créatinine manquante");
  if (creatinine == TMeasured::Unusable) parts.emplace_back("créatinine non valide");
  if (parts.empty()) parts.emplace_back("âge ≥ 140 ans");
  return Joined(parts, kReasonSeparator);
}

TReading Read(const TAfInputs& inputs) {
  TReading reading;
  reading.creatinine = ReadCreatinine(inputs);
  if (inputs.dialysis) return reading;
  const bool readsZero = reading.creatinine && reading.creatinine->tenths <= 0;
  const long double years = kAgeOfNoClearance - static_cast<long double>(inputs.age);
  if (Measured(inputs.weight) != TMeasured::Taken || !reading.creatinine || readsZero ||
      years <= 0) {
    reading.missing = MissingText(inputs, readsZero);
    return reading;
  }
  // The creatinine as the thresholds read it, which the unit switch keeps: the clearance, and
  // the doses it decides, cannot move when the doctor switches the unit.
  long double numerator = years * *inputs.weight * kMicromolPerMgPerDl;
  if (inputs.woman) numerator *= kWomanFactor;
  reading.clearance = TShown(numerator / (72.0L * reading.creatinine->Shown()));
  reading.clearanceText = "ClCr " + FormatNumber("0.0", reading.clearance->value) + " mL/min";
  return reading;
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

constexpr auto kNotRecommended = TDoacDose::NotRecommended;
constexpr auto kContraindicated = TDoacDose::Contraindicated;
constexpr std::nullopt_t kAllowed = std::nullopt;
using TStopRow =
    std::array<std::optional<TDoacDose>, 4>;  // apixaban, rivaroxaban, edoxaban, dabigatran

// The co-prescriptions that stop a drug.
struct TInteraction {
  bool TAfInputs::*prescribed;
  std::string_view name;
  TStopRow stop;
};

// clang-format off
const std::array<TInteraction, 7> kInteractions = {{
    {&TAfInputs::ketoconazoleOrItraconazole, "kétoconazole ou itraconazole",                {kNotRecommended, kNotRecommended, kAllowed,        kContraindicated}},
    {&TAfInputs::voriconazoleOrPosaconazole, "voriconazole ou posaconazole",                {kNotRecommended, kNotRecommended, kAllowed,        kAllowed}},
    {&TAfInputs::hivProteaseInhibitor,       "inhibiteur de protéase du VIH ou cobicistat", {kNotRecommended, kNotRecommended, kNotRecommended, kNotRecommended}},
    {&TAfInputs::ciclosporin,                "ciclosporine",                                {kAllowed,        kAllowed,        kAllowed,        kContraindicated}},
    {&TAfInputs::dronedarone,                "dronédarone",                                 {kAllowed,        kNotRecommended, kAllowed,        kContraindicated}},
    {&TAfInputs::strongInducer,              "inducteur puissant",                          {kAllowed,        kNotRecommended, kAllowed,        kNotRecommended}},
    {&TAfInputs::tacrolimus,                 "tacrolimus",                                  {kAllowed,        kAllowed,        kAllowed,        kNotRecommended}},
}};
// A cirrhosis by its Child-Pugh class, A to C.
const std::array<TStopRow, 3> kCirrhosisStops = {{
    {kAllowed,        kAllowed,         kAllowed,        kAllowed},
    {kAllowed,        kContraindicated, kAllowed,        kAllowed},
    {kNotRecommended, kContraindicated, kNotRecommended, kContraindicated},
}};
// clang-format on

std::string CirrhosisText(TChildPugh childPugh) {
  constexpr std::string_view kClasses[] = {"A", "B", "C"};
  return "cirrhose Child-Pugh " + std::string(kClasses[static_cast<int>(childPugh) - 1]);
}

// Dabigatran is contraindicated where the others are not recommended.
TDoacDose ValveOrDialysisStop(TDoac drug) {
  return drug == TDoac::Dabigatran ? kContraindicated : kNotRecommended;
}

TStops StopsFor(TDoac drug, const TAfInputs& inputs, const TReading& reading) {
  TStops stops;
  if (inputs.mechanicalValve) stops.Add(ValveOrDialysisStop(drug), "valve mécanique : AVK");
  if (inputs.mitralStenosis) stops.Add(kNotRecommended, "RM modéré à serré : AVK");
  if (inputs.liverCoagulopathy) stops.Add(kContraindicated, "hépatopathie avec coagulopathie");
  if (inputs.childPugh != TChildPugh::None) {
    const auto stop = kCirrhosisStops[static_cast<std::size_t>(inputs.childPugh) - 1][Index(drug)];
    if (stop) stops.Add(*stop, CirrhosisText(inputs.childPugh));
  }
  if (inputs.liverDisease && drug == TDoac::Dabigatran) stops.Add(kNotRecommended, "hépatopathie");
  if (inputs.dialysis) stops.Add(ValveOrDialysisStop(drug), "dialyse");
  for (const TInteraction& interaction : kInteractions) {
    const auto stop = interaction.stop[Index(drug)];
    if (inputs.*interaction.prescribed && stop) stops.Add(*stop, std::string(interaction.name));
  }
  if (const auto& clearance = reading.clearance) {
    if (drug == TDoac::Dabigatran && clearance->tenths < kSevereClearanceBelow) {
      stops.Add(kContraindicated, reading.clearanceText);
    } else if (drug != TDoac::Dabigatran && clearance->tenths < kEndStageClearanceBelow) {
      stops.Add(kNotRecommended, reading.clearanceText);
    }
  }
  return stops;
}

bool LowWeight(const TAfInputs& inputs) {
  return inputs.weight && *inputs.weight <= kReducingWeight;
}

// A dose from the patient and the clearance (no stop applies), with what decided it.
struct TDoseChoice {
  TDoacDose dose;
  std::vector<std::string> reasons;
};

std::string ApixabanCreatinineText(const TAfInputs& inputs) {
  return inputs.creatinineUnit == TCreatinineUnit::MilligramPerLitre
             ? "créatinine ≥ 15 mg/L"
             : "créatinine ≥ " + FormatNumber("0.0", 132.6L) + " µmol/L";
}

// Two of three criteria reduce the dose; one is named too, since under-dosing is the commonest
// error with this drug.
TDoseChoice ApixabanDose(const TAfInputs& inputs, const TReading& reading) {
  const bool severe = reading.clearance->tenths < kSevereClearanceBelow;
  std::vector<std::string> criteria;
  if (inputs.age >= kOldAge) criteria.emplace_back("âge ≥ 80 ans");
  if (LowWeight(inputs)) criteria.emplace_back("poids ≤ 60 kg");
  if (reading.creatinine->tenths >= kApixabanCreatinine) {
    criteria.push_back(ApixabanCreatinineText(inputs));
  }
  const bool twoCriteria = criteria.size() >= 2;
  TDoseChoice choice{severe || twoCriteria ? TDoacDose::Reduced : TDoacDose::Standard, {}};
  if (severe || !twoCriteria) choice.reasons.push_back(reading.clearanceText);
  if (twoCriteria) {
    choice.reasons.push_back(Enumerated(criteria));
  } else if (!criteria.empty()) {
    choice.reasons.push_back("1 critère sur 3 (" + criteria.front() + ")" +
                             (severe ? "" : " : pas de réduction"));
  }
  return choice;
}

TDoseChoice RivaroxabanDose(const TReading& reading) {
  const bool reduced = reading.clearance->tenths < kModerateClearanceUpTo;
  return {reduced ? TDoacDose::Reduced : TDoacDose::Standard, {reading.clearanceText}};
}

TDoseChoice EdoxabanDose(const TAfInputs& inputs, const TReading& reading) {
  TDoseChoice choice{TDoacDose::Reduced, {}};
  if (reading.clearance->tenths <= kModerateClearanceUpTo) {
    choice.reasons.push_back(reading.clearanceText);
  }
  if (LowWeight(inputs)) choice.reasons.emplace_back("poids ≤ 60 kg");
  if (inputs.ciclosporin) choice.reasons.emplace_back("ciclosporine");
  if (inputs.dronedarone) choice.reasons.emplace_back("dronédarone");
  if (inputs.erythromycin) choice.reasons.emplace_back("érythromycine");
  if (inputs.ketoconazoleOrItraconazole)
    choice.reasons.emplace_back("kétoconazole ou itraconazole");
  if (choice.reasons.empty()) choice = {TDoacDose::Standard, {reading.clearanceText}};
  return choice;
}

// Every factor that applies is named: those that reduce the dose, then those that invite to
// consider the reduction.
TDoseChoice DabigatranDose(const TAfInputs& inputs, const TReading& reading) {
  std::vector<std::string> reducing;
  if (inputs.age >= kOldAge) reducing.emplace_back("âge ≥ 80 ans");
  if (inputs.verapamil) reducing.emplace_back("vérapamil");
  std::vector<std::string> considered;
  if (inputs.age >= kDabigatranCautionFromAge && inputs.age < kOldAge) {
    considered.emplace_back("âge de 75 à 79 ans");
  }
  if (reading.clearance->tenths <= kModerateClearanceUpTo) {
    considered.push_back(reading.clearanceText);
  }
  if (inputs.gastroOesophagealDisease) considered.emplace_back("gastrite, œsophagite ou reflux");
  if (inputs.antiplateletOrNsaid) considered.emplace_back("antiagrégant plaquettaire ou AINS");
  if (inputs.bleeding) considered.emplace_back("antécédent hémorragique ou prédisposition");
  if (reducing.empty() && considered.empty()) {
    return {TDoacDose::Standard, {reading.clearanceText}};
  }
  const TDoacDose dose = reducing.empty() ? TDoacDose::ReducedToConsider : TDoacDose::Reduced;
  reducing.insert(reducing.end(), considered.begin(), considered.end());
  return {dose, std::move(reducing)};
}

TDoseChoice ChooseDose(TDoac drug, const TAfInputs& inputs, const TReading& reading) {
  switch (drug) {
    case TDoac::Apixaban:
      return ApixabanDose(inputs, reading);
    case TDoac::Rivaroxaban:
      return RivaroxabanDose(reading);
    case TDoac::Edoxaban:
      return EdoxabanDose(inputs, reading);
    case TDoac::Dabigatran:
      break;
  }
  return DabigatranDose(inputs, reading);
}

// The label's cautions for a dose that is given, each named, in the order of the drug's list.
std::vector<std::string> Cautions(TDoac drug, const TAfInputs& inputs, const TReading& reading) {
  const bool apixaban = drug == TDoac::Apixaban, rivaroxaban = drug == TDoac::Rivaroxaban;
  const bool edoxaban = drug == TDoac::Edoxaban, dabigatran = drug == TDoac::Dabigatran;
  const long long clearance = reading.clearance->tenths;
  std::vector<std::string> causes;
  const auto add = [&causes](bool applies, std::string_view cause) {
    if (applies) causes.emplace_back(cause);
  };
  const bool mildCirrhosis = inputs.childPugh == TChildPugh::A || inputs.childPugh == TChildPugh::B;
  if ((apixaban || edoxaban) && mildCirrhosis) causes.push_back(CirrhosisText(inputs.childPugh));
  if (dabigatran && inputs.childPugh == TChildPugh::B)
    causes.push_back(CirrhosisText(inputs.childPugh));
  add(!dabigatran && inputs.liverDisease, "hépatopathie");
  add((apixaban || edoxaban) && inputs.strongInducer, "inducteur puissant");
  add(inputs.antiplateletOrNsaid, "antiagrégant plaquettaire ou AINS");
  add(inputs.ssriOrSnri, "ISRS ou IRSN");
  add(dabigatran && inputs.verapamil, "vérapamil");
  add(dabigatran && inputs.amiodarone, "amiodarone");
  add((rivaroxaban || dabigatran) && inputs.clarithromycin, "clarithromycine");
  add(rivaroxaban && inputs.erythromycin, "érythromycine");
  add(dabigatran && inputs.voriconazoleOrPosaconazole, "voriconazole ou posaconazole");
  add(rivaroxaban && clearance < kSevereClearanceBelow, "ClCr < 30 mL/min");
  add(edoxaban && clearance > kEdoxabanHighClearanceAbove,
      "ClCr > 95 mL/min : efficacité moindre, à n'utiliser qu'après évaluation attentive (RCP)");
  add(*inputs.weight > kHeavyWeightAbove, "poids > 120 kg");
  add(dabigatran && *inputs.weight < kLightWeightBelow, "poids < 50 kg");
  return causes;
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
  return "Non calculable";
}

TDoacAdvice Advise(TDoac drug, const TAfInputs& inputs, const TReading& reading) {
  TStops stops = StopsFor(drug, inputs, reading);
  if (stops.dose) {
    return {*stops.dose, DoseText(drug, *stops.dose), Joined(stops.reasons, kReasonSeparator)};
  }
  if (!reading.clearance) {
    return {TDoacDose::Unknown, DoseText(drug, TDoacDose::Unknown), reading.missing};
  }
  const TDoseChoice choice = ChooseDose(drug, inputs, reading);
  TDoacAdvice advice{choice.dose, DoseText(drug, choice.dose),
                     Joined(choice.reasons, kReasonSeparator)};
  const std::vector<std::string> cautions = Cautions(drug, inputs, reading);
  if (!cautions.empty()) {
    advice.caution = true;
    advice.doseText += " — prudence";
    advice.reason += " ; prudence : " + Joined(cautions, kReasonSeparator);
  }
  return advice;
}

// HAS-BLED's renal item: dialysis, a transplant, or a creatinine read at 200.0 µmol/L or more.
bool AbnormalRenal(const TAfInputs& inputs, const std::optional<TShown>& creatinine) {
  return inputs.dialysis || inputs.kidneyTransplant ||
         (creatinine && creatinine->tenths >= kAbnormalRenalCreatinine);
}

int HasBled(const TAfInputs& inputs, const TReading& reading) {
  const bool items[] = {inputs.uncontrolledHypertension,
                        AbnormalRenal(inputs, reading.creatinine),
                        AbnormalLiverFunction(inputs),
                        inputs.strokeHistory == TStrokeHistory::Stroke,
                        inputs.bleeding,
                        inputs.labileInr,
                        inputs.age > kHasBledAgeAbove,
                        inputs.antiplateletOrNsaid,
                        inputs.alcohol};
  return static_cast<int>(std::count(std::begin(items), std::end(items), true));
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
  return AbnormalRenal(inputs, ReadCreatinine(inputs));
}

bool AbnormalLiverFunction(const TAfInputs& inputs) {
  return inputs.liverDisease || inputs.liverCoagulopathy || inputs.childPugh != TChildPugh::None;
}

int HasBledScore(const TAfInputs& inputs) { return HasBled(inputs, Read(inputs)); }

std::string_view HasBledText(int score) {
  return score >= 3 ? "Risque hémorragique élevé : corriger les facteurs modifiables"
                    : "Risque hémorragique non élevé";
}

bool AfMeasurementUsable(long double value) {
  return kSmallestMeasurement <= value && value <= kLargestMeasurement;
}

std::optional<long double> CreatinineMicromolForThresholds(const TAfInputs& inputs) {
  const auto creatinine = ReadCreatinine(inputs);
  if (!creatinine) return std::nullopt;
  return creatinine->Shown();
}

std::optional<long double> CreatinineClearance(const TAfInputs& inputs) {
  const auto clearance = Read(inputs).clearance;
  if (!clearance) return std::nullopt;
  return clearance->value;
}

std::optional<long double> ShownCreatinineClearance(const TAfInputs& inputs) {
  const auto clearance = Read(inputs).clearance;
  if (!clearance) return std::nullopt;
  return clearance->Shown();
}

std::string_view DoacName(TDoac drug) {
  constexpr std::array<std::string_view, 4> kNames = {"Apixaban", "Rivaroxaban", "Édoxaban",
                                                      "Dabigatran"};
  return kNames[Index(drug)];
}

TDoacAdvice AdviseDoac(TDoac drug, const TAfInputs& inputs) {
  return Advise(drug, inputs, Read(inputs));
}

TDoacDose DoacDose(TDoac drug, const TAfInputs& inputs) { return AdviseDoac(drug, inputs).dose; }

bool DoacCaution(TDoac drug, const TAfInputs& inputs) { return AdviseDoac(drug, inputs).caution; }

TAfResults EvaluateAf(const TAfInputs& inputs) {
  const TReading reading = Read(inputs);
  TAfResults results;
  results.cha2ds2va = Cha2ds2VaScore(inputs);
  results.cha2ds2vasc = Cha2ds2VascScore(inputs);
  results.hasBled = HasBled(inputs, reading);
  if (reading.clearance) results.clearance = reading.clearance->Shown();
  for (TDoac drug : {TDoac::Apixaban, TDoac::Rivaroxaban, TDoac::Edoxaban, TDoac::Dabigatran}) {
    results.doacs[Index(drug)] = Advise(drug, inputs, reading);
  }
  return results;
}

}  // namespace pulsaris
