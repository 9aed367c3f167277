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

#include "core/float_checks.h"
#include "core/numeric_text.h"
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
  kHivProteaseInhibitor, kAmiodarone, kClarithromycin, kTacrolimus, kSsriOrSnri, kStrongInducer,
  kBoxCount
};
// clang-format on
enum Drug { kApixaban, kRivaroxaban, kEdoxaban, kDabigatran, kDrugCount };
// The items of the stroke list.
enum StrokeHistory { kNoStroke, kTiaOrEmbolism, kStroke };
// The items of the cirrhosis list: none, then Child-Pugh A, B and C.
enum ChildPugh { kNoCirrhosis, kChildPughA, kChildPughB, kChildPughC };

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
  measurement.exact = ExactNumber(text, *value, DecimalSeparator());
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
  int childPugh = kNoCirrhosis;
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
         (p.Has(kLiverDisease) || p.Has(kLiverCoagulopathy) || p.childPugh != kNoCirrhosis) +
         (p.strokeHistory == kStroke) + p.Has(kBleeding) + p.Has(kLabileInr) + (p.age > 65) +
         p.Has(kAntiplateletOrNsaid) + p.Has(kAlcohol);
}

inline QString HasBledText(int score) {
  return score >= 3
             ? QStringLiteral("Risque hémorragique élevé : corriger les facteurs modifiables")
             : QStringLiteral("Risque hémorragique non élevé");
}

// ---- The doses ----

enum class Dose { Standard, Reduced, ToConsider, NotRecommended, Contraindicated, Unknown };

// What a reason names, by a few words of each fact; the clearance as "ClCr" and its shown value.
inline const QString kValveFact = QStringLiteral("valve mécanique");
inline const QString kStenosisFact = QStringLiteral("RM modéré à serré");
inline const QString kCoagulopathyFact = QStringLiteral("coagulopathie");
inline const QString kLiverFact = QStringLiteral("hépatopathie");  // not "hépatopathie avec"
inline const QString kDialysisFact = QStringLiteral("dialyse");
inline const QString kKetoconazoleFact = QStringLiteral("kétoconazole");
inline const QString kVoriconazoleFact = QStringLiteral("voriconazole");
inline const QString kHivFact = QStringLiteral("VIH ou cobicistat");
inline const QString kCiclosporinFact = QStringLiteral("ciclosporine");
inline const QString kDronedaroneFact = QStringLiteral("dronédarone");
inline const QString kInducerFact = QStringLiteral("inducteur puissant");
inline const QString kTacrolimusFact = QStringLiteral("tacrolimus");
inline const QString kErythromycinFact = QStringLiteral("érythromycine");
inline const QString kClarithromycinFact = QStringLiteral("clarithromycine");
inline const QString kAmiodaroneFact = QStringLiteral("amiodarone");
inline const QString kSsriFact = QStringLiteral("ISRS ou IRSN");
inline const QString kVerapamilFact = QStringLiteral("vérapamil");
inline const QString kGastroFact = QStringLiteral("gastrite");
inline const QString kAntiplateletFact = QStringLiteral("antiagrégant");
inline const QString kBleedingFact = QStringLiteral("antécédent hémorragique ou prédisposition");
inline const QString kAge80Fact = QStringLiteral("≥ 80");
inline const QString kAge75Fact = QStringLiteral("75 à 79");
inline const QString kWeightFact = QStringLiteral("poids ≤ 60 kg");
inline const QString kHeavyFact = QStringLiteral("poids > 120 kg");
inline const QString kLightFact = QStringLiteral("poids < 50 kg");
inline const QString kCreatinineFact = QStringLiteral("créatinine ≥");
inline const QString kOneCriterionFact = QStringLiteral("1 critère sur 3");
inline const QString kNoReductionFact = QStringLiteral("pas de réduction");
inline const QString kLowClearanceFact = QStringLiteral("ClCr < 30 mL/min");
inline const QString kHighClearanceFact = QStringLiteral("ClCr > 95 mL/min : efficacité moindre");
inline const QString kCautionFact = QStringLiteral("prudence :");
inline const QString kNoWeightFact = QStringLiteral("poids manquant");
inline const QString kNoCreatinineFact = QStringLiteral("créatinine manquante");
inline const QString kNeitherFact = QStringLiteral("poids et créatinine manquants");
inline const QString kCreatinineZeroFact = QStringLiteral("créatinine non valide");
// Any clearance, where the oracle is unsure of its text.
inline const QString kSomeClearanceFact = QStringLiteral("ClCr ?");

