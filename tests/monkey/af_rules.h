#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/float_checks.h"
#include "app/numeric_text.h"
#include "support/exact_decimal.h"

// The atrial fibrillation rules as the FA monkey's oracle reads them from the published sources,
// apart from the program's model: CHA2DS2-VA and CHA2DS2-VASc, HAS-BLED, the Cockcroft-Gault
// clearance and the labelled dose of each DOAC with the facts its reason must name. Where the
// program rounds (the creatinine in µmol/L and the clearance, both at one decimal, half away from
// zero), the typed decimals are taken in exact arithmetic.
namespace pulsaris::testing::af {

// clang-format off
enum Box {
  kDialysis, kKidneyTransplant, kHeartFailure, kHypertension, kDiabetes, kVascularDisease,
  kUncontrolledHypertension, kLiverDisease, kBleeding, kLabileInr, kAntiplateletOrNsaid,
  kAlcohol, kMechanicalValve, kMitralStenosis, kLiverCoagulopathy, kGastroOesophageal,
  kVerapamil, kDronedarone, kCiclosporin, kErythromycin, kKetoconazole, kVoriconazole,
  kHivProteaseInhibitor, kBoxCount
};
// clang-format on
enum Drug { kApixaban, kRivaroxaban, kEdoxaban, kDabigatran, kDrugCount };
// The items of the stroke list.
enum StrokeHistory { kNoStroke, kTiaOrEmbolism, kStroke };

// ---- The measurements ----

// The bounds the model takes a weight or creatinine within (its header gives the reason: any
// body, any laboratory, and no clearance out of the extended range; its tests the figures).
inline constexpr long double kLowestTaken = 1e-1000L;
inline constexpr long double kHighestTaken = 1e1000L;

// A weight or creatinine field: empty is an unknown value, taken as such; a number within the
// bounds is taken; anything else is not.
struct Measurement {
  bool taken = true;
  bool present = false;
  long double value = 0;          // as the program reads the text
  std::optional<Fraction> exact;  // as typed, where 128 bits hold it
};

// The typed decimal, also with a short exponent; nothing where the program's reading differs
// from it by more than its own rounding (some other syntax) or 128 bits do not hold it.
inline std::optional<Fraction> ExactValue(const std::string& text, long double read) {
  std::string mantissa = text;
  int exponent = 0;
  if (const std::size_t e = text.find_first_of("eE"); e != std::string::npos) {
    mantissa = text.substr(0, e);
    std::string rest = text.substr(e + 1);
    while (!rest.empty() && rest.back() == ' ') rest.pop_back();
    std::size_t i = 0;
    const bool negative = i < rest.size() && rest[i] == '-';
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
    if (i == rest.size() || rest.size() - i > 2) return std::nullopt;
    for (; i < rest.size(); ++i) {
      if (rest[i] < '0' || rest[i] > '9') return std::nullopt;
      exponent = exponent * 10 + (rest[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  try {
    const auto plain = ReadPlainDecimal(mantissa, DecimalSeparator());
    if (!plain) return std::nullopt;
    Fraction value = plain->value;
    const Fraction ten = MakeFraction(10, 1);
    for (int i = 0; i < std::abs(exponent); ++i) value = exponent > 0 ? value * ten : value / ten;
    const long double approximate =
        static_cast<long double>(value.numerator) / static_cast<long double>(value.denominator);
    if (std::fabs(approximate - read) > std::fabs(read) * 1e-15L) return std::nullopt;
    return value;
  } catch (const ExactOverflow&) {
    return std::nullopt;
  }
}

inline Measurement ReadMeasurement(const QString& shown) {
  const std::string text = EitherSeparatorAs(shown.toStdString(), DecimalSeparator());
  Measurement measurement;
  if (text.empty()) return measurement;
  const auto value = TryParseNumber(text);
  if (!value || !(*value >= kLowestTaken && *value <= kHighestTaken)) {
    measurement.taken = false;
    return measurement;
  }
  measurement.present = true;
  measurement.value = *value;
  measurement.exact = ExactValue(text, *value);
  return measurement;
}

// ---- Values at one decimal, as the rules compare them ----

// Thrown where only the program's own extended steps can tell: a value within a hair of a
// rounding half, or of a threshold it is compared with. The result is then left unchecked.
struct Unsure {};

// Above every threshold: no need to write it out.
inline constexpr long long kAboveAll = 1'000'000'000'000'000LL;

// A number at one decimal as shown, half away from zero: its text and its tenths; when unsure,
// no text and tenths only near the truth.
struct OneDecimal {
  bool known = true;
  QString text;
  long long tenths = 0;
};

// Whether the value as shown lies below `cut` tenths.
inline bool Below(const OneDecimal& value, long long cut) {
  if (!value.known && value.tenths >= cut - 2 && value.tenths <= cut + 2) throw Unsure{};
  return value.tenths < cut;
}

inline long long TenthsOf(const std::string& text) {
  if (text.find('E') != std::string::npos) return kAboveAll;
  long long tenths = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    if (tenths >= kAboveAll / 10) return kAboveAll;
    tenths = tenths * 10 + (c - '0');
  }
  return tenths;
}

// The exact value, rounded half away from zero; unsure within a relative 1e-16 of a half
// without being on it, where the program's extended steps and its 18 significant digits may
// round either way.
inline std::optional<OneDecimal> ExactOneDecimal(const Fraction& value) {
  const Fraction tenfold = value * MakeFraction(10, 1);
  ExactInteger units = tenfold.numerator / tenfold.denominator;
  const Fraction fromHalf = tenfold - MakeFraction(units, 1) - MakeFraction(1, 2);
  const Fraction distance = MakeFraction(
      fromHalf.numerator < 0 ? -fromHalf.numerator : fromHalf.numerator, fromHalf.denominator);
  if (fromHalf.numerator != 0 &&
      (distance * MakeFraction(10'000'000'000'000'000LL, 1) - tenfold).numerator < 0)
    return std::nullopt;
  if (fromHalf.numerator >= 0) ++units;
  const auto whole = static_cast<long long>(units);
  return OneDecimal{
      true,
      QString::number(whole / 10) + QLatin1Char(DecimalSeparator()) + QString::number(whole % 10),
      whole};
}

// The extended value as the program writes it; unsure when a few units in the last place
// either way would write it otherwise.
inline std::optional<OneDecimal> ExtendedOneDecimal(long double value) {
  const std::string text = FormatNumber("0.0", value);
  long double below = value, above = value;
  for (int i = 0; i < 8; ++i) {
    below = std::nextafter(below, 0.0L);
    above = std::nextafter(above, kHighestTaken * kHighestTaken);
  }
  if (FormatNumber("0.0", below) != text || FormatNumber("0.0", above) != text) return std::nullopt;
  return OneDecimal{true, QString::fromStdString(text), TenthsOf(text)};
}

// Exact when the fraction is known and small enough to be written out at one decimal.
inline OneDecimal AtOneDecimal(const std::optional<Fraction>& exact, long double extended) {
  std::optional<OneDecimal> shown;
  bool decided = false;
  if (exact && extended < 1e14L) {
    try {
      shown = ExactOneDecimal(*exact);
      decided = true;
    } catch (const ExactOverflow&) {
    }
  }
  if (!decided) shown = ExtendedOneDecimal(extended);
  if (shown) return *shown;
  return OneDecimal{false, QString(), extended < 1e17L ? std::llround(extended * 10) : kAboveAll};
}

inline const Fraction kMicromolPerMilligram = MakeFraction(884, 100);

// The creatinine in µmol/L at one decimal, a mg/L value times 8.84 first: every creatinine
// threshold compares it.
inline OneDecimal CreatinineMicromol(const Measurement& creatinine, bool milligrams) {
  std::optional<Fraction> exact;
  try {
    if (creatinine.exact)
      exact = milligrams ? *creatinine.exact * kMicromolPerMilligram : *creatinine.exact;
  } catch (const ExactOverflow&) {
  }
  return AtOneDecimal(exact,
                      milligrams ? CheckedResult(creatinine.value * 8.84L) : creatinine.value);
}

// ---- The patient ----

struct Patient {
  int age = 70;
  bool woman = false;
  int strokeHistory = kNoStroke;
  std::array<bool, kBoxCount> boxes = {};
  Measurement weight, creatinine;
  bool milligrams = false;  // the creatinine's unit

  bool Has(Box box) const { return boxes[box]; }
};

// Cockcroft-Gault with the actual weight, times 0.85 for a woman, the creatinine in mg/dL being
// the µmol/L read at one decimal over 88.4, whichever unit it was typed in (so that the unit
// switch cannot move it); none on dialysis, without both measurements, or with a creatinine
// reading 0.0 µmol/L.
inline std::optional<OneDecimal> ShownClearance(const Patient& p) {
  if (p.Has(kDialysis) || !p.weight.present || !p.creatinine.present) return std::nullopt;
  const auto extended = [&](long double micromol) {
    return CheckedDivide(
        CheckedResult((140 - p.age) * p.weight.value * (p.woman ? 0.85L : 1.0L) * 88.4L),
        CheckedResult(72 * micromol));
  };
  const OneDecimal read = CreatinineMicromol(p.creatinine, p.milligrams);
  if (!read.known || read.tenths >= kAboveAll) {
    // Near a half, the creatinine may be read either way; above every threshold, the program
    // may take it unrounded. Known when every such reading gives the same clearance.
    const long double micromol = CheckedResult(p.creatinine.value * (p.milligrams ? 8.84L : 1.0L));
    const long double below = std::floor(micromol * 10) / 10, above = std::ceil(micromol * 10) / 10;
    const OneDecimal clearance = AtOneDecimal(std::nullopt, extended(micromol));
    if (below > 0) {
      const OneDecimal fromBelow = AtOneDecimal(std::nullopt, extended(below));
      const OneDecimal fromAbove = AtOneDecimal(std::nullopt, extended(above));
      if (clearance.known && fromBelow.known && fromAbove.known &&
          fromBelow.text == clearance.text && fromAbove.text == clearance.text)
        return clearance;
    }
    return OneDecimal{false, QString(), clearance.tenths};
  }
  if (read.tenths == 0) return std::nullopt;
  std::optional<Fraction> exact;
  try {
    if (p.weight.exact) {
      exact = MakeFraction(140 - p.age, 1) * *p.weight.exact *
              (p.woman ? MakeFraction(85, 100) : MakeFraction(1, 1)) * MakeFraction(884, 1) /
              (MakeFraction(72, 1) * MakeFraction(read.tenths, 1));
    }
  } catch (const ExactOverflow&) {
    exact.reset();
  }
  return AtOneDecimal(exact, extended(static_cast<long double>(read.tenths) / 10.0L));
}

// ---- The scores ----

// Hypertension counts when only "uncontrolled" is ticked: it is hypertension.
inline int Cha2ds2Va(const Patient& p) {
  const int age = p.age >= 75 ? 2 : p.age >= 65 ? 1 : 0;
  return p.Has(kHeartFailure) + (p.Has(kHypertension) || p.Has(kUncontrolledHypertension)) + age +
         p.Has(kDiabetes) + (p.strokeHistory != kNoStroke ? 2 : 0) + p.Has(kVascularDisease);
}

inline int Cha2ds2Vasc(const Patient& p) { return Cha2ds2Va(p) + p.woman; }

inline QString Cha2ds2VaAdvice(const Patient& p) {
  if (p.Has(kMechanicalValve) || p.Has(kMitralStenosis))
    return QStringLiteral("Anticoagulation par AVK");
  const int score = Cha2ds2Va(p);
  if (score >= 2) return QStringLiteral("Anticoagulation orale recommandée");
  if (score == 1) return QStringLiteral("Anticoagulation orale à envisager");
  return QStringLiteral("Pas d'indication à l'anticoagulation sur ce score");
}

// The age item counts above 65; renal function is abnormal on dialysis, after a transplant or
// from 200 µmol/L. Throws Unsure.
inline int HasBled(const Patient& p) {
  const bool renal =
      p.Has(kDialysis) || p.Has(kKidneyTransplant) ||
      (p.creatinine.present && !Below(CreatinineMicromol(p.creatinine, p.milligrams), 2000));
  return p.Has(kUncontrolledHypertension) + renal +
         (p.Has(kLiverDisease) || p.Has(kLiverCoagulopathy)) + (p.strokeHistory == kStroke) +
         p.Has(kBleeding) + p.Has(kLabileInr) + (p.age > 65) + p.Has(kAntiplateletOrNsaid) +
         p.Has(kAlcohol);
}

inline QString HasBledText(int score) {
  return score >= 3
             ? QStringLiteral("Risque hémorragique élevé : corriger les facteurs modifiables")
             : QStringLiteral("Risque hémorragique non élevé");
}

// ---- The doses ----

enum class Dose { Standard, Reduced, ToConsider, NotRecommended, Contraindicated, Unknown };

// What a reason names, by a word of each fact; the clearance as "ClCr" and its shown value.
inline const QString kValveFact = QStringLiteral("valve mécanique");
inline const QString kStenosisFact = QStringLiteral("rétrécissement mitral");
inline const QString kCoagulopathyFact = QStringLiteral("coagulopathie");
inline const QString kDialysisFact = QStringLiteral("dialyse");
inline const QString kKetoconazoleFact = QStringLiteral("kétoconazole");
inline const QString kVoriconazoleFact = QStringLiteral("voriconazole");
inline const QString kHivFact = QStringLiteral("VIH");
inline const QString kCiclosporinFact = QStringLiteral("ciclosporine");
inline const QString kDronedaroneFact = QStringLiteral("dronédarone");
inline const QString kErythromycinFact = QStringLiteral("érythromycine");
inline const QString kVerapamilFact = QStringLiteral("vérapamil");
inline const QString kGastroFact = QStringLiteral("gastrite");
inline const QString kAntiplateletFact = QStringLiteral("antiagrégant");
inline const QString kBleedingFact = QStringLiteral("prédisposition");
inline const QString kAge80Fact = QStringLiteral("≥ 80");
inline const QString kAge75Fact = QStringLiteral("75 à 79");
inline const QString kWeightFact = QStringLiteral("poids");
inline const QString kCreatinineFact = QStringLiteral("créatinine");
inline const QString kUnknownFact = QStringLiteral("inconnue");
inline const QString kHighClearanceFact = QStringLiteral("élevée");
// Any clearance, where the oracle is unsure of its text.
inline const QString kSomeClearanceFact = QStringLiteral("ClCr ?");

inline QString ClearanceFact(const OneDecimal& clearance) {
  return clearance.known ? QStringLiteral("ClCr ") + clearance.text : kSomeClearanceFact;
}

// The facts a reason names, in its order.
inline QStringList FactsOf(const QString& reason) {
  static const QString facts[] = {
      kValveFact,        kStenosisFact, kCoagulopathyFact, kDialysisFact,    kKetoconazoleFact,
      kVoriconazoleFact, kHivFact,      kCiclosporinFact,  kDronedaroneFact, kErythromycinFact,
      kVerapamilFact,    kGastroFact,   kAntiplateletFact, kBleedingFact,    kAge80Fact,
      kAge75Fact,        kWeightFact,   kCreatinineFact,   kUnknownFact,     kHighClearanceFact};
  std::vector<std::pair<qsizetype, QString>> found;
  for (const QString& fact : facts) {
    const qsizetype at = reason.indexOf(fact, 0, Qt::CaseInsensitive);
    if (at >= 0) found.emplace_back(at, fact);
  }
  static const QRegularExpression clearance(QStringLiteral("ClCr (\\S+) mL/min"));
  const QRegularExpressionMatch match = clearance.match(reason);
  if (match.hasMatch())
    found.emplace_back(match.capturedStart(), QStringLiteral("ClCr ") + match.captured(1));
  std::sort(found.begin(), found.end());
  QStringList list;
  for (const auto& [at, fact] : found) list << fact;
  return list;
}

struct Advice {
  Dose dose = Dose::Unknown;
  QStringList facts;
};

// Whether the weight is 60 kg or less; unsure when the typed weight and the program's reading
// of it lie on either side.
inline bool AtMost60Kg(const Measurement& weight) {
  const bool read = weight.value <= 60.0L;
  if (!weight.exact) return read;
  try {
    if (((*weight.exact - MakeFraction(60, 1)).numerator <= 0) != read) throw Unsure{};
  } catch (const ExactOverflow&) {
  }
  return read;
}

// Every stop that applies, in the order of the rules: the valve, the mitral stenosis, the liver
// with coagulopathy, dialysis, the interactions, the lowest clearances.
inline std::vector<std::pair<QString, Dose>> Stops(Drug drug, const Patient& p,
                                                   const std::optional<OneDecimal>& clearance) {
  const bool dabigatran = drug == kDabigatran;
  const Dose strong = dabigatran ? Dose::Contraindicated : Dose::NotRecommended;
  std::vector<std::pair<QString, Dose>> stops;
  if (p.Has(kMechanicalValve)) stops.emplace_back(kValveFact, strong);
  if (p.Has(kMitralStenosis)) stops.emplace_back(kStenosisFact, Dose::NotRecommended);
  if (p.Has(kLiverCoagulopathy)) stops.emplace_back(kCoagulopathyFact, Dose::Contraindicated);
  if (p.Has(kDialysis)) stops.emplace_back(kDialysisFact, strong);
  std::vector<std::pair<Box, QString>> interactions;
  if (dabigatran) {
    interactions = {{kKetoconazole, kKetoconazoleFact},
                    {kCiclosporin, kCiclosporinFact},
                    {kDronedarone, kDronedaroneFact}};
  } else if (drug != kEdoxaban) {
    interactions = {{kKetoconazole, kKetoconazoleFact},
                    {kVoriconazole, kVoriconazoleFact},
                    {kHivProteaseInhibitor, kHivFact}};
    if (drug == kRivaroxaban) interactions.emplace_back(kDronedarone, kDronedaroneFact);
  }
  for (const auto& [box, fact] : interactions) {
    if (p.Has(box)) stops.emplace_back(fact, strong);
  }
  if (clearance && Below(*clearance, dabigatran ? 300 : 150))
    stops.emplace_back(ClearanceFact(*clearance), strong);
  return stops;
}

// The labelled dose and the facts its reason must name, in order, from the clearance as shown.
// Every stop counts, the strongest wins; only without any, no clearance is unknown; within the
// doses by clearance and patient, reduced wins over "to consider". Throws Unsure.
inline Advice AdviseDoac(Drug drug, const Patient& p, const std::optional<OneDecimal>& clearance) {
  const auto stops = Stops(drug, p, clearance);
  if (!stops.empty()) {
    Advice advice{Dose::NotRecommended, {}};
    for (const auto& [fact, dose] : stops) {
      advice.facts << fact;
      if (dose == Dose::Contraindicated) advice.dose = dose;
    }
    return advice;
  }
  if (!clearance) return {Dose::Unknown, {kUnknownFact}};
  const OneDecimal& c = *clearance;
  const bool light = AtMost60Kg(p.weight);
  QStringList facts;
  Dose dose = Dose::Reduced;
  switch (drug) {
    case kApixaban: {
      QStringList criteria;
      if (p.age >= 80) criteria << kAge80Fact;
      if (light) criteria << kWeightFact;
      if (!Below(CreatinineMicromol(p.creatinine, p.milligrams), 1326)) criteria << kCreatinineFact;
      if (Below(c, 300)) facts << ClearanceFact(c);
      if (criteria.size() >= 2) facts << criteria;
      break;
    }
    case kRivaroxaban:
      if (Below(c, 500)) facts << ClearanceFact(c);
      break;
    case kEdoxaban:
      if (Below(c, 501)) facts << ClearanceFact(c);
      if (light) facts << kWeightFact;
      for (const auto& [box, fact] :
           {std::pair{kCiclosporin, kCiclosporinFact}, std::pair{kDronedarone, kDronedaroneFact},
            std::pair{kErythromycin, kErythromycinFact},
            std::pair{kKetoconazole, kKetoconazoleFact}}) {
        if (p.Has(box)) facts << fact;
      }
      break;
    default:
      if (p.age >= 80) facts << kAge80Fact;
      if (p.Has(kVerapamil)) facts << kVerapamilFact;
      if (!facts.isEmpty()) break;
      dose = Dose::ToConsider;
      if (p.age >= 75) facts << kAge75Fact;
      if (Below(c, 501)) facts << ClearanceFact(c);
      if (p.Has(kGastroOesophageal)) facts << kGastroFact;
      if (p.Has(kAntiplateletOrNsaid)) facts << kAntiplateletFact;
      if (p.Has(kBleeding)) facts << kBleedingFact;
      break;
  }
  if (!facts.isEmpty()) return {dose, facts};
  Advice advice{Dose::Standard, {ClearanceFact(c)}};
  // The label asks for a careful evaluation of edoxaban at a high clearance.
  if (drug == kEdoxaban && !Below(c, 951)) advice.facts << kHighClearanceFact;
  return advice;
}

inline QString DoseText(Drug drug, Dose dose) {
  static const char* const standard[] = {"5 mg × 2/j", "20 mg × 1/j", "60 mg × 1/j",
                                         "150 mg × 2/j"};
  static const char* const reduced[] = {nullptr, "15 mg × 1/j", "30 mg × 1/j", "110 mg × 2/j"};
  switch (dose) {
    case Dose::Standard:
      return QString::fromUtf8(standard[drug]);
    case Dose::Reduced:
      return drug == kApixaban ? QStringLiteral("2") + QLatin1Char(DecimalSeparator()) +
                                     QStringLiteral("5 mg × 2/j")
                               : QString::fromUtf8(reduced[drug]);
    case Dose::ToConsider:
      return QStringLiteral("110 mg × 2/j à envisager");
    case Dose::NotRecommended:
      return QStringLiteral("Non recommandé");
    case Dose::Contraindicated:
      return QStringLiteral("Contre-indiqué");
    default:
      return QStringLiteral("Inconnue");
  }
}

}  // namespace pulsaris::testing::af
