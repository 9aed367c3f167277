#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "monkey/unit_switch_oracle.h"
#include "support/exact_decimal.h"

// The Lipides rules as the monkey's oracle reads them from the guidelines (ESC/EAS 2019 and its
// 2025 focused update), apart from the program's model: the one reading of the LDL-C (g/L at two
// decimals, half away from zero, a mmol/L value divided by 2.58 first), the category of Table 3
// and what decided it, SCORE2 set aside, the goal and its class, the untreated LDL-C, Table 4 and
// the statin indications, the ladder, the proposal and the advice, and the values on an edge. The
// typed decimals are taken in exact arithmetic; levels are hundredths of g/L.
namespace pulsaris::testing::lipids {

// Thrown where only the program's own extended steps can tell (a long text within a hair of a
// rounding half or of a threshold); the results are then left unchecked.
struct Unsure {};

// In the order of the therapy list.
enum class Therapy { None, Moderate, High, HighEze, Pcsk9, HighPcsk9, HighEzePcsk9 };
inline constexpr int kTherapyCount = 7;
// In the order of the lists.
enum class Diabetes { None, NoneOfThese, YoungRecent, Longstanding, OrganDamage };
enum class DiabetesType { NotStated, Type1, Type2 };
enum class Fh { None, Without, With };

enum class Risk { Unknown, Low, Moderate, High, VeryHigh };
// Table 3's sources, in the order "what decided it" names them.
enum class Source { Ascvd, Diabetes, Kidneys, Fh, Marked, Untreated, Score2 };
// Why a SCORE2 is set aside, in this order.
enum class Exclusion { Ascvd, Diabetes, Kidneys, Fh, Therapy };
// Table 4's cells: A lifestyle advice, B consider a drug if uncontrolled, B' consider adding a
// drug, C drug at once.
enum class Cell { A, B, BPrime, C };
enum class Indication { None, Kidneys, Type1, Fh };
enum class Advice {
  Unknown,
  AtGoal,
  Lifestyle,
  ConsiderIfUncontrolled,
  ConsiderDrug,
  NoStartOnDialysis,
  ContinueOnDialysis,
  Step,
  NotReachable,
  NoDrugPregnancy
};

// A recommendation's class and level of evidence; level 0 where the source states none.
struct Class {
  enum Grade { I, IIa, IIb } grade;
  char level;
};

// What each therapy holds (statin 0 none, 1 moderate, 2 high intensity) and its average LDL-C
// reduction (ESC/EAS 2019, Figure 3).
struct Drugs {
  int statin;
  bool ezetimibe, pcsk9;
  int reduction;
};
inline const Drugs& DrugsOf(Therapy therapy) {
  static const Drugs drugs[kTherapyCount] = {
      {0, false, false, 0}, {1, false, false, 30}, {2, false, false, 50}, {2, true, false, 65},
      {0, false, true, 60}, {2, false, true, 75},  {2, true, true, 85}};
  return drugs[static_cast<int>(therapy)];
}
inline constexpr Therapy kLadder[] = {Therapy::Moderate, Therapy::High, Therapy::HighEze,
                                      Therapy::HighEzePcsk9};

// ---- Exact values ----

inline bool Less(const Fraction& a, const Fraction& b) { return (a - b).numerator < 0; }
inline Fraction Hundredths(long long units) { return MakeFraction(units, 100); }

// Half away from zero at `decimals`; `half` when the value lies exactly on one. Unsure within a
// relative 1e-14 of a half without being on it, where the program's extended steps may round
// either way.
struct Rounded {
  long long units;
  bool half;
};
inline Rounded RoundHalfAway(const Fraction& value, int decimals) {
  Fraction scaled = value;
  for (int i = 0; i < decimals; ++i) scaled = scaled * MakeFraction(10, 1);
  const bool negative = scaled.numerator < 0;
  const ExactInteger magnitude = negative ? -scaled.numerator : scaled.numerator;
  ExactInteger units = magnitude / scaled.denominator;
  const ExactInteger rest = magnitude % scaled.denominator;
  const ExactInteger toNext = scaled.denominator - rest;
  const ExactInteger fromHalf = rest > toNext ? rest - toNext : toNext - rest;
  if (fromHalf != 0 &&
      static_cast<long double>(fromHalf) * 1e14L < 2 * static_cast<long double>(magnitude))
    throw Unsure{};
  if (rest >= toNext) ++units;
  if (units > LLONG_MAX / 4) throw ExactOverflow{};
  const auto whole = static_cast<long long>(units);
  return {negative ? -whole : whole, rest == toNext};
}

// A field's text: no number, or the number the program reads and, where it is short, the exact
// value typed.
struct Typed {
  bool empty = true;
  std::optional<long double> value;
  std::optional<Fraction> exact;
};
inline Typed ReadTyped(const QString& shown) {
  Typed typed;
  const std::string text = EitherSeparatorAs(shown.toStdString(), DecimalSeparator());
  if (text.empty()) return typed;
  typed.empty = false;
  typed.value = TryParseNumber(text);
  if (typed.value) typed.exact = ExactNumber(text, *typed.value, DecimalSeparator());
  return typed;
}

// The extended value as FormatNumber writes it at `decimals`, in units; unsure when a few units
// in the last place either way would write it otherwise.
inline long long ExtendedUnits(long double value, int decimals) {
  const std::string pattern = DecimalsPattern(decimals);
  const std::string text = FormatNumber(pattern, value);
  long double below = value, above = value;
  for (int i = 0; i < 8; ++i) {
    below = std::nextafter(below, -1.0L);
    above = std::nextafter(above, 1e30L);
  }
  if (FormatNumber(pattern, below) != text || FormatNumber(pattern, above) != text) throw Unsure{};
  return ShownUnits(value, decimals);
}

// The typed value against `bound`: -1 below, 0 on it, 1 above; throws Unsure on a long text at
// the bound.
inline int TypedCompare(const Typed& typed, const Fraction& bound) {
  try {
    if (typed.exact) {
      const ExactInteger difference = (*typed.exact - bound).numerator;
      return difference < 0 ? -1 : difference > 0 ? 1 : 0;
    }
  } catch (const ExactOverflow&) {
    // More digits than 128 bits hold: the extended value, unless at the bound.
  }
  const long double b =
      static_cast<long double>(bound.numerator) / static_cast<long double>(bound.denominator);
  if (std::fabs(*typed.value - b) <= std::fabs(b) * 1e-15L) throw Unsure{};
  return *typed.value < b ? -1 : 1;
}
inline bool TypedBelow(const Typed& typed, const Fraction& bound) {
  return TypedCompare(typed, bound) < 0;
}

// ---- The measurements ----

// The one reading of an LDL-C, in hundredths of g/L (the value typed when no number).
inline long long LdlReading(const Typed& typed, bool grams) {
  const long double g = grams ? *typed.value : *typed.value / 2.58L;
  // Far beyond every reading taken, where no rounding matters.
  if (std::fabs(g) > 1e6L) return g > 0 ? LLONG_MAX / 4 : -(LLONG_MAX / 4);
  try {
    if (typed.exact)
      return RoundHalfAway(grams ? *typed.exact : *typed.exact * MakeFraction(100, 258), 2).units;
  } catch (const ExactOverflow&) {
    // More digits than 128 bits hold: the extended value, unless near a half.
  }
  if (std::fabs(g) < 0.004L) return 0;
  return ExtendedUnits(g, 2);
}

// An LDL-C is taken when its reading is 0.01 to 20.00 g/L; empty, it is unknown, and taken as
// such.
inline bool LdlReadingTaken(long long hundredths) { return hundredths >= 1 && hundredths <= 2000; }

// The eGFR band: 0 below 30, 1 from 30 to below 60, 2 from 60 on.
inline int EgfrBand(const Typed& typed) {
  if (TypedBelow(typed, MakeFraction(30, 1))) return 0;
  return TypedBelow(typed, MakeFraction(60, 1)) ? 1 : 2;
}
// An eGFR is taken above 0; a SCORE2 above 0 and at most 100 %, then read at one decimal.
inline bool EgfrTaken(const Typed& typed) {
  return typed.value && (typed.exact ? typed.exact->numerator > 0 : *typed.value > 0);
}
inline bool Score2Taken(const Typed& typed) {
  return EgfrTaken(typed) && TypedCompare(typed, MakeFraction(100, 1)) <= 0;
}
inline long long Score2Tenths(const Typed& typed) {
  try {
    if (typed.exact) return RoundHalfAway(*typed.exact, 1).units;
  } catch (const ExactOverflow&) {
    // More digits than 128 bits hold: the extended value, unless near a half.
  }
  return ExtendedUnits(*typed.value, 1);
}

// ---- The patient ----

struct Patient {
  bool grams = true;  // the LDL-C's unit
  Therapy therapy = Therapy::None;
  bool intoleranceBox = false, ascvdBox = false, recurrent = false, polyvascular = false;
  Diabetes diabetes = Diabetes::None;
  DiabetesType type = DiabetesType::NotStated;  // NotStated without diabetes
  std::optional<int> egfrBand;
  bool dialysis = false;
  Fh fh = Fh::None;
  bool marked = false;
  std::optional<long long> score2;  // tenths of a per cent
  bool score2Before = false;        // read with a therapy only
  bool pregnancy = false;
  std::optional<long long> ldl;        // the reading
  Typed ldlTyped;                      // in the unit of the LDL-C
  std::optional<long long> untreated;  // the field's reading, read with a therapy only
  Typed untreatedTyped;
};

struct Step {
  Therapy therapy;
  Fraction expected;  // g/L
  long long shown;    // hundredths of g/L
  bool reaches;
};

// A value typed in mmol/L whose reading and the ESC's mmol/L print part at an edge.
struct Borderline {
  Typed typed;
  long long reading;
  bool untreatedEdge;
};

struct Evaluation {
  bool ascvd = false, intolerant = false, treated = false, dialysisWithoutAscvd = false;
  Risk risk = Risk::Unknown;
  std::vector<Source> sources;
  std::vector<Exclusion> exclusions;
  int goal = 0;  // hundredths of g/L, 0 none
  bool halving = false;
  std::optional<Class> goalClass;
  bool informational = false;
  bool typeNeededForGoal = false;
  bool recurrentSetAside = false;
  std::optional<long long> measured;  // the measured untreated LDL-C, read
  std::optional<Fraction> projected;  // g/L
  std::optional<Fraction> baseline;   // of every >= 50 %
  bool untreatedNotAbove = false;
  std::optional<bool> atGoal;
  std::optional<Cell> cell;
  std::optional<Class> cellClass;
  Indication indication = Indication::None;
  bool typeNeeded = false;
  std::vector<Step> steps;
  Advice advice = Advice::Unknown;
  std::optional<Step> proposed, next, alternative, upfront, reserved;
  std::optional<Class> pcsk9Class;
  bool bempedoic = false;
  std::vector<Borderline> borderline;
};

inline bool Contains(const std::vector<Step>& steps, Therapy therapy) {
  return std::any_of(steps.begin(), steps.end(),
                     [therapy](const Step& step) { return step.therapy == therapy; });
}

// How many changes a step makes to the therapy taken: a statin started or raised, each drug added.
inline int Changes(Therapy from, Therapy to) {
  const Drugs &a = DrugsOf(from), &b = DrugsOf(to);
  return (b.statin > a.statin) + (b.ezetimibe && !a.ezetimibe) + (b.pcsk9 && !a.pcsk9);
}

// Table 3, the highest category any source reaches; SCORE2 only without its exclusions.
inline void Categorise(const Patient& p, Evaluation& e) {
  if (p.score2) {
    if (e.ascvd) e.exclusions.push_back(Exclusion::Ascvd);
    if (p.diabetes != Diabetes::None) e.exclusions.push_back(Exclusion::Diabetes);
    if ((p.egfrBand && *p.egfrBand < 2) || p.dialysis) e.exclusions.push_back(Exclusion::Kidneys);
    if (p.fh != Fh::None) e.exclusions.push_back(Exclusion::Fh);
    if (e.treated && !p.score2Before) e.exclusions.push_back(Exclusion::Therapy);
  }
  std::vector<std::pair<Source, Risk>> reached;
  if (e.ascvd) reached.push_back({Source::Ascvd, Risk::VeryHigh});
  if (p.diabetes == Diabetes::OrganDamage) reached.push_back({Source::Diabetes, Risk::VeryHigh});
  if (p.diabetes == Diabetes::Longstanding) reached.push_back({Source::Diabetes, Risk::High});
  if (p.diabetes == Diabetes::YoungRecent) reached.push_back({Source::Diabetes, Risk::Moderate});
  if (p.dialysis || (p.egfrBand && *p.egfrBand == 0)) {
    reached.push_back({Source::Kidneys, Risk::VeryHigh});
  } else if (p.egfrBand && *p.egfrBand == 1) {
    reached.push_back({Source::Kidneys, Risk::High});
  }
  if (p.fh != Fh::None)
    reached.push_back({Source::Fh, p.fh == Fh::With ? Risk::VeryHigh : Risk::High});
  if (p.marked) reached.push_back({Source::Marked, Risk::High});
  if (e.measured && *e.measured >= 190) reached.push_back({Source::Untreated, Risk::High});
  if (p.score2 && e.exclusions.empty()) {
    const long long s = *p.score2;
    reached.push_back({Source::Score2, s >= 200   ? Risk::VeryHigh
                                       : s >= 100 ? Risk::High
                                       : s >= 20  ? Risk::Moderate
                                                  : Risk::Low});
  }
  for (const auto& [source, risk] : reached) e.risk = std::max(e.risk, risk);
  for (const auto& [source, risk] : reached) {
    if (risk == e.risk) e.sources.push_back(source);
  }
}

// The goal and the strongest row of its class (ESC/EAS 2019, unchanged in 2025).
inline void SetGoal(const Patient& p, Evaluation& e) {
  const bool onStatin = DrugsOf(p.therapy).statin > 0;
  e.recurrentSetAside = p.recurrent && !onStatin;
  switch (e.risk) {
    case Risk::Unknown:
      return;
    case Risk::Low:
      e.goal = 116;
      break;
    case Risk::Moderate:
      e.goal = 100;
      break;
    case Risk::High:
      e.goal = 70;
      break;
    case Risk::VeryHigh:
      e.goal = (p.recurrent && onStatin) || p.polyvascular ? 40 : 55;
      break;
  }
  e.halving = e.goal <= 70;
  e.informational = e.dialysisWithoutAscvd;
  e.typeNeededForGoal = e.risk == Risk::VeryHigh && !e.ascvd && p.diabetes != Diabetes::None &&
                        p.type == DiabetesType::NotStated;
  if (e.informational || e.typeNeededForGoal) return;
  switch (e.goal) {
    case 40:
      e.goalClass = p.recurrent && onStatin ? Class{Class::IIb, 'B'} : Class{Class::IIb, 0};
      break;
    case 55:
      if (e.ascvd || (p.diabetes != Diabetes::None && p.type == DiabetesType::Type2)) {
        e.goalClass = Class{Class::I, 'A'};
      } else {
        e.goalClass = p.fh != Fh::None ? Class{Class::IIa, 'C'} : Class{Class::I, 'C'};
      }
      break;
    case 70:
      e.goalClass = Class{Class::I, 'A'};
      break;
    case 100:
      e.goalClass = Class{Class::IIa, 'A'};
      break;
    default:
      e.goalClass = Class{Class::IIb, 'A'};
      break;
  }
}

// Table 4 of 2025 with Recommendation Table 1's classes; the last column from 1.90 g/L on.
inline void SetCell(Risk risk, long long r, Evaluation& e) {
  const int column = r < 55 ? 0 : r < 70 ? 1 : r < 100 ? 2 : r < 116 ? 3 : r < 190 ? 4 : 5;
  static const Cell grid[4][6] = {
      {Cell::A, Cell::A, Cell::A, Cell::A, Cell::B, Cell::C},  // low: N/A from 1.90, never reached
      {Cell::A, Cell::A, Cell::A, Cell::B, Cell::B, Cell::C},  // moderate: the same
      {Cell::A, Cell::A, Cell::B, Cell::C, Cell::C, Cell::C},
      {Cell::BPrime, Cell::BPrime, Cell::C, Cell::C, Cell::C, Cell::C}};
  const Cell cell = grid[static_cast<int>(risk) - 1][column];
  e.cell = cell;
  if (cell == Cell::B || (cell == Cell::BPrime && r >= 55)) e.cellClass = Class{Class::IIa, 'A'};
  if (cell == Cell::C) e.cellClass = Class{Class::I, 'A'};
}

inline Step MakeStep(const Patient& p, const Evaluation& e, Therapy step) {
  // Today's reading projected to no therapy, then lowered by the step's average reduction.
  const Fraction expectedHundredths =
      MakeFraction(*p.ldl * (100 - DrugsOf(step).reduction), 100 - DrugsOf(p.therapy).reduction);
  const Fraction expected = expectedHundredths * MakeFraction(1, 100);
  const long long shown = RoundHalfAway(expectedHundredths, 0).units;
  const bool reaches =
      shown < e.goal && (!e.halving || !Less(*e.baseline * MakeFraction(1, 2), expected));
  return {step, expected, shown, reaches};
}

inline void Ladder(const Patient& p, Evaluation& e) {
  const Drugs& taken = DrugsOf(p.therapy);
  for (Therapy therapy : kLadder) {
    const Drugs& d = DrugsOf(therapy);
    const bool holds =
        d.statin >= taken.statin && (d.ezetimibe || !taken.ezetimibe) && (d.pcsk9 || !taken.pcsk9);
    if (!holds || Changes(p.therapy, therapy) == 0 || e.intolerant || e.dialysisWithoutAscvd)
      continue;
    if (d.pcsk9 && !taken.pcsk9 && e.risk != Risk::VeryHigh) continue;
    e.steps.push_back(MakeStep(p, e, therapy));
  }
}

inline bool NotClassI(const std::optional<Class>& c) { return c && c->grade != Class::I; }

// A step's class by what it adds: a PCSK9 inhibitor the group's, ezetimibe I B, a high-intensity
// statin I A; a moderate statin none.
inline std::optional<Class> StepClass(Therapy from, Therapy step, const Evaluation& e) {
  const Drugs &a = DrugsOf(from), &b = DrugsOf(step);
  if (b.pcsk9 && !a.pcsk9) return e.pcsk9Class;
  if (b.ezetimibe && !a.ezetimibe) return Class{Class::I, 'B'};
  if (b.statin == 2) return Class{Class::I, 'A'};
  return std::nullopt;
}

// The values typed in mmol/L on an edge: today's LDL-C at the goal, at Table 4's band edges or,
// untreated, at 1.90 g/L; a measured untreated value typed in its field at 1.90 g/L. The ESC's
// mmol/L prints: < 1.0, 1.4, 1.8, 2.6, 3.0; Table 4 ">= 4.9", Table 3 "> 4.9".
inline void FindBorderline(const Patient& p, Evaluation& e) {
  if (p.grams || e.risk == Risk::Unknown) return;
  struct Edge {
    long long grams;
    Fraction print;
  };
  static const Edge goals[] = {{40, MakeFraction(10, 10)},
                               {55, MakeFraction(14, 10)},
                               {70, MakeFraction(18, 10)},
                               {100, MakeFraction(26, 10)},
                               {116, MakeFraction(30, 10)}};
  const auto parts = [](const Typed& x, long long r, const Edge& edge) {
    return (r < edge.grams) != TypedBelow(x, edge.print);
  };
  const Fraction untreatedPrint = MakeFraction(49, 10);
  const auto onUntreatedEdge = [&](const Typed& x, long long r) {
    const int side = TypedCompare(x, untreatedPrint);
    return (r >= 190) != (side >= 0) || (r >= 190) != (side > 0);
  };
  if (p.ldl) {
    const long long r = *p.ldl;
    bool flagged = false;
    for (const Edge& edge : goals) {
      if (edge.grams == e.goal && parts(p.ldlTyped, r, edge)) flagged = true;
      if (e.cell && edge.grams != 40 && parts(p.ldlTyped, r, edge)) flagged = true;
    }
    if (e.cell && (r >= 190) != (TypedCompare(p.ldlTyped, untreatedPrint) >= 0)) flagged = true;
    const bool untreated = !e.treated && onUntreatedEdge(p.ldlTyped, r);
    if (flagged || untreated) e.borderline.push_back({p.ldlTyped, r, untreated});
  }
  if (e.treated && p.untreated && onUntreatedEdge(p.untreatedTyped, *p.untreated))
    e.borderline.push_back({p.untreatedTyped, *p.untreated, true});
}

inline Evaluation Evaluate(const Patient& p) {
  Evaluation e;
  const Drugs& taken = DrugsOf(p.therapy);
  e.ascvd = p.ascvdBox || p.recurrent || p.polyvascular;
  e.intolerant = p.intoleranceBox || p.therapy == Therapy::Pcsk9;
  e.treated = p.therapy != Therapy::None;
  e.dialysisWithoutAscvd = p.dialysis && !e.ascvd;

  // The untreated LDL-C: measured (the LDL-C typed with no therapy, else the field), projected
  // from the therapy's average reduction; the measured one is the baseline of every >= 50 %.
  e.measured = e.treated ? p.untreated : p.ldl;
  if (p.ldl) e.projected = MakeFraction(*p.ldl, 100 - taken.reduction);
  e.baseline = e.measured ? std::optional<Fraction>(Hundredths(*e.measured)) : e.projected;
  e.untreatedNotAbove = e.treated && p.untreated && p.ldl && *p.untreated <= *p.ldl;

  Categorise(p, e);
  SetGoal(p, e);
  if (e.risk == Risk::VeryHigh) {
    e.pcsk9Class = e.ascvd            ? Class{Class::I, 'A'}
                   : p.fh != Fh::None ? Class{Class::I, 'C'}
                                      : Class{Class::IIb, 'C'};
  }
  const bool table4 = !e.ascvd && !e.treated && !p.dialysis && e.risk != Risk::Unknown;
  if (table4) {
    if (p.egfrBand && *p.egfrBand < 2) {
      e.indication = Indication::Kidneys;
    } else if (p.diabetes != Diabetes::None && p.type == DiabetesType::Type1 &&
               e.risk >= Risk::High) {
      e.indication = Indication::Type1;
    } else if (p.fh != Fh::None) {
      e.indication = Indication::Fh;
    }
  }
  if (e.goal == 0 || !p.ldl) {
    e.typeNeeded = e.typeNeededForGoal;
    FindBorderline(p, e);
    return e;
  }

  const long long r = *p.ldl;
  e.atGoal = r < e.goal && (!e.halving || !Less(*e.baseline * MakeFraction(1, 2), Hundredths(r)));
  if (table4) SetCell(e.risk, r, e);
  const bool lifestyleCell = e.cell && *e.cell != Cell::C && e.indication == Indication::None;
  e.typeNeeded = e.typeNeededForGoal || (lifestyleCell && p.diabetes != Diabetes::None &&
                                         p.type == DiabetesType::NotStated && e.risk >= Risk::High);
  Ladder(p, e);

  // The proposal: one change to the therapy taken, a PCSK9 inhibitor only after statin +
  // ezetimibe; the first that reaches, else the last.
  std::optional<Step> candidate;
  for (const Step& step : e.steps) {
    if (Changes(p.therapy, step.therapy) != 1) continue;
    if (DrugsOf(step.therapy).pcsk9 && !taken.pcsk9 && p.therapy != Therapy::HighEze) continue;
    candidate = step;
    if (step.reaches) break;
  }
  if (p.pregnancy) {
    e.advice = Advice::NoDrugPregnancy;
  } else if (*e.atGoal) {
    e.advice = Advice::AtGoal;
  } else if (e.dialysisWithoutAscvd) {
    e.advice = e.treated ? Advice::ContinueOnDialysis : Advice::NoStartOnDialysis;
  } else if (lifestyleCell) {
    e.advice = e.typeNeeded         ? Advice::Unknown
               : *e.cell == Cell::A ? Advice::Lifestyle
               : *e.cell == Cell::B ? Advice::ConsiderIfUncontrolled
                                    : Advice::ConsiderDrug;
  } else if (candidate) {
    e.advice = Advice::Step;
    e.proposed = candidate;
  } else {
    e.advice = Advice::NotReachable;
  }
  if (e.proposed) {
    for (std::size_t i = 0; i + 1 < e.steps.size(); ++i) {
      if (e.steps[i].therapy == e.proposed->therapy) e.next = e.steps[i + 1];
    }
  }
  const bool stepOrNone = e.advice == Advice::Step || e.advice == Advice::NotReachable;
  if (p.therapy == Therapy::High && e.risk == Risk::VeryHigh && !p.intoleranceBox &&
      !e.dialysisWithoutAscvd && e.advice != Advice::NoDrugPregnancy &&
      !MakeStep(p, e, Therapy::HighEze).reaches) {
    e.alternative = MakeStep(p, e, Therapy::HighPcsk9);
  }
  if (e.proposed && e.proposed->therapy == Therapy::High && !e.treated && p.fh != Fh::None &&
      Contains(e.steps, Therapy::HighEze)) {
    e.upfront = MakeStep(p, e, Therapy::HighEze);
  }
  const bool noneReaches =
      std::none_of(e.steps.begin(), e.steps.end(), [](const Step& step) { return step.reaches; });
  e.bempedoic =
      e.risk >= Risk::High && !*e.atGoal && !e.intolerant && !e.dialysisWithoutAscvd &&
      stepOrNone &&
      (noneReaches || (e.proposed && NotClassI(StepClass(p.therapy, e.proposed->therapy, e))) ||
       (e.next && NotClassI(StepClass(e.proposed->therapy, e.next->therapy, e))));
  if (e.risk < Risk::VeryHigh && stepOrNone && noneReaches && !e.intolerant && !taken.pcsk9)
    e.reserved = MakeStep(p, e, Therapy::HighEzePcsk9);
  FindBorderline(p, e);
  return e;
}

// ---- What the window shows ----

// In an expected line, a level in mmol/L: any two-decimal value that reads as those hundredths of
// g/L will do (the window may convert the level read or the value before it was read).
inline const QChar kLevelOpens = QChar(0xE000);
inline const QChar kLevelCloses = QChar(0xE001);
inline QString MmolLevel(long long hundredths) {
  return kLevelOpens + QString::number(hundredths) + kLevelCloses;
}

// How many characters of `shown`, from `at`, make a two-decimal mmol/L value read as
// `hundredths`; 0 when none do.
inline qsizetype MmolLevelAt(const QString& shown, qsizetype at, long long hundredths) {
  qsizetype end = at;
  while (end < shown.size() &&
         (shown[end].isDigit() || shown[end] == QLatin1Char(DecimalSeparator())))
    ++end;
  const auto plain = ReadPlainDecimal(shown.mid(at, end - at).toStdString(), DecimalSeparator());
  if (!plain || plain->writtenDecimals != 2) return 0;
  const bool reads = RoundHalfAway(plain->value * MakeFraction(100, 258), 2).units == hundredths;
  return reads ? end - at : 0;
}

// Whether `shown` begins with `expected` (the whole of it when `whole`), its mmol/L levels read
// as they must.
inline bool MatchesWithLevels(const QString& shown, const QString& expected, bool whole) {
  qsizetype at = 0, from = 0;
  while (from < expected.size()) {
    const qsizetype level = expected.indexOf(kLevelOpens, from);
    const QString literal = expected.mid(from, level < 0 ? -1 : level - from);
    if (QStringView(shown).mid(at, literal.size()) != literal) return false;
    at += literal.size();
    if (level < 0) break;
    const qsizetype closes = expected.indexOf(kLevelCloses, level);
    const qsizetype length =
        MmolLevelAt(shown, at, expected.mid(level + 1, closes - level - 1).toLongLong());
    if (length == 0) return false;
    at += length;
    from = closes + 1;
  }
  return !whole || at == shown.size();
}

// A line of a result: one of `whole`; or, when there is none, a line that begins with
// `beginning`, holds each of `holds` and none of `lacks`.
struct Line {
  QStringList whole;
  QString beginning;
  QStringList holds = {}, lacks = {};