inline QString ClearanceFact(const OneDecimal& clearance) {
  return clearance.known ? QStringLiteral("ClCr ") + clearance.text : kSomeClearanceFact;
}

inline QString CirrhosisFact(int childPugh) {
  return QStringLiteral("Child-Pugh ") + QLatin1Char(static_cast<char>('A' + childPugh - 1));
}

// Every fact a reason names, each time it names it, in its order.
inline QStringList FactsOf(const QString& reason) {
  static const QString facts[] = {
      kValveFact,          kStenosisFact,      kCoagulopathyFact, kDialysisFact,
      kKetoconazoleFact,   kVoriconazoleFact,  kHivFact,          kCiclosporinFact,
      kDronedaroneFact,    kInducerFact,       kTacrolimusFact,   kErythromycinFact,
      kClarithromycinFact, kAmiodaroneFact,    kSsriFact,         kVerapamilFact,
      kGastroFact,         kAntiplateletFact,  kBleedingFact,     kAge80Fact,
      kAge75Fact,          kWeightFact,        kHeavyFact,        kLightFact,
      kCreatinineFact,     kOneCriterionFact,  kNoReductionFact,  kLowClearanceFact,
      kHighClearanceFact,  kCautionFact,       kNoWeightFact,     kNoCreatinineFact,
      kNeitherFact,        kCreatinineZeroFact};
  std::vector<std::pair<qsizetype, QString>> found;
  for (const QString& fact : facts) {
    for (qsizetype at = reason.indexOf(fact); at >= 0; at = reason.indexOf(fact, at + 1))
      found.emplace_back(at, fact);
  }
  static const QRegularExpression patterns[] = {
      QRegularExpression(QStringLiteral("ClCr ([^ <>]+) mL/min")),
      QRegularExpression(QStringLiteral("Child-Pugh [ABC]")),
      QRegularExpression(QStringLiteral("hépatopathie(?! avec)"))};
  for (const QRegularExpression& pattern : patterns) {
    for (auto it = pattern.globalMatch(reason); it.hasNext();) {
      const QRegularExpressionMatch match = it.next();
      found.emplace_back(match.capturedStart(), &pattern == &patterns[0]
                                                    ? QStringLiteral("ClCr ") + match.captured(1)
                                                    : match.captured(0));
    }
  }
  std::sort(found.begin(), found.end());
  QStringList list;
  for (const auto& [at, fact] : found) list << fact;
  return list;
}

struct Advice {
  Dose dose = Dose::Unknown;
  QStringList facts;
  bool caution = false;
};

// Whether the weight as typed lies beyond `bound` kg (below it when `below`), strictly; unsure
// when the typed weight and the program's reading of it lie on either side.
inline bool WeightBeyond(const Measurement& weight, int bound, bool below) {
  const long double limit = bound;
  const bool read = below ? weight.value < limit : weight.value > limit;
  if (!weight.exact) return read;
  try {
    const auto difference = (*weight.exact - MakeFraction(bound, 1)).numerator;
    if ((below ? difference < 0 : difference > 0) != read) throw Unsure{};
  } catch (const ExactOverflow&) {
  }
  return read;
}

// Whether the weight is 60 kg or less.
inline bool AtMost60Kg(const Measurement& weight) { return !WeightBeyond(weight, 60, false); }

// Every stop that applies, in the order of the rules: the valve, the mitral stenosis, the liver
// with coagulopathy, the cirrhosis, the liver enzymes, dialysis, the interactions, the lowest
// clearances.
inline std::vector<std::pair<QString, Dose>> Stops(Drug drug, const Patient& p,
                                                   const std::optional<OneDecimal>& clearance) {
  const bool dabigatran = drug == kDabigatran;
  const Dose strong = dabigatran ? Dose::Contraindicated : Dose::NotRecommended;
  const Dose nr = Dose::NotRecommended, ci = Dose::Contraindicated;
  std::vector<std::pair<QString, Dose>> stops;
  if (p.Has(kMechanicalValve)) stops.emplace_back(kValveFact, strong);
  if (p.Has(kMitralStenosis)) stops.emplace_back(kStenosisFact, nr);
  if (p.Has(kLiverCoagulopathy)) stops.emplace_back(kCoagulopathyFact, ci);
  // Child-Pugh B stops rivaroxaban alone; C stops every one, the strongest for two.
  if (p.childPugh == kChildPughC || (p.childPugh == kChildPughB && drug == kRivaroxaban))
    stops.emplace_back(CirrhosisFact(p.childPugh), drug == kRivaroxaban || dabigatran ? ci : nr);
  if (dabigatran && p.Has(kLiverDisease)) stops.emplace_back(kLiverFact, nr);
  if (p.Has(kDialysis)) stops.emplace_back(kDialysisFact, strong);
  struct Interaction {
    Box box;
    QString fact;
    std::optional<Dose> dose[kDrugCount];
  };
  const std::optional<Dose> no;
  const Interaction interactions[] = {
      {kKetoconazole, kKetoconazoleFact, {nr, nr, no, ci}},
      {kVoriconazole, kVoriconazoleFact, {nr, nr, no, no}},
      {kHivProteaseInhibitor, kHivFact, {nr, nr, nr, nr}},
      {kCiclosporin, kCiclosporinFact, {no, no, no, ci}},
      {kDronedarone, kDronedaroneFact, {no, nr, no, ci}},
      {kStrongInducer, kInducerFact, {no, nr, no, nr}},
      {kTacrolimus, kTacrolimusFact, {no, no, no, nr}},
  };
  for (const Interaction& interaction : interactions) {
    if (p.Has(interaction.box) && interaction.dose[drug])
      stops.emplace_back(interaction.fact, *interaction.dose[drug]);
  }
  if (clearance && Below(*clearance, dabigatran ? 300 : 150))
    stops.emplace_back(ClearanceFact(*clearance), strong);
  return stops;
}

// The label's cautions on a dose given, in the order of each drug's list. Throws Unsure.
inline QStringList Cautions(Drug drug, const Patient& p, const OneDecimal& c) {
  const bool apixaban = drug == kApixaban, rivaroxaban = drug == kRivaroxaban;
  const bool edoxaban = drug == kEdoxaban, dabigatran = drug == kDabigatran;
  QStringList causes;
  const bool mild = p.childPugh == kChildPughA || p.childPugh == kChildPughB;
  if (((apixaban || edoxaban) && mild) || (dabigatran && p.childPugh == kChildPughB))
    causes << CirrhosisFact(p.childPugh);
  if (!dabigatran && p.Has(kLiverDisease)) causes << kLiverFact;
  if ((apixaban || edoxaban) && p.Has(kStrongInducer)) causes << kInducerFact;
  if (p.Has(kAntiplateletOrNsaid)) causes << kAntiplateletFact;
  if (p.Has(kSsriOrSnri)) causes << kSsriFact;
  if (dabigatran && p.Has(kVerapamil)) causes << kVerapamilFact;
  if (dabigatran && p.Has(kAmiodarone)) causes << kAmiodaroneFact;
  if ((rivaroxaban || dabigatran) && p.Has(kClarithromycin)) causes << kClarithromycinFact;
  if (rivaroxaban && p.Has(kErythromycin)) causes << kErythromycinFact;
  if (dabigatran && p.Has(kVoriconazole)) causes << kVoriconazoleFact;
  if (rivaroxaban && Below(c, 300)) causes << kLowClearanceFact;
  if (edoxaban && !Below(c, 951)) causes << kHighClearanceFact;
  if (WeightBeyond(p.weight, 120, false)) causes << kHeavyFact;
  if (dabigatran && WeightBeyond(p.weight, 50, true)) causes << kLightFact;
  return causes;
}