  bool Matches(const QString& line) const {
    if (!whole.isEmpty()) {
      return std::any_of(whole.begin(), whole.end(), [&line](const QString& text) {
        return MatchesWithLevels(line, text, true);
      });
    }
    if (!MatchesWithLevels(line, beginning, false)) return false;
    for (const QString& text : holds) {
      if (!line.contains(text)) return false;
    }
    for (const QString& text : lacks) {
      if (line.contains(text)) return false;
    }
    return true;
  }
  QString Describe() const {
    QString text = whole.isEmpty()
                       ? QStringLiteral("a line beginning \"%1\"").arg(beginning)
                       : QStringLiteral("\"%1\"").arg(whole.join(QStringLiteral("\" or \"")));
    return text.replace(kLevelOpens, QStringLiteral("<reading "))
        .replace(kLevelCloses, QStringLiteral(">"));
  }
};
inline Line Whole(const QString& text) { return {{text}, {}}; }
inline Line Beginning(const QString& text, const QStringList& holds = {},
                      const QStringList& lacks = {}) {
  return {{}, text, holds, lacks};
}

// The three results, and the steps listed in the ladder's order and the one shown greyed.
struct Texts {
  std::vector<Line> risk, goal, treatment;
  std::vector<Line> steps;
  std::optional<Line> greyed;
};

// clang-format off
inline const QString kUnknownRisk = QStringLiteral("Catégorie de risque inconnue : ");
inline const QString kRiskNames[] = {{}, QStringLiteral("faible"), QStringLiteral("modéré"),
                                     QStringLiteral("élevé"), QStringLiteral("très élevé")};
inline const QString kSourceNames[] = {
    QStringLiteral("MCVA documentée"), QStringLiteral("diabète"),
    QStringLiteral("insuffisance rénale chronique"), QStringLiteral("hypercholestérolémie familiale"),
    QStringLiteral("facteur de risque isolé très élevé"),
    QStringLiteral("LDL-C sans traitement ≥ 1,90 g/L"), QStringLiteral("SCORE2")};
inline const QString kScore2SetAside = QStringLiteral("SCORE2 non utilisé (ESC/EAS 2025) : ");
inline const QString kExclusions[] = {
    QStringLiteral("MCVA documentée"),
    QStringLiteral("diabète (le SCORE2-Diabetes a ses propres seuils, non repris ici)"),
    QStringLiteral("insuffisance rénale chronique (DFGe < 60 ou dialyse)"),
    QStringLiteral("hypercholestérolémie familiale"),
    QStringLiteral("sous traitement hypolipémiant (cocher « SCORE2 calculé avant traitement » s'il l'a été)")};
inline const QString kDiabetesNote = QStringLiteral(
    "Diabète : le SCORE2 ne s'applique pas ; le SCORE2-Diabetes (recommandations diabète ESC 2023) "
    "a ses propres seuils, non repris ici");
inline const QString kDiabetesAlone = QStringLiteral(
    "le diabète seul ne classe pas dans le tableau 3 ; estimer le risque par le SCORE2-Diabetes");
inline const QString kRecurrentSetAside = QStringLiteral(
    "Récidive : l'objectif < 0,40 g/L suppose une récidive sous statine à dose maximale tolérée "
    "(ESC/EAS 2019) ; non retenu sans statine en cours");
inline const QString kHalvingWithoutDrug = QStringLiteral(
    "La baisse ≥ 50 % par rapport au LDL-C sans traitement s'applique une fois un médicament "
    "débuté ; sans médicament, seul le seuil de LDL-C s'applique (ESC/EAS 2025, tableau 4)");
inline const QString kBaselineOfHalving = QStringLiteral(" — base du critère de baisse ≥ 50 %");
inline const QString kUntreatedNotAbove = QStringLiteral(
    "LDL-C sans traitement inférieur ou égal au LDL-C sous traitement : vérifier la saisie");
inline const QString kCells[] = {
    QStringLiteral("conseils hygiéno-diététiques"),
    QStringLiteral("modification du mode de vie ; envisager un médicament si le LDL-C reste non contrôlé"),
    QStringLiteral("modification du mode de vie ; envisager d'ajouter un médicament"),
    QStringLiteral("modification du mode de vie et traitement médicamenteux d'emblée")};
inline const QString kIndications[] = {
    {},
    QStringLiteral("Statine recommandée : insuffisance rénale chronique stade 3 à 5 non dialysée (ESC/EAS 2019, I A)"),
    QStringLiteral("Statine recommandée : diabète de type 1 à risque élevé ou très élevé (ESC/EAS 2019, I A)"),
    QStringLiteral("Hypercholestérolémie familiale : traitement à débuter dès le diagnostic, par statine de "
                   "forte intensité, souvent avec l'ézétimibe (ESC/EAS 2019, texte sans classe)")};
inline const QString kOlderPeople = QStringLiteral(
    "Plus de 75 ans, prévention primaire : débuter une statine peut être envisagé si le risque est "
    "élevé ou très élevé (ESC/EAS 2019, IIb B) ; jusqu'à 75 ans, selon le niveau de risque (I A)");
inline const QString kTypeNeeded = QStringLiteral(
    "Préciser le type de diabète : une statine est recommandée dans le diabète de type 1 à risque "
    "élevé ou très élevé (ESC/EAS 2019, I A)");
inline const QString kPregnancyCaution = QStringLiteral(
    "Grossesse possible : statine non recommandée chez la femme non ménopausée qui envisage une "
    "grossesse ou n'utilise pas de contraception efficace (ESC/EAS 2019, III C) ; aucun "
    "hypolipémiant si une grossesse est prévue, pendant la grossesse ou l'allaitement");
inline const QString kNoDrugPregnancy = QStringLiteral(
    "Aucun hypolipémiant proposé : projet de grossesse, grossesse ou allaitement (ESC/EAS 2019, "
    "encadré 6) ; statine non recommandée sans contraception efficace (III C)");
inline const QString kPregnancyTreated = QStringLiteral(
    "traitement en cours : à réévaluer (les recommandations déconseillent tout hypolipémiant dans "
    "ces situations)");
inline const QString kPregnancyFh = QStringLiteral(
    "hypercholestérolémie familiale sévère : chélateurs des acides biliaires et/ou aphérèse des "
    "LDL peuvent être envisagés (ESC/EAS 2019, encadré 6)");
inline const QString kStepsForInformation = QStringLiteral(
    "À titre d'information, hors grossesse et sous contraception efficace (aucun n'est proposé) :");
inline const QString kStepsListed = QStringLiteral("Étapes possibles, LDL-C attendu en moyenne :");
inline const QString kNoStartOnDialysis = QStringLiteral(
    "Dialyse sans MCVA : débuter une statine n'est pas recommandé (ESC/EAS 2019, III A)");
inline const QString kContinueOnDialysis = QStringLiteral(
    "Dialyse : poursuivre la statine et/ou l'ézétimibe en cours (ESC/EAS 2019, IIa C) ; pas "
    "d'intensification proposée");
inline const QString kPcsk9OnDialysis = QStringLiteral(
    "la poursuite d'un inhibiteur de PCSK9 en dialyse n'est pas traitée par les recommandations "
    "(données insuffisantes)");
inline const QString kPcsk9AloneOnDialysis = QStringLiteral(
    "Dialyse sans MCVA, inhibiteur de PCSK9 seul : sa poursuite n'est pas traitée par les "
    "recommandations (données insuffisantes, ESC/EAS 2019) ; pas d'intensification proposée");
inline const QString kDialysisWithAscvd = QStringLiteral(
    "Dialyse : poursuite recommandée surtout en cas de MCVA (IIa C) ; données limitées pour les "
    "inhibiteurs de PCSK9 en dialyse");
inline const QString kNotReaching = QStringLiteral(" (objectif non atteint en moyenne)");
inline const QString kReaching = QStringLiteral(" (objectif atteint en moyenne)");
inline const QString kMaximumTolerated =
    QStringLiteral("si la dose actuelle est la dose maximale tolérée : + ézétimibe (I B)");
inline const QString kNextStep =
    QStringLiteral("Si l'objectif n'est pas atteint à 4–6 semaines : ");
inline const QString kNotReachable = QStringLiteral("Objectif non atteint avec ces traitements");
inline const QString kPcsk9Reserved =
    QStringLiteral("Inhibiteur de PCSK9 : réservé au risque très élevé (ESC/EAS 2019)");
inline const QString kBempedoicAcid = QStringLiteral(
    "Acide bempédoïque : à envisager en ajout de la statine à dose maximale tolérée, avec ou sans "
    "ézétimibe (ESC/EAS 2025, IIa C) ; effet moyen non chiffré ici");
inline const QString kIntolerance = QStringLiteral(
    "Intolérance aux statines : traitements non statiniques à bénéfice cardiovasculaire démontré "
    "— ézétimibe, inhibiteur de PCSK9, acide bempédoïque —, seuls ou associés, selon la baisse "
    "supplémentaire nécessaire : recommandé (ESC/EAS 2025, I A) ; acide bempédoïque : recommandé "
    "(I B) ; effet moyen non chiffré ici");
inline const QString kIntoleranceOnPcsk9 =
    QStringLiteral("ajouter l'ézétimibe ou l'acide bempédoïque (ESC/EAS 2025, I A)");
inline const QString kOutsidePregnancy = QStringLiteral("hors grossesse : ");
// clang-format on

// Units of the last of `decimals` decimals, written with the separator in force.
inline QString Decimals(long long units, int decimals) {
  QString text = QString::number(std::llabs(units));
  while (text.size() <= decimals) text.prepend(QLatin1Char('0'));
  if (decimals > 0) text.insert(text.size() - decimals, QLatin1Char(DecimalSeparator()));
  return units < 0 ? QStringLiteral("-") + text : text;
}

// The LDL-C switch: two decimals either way through 2.58 mmol/L per g/L, the g/L side keeping its
// reading at two decimals.
inline long double GramsToMmolExtended(long double v) { return CheckedResult(v * 2.58L); }
inline long double MmolToGramsExtended(long double v) { return CheckedDivide(v, 2.58L); }
inline const UnitSwitchWay kToMmol{[](const Fraction& v) { return v * MakeFraction(258, 100); },
                                   &GramsToMmolExtended, 2, 2};
inline const UnitSwitchWay kToGrams{[](const Fraction& v) { return v / MakeFraction(258, 100); },
                                    &MmolToGramsExtended, 2, 2, 2};

// A level: g/L at two decimals; in mmol/L the two-decimal value the switch writes for it, which
// reads back as it.
inline QString Level(long long hundredths, bool grams) {
  const QString g = Decimals(hundredths, 2);
  return grams ? g + QStringLiteral(" g/L") : MmolLevel(hundredths) + QStringLiteral(" mmol/L");
}

// The ESC's print of a goal in the LDL-C's unit, then in the other one.
inline QString GoalValue(int goal, bool grams) {
  if (grams) return Decimals(goal, 2) + QStringLiteral(" g/L");
  const int tenths = goal == 40 ? 10 : goal == 55 ? 14 : goal == 70 ? 18 : goal == 100 ? 26 : 30;
  return Decimals(tenths, 1) + QStringLiteral(" mmol/L");
}
inline QString GoalPrint(int goal, bool grams) {
  return QStringLiteral("< %1 (< %2)").arg(GoalValue(goal, grams), GoalValue(goal, !grams));
}

inline QString ClassText(const Class& c) {
  static const char* const verbs[] = {"recommandé", "devrait être envisagé", "peut être envisagé"};
  static const char* const grades[] = {"I", "IIa", "IIb"};
  QString text =
      QString::fromUtf8(verbs[c.grade]) + QStringLiteral(" (") + QLatin1String(grades[c.grade]);
  if (c.level) text += QStringLiteral(" ") + QLatin1Char(c.level);
  return text + QLatin1Char(')');
}
inline QString ClassSuffix(const std::optional<Class>& c) {
  return c ? QStringLiteral(" — ") + ClassText(*c) : QString();
}

// A step as what it adds: named whole when it starts or raises the statin, else each drug added.
inline QString Added(Therapy from, Therapy to, const QStringList& therapyNames) {
  const Drugs &a = DrugsOf(from), &b = DrugsOf(to);
  if (b.statin > a.statin) {
    QString name = therapyNames[static_cast<int>(to)];
    name[0] = name[0].toLower();
    return name;
  }
  QStringList added;
  if (b.ezetimibe && !a.ezetimibe) added << QStringLiteral("+ ézétimibe");
  if (b.pcsk9 && !a.pcsk9) added << QStringLiteral("+ inhibiteur de PCSK9");
  return added.join(QLatin1Char(' '));
}

// The reduction from today's reading to `to` (g/L), per cent at one decimal; at an exact half
// either rounding.
// A reduction that shows as 0.0 %: any that moves the reading below will do, said so.
inline bool Minimal(const QString& reduction) {
  return !reduction.contains(QRegularExpression(QStringLiteral("[1-9]")));
}

inline QStringList Reduction(long long reading, const Fraction& to) {
  const Fraction today = Hundredths(reading);
  const Rounded r = RoundHalfAway((today - to) / today * MakeFraction(100, 1), 1);
  QStringList texts = {Decimals(r.units, 1) + QStringLiteral(" %")};
  if (r.half) texts << Decimals(r.units - 1, 1) + QStringLiteral(" %");
  return texts;
}

inline std::vector<Line> RiskLines(const Patient& p, const Evaluation& e) {
  std::vector<Line> lines;
  if (e.risk == Risk::Unknown) {
    lines.push_back(Beginning(kUnknownRisk));
  } else {
    QStringList sources;
    for (Source source : e.sources) sources << kSourceNames[static_cast<int>(source)];
    lines.push_back(
        Whole(QStringLiteral("Risque %1 (%2)")
                  .arg(kRiskNames[static_cast<int>(e.risk)], sources.join(QStringLiteral(", ")))));
  }
  if (!e.exclusions.empty()) {
    QStringList reasons;
    for (Exclusion exclusion : e.exclusions) reasons << kExclusions[static_cast<int>(exclusion)];
    lines.push_back(Whole(kScore2SetAside + reasons.join(QStringLiteral(" ; "))));
  }
  if (p.diabetes == Diabetes::NoneOfThese) {
    lines.push_back(Beginning(kDiabetesNote, {kDiabetesAlone}));
  } else if (p.diabetes != Diabetes::None) {
    lines.push_back(Whole(kDiabetesNote));
  }
  return lines;
}

inline std::vector<Line> GoalLines(const Patient& p, const Evaluation& e) {
  std::vector<Line> lines;
  if (e.goal != 0) {
    QString line = (e.informational ? QStringLiteral("Objectif (à titre indicatif) : LDL-C ")
                                    : QStringLiteral("Objectif : LDL-C ")) +
                   GoalPrint(e.goal, p.grams);
    if (e.halving) line += QStringLiteral(" et baisse ≥ 50 %");
    if (e.goalClass) line += ClassSuffix(e.goalClass);
    if (e.typeNeededForGoal && !e.informational)
      line += QStringLiteral(" — classe : préciser le type de diabète");
    lines.push_back(Whole(line));
  }
  if (e.recurrentSetAside) lines.push_back(Whole(kRecurrentSetAside));
  if (e.cell && *e.cell != Cell::C && e.indication == Indication::None && e.halving)
    lines.push_back(Whole(kHalvingWithoutDrug));
  const auto projected = [&] {
    return RoundHalfAway(*e.projected * MakeFraction(100, 1), 0).units;
  };
  if (e.measured) {
    // Shown as typed, at two decimals in its unit: a doctor sees the value entered.
    const Typed& typed = e.treated ? p.untreatedTyped : p.ldlTyped;
    QString line = QStringLiteral("LDL-C sans traitement (mesuré) : ") +
                   QString::fromStdString(FormatNumber("0.00", *typed.value)) +
                   (p.grams ? QStringLiteral(" g/L") : QStringLiteral(" mmol/L")) +
                   kBaselineOfHalving;
    if (e.treated && e.projected) {
      line +=
          QStringLiteral(" (estimé d'après le traitement : %1)").arg(Level(projected(), p.grams));
    }
    lines.push_back(Whole(line));
  } else if (e.projected) {
    lines.push_back(Beginning(QStringLiteral("LDL-C sans traitement (estimé) : ") +
                              Level(projected(), p.grams)));
  }
  if (e.untreatedNotAbove) lines.push_back(Whole(kUntreatedNotAbove));
  if (e.atGoal && *e.atGoal) {
    lines.push_back(Whole(QStringLiteral("LDL-C à l'objectif")));
  } else if (e.atGoal) {
    // The goal binds unless half the baseline lies below it.
    const Fraction half = *e.baseline * MakeFraction(1, 2);
    Line line;
    if (!e.halving || !Less(half, Hundredths(e.goal))) {
      for (const QString& reduction : Reduction(*p.ldl, Hundredths(e.goal))) {
        line.whole << (Minimal(reduction)
                           ? QStringLiteral("LDL-C à atteindre : < %1, soit une baisse minime")
                                 .arg(GoalValue(e.goal, p.grams))
                           : QStringLiteral(
                                 "LDL-C à atteindre : < %1, soit une baisse de plus de %2")
                                 .arg(GoalValue(e.goal, p.grams), reduction));
      }
    } else {
      // The highest two-decimal value whose reading is at most that half.
      const Fraction halfHundredths = half * MakeFraction(100, 1);
      const auto grams =
          static_cast<long long>(halfHundredths.numerator / halfHundredths.denominator);
      const QString bound =
          p.grams ? Decimals(grams, 2) + QStringLiteral(" g/L")
                  : Decimals((258 * grams + 129) / 100, 2) + QStringLiteral(" mmol/L");
      for (const QString& reduction : Reduction(*p.ldl, half)) {
        line.whole
            << (Minimal(reduction)
                    ? QStringLiteral("LDL-C à atteindre : ≤ %1, soit une baisse minime").arg(bound)
                    : QStringLiteral("LDL-C à atteindre : ≤ %1, soit une baisse d'au moins %2")
                          .arg(bound, reduction));
      }
    }
    lines.push_back(line);
  }
  for (const Borderline& value : e.borderline) {
    const QString typed = QString::fromStdString(FormatNumber("0.00", *value.typed.value));
    lines.push_back(Whole(
        QStringLiteral("Valeur limite : le verdict suit la lecture en g/L (%1 mmol/L = %2 g/L%3)")
            .arg(typed, Decimals(value.reading, 2),
                 value.untreatedEdge ? QStringLiteral(" ; tableau 3 « > 4,9 », tableau 4 « ≥ 4,9 »")
                                     : QString())));
  }
  return lines;
}

inline QString StepLevel(const Patient& p, Therapy from, const Step& step,
                         const QStringList& therapyNames) {
  return Added(from, step.therapy, therapyNames) + QStringLiteral(" ≈ ") +
         Level(step.shown, p.grams);
}

inline std::vector<Line> TreatmentLines(const Patient& p, const Evaluation& e,
                                        const QStringList& therapyNames, Texts& texts) {
  std::vector<Line> lines;
  const QString prefix = p.pregnancy ? kOutsidePregnancy : QString();
  if (e.advice == Advice::AtGoal) lines.push_back(Whole(QStringLiteral("Objectif atteint")));
  if (e.cell) {
    lines.push_back(Whole(prefix + QStringLiteral("Stratégie (ESC/EAS 2025, tableau 4) : ") +
                          kCells[static_cast<int>(*e.cell)] + ClassSuffix(e.cellClass)));
  }
  if (e.indication != Indication::None)
    lines.push_back(Whole(prefix + kIndications[static_cast<int>(e.indication)]));
  if (e.cell) lines.push_back(Whole(kOlderPeople));
  if (e.advice == Advice::Unknown && e.risk != Risk::Unknown) {
    lines.push_back(p.ldl ? Whole(kTypeNeeded) : Beginning(QStringLiteral("Saisir le LDL-C")));
  }
  if (p.pregnancy) lines.push_back(Whole(kPregnancyCaution));
  if (e.advice == Advice::NoDrugPregnancy) {
    Line line = Beginning(kNoDrugPregnancy);
    (e.treated ? line.holds : line.lacks) << kPregnancyTreated;
    (p.fh != Fh::None ? line.holds : line.lacks) << kPregnancyFh;
    lines.push_back(line);
  }
  if (e.advice == Advice::NoStartOnDialysis) lines.push_back(Whole(kNoStartOnDialysis));
  if (e.advice == Advice::ContinueOnDialysis ||
      (e.advice == Advice::AtGoal && e.dialysisWithoutAscvd && e.treated)) {
    if (p.therapy == Therapy::Pcsk9) {
      lines.push_back(Whole(kPcsk9AloneOnDialysis));
    } else {
      Line line = Beginning(kContinueOnDialysis);
      (DrugsOf(p.therapy).pcsk9 ? line.holds : line.lacks) << kPcsk9OnDialysis;
      lines.push_back(line);
    }
  }
  if (p.dialysis && e.ascvd) lines.push_back(Whole(kDialysisWithAscvd));
  if (!e.steps.empty()) {
    lines.push_back(Whole(p.pregnancy ? kStepsForInformation : kStepsListed));
    for (const Step& step : e.steps) {
      const QString line = QStringLiteral("– ") + StepLevel(p, p.therapy, step, therapyNames) +
                           (step.reaches ? kReaching : kNotReaching);
      texts.steps.push_back(Whole(line));
      lines.push_back(Whole(line));
    }
  }
  if (e.proposed) {
    lines.push_back(Whole(QStringLiteral("Proposition : ") +
                          StepLevel(p, p.therapy, *e.proposed, therapyNames) +
                          (e.proposed->reaches ? QString() : kNotReaching) +
                          ClassSuffix(StepClass(p.therapy, e.proposed->therapy, e))));
    if (p.therapy == Therapy::Moderate) lines.push_back(Whole(kMaximumTolerated));
  }
  if (e.next) {
    lines.push_back(Whole(kNextStep + StepLevel(p, e.proposed->therapy, *e.next, therapyNames) +
                          (e.next->reaches ? QString() : kNotReaching) +
                          ClassSuffix(StepClass(e.proposed->therapy, e.next->therapy, e))));
  }
  if (e.alternative) {
    lines.push_back(Whole(
        QStringLiteral("Autre possibilité : statine + inhibiteur de PCSK9 ≈ %1 (ajout direct "
                       "possible, ESC/EAS 2019, texte sans classe ; inhibiteur de PCSK9 après "
                       "statine + ézétimibe : %2)")
            .arg(Level(e.alternative->shown, p.grams), ClassText(*e.pcsk9Class))));
  }
  if (e.upfront) {
    lines.push_back(Whole(QStringLiteral("Autre possibilité (hypercholestérolémie familiale) : "
                                         "statine de forte intensité + ézétimibe d'emblée ≈ %1 "
                                         "(ESC/EAS 2019, texte sans classe)")
                              .arg(Level(e.upfront->shown, p.grams))));
  }
  if (e.advice == Advice::NotReachable) lines.push_back(Whole(kNotReachable));
  if (e.reserved) {
    lines.push_back(Whole(kPcsk9Reserved));
    texts.greyed = Whole(QStringLiteral("– ") + StepLevel(p, p.therapy, *e.reserved, therapyNames));
    lines.push_back(*texts.greyed);
  }
  if (e.bempedoic) lines.push_back(Whole(kBempedoicAcid));
  if (e.advice == Advice::NotReachable && e.intolerant) {
    Line line = Beginning(kIntolerance);
    (p.therapy == Therapy::Pcsk9 ? line.holds : line.lacks) << kIntoleranceOnPcsk9;
    (p.fh != Fh::None ? line.holds : line.lacks)
        << QStringLiteral("hypercholestérolémie familiale");
    lines.push_back(line);
  }
  return lines;
}

inline Texts ExpectedTexts(const Patient& p, const Evaluation& e, const QStringList& therapyNames) {
  Texts texts;
  texts.risk = RiskLines(p, e);
  texts.goal = GoalLines(p, e);
  texts.treatment = TreatmentLines(p, e, therapyNames, texts);
  return texts;
}

}  // namespace pulsaris::testing::lipids