// What is missing when there is no clearance (the ages of the window stay below 140).
inline QStringList MissingFacts(const Patient& p) {
  if (!p.weight.present && !p.creatinine.present) return {kNeitherFact};
  QStringList facts;
  if (!p.weight.present) facts << kNoWeightFact;
  if (!p.creatinine.present) {
    facts << kNoCreatinineFact;
  } else if (CreatinineMicromol(p.creatinine, p.milligrams).tenths == 0) {
    facts << kCreatinineZeroFact;
  }
  return facts;
}

// The labelled dose and the facts its reason must name, in order, from the clearance as shown.
// Every stop counts, the strongest wins; only without any, no clearance leaves the dose
// unknown; within the doses by clearance and patient, reduced wins over "to consider", and
// every factor is named. A dose given then names its cautions. Throws Unsure.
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
  if (!clearance) return {Dose::Unknown, MissingFacts(p)};
  const OneDecimal& c = *clearance;
  const bool light = AtMost60Kg(p.weight);
  QStringList facts;
  Dose dose = Dose::Standard;
  switch (drug) {
    case kApixaban: {
      QStringList criteria;
      if (p.age >= 80) criteria << kAge80Fact;
      if (light) criteria << kWeightFact;
      if (!Below(CreatinineMicromol(p.creatinine, p.milligrams), 1326)) criteria << kCreatinineFact;
      const bool severe = Below(c, 300);
      facts << ClearanceFact(c);
      if (criteria.size() >= 2) {
        if (!severe) facts.clear();
        facts << criteria;
      } else if (criteria.size() == 1) {
        facts << kOneCriterionFact << criteria;
        if (!severe) facts << kNoReductionFact;
      }
      if (severe || criteria.size() >= 2) dose = Dose::Reduced;
      break;
    }
    case kRivaroxaban:
      facts << ClearanceFact(c);
      if (Below(c, 500)) dose = Dose::Reduced;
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
      if (facts.isEmpty()) {
        facts << ClearanceFact(c);
      } else {
        dose = Dose::Reduced;
      }
      break;
    default: {
      if (p.age >= 80) facts << kAge80Fact;
      if (p.Has(kVerapamil)) facts << kVerapamilFact;
      const bool reducing = !facts.isEmpty();
      if (p.age >= 75 && p.age < 80) facts << kAge75Fact;
      if (Below(c, 501)) facts << ClearanceFact(c);
      if (p.Has(kGastroOesophageal)) facts << kGastroFact;
      if (p.Has(kAntiplateletOrNsaid)) facts << kAntiplateletFact;
      if (p.Has(kBleeding)) facts << kBleedingFact;
      if (reducing) {
        dose = Dose::Reduced;
      } else if (!facts.isEmpty()) {
        dose = Dose::ToConsider;
      } else {
        facts << ClearanceFact(c);
      }
      break;
    }
  }
  Advice advice{dose, facts};
  const QStringList cautions = Cautions(drug, p, c);
  if (!cautions.isEmpty()) {
    advice.caution = true;
    advice.facts << kCautionFact << cautions;
  }
  return advice;
}

inline QString DoseText(Drug drug, const Advice& advice) {
  static const char* const standard[] = {"5 mg × 2/j", "20 mg × 1/j", "60 mg × 1/j",
                                         "150 mg × 2/j"};
  static const char* const reduced[] = {nullptr, "15 mg × 1/j", "30 mg × 1/j", "110 mg × 2/j"};
  QString text;
  switch (advice.dose) {
    case Dose::Standard:
      text = QString::fromUtf8(standard[drug]);
      break;
    case Dose::Reduced:
      text = drug == kApixaban ? QStringLiteral("2") + QLatin1Char(DecimalSeparator()) +
                                     QStringLiteral("5 mg × 2/j")
                               : QString::fromUtf8(reduced[drug]);
      break;
    case Dose::ToConsider:
      text = QStringLiteral("110 mg × 2/j à envisager");
      break;
    case Dose::NotRecommended:
      return QStringLiteral("Non recommandé");
    case Dose::Contraindicated:
      return QStringLiteral("Contre-indiqué");
    default:
      return QStringLiteral("Non calculable");
  }
  return advice.caution ? text + QStringLiteral(" — prudence") : text;
}

}  // namespace pulsaris::testing::af
