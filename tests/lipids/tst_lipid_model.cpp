/*
 * Checks the lipid model against fixed expectations with Qt Test. Each *_data slot builds a table
 * of patients, mostly through the TPatient builders. Its paired slot fetches one row, calls the
 * model's free functions and compares their answers once helpers in the anonymous namespace have
 * turned them into short strings. Those helpers index name tables in enumerator order and give an
 * empty string for nullopt, so a blank column means "no value". evaluationAgrees checks that
 * EvaluateLipids holds what each function answers alone, everyTherapyAndCategory sweeps
 * categories, therapies and LDL-C levels for structural rules, and the unit-switch tests check
 * that rewriting a value between g/L and mmol/L keeps its reading.
 */
#include <QTest>
#include <cstdio>

#include "core/numeric_text.h"
#include "core/unit_text.h"
#include "lipid_patients.h"
#include "lipids/ldl_units.h"
#include "lipids/lipid_model.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// Two decimals, as the model's readings are compared in the tables; nullopt becomes the empty
// string, so a row's "" asserts that no value was produced.
QString Shown(std::optional<long double> grams) {
  return grams ? QString::fromStdString(FormatNumber("0.00", *grams)) : QString();
}

// Each Name table is indexed by the enumerator's integer value, so its entries must stay in the
// enum's declaration order for the expected strings to match.
QString Name(TLipidRisk risk) {
  constexpr const char* kNames[] = {"Unknown", "Low", "Moderate", "High", "VeryHigh"};
  return kNames[static_cast<int>(risk)];
}
// Source names in enumerator order; Names joins them with spaces, which is why expected sources
// read like "FH UntreatedLdl".
QString Name(TLipidRiskSource source) {
  constexpr const char* kNames[] = {"Ascvd",  "Diabetes",     "Kidney", "FH",
                                    "Marked", "UntreatedLdl", "Score2"};
  return kNames[static_cast<int>(source)];
}
// Exclusion names in enumerator order; the expected string "Ascvd Diabetes Kidney FH Therapy"
// follows the order in which Score2Exclusions lists them.
QString Name(TScore2Exclusion exclusion) {
  constexpr const char* kNames[] = {"Ascvd", "Diabetes", "Kidney", "FH", "Therapy"};
  return kNames[static_cast<int>(exclusion)];
}
// The goal is rendered as its bound in g/L, with "None" for no goal.
QString Name(TLdlGoal goal) {
  constexpr const char* kNames[] = {"None", "<1.16", "<1.00", "<0.70", "<0.55", "<0.40"};
  return kNames[static_cast<int>(goal)];
}
// Class followed by evidence level. The last level table entry is empty, so a recommendation with
// that level prints the class alone, as in the "IIb" expected for polyvascular disease without a
// therapy.
QString Name(std::optional<TRecommendation> recommendation) {
  if (!recommendation) return {};
  constexpr const char* kClasses[] = {"I", "IIa", "IIb", "III"};
  constexpr const char* kLevels[] = {" A", " B", " C", ""};
  return QString(kClasses[static_cast<int>(recommendation->recommendationClass)]) +
         kLevels[static_cast<int>(recommendation->evidence)];
}
// Index 0 prints "n/a": a category exists but Table 4 gives no cell. Nullopt prints "", meaning no
// strategy at all; the strategyNotApplicable rows tell the two apart.
QString Name(std::optional<TLdlStrategy> strategy) {
  if (!strategy) return {};
  constexpr const char* kNames[] = {"n/a", "A", "B", "B'", "C"};
  return kNames[static_cast<int>(*strategy)];
}
// Index 0 is the empty string, so "no indication" prints the same as a missing one and a blank
// column covers both.
QString Name(TStatinIndication indication) {
  constexpr const char* kNames[] = {"", "CKD", "T1DM", "FH"};
  return kNames[static_cast<int>(indication)];
}
// The same names serve the therapy columns and the step lists, for example "high+eze+pcsk9" for
// kThree.
QString Name(std::optional<TLipidTherapy> therapy) {
  if (!therapy) return {};
  constexpr const char* kNames[] = {"none",  "moderate",   "high",          "high+eze",
                                    "pcsk9", "high+pcsk9", "high+eze+pcsk9"};
  return kNames[static_cast<int>(*therapy)];
}
// Names in enumerator order; the expected advice strings in every table must match these exactly.
QString Name(TLipidAdvice advice) {
  constexpr const char* kNames[] = {"Unknown",
                                    "AtGoal",
                                    "LifestyleAdvice",
                                    "ConsiderDrugIfUncontrolled",
                                    "ConsiderDrug",
                                    "NoStatinStartOnDialysis",
                                    "ContinueOnDialysis",
                                    "HighStatin",
                                    "HighStatinEzetimibe",
                                    "HighStatinEzetimibePcsk9Inhibitor",
                                    "NotReachable",
                                    "NoDrugPregnancy"};
  return kNames[static_cast<int>(advice)];
}
// A tri-state bool: "yes", "no", or "" when the model gives no verdict, as the atGoal rows expect
// when no goal or no LDL-C is known.
QString Name(std::optional<bool> value) {
  if (!value) return {};
  return *value ? "yes" : "no";
}
// Space-joined in the order the vector holds, so each expected list also asserts the order the
// model returns.
template <class T>
QString Names(const std::vector<T>& values) {
  QStringList names;
  for (const T& value : values) names << Name(value);
  return names.join(' ');
}

// What each therapy holds, as its name says: the statin's intensity (0 none, 1 moderate, 2 high),
// ezetimibe, a PCSK9 inhibitor.
struct THolds {
  // 0 none, 1 moderate, 2 high; ChangesFrom compares these numbers, so any move from a higher to a
  // lower statin counts as dropping something.
  int statin;
  bool ezetimibe, pcsk9Inhibitor;
};
// The first six therapies return their row from inside the switch; kThree breaks out to the final
// return, which also serves any value not listed. PCSK9 alone has statin 0, so moving from it to a
// statin step counts as adding the statin.
THolds Holds(TLipidTherapy therapy) {
  switch (therapy) {
    case kNone:
      return {0, false, false};
    case kModerate:
      return {1, false, false};
    case kHigh:
      return {2, false, false};
    case kHighEze:
      return {2, true, false};
    case kPcsk9:
      return {0, false, true};
    case kHighPcsk9:
      return {2, false, true};
    case kThree:
      break;
  }
  return {2, true, true};
}
// True only when the step brings in a PCSK9 inhibitor the current therapy lacks; the sweep uses it
// to keep PCSK9 additions to very high risk and to statin plus ezetimibe.
bool AddsPcsk9(TLipidTherapy from, TLipidTherapy to) {
  return Holds(to).pcsk9Inhibitor && !Holds(from).pcsk9Inhibitor;
}
// Starting or raising the statin, and each drug added, one change each; -1 when `to` drops
// something `from` holds.
int ChangesFrom(TLipidTherapy from, TLipidTherapy to) {
  const THolds a = Holds(from), b = Holds(to);
  if (b.statin < a.statin || (a.ezetimibe && !b.ezetimibe) ||
      (a.pcsk9Inhibitor && !b.pcsk9Inhibitor)) {
    return -1;
  }
  // Each bool converts to 0 or 1, so the sum counts the changes: at most 3, from none to the three
  // drugs.
  return (b.statin > a.statin) + (b.ezetimibe && !a.ezetimibe) + AddsPcsk9(from, to);
}

// A value to its last bit, for results that must be the same number whichever way computed.
QString Exact(std::optional<long double> value) {
  if (!value) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", *value);
  return QString::fromLatin1(text);
}
// "< " for a strict bound and "<= " otherwise, followed by the exact value, so strictness and
// value are compared together.
QString Bound(const std::optional<TLdlBound>& bound) {
  if (!bound) return {};
  return QString(bound->strict ? "< " : "<= ") + Exact(bound->value);
}
// A step as the single functions answer it, and as the evaluation holds it.
QString Step(std::optional<TLipidTherapy> therapy, const TLipidInputs& inputs) {
  if (!therapy) return {};
  return QStringList{Name(therapy), Exact(ExpectedLdl(*therapy, inputs)),
                     Name(ReachesLdlGoal(*therapy, inputs)),
                     Name(StepRecommendation(*therapy, inputs))}
      .join(' ');
}
// The evaluation's stored step, rendered field by field like the single-function overload above.
QString Step(const std::optional<TLipidStep>& step) {
  if (!step) return {};
  return QStringList{Name(step->therapy), Exact(step->expected), Name(step->reaches),
                     Name(step->recommendation)}
      .join(' ');
}
// One entry per borderline value: typed value, its reading and an " edge" mark when it is the
// untreated edge. Entries are joined with " | ", so order and count are both compared.
QString Borderline(const std::vector<TLdlBorderlineValue>& values) {
  QStringList texts;
  for (const TLdlBorderlineValue& value : values) {
    texts << Exact(value.typed) + " = " + Exact(value.reading) +
                 (value.untreatedEdge ? " edge" : "");
  }
  return texts.join(" | ");
}

// The three advice values that name a drug step; the sweep requires ProposedStep to have a value
// exactly when the advice is one of these.
bool IsStepAdvice(TLipidAdvice advice) {
  return advice == TLipidAdvice::HighStatin || advice == TLipidAdvice::HighStatinEzetimibe ||
         advice == TLipidAdvice::HighStatinEzetimibePcsk9Inhibitor;
}

}  // namespace

// Registers the types with Qt's meta-type system so they can be QTest columns and QFETCH targets.
Q_DECLARE_METATYPE(pulsaris::TLipidInputs)
Q_DECLARE_METATYPE(pulsaris::TLdlUnit)
Q_DECLARE_METATYPE(pulsaris::TLipidTherapy)

class TestLipidModel : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function. Every expected number in the tables is written with '.', and
  // this sets that separator for each test.
  void init() { SetDecimalSeparator('.'); }

  // The hand-worked patients, every column from the rules.
  void examples_data() {
    // Thirteen expected columns per hand-worked patient: readings in g/L, risk and sources, goal
    // and its class, Table 4 cell and class, statin indication, advice, proposed step and the step
    // after it.
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("projected");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<QString>("risk");
    QTest::addColumn<QString>("sources");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("goalClass");
    QTest::addColumn<QString>("strategy");
    QTest::addColumn<QString>("strategyClass");
    QTest::addColumn<QString>("indication");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("next");
    // The list is built once per data call, and each row() picks its patient by example number.
    const std::vector<TNamedPatient> examples = HandWorkedExamples();
    // Example n sits at index n - 1, so the number passed must match the list's order. The lambda
    // returns the new row so the expected columns stream straight onto it, and it reuses the
    // example's name as the row name.
    const auto row = [&examples](int number) -> QTestData& {
      const TNamedPatient& example = examples[static_cast<std::size_t>(number - 1)];
      return QTest::newRow(example.name) << TLipidInputs(example.patient);
    };
    // clang-format off
    row(1)  << "0.80" << "1.60" << ""     << "VeryHigh" << "Ascvd"              << "<0.55" << "I A"   << "n/a" << ""      << ""     << "HighStatinEzetimibe"               << "high+eze"       << "high+eze+pcsk9";
    // Row 1 above: 0.80 on a high statin projects back to 1.60, since the statin's 50 % reduction
    // leaves half. Row 2 is untreated, so read, projected and measured are all 0.65; eGFR 45 makes
    // the risk high with a CKD indication, giving HighStatin then high+eze.
    row(2)  << "0.65" << "0.65" << "0.65" << "High"     << "Kidney"             << "<0.70" << "I A"   << "A"   << ""      << "CKD"  << "HighStatin"                        << "high"           << "high+eze";
    // Dialysis without ASCVD: very high by kidney, the goal given with no class, no Table 4 cell,
    // and the advice not to start a statin.
    row(3)  << "1.30" << "1.30" << "1.30" << "VeryHigh" << "Kidney"             << "<0.55" << ""      << "n/a" << ""      << ""     << "NoStatinStartOnDialysis"           << ""               << "";
    // High statin plus PCSK9 removes 75 %, so 0.80 projects to 0.80 / 0.25 = 3.20; at high risk
    // the only step left is the three drugs, proposed with no step after it.
    row(4)  << "0.80" << "3.20" << ""     << "High"     << "FH"                 << "<0.70" << "I A"   << "n/a" << ""      << ""     << "HighStatinEzetimibePcsk9Inhibitor" << "high+eze+pcsk9" << "";
    row(5)  << "0.80" << "1.60" << ""     << "High"     << "Score2"             << "<0.70" << "I A"   << "n/a" << ""      << ""     << "HighStatinEzetimibe"               << "high+eze"       << "";
    // The same patient as row 5 without the "calculated before" box: a SCORE2 taken on therapy is
    // set aside, leaving no category and every verdict blank.
    row(6)  << "0.80" << "1.60" << ""     << "Unknown"  << ""                   << "None"  << ""      << ""    << ""      << ""     << "Unknown"                           << ""               << "";
    // Adding eGFR 45 to row 6 restores a category through the kidney alone, since the SCORE2 stays
    // set aside.
    row(7)  << "0.80" << "1.60" << ""     << "High"     << "Kidney"             << "<0.70" << "I A"   << "n/a" << ""      << ""     << "HighStatinEzetimibe"               << "high+eze"       << "";
    // High statin plus ezetimibe removes 65 %: 0.80 / 0.35 = 2.2857, shown as 2.29. Only the PCSK9
    // step remains.
    row(8)  << "0.80" << "2.29" << ""     << "VeryHigh" << "Ascvd"              << "<0.55" << "I A"   << "n/a" << ""      << ""     << "HighStatinEzetimibePcsk9Inhibitor" << "high+eze+pcsk9" << "";
    // Moderate statin removes 30 %: 1.50 / 0.70 = 2.142, shown as 2.14. The next step is the high
    // statin and then ezetimibe, one change at a time.
    row(9)  << "1.50" << "2.14" << ""     << "VeryHigh" << "Ascvd"              << "<0.55" << "I A"   << "n/a" << ""      << ""     << "HighStatin"                        << "high"           << "high+eze";
    // 0.50 / 0.70 = 0.714 shows as 0.71; the reading is already below 0.55, yet the advice is
    // still the high statin.
    row(10) << "0.50" << "0.71" << ""     << "VeryHigh" << "Ascvd"              << "<0.55" << "I A"   << "n/a" << ""      << ""     << "HighStatin"                        << "high"           << "high+eze";
    // PCSK9 alone removes 60 %, so 0.60 / 0.40 = 1.50. No step is listed from it, hence
    // NotReachable.
    row(11) << "0.60" << "1.50" << ""     << "VeryHigh" << "Ascvd"              << "<0.55" << "I A"   << "n/a" << ""      << ""     << "NotReachable"                      << ""               << "";
    // At high risk the steps stop at statin plus ezetimibe, so a patient already on it has nothing
    // left to propose.
    row(12) << "0.80" << "2.29" << ""     << "High"     << "FH"                 << "<0.70" << "I A"   << "n/a" << ""      << ""     << "NotReachable"                      << ""               << "";
    // Untreated 2.50 adds the untreated-LDL source to FH, falls in Table 4 cell C with class I A,
    // and carries the FH indication.
    row(13) << "2.50" << "2.50" << "2.50" << "High"     << "FH UntreatedLdl"    << "<0.70" << "I A"   << "C"   << "I A"   << "FH"   << "HighStatin"                        << "high"           << "high+eze";
    // Young recent diabetes is moderate risk: goal below 1.00, and 1.00 sits in cell B, so the
    // drug is only to be considered.
    row(14) << "1.00" << "1.00" << "1.00" << "Moderate" << "Diabetes"           << "<1.00" << "IIa A" << "B"   << "IIa A" << ""     << "ConsiderDrugIfUncontrolled"        << ""               << "";
    // Type 2 with organ damage: very high, cell B' with a class, and no indication, so the advice
    // stays ConsiderDrug.
    row(15) << "0.60" << "0.60" << "0.60" << "VeryHigh" << "Diabetes"           << "<0.55" << "I A"   << "B'"  << "IIa A" << ""     << "ConsiderDrug"                      << ""               << "";
    // The same patient as type 1 gets the T1DM indication, hence the high statin, and its goal
    // class is I C rather than I A.
    row(16) << "0.60" << "0.60" << "0.60" << "VeryHigh" << "Diabetes"           << "<0.55" << "I C"   << "B'"  << "IIa A" << "T1DM" << "HighStatin"                        << "high"           << "high+eze";
    // With the type not stated, the goal class and the advice are left open: Unknown until the
    // type is given.
    row(17) << "0.60" << "0.60" << "0.60" << "VeryHigh" << "Diabetes"           << "<0.55" << ""      << "B'"  << "IIa A" << ""     << "Unknown"                           << ""               << "";
    // SCORE2 12 is high risk; 0.65 lies in cell A with no class and no indication, so lifestyle
    // advice only.
    row(18) << "0.65" << "0.65" << "0.65" << "High"     << "Score2"             << "<0.70" << "I A"   << "A"   << ""      << ""     << "LifestyleAdvice"                   << ""               << "";
    // SCORE2 22 is very high; 0.60 is in cell B', which carries class IIa A here.
    row(19) << "0.60" << "0.60" << "0.60" << "VeryHigh" << "Score2"             << "<0.55" << "I C"   << "B'"  << "IIa A" << ""     << "ConsiderDrug"                      << ""               << "";
    // eGFR 20 is very high by the kidney, and the CKD indication turns the B' cell into a high
    // statin proposal.
    row(20) << "0.60" << "0.60" << "0.60" << "VeryHigh" << "Kidney"             << "<0.55" << "I C"   << "B'"  << "IIa A" << "CKD"  << "HighStatin"                        << "high"           << "high+eze";
    // On dialysis with a statin already taken: continue it, no step proposed, and the goal still
    // without a class.
    row(21) << "0.80" << "1.60" << ""     << "VeryHigh" << "Kidney"             << "<0.55" << ""      << "n/a" << ""      << ""     << "ContinueOnDialysis"                << ""               << "";
    // ASCVD and dialysis are both named as very high sources; with ASCVD the goal is classed and
    // steps are proposed as usual.
    row(22) << "0.80" << "1.60" << ""     << "VeryHigh" << "Ascvd Kidney"       << "<0.55" << "I A"   << "n/a" << ""      << ""     << "HighStatinEzetimibe"               << "high+eze"       << "high+eze+pcsk9";
    // Intolerance leaves no step, so the high-risk C cell with a CKD indication still ends in
    // NotReachable.
    row(23) << "1.30" << "1.30" << "1.30" << "High"     << "Kidney"             << "<0.70" << "I A"   << "C"   << "I A"   << "CKD"  << "NotReachable"                      << ""               << "";
    // The measured 2.00 becomes the baseline and reaches the 1.90 untreated edge, so the risk is
    // high from that source alone.
    row(24) << "0.80" << "1.60" << "2.00" << "High"     << "UntreatedLdl"       << "<0.70" << "I A"   << "n/a" << ""      << ""     << "HighStatinEzetimibe"               << "high+eze"       << "";
    // The measured 1.00 is shown beside the projected 1.08 (0.54 / 0.50), and the untreated-LDL
    // source does not appear because 1.00 is below the edge.
    row(25) << "0.54" << "1.08" << "1.00" << "VeryHigh" << "Ascvd"            << "<0.55" << "I A"   << "n/a" << ""      << ""     << "HighStatinEzetimibe"               << "high+eze"       << "high+eze+pcsk9";
    // A high statin with no risk factor: the projection is still made, 1.96, but every verdict
    // stays empty.
    row(26) << "0.98" << "1.96" << ""     << "Unknown"  << ""                   << "None"  << ""      << ""    << ""      << ""     << "Unknown"                           << ""               << "";
    // 1.40 mmol/L reads 0.54 g/L, under 0.55, and the projected 1.08 halved is 0.54, so the
    // patient is at goal.
    row(27) << "0.54" << "1.08" << ""     << "VeryHigh" << "Ascvd"              << "<0.55" << "I A"   << "n/a" << ""      << ""     << "AtGoal"                            << ""               << "";
    // 4.90 mmol/L reads 1.90 g/L, exactly on the untreated edge, so the risk is high with cell C.
    row(28) << "1.90" << "1.90" << "1.90" << "High"     << "UntreatedLdl"       << "<0.70" << "I A"   << "C"   << "I A"   << ""     << "HighStatin"                        << "high"           << "high+eze";
    // 4.88 mmol/L reads 1.89 g/L, one hundredth under the edge, so no category and all verdicts
    // empty.
    row(29) << "1.89" << "1.89" << "1.89" << "Unknown"  << ""                   << "None"  << ""      << ""    << ""      << ""     << "Unknown"                           << ""               << "";
    // A recurrent event without a statin keeps the goal below 0.55, not 0.40, as the goal tests'
    // set-aside column shows.
    row(30) << "1.00" << "1.00" << "1.00" << "VeryHigh" << "Ascvd"              << "<0.55" << "I A"   << "n/a" << ""      << ""     << "HighStatin"                        << "high"           << "high+eze";
    // With a high statin the recurrent-event goal below 0.40 applies, class IIb B; 0.45 projects
    // to 0.90.
    row(31) << "0.45" << "0.90" << ""     << "VeryHigh" << "Ascvd"              << "<0.40" << "IIb B" << "n/a" << ""      << ""     << "HighStatinEzetimibe"               << "high+eze"       << "high+eze+pcsk9";
    // SCORE2 25 taken before therapy is very high, so the PCSK9 step is open after statin plus
    // ezetimibe.
    row(32) << "0.80" << "2.29" << ""     << "VeryHigh" << "Score2"             << "<0.55" << "I C"   << "n/a" << ""      << ""     << "HighStatinEzetimibePcsk9Inhibitor" << "high+eze+pcsk9" << "";
    // Example 13 with pregnancy possible: every verdict as in row 13, but the advice stops all
    // drugs and no step is proposed.
    row(33) << "2.50" << "2.50" << "2.50" << "High"     << "FH UntreatedLdl"    << "<0.70" << "I A"   << "C"   << "I A"   << "FH"   << "NoDrugPregnancy"                   << ""               << "";
    // clang-format on
  }
  // One QCOMPARE per column in table order; QCOMPARE returns from the slot on the first mismatch,
  // so later columns of that row go unchecked.
  void examples() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, read);
    QFETCH(QString, projected);
    QFETCH(QString, measured);
    QFETCH(QString, risk);
    QFETCH(QString, sources);
    QFETCH(QString, goal);
    QFETCH(QString, goalClass);
    QFETCH(QString, strategy);
    QFETCH(QString, strategyClass);
    QFETCH(QString, indication);
    QFETCH(QString, advice);
    QFETCH(QString, proposed);
    QFETCH(QString, next);
    QCOMPARE(Shown(LdlForVerdicts(inputs)), read);
    QCOMPARE(Shown(UntreatedLdl(inputs)), projected);
    QCOMPARE(Shown(MeasuredUntreatedLdl(inputs)), measured);
    QCOMPARE(Name(LipidRisk(inputs)), risk);
    QCOMPARE(Names(LipidRiskSources(inputs)), sources);
    QCOMPARE(Name(LdlGoal(inputs)), goal);
    QCOMPARE(Name(LdlGoalRecommendation(inputs)), goalClass);
    QCOMPARE(Name(LdlStrategy(inputs)), strategy);
    QCOMPARE(Name(LdlStrategyRecommendation(inputs)), strategyClass);
    QCOMPARE(Name(StatinIndication(inputs)), indication);
    QCOMPARE(Name(LipidAdvice(inputs)), advice);
    QCOMPARE(Name(ProposedStep(inputs)), proposed);
    QCOMPARE(Name(NextLipidStep(inputs)), next);
  }

  // One evaluation answers what each function answers alone, for the hand-worked patients and
  // those on the edges.
  void evaluationAgrees_data() {
    // The only column is the patient; the expected answers come from the single functions
    // themselves.
    QTest::addColumn<TLipidInputs>("inputs");
    // The braced list copies both vectors into one initializer list, so hand-worked and edge
    // patients share one table.
    for (const auto& patients : {HandWorkedExamples(), EdgePatients()}) {
      for (const TNamedPatient& patient : patients) {
        QTest::newRow(patient.name) << TLipidInputs(patient.patient);
      }
    }
  }
  void evaluationAgrees() {
    QFETCH(TLipidInputs, inputs);
    // Computed once; every field of e is compared with the function of the same meaning called on
    // the same inputs.
    const TLipidEvaluation e = EvaluateLipids(inputs);
    QStringList alone, evaluated;
    // Adds a labelled pair to two parallel lists, so the final comparison shows which field
    // differs by its label.
    const auto both = [&](const char* name, const QString& single, const QString& inEvaluation) {
      alone << name + QStringLiteral(": ") + single;
      evaluated << name + QStringLiteral(": ") + inEvaluation;
    };
    // The measured untreated LDL-C is the LDL-C typed with no therapy, else its own field.
    const auto typed = inputs.therapy == kNone ? inputs.ldl : inputs.untreatedLdl;
    // Each listed step is rendered with the single step functions and each evaluated step from its
    // stored fields, in the same format.
    QStringList steps, evaluatedSteps;
    for (TLipidTherapy step : LipidSteps(inputs)) steps << Step(step, inputs);
    for (const TLipidStep& step : e.steps) evaluatedSteps << Step(step);
    // clang-format off
    both("reading",             Exact(LdlForVerdicts(inputs)),                          Exact(e.ldl));
    both("projected",           Exact(UntreatedLdl(inputs)),                            Exact(e.untreatedLdl));
    both("measured",            Exact(MeasuredUntreatedLdl(inputs)),                    Exact(e.measuredUntreatedLdl));
    // The "as typed" value is compared only when a measured untreated value exists; otherwise the
    // expectation is nullopt.
    both("measured as typed",   Exact(MeasuredUntreatedLdl(inputs) ? typed : std::nullopt), Exact(e.measuredUntreatedLdlTyped));
    both("baseline",            Exact(BaselineLdl(inputs)),                             Exact(e.baselineLdl));
    both("measured not above",  Name(MeasuredUntreatedLdlNotAboveToday(inputs)),        Name(e.measuredUntreatedLdlNotAboveToday));
    both("intolerant",          Name(StatinIntolerant(inputs)),                         Name(e.statinIntolerant));
    both("risk",                Name(LipidRisk(inputs)),                                Name(e.risk));
    both("sources",             Names(LipidRiskSources(inputs)),                        Names(e.riskSources));
    both("SCORE2 exclusions",   Names(Score2Exclusions(inputs)),                        Names(e.score2Exclusions));
    // Set aside is defined here as at least one SCORE2 exclusion, so the evaluation needs no
    // separate flag.
    both("SCORE2 set aside",    Name(Score2SetAside(inputs)),                           Name(!e.score2Exclusions.empty()));
    both("goal",                Name(LdlGoal(inputs)),                                  Name(e.goal));
    both("recurrent set aside", Name(RecurrentEventGoalSetAside(inputs)),               Name(e.recurrentEventGoalSetAside));
    both("goal class",          Name(LdlGoalRecommendation(inputs)),                    Name(e.goalRecommendation));
    both("goal informational",  Name(LdlGoalInformational(inputs)),                     Name(e.goalInformational));
    both("required",            Bound(RequiredLdl(inputs)),                             Bound(e.requiredLdl));
    // The shown bound is asked in the unit the LDL-C was typed in, matching what the evaluation
    // holds for display.
    both("required shown",      Bound(RequiredLdlShown(inputs, inputs.ldlUnit)),        Bound(e.requiredLdlShown));
    both("reduction",           Exact(LdlReductionNeeded(inputs)),                      Exact(e.reductionNeeded));
    both("at goal",             Name(LdlAtGoal(inputs)),                                Name(e.atGoal));
    both("strategy",            Name(LdlStrategy(inputs)),                              Name(e.strategy));
    both("strategy class",      Name(LdlStrategyRecommendation(inputs)),                Name(e.strategyRecommendation));
    both("indication",          Name(StatinIndication(inputs)),                         Name(e.statinIndication));
    both("indication class",    Name(StatinIndicationRecommendation(inputs)),           Name(e.statinIndicationRecommendation));
    both("type needed",         Name(DiabetesTypeNeeded(inputs)),                       Name(e.diabetesTypeNeeded));
    // Whole step lists joined with " | ", so both the order and the number of steps must agree.
    both("steps",               steps.join(" | "),                                      evaluatedSteps.join(" | "));
    both("proposable",          Names(ProposableSteps(inputs)),                         Names(e.proposableSteps));
    both("advice",              Name(LipidAdvice(inputs)),                              Name(e.advice));
    both("proposed",            Step(ProposedStep(inputs), inputs),                     Step(e.proposedStep));
    both("next",                Step(NextLipidStep(inputs), inputs),                    Step(e.nextStep));
    both("alternative",         Step(AlternativeStep(inputs), inputs),                  Step(e.alternativeStep));
    both("upfront",             Step(UpfrontCombinationOption(inputs), inputs),         Step(e.upfrontCombination));
    both("PCSK9 reserved",      Step(Pcsk9ReservedStep(inputs), inputs),                Step(e.pcsk9ReservedStep));
    both("PCSK9 class",         Name(Pcsk9Recommendation(inputs)),                      Name(e.pcsk9Recommendation));
    both("bempedoic acid",      Name(BempedoicAcidOption(inputs)),                      Name(e.bempedoicAcid));
    // Borderline is true exactly when the evaluation holds at least one borderline value; the line
    // below compares the values themselves.
    both("borderline",          Name(LdlBorderline(inputs)),                            Name(!e.borderlineValues.empty()));
    both("borderline values",   Borderline(LdlBorderlineValues(inputs)),                Borderline(e.borderlineValues));
    // clang-format on
    QCOMPARE(evaluated, alone);
  }

  // The typed text, its unit and the g/L reading expected at two decimals; "" means the value is
  // not used at all.
  void reading_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TLdlUnit>("unit");
    QTest::addColumn<QString>("read");
    // clang-format off
    QTest::newRow("empty")                 << ""        << kGrams << "";
    QTest::newRow("nan")                   << "nan"     << kGrams << "";
    QTest::newRow("infinity")              << "inf"     << kMmol  << "";
    QTest::newRow("0")                     << "0"       << kGrams << "";
    QTest::newRow("-0")                    << "-0"      << kGrams << "";
    QTest::newRow("negative")              << "-0.80"   << kGrams << "";
    // 0.0049 rounds to 0.00 and is dropped like zero, while 0.005 rounds up to 0.01 and is kept,
    // so the lower limit applies to the reading, not the text.
    QTest::newRow("reads 0.00")            << "0.0049"  << kGrams << "";
    QTest::newRow("0.005 reads 0.01")      << "0.005"   << kGrams << "0.01";
    // 20.004 reads 20.00 and is kept; 20.005 reads 20.01 and is dropped, so 20.00 is the highest
    // reading accepted.
    QTest::newRow("20.004 reads 20.00")    << "20.004"  << kGrams << "20.00";
    QTest::newRow("20.005 reads 20.01")    << "20.005"  << kGrams << "";
    QTest::newRow("1e4000")                << "1e4000"  << kMmol  << "";
    QTest::newRow("1e-4000")               << "1e-4000" << kGrams << "";
    // Decimal halves round up even though 0.545, 0.115 and 1.155 have no exact binary form, while
    // 0.5449 stays at 0.54.
    QTest::newRow("half: 0.545")           << "0.545"   << kGrams << "0.55";
    QTest::newRow("half: 0.115")           << "0.115"   << kGrams << "0.12";
    QTest::newRow("half: 1.155")           << "1.155"   << kGrams << "1.16";
    QTest::newRow("0.5449")                << "0.5449"  << kGrams << "0.54";
    // mmol/L is divided by 2.58 before rounding: 1.40 gives 0.5426 and reads 0.54, 1.41 gives
    // 0.5465 and reads 0.55.
    QTest::newRow("1.40 mmol/L")           << "1.40"    << kMmol  << "0.54";
    QTest::newRow("1.41 mmol/L")           << "1.41"    << kMmol  << "0.55";
    // 2.57 / 2.58 = 0.9961 reads 1.00; 2.98 / 2.58 = 1.1550 reads 1.16; 5.16 / 2.58 is exactly
    // 2.00.
    QTest::newRow("2.57 mmol/L")           << "2.57"    << kMmol  << "1.00";
    QTest::newRow("2.98 mmol/L")           << "2.98"    << kMmol  << "1.16";
    QTest::newRow("5.16 mmol/L")           << "5.16"    << kMmol  << "2.00";
    // 0.535 and 0.545 g/L times 2.58: exact halves reached through the division.
    QTest::newRow("half: 1.3803 mmol/L")   << "1.3803"  << kMmol  << "0.54";
    // 1.3802 / 2.58 = 0.53496 reads 0.53, just under the exact half reached by 1.3803.
    QTest::newRow("1.3802 mmol/L")         << "1.3802"  << kMmol  << "0.53";
    QTest::newRow("half: 1.4061 mmol/L")   << "1.4061"  << kMmol  << "0.55";
    // 51.60 / 2.58 = 20.00 is kept; 51.62 / 2.58 = 20.0078 reads 20.01 and is dropped, the same
    // upper limit as in g/L.
    QTest::newRow("51.60 mmol/L")          << "51.60"   << kMmol  << "20.00";
    QTest::newRow("51.62 mmol/L")          << "51.62"   << kMmol  << "";
    // clang-format on
  }
  // Each row is read twice: as the LDL-C typed with no therapy, and as the measured untreated
  // field beside a treated LDL-C.
  void reading() {
    QFETCH(QString, typed);
    QFETCH(TLdlUnit, unit);
    QFETCH(QString, read);
    // The byte array keeps the UTF-8 text alive while constData is passed down; Typed reads it at
    // once and keeps only the number.
    const QByteArray text = typed.toUtf8();
    QCOMPARE(Shown(LdlForVerdicts(kPatient.Ldl(text.constData(), unit))), read);
    // The untreated field reads the same way, with a therapy.
    const TLipidInputs treated = kPatient.On(kHigh).Ldl("1.00", unit).Untreated(text.constData());
    // A treated LDL-C of 1.00 in the row's unit makes the untreated field count as measured, so it
    // goes through the same reading.
    QCOMPARE(Shown(MeasuredUntreatedLdl(treated)), read);
  }

  // The projected, measured and baseline readings for each patient, and whether the measured value
  // is not above today's LDL-C.
  void untreated_data() {
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("projected");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<QString>("baseline");
    QTest::addColumn<bool>("toCheck");
    // clang-format off
    QTest::newRow("none: the LDL-C is the untreated")  << TLipidInputs(kPatient.Ldl("0.80"))                                  << "0.80" << "0.80" << "0.80" << false;
    QTest::newRow("none: the field ignored")           << TLipidInputs(kPatient.Ldl("0.80").Untreated("2.00"))                << "0.80" << "0.80" << "0.80" << false;
    // Projected = LDL-C / (1 - reduction): 0.70 / 0.70 = 1.00 on a moderate statin, 0.70 / 0.35 =
    // 2.00 on statin plus ezetimibe, 0.80 / 0.40 and 0.30 / 0.15 both 2.00.
    QTest::newRow("moderate statin, projected")        << TLipidInputs(kPatient.On(kModerate).Ldl("0.70"))                    << "1.00" << ""     << "1.00" << false;
    QTest::newRow("high statin + eze, projected")      << TLipidInputs(kPatient.On(kHighEze).Ldl("0.70"))                     << "2.00" << ""     << "2.00" << false;
    QTest::newRow("PCSK9 alone, projected")            << TLipidInputs(kPatient.On(kPcsk9).Ldl("0.80"))                       << "2.00" << ""     << "2.00" << false;
    QTest::newRow("the three, projected")              << TLipidInputs(kPatient.On(kThree).Ldl("0.30"))                       << "2.00" << ""     << "2.00" << false;
    // A measured untreated value replaces the projection as the baseline: 2.00 wins over the
    // projected 1.60.
    QTest::newRow("measured, baseline")                << TLipidInputs(kPatient.On(kHigh).Ldl("0.80").Untreated("2.00"))      << "1.60" << "2.00" << "2.00" << false;
    // 2.07 mmol/L reads 0.80 (2.07 / 2.58 = 0.8023) and projects to 1.60, while 5.16 mmol/L reads
    // 2.00; both are converted before comparison.
    QTest::newRow("measured in mmol/L")                << TLipidInputs(kPatient.On(kHigh).Mmol("2.07").Untreated("5.16"))     << "1.60" << "2.00" << "2.00" << false;
    // A measured 0 is not taken, as in the reading tests, so the baseline falls back to the
    // projected 1.60.
    QTest::newRow("measured not taken")                << TLipidInputs(kPatient.On(kHigh).Ldl("0.80").Untreated("0"))         << "1.60" << ""     << "1.60" << false;
    // A measured value equal to or below today's reading is still used as the baseline, but
    // flagged for checking.
    QTest::newRow("measured equal to today")           << TLipidInputs(kPatient.On(kHigh).Ldl("0.80").Untreated("0.80"))      << "1.60" << "0.80" << "0.80" << true;
    QTest::newRow("measured below today")              << TLipidInputs(kPatient.On(kHigh).Ldl("0.80").Untreated("0.79"))      << "1.60" << "0.79" << "0.79" << true;
    // With no LDL-C today there is nothing to project, so the measured field alone is the baseline
    // and the flag stays false.
    QTest::newRow("measured without today")            << TLipidInputs(kPatient.On(kHigh).Untreated("2.00"))                  << ""     << "2.00" << "2.00" << false;
    // clang-format on
  }
  void untreated() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, projected);
    QFETCH(QString, measured);
    QFETCH(QString, baseline);
    QFETCH(bool, toCheck);
    QCOMPARE(Shown(UntreatedLdl(inputs)), projected);
    QCOMPARE(Shown(MeasuredUntreatedLdl(inputs)), measured);
    QCOMPARE(Shown(BaselineLdl(inputs)), baseline);
    QCOMPARE(MeasuredUntreatedLdlNotAboveToday(inputs), toCheck);
  }

  // The reduction in percent each therapy is credited with; every projection and expected LDL-C in
  // the other tables follows from these numbers.
  void therapyReductions_data() {
    QTest::addColumn<TLipidTherapy>("therapy");
    QTest::addColumn<int>("reduction");
    // clang-format off
    QTest::newRow("none")                       << kNone      << 0;
    QTest::newRow("moderate statin")            << kModerate  << 30;
    QTest::newRow("high statin")                << kHigh      << 50;
    QTest::newRow("high statin + eze")          << kHighEze   << 65;
    QTest::newRow("PCSK9 inhibitor alone")      << kPcsk9     << 60;
    QTest::newRow("high statin + PCSK9")        << kHighPcsk9 << 75;
    QTest::newRow("high statin + eze + PCSK9")  << kThree     << 85;
    // clang-format on
  }
  void therapyReductions() {
    QFETCH(TLipidTherapy, therapy);
    QFETCH(int, reduction);
    QCOMPARE(LipidTherapyReduction(therapy), reduction);
  }

  // Risk category and named sources per patient; sources list only the inputs that set the top
  // category, in enumerator order.
  void risk_data() {
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("risk");
    QTest::addColumn<QString>("sources");
    // clang-format off
    QTest::newRow("nothing")                    << TLipidInputs(kPatient)                                      << "Unknown"  << "";
    QTest::newRow("ASCVD")                      << TLipidInputs(kPatient.Ascvd())                              << "VeryHigh" << "Ascvd";
    // A recurrent event or polyvascular disease alone counts as ASCVD, without the ASCVD flag.
    QTest::newRow("recurrent event alone")      << TLipidInputs(kPatient.Recurrent())                          << "VeryHigh" << "Ascvd";
    QTest::newRow("polyvascular alone")         << TLipidInputs(kPatient.Polyvascular())                       << "VeryHigh" << "Ascvd";
    QTest::newRow("diabetes, organ damage")     << TLipidInputs(kPatient.Diabetes(kOrganDamage))               << "VeryHigh" << "Diabetes";
    QTest::newRow("diabetes, longstanding")     << TLipidInputs(kPatient.Diabetes(kLongstanding, kType2))      << "High"     << "Diabetes";
    QTest::newRow("diabetes, young recent")     << TLipidInputs(kPatient.Diabetes(kYoung, kType1))             << "Moderate" << "Diabetes";
    // Diabetes in none of these situations gives no category, and it also sets SCORE2 aside, so a
    // SCORE2 of 25 does not help.
    QTest::newRow("diabetes, none of these")    << TLipidInputs(kPatient.Diabetes(kNoSituation, kType2))       << "Unknown"  << "";
    QTest::newRow("none of these + SCORE2 25")  << TLipidInputs(kPatient.Diabetes(kNoSituation).Score2("25"))  << "Unknown"  << "";
    // Kidney bands: below 30 very high, 30 up to below 60 high, 60 and over nothing; 0 and NaN
    // give no category rather than very high.
    QTest::newRow("eGFR 29.99")                 << TLipidInputs(kPatient.Egfr("29.99"))                        << "VeryHigh" << "Kidney";
    QTest::newRow("eGFR 30")                    << TLipidInputs(kPatient.Egfr("30"))                           << "High"     << "Kidney";
    QTest::newRow("eGFR 59.99")                 << TLipidInputs(kPatient.Egfr("59.99"))                        << "High"     << "Kidney";
    QTest::newRow("eGFR 60")                    << TLipidInputs(kPatient.Egfr("60"))                           << "Unknown"  << "";
    QTest::newRow("eGFR 0")                     << TLipidInputs(kPatient.Egfr("0"))                            << "Unknown"  << "";
    QTest::newRow("eGFR nan")                   << TLipidInputs(kPatient.Egfr("nan"))                          << "Unknown"  << "";
    // Dialysis makes the kidney source very high even with an eGFR of 80.
    QTest::newRow("dialysis, eGFR 80")          << TLipidInputs(kPatient.Dialysis().Egfr("80"))                << "VeryHigh" << "Kidney";
    QTest::newRow("FH without risk factor")     << TLipidInputs(kPatient.Fh(kFh))                              << "High"     << "FH";
    QTest::newRow("FH with a risk factor")      << TLipidInputs(kPatient.Fh(kFhPlus))                          << "VeryHigh" << "FH";
    QTest::newRow("markedly elevated")          << TLipidInputs(kPatient.Marked())                             << "High"     << "Marked";
    // Untreated 1.89 gives nothing and 1.90 gives high, so the untreated edge is inclusive at 1.90
    // g/L.
    QTest::newRow("untreated 1.89")             << TLipidInputs(kPatient.Ldl("1.89"))                          << "Unknown"  << "";
    QTest::newRow("untreated 1.90")             << TLipidInputs(kPatient.Ldl("1.90"))                          << "High"     << "UntreatedLdl";
    // 4.88 mmol/L reads 1.89 g/L; 4.89 and 4.90 both read 1.90 and reach the edge.
    QTest::newRow("untreated 4.88 mmol/L")      << TLipidInputs(kPatient.Mmol("4.88"))                         << "Unknown"  << "";
    QTest::newRow("untreated 4.89 mmol/L")      << TLipidInputs(kPatient.Mmol("4.89"))                         << "High"     << "UntreatedLdl";
    QTest::newRow("untreated 4.90 mmol/L")      << TLipidInputs(kPatient.Mmol("4.90"))                         << "High"     << "UntreatedLdl";
    // A measured untreated value in its own field reaches the edge in the same way, at 1.90 but
    // not 1.89.
    QTest::newRow("measured field 1.90")        << TLipidInputs(kPatient.On(kHigh).Ldl("0.60").Untreated("1.90")) << "High"  << "UntreatedLdl";
    QTest::newRow("measured field 1.89")        << TLipidInputs(kPatient.On(kHigh).Ldl("0.60").Untreated("1.89")) << "Unknown" << "";
    // A projection never makes the risk: 1.20 on a high statin projects to 2.40, above the edge,
    // yet the category stays Unknown.
    QTest::newRow("projected 2.40 never")       << TLipidInputs(kPatient.On(kHigh).Ldl("1.20"))                << "Unknown"  << "";
    // SCORE2 bands: below 2 low, 2 to below 10 moderate, 10 to below 20 high, 20 and up to 100
    // very high; 0 and above 100 give nothing.
    QTest::newRow("SCORE2 1.9")                 << TLipidInputs(kPatient.Score2("1.9"))                        << "Low"      << "Score2";
    QTest::newRow("SCORE2 2")                   << TLipidInputs(kPatient.Score2("2"))                          << "Moderate" << "Score2";
    QTest::newRow("SCORE2 9.9")                 << TLipidInputs(kPatient.Score2("9.9"))                        << "Moderate" << "Score2";
    QTest::newRow("SCORE2 10")                  << TLipidInputs(kPatient.Score2("10"))                         << "High"     << "Score2";
    QTest::newRow("SCORE2 19.9")                << TLipidInputs(kPatient.Score2("19.9"))                       << "High"     << "Score2";
    // SCORE2 is read to one decimal, so 19.95 reads 20.0 and is very high.
    QTest::newRow("SCORE2 19.95 reads 20.0")    << TLipidInputs(kPatient.Score2("19.95"))                      << "VeryHigh" << "Score2";
    QTest::newRow("SCORE2 20")                  << TLipidInputs(kPatient.Score2("20"))                         << "VeryHigh" << "Score2";
    QTest::newRow("SCORE2 100")                 << TLipidInputs(kPatient.Score2("100"))                        << "VeryHigh" << "Score2";
    QTest::newRow("SCORE2 100.1")               << TLipidInputs(kPatient.Score2("100.1"))                      << "Unknown"  << "";
    QTest::newRow("SCORE2 0")                   << TLipidInputs(kPatient.Score2("0"))                          << "Unknown"  << "";
    // A SCORE2 of 22 outranks the marked risk factor, so only Score2 is named.
    QTest::newRow("SCORE2 raises marked")       << TLipidInputs(kPatient.Marked().Score2("22"))                << "VeryHigh" << "Score2";
    // Three sources at the same high level are all named, in enumerator order rather than the
    // order they were set.
    QTest::newRow("marked and untreated 2.00")  << TLipidInputs(kPatient.Marked().Score2("12").Ldl("2.00"))    << "High"     << "Marked UntreatedLdl Score2";
    // Every very-high source set at once is named; each source appears only once.
    QTest::newRow("every very high source")     << TLipidInputs(kPatient.Ascvd().Diabetes(kOrganDamage).Egfr("20").Fh(kFhPlus)) << "VeryHigh" << "Ascvd Diabetes Kidney FH";
    // ASCVD sets very high, so the lower kidney, marked and diabetes sources are left out of the
    // list.
    QTest::newRow("lower sources not named")    << TLipidInputs(kPatient.Ascvd().Egfr("45").Marked().Diabetes(kYoung))           << "VeryHigh" << "Ascvd";
    // clang-format on
  }
  void risk() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, risk);
    QFETCH(QString, sources);
    QCOMPARE(Name(LipidRisk(inputs)), risk);
    QCOMPARE(Names(LipidRiskSources(inputs)), sources);
  }

  // Why a SCORE2 is set aside, and the risk that results. A base SCORE2 of 25 would give very high
  // on its own, so any other category shows that the SCORE2 was not used.
  void score2Exclusions_data() {
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("exclusions");
    QTest::addColumn<QString>("risk");
    // Most rows start from this patient; a category other than VeryHigh means something else set
    // the risk.
    const TPatient score = kPatient.Score2("25");
    // clang-format off
    QTest::newRow("used")                   << TLipidInputs(score)                                  << ""        << "VeryHigh";
    QTest::newRow("none typed, with ASCVD") << TLipidInputs(kPatient.Ascvd())                       << ""        << "VeryHigh";
    // ASCVD in any of its three forms excludes SCORE2, though the risk stays very high through
    // ASCVD itself.
    QTest::newRow("ASCVD")                  << TLipidInputs(score.Ascvd())                          << "Ascvd"   << "VeryHigh";
    QTest::newRow("recurrent event")        << TLipidInputs(score.Recurrent())                      << "Ascvd"   << "VeryHigh";
    QTest::newRow("polyvascular")           << TLipidInputs(score.Polyvascular())                   << "Ascvd"   << "VeryHigh";
    // Diabetes in any situation excludes SCORE2, and the risk then follows the diabetes situation,
    // down to Unknown for none of these.
    QTest::newRow("diabetes, none of these") << TLipidInputs(score.Diabetes(kNoSituation))          << "Diabetes" << "Unknown";
    QTest::newRow("diabetes, young")        << TLipidInputs(score.Diabetes(kYoung))                 << "Diabetes" << "Moderate";
    QTest::newRow("diabetes, longstanding") << TLipidInputs(score.Diabetes(kLongstanding))          << "Diabetes" << "High";
    QTest::newRow("diabetes, organ damage") << TLipidInputs(score.Diabetes(kOrganDamage))           << "Diabetes" << "VeryHigh";
    // An eGFR of 59.99 excludes SCORE2 and leaves the kidney's high; 60 excludes nothing and the
    // SCORE2's very high stands.
    QTest::newRow("eGFR 59.99")             << TLipidInputs(score.Egfr("59.99"))                    << "Kidney"  << "High";
    QTest::newRow("eGFR 60")                << TLipidInputs(score.Egfr("60"))                       << ""        << "VeryHigh";
    QTest::newRow("dialysis")               << TLipidInputs(score.Dialysis())                       << "Kidney"  << "VeryHigh";
    QTest::newRow("FH without risk factor") << TLipidInputs(score.Fh(kFh))                          << "FH"      << "High";
    QTest::newRow("FH with a risk factor")  << TLipidInputs(score.Fh(kFhPlus))                      << "FH"      << "VeryHigh";
    // A marked risk factor and an untreated LDL-C of 2.00 do not exclude SCORE2, so it keeps its
    // very high.
    QTest::newRow("marked: not excluded")   << TLipidInputs(score.Marked())                         << ""        << "VeryHigh";
    QTest::newRow("untreated 2.00: not excluded") << TLipidInputs(score.Ldl("2.00"))                << ""        << "VeryHigh";
    // The calculated-before box matters only with a therapy; without one, the SCORE2 is used as
    // typed.
    QTest::newRow("box ignored with none")  << TLipidInputs(kPatient.Score2Before("25"))            << ""        << "VeryHigh";
    // Exclusions are listed in enumerator order, not in the order the builders set the fields.
    QTest::newRow("every reason, in order") << TLipidInputs(score.Fh(kFh).Egfr("45").Diabetes(kYoung).Ascvd().On(kHigh)) << "Ascvd Diabetes Kidney FH Therapy" << "VeryHigh";
    // clang-format on
    for (TLipidTherapy therapy : kTherapies) {
      if (therapy == kNone) continue;
      // The therapy's name makes the row names distinct; the byte array keeps them alive for
      // newRow.
      const QByteArray name = Name(therapy).toUtf8();
      QTest::newRow(("on " + name).constData()) << TLipidInputs(score.On(therapy)) << "Therapy"
                                                << "Unknown";
      QTest::newRow(("on " + name + ", calculated before").constData())
          << TLipidInputs(kPatient.Score2Before("12").On(therapy)) << ""
          << "High";
      QTest::newRow(("on " + name + ", before, eGFR 45").constData())
          << TLipidInputs(kPatient.Score2Before("25").Egfr("45").On(therapy)) << "Kidney"
          << "High";
    }
  }
  // Set aside must agree with the exclusion list being non-empty in every row.
  void score2Exclusions() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, exclusions);
    QFETCH(QString, risk);
    QCOMPARE(Names(Score2Exclusions(inputs)), exclusions);
    QCOMPARE(Score2SetAside(inputs), !exclusions.isEmpty());
    QCOMPARE(Name(LipidRisk(inputs)), risk);
  }

  // Goal and class, whether the goal is for information only, whether the recurrent-event goal is
  // set aside, and whether the diabetes type is needed.
  void goal_data() {
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("goalClass");
    QTest::addColumn<bool>("informational");
    QTest::addColumn<bool>("recurrentSetAside");
    QTest::addColumn<bool>("typeNeeded");
    // ASCVD with a recurrent event; the rows below vary only its therapy.
    const TPatient recurrent = kPatient.Ascvd().Recurrent();
    // clang-format off
    QTest::newRow("unknown")                        << TLipidInputs(kPatient)                                              << "None"  << ""        << false << false << false;
    QTest::newRow("low")                            << TLipidInputs(kPatient.Score2("1"))                                  << "<1.16" << "IIb A"   << false << false << false;
    QTest::newRow("moderate")                       << TLipidInputs(kPatient.Score2("5"))                                  << "<1.00" << "IIa A"   << false << false << false;
    QTest::newRow("high")                           << TLipidInputs(kPatient.Score2("12"))                                 << "<0.70" << "I A"     << false << false << false;
    QTest::newRow("high, T2DM")                     << TLipidInputs(kPatient.Diabetes(kLongstanding, kType2))              << "<0.70" << "I A"     << false << false << false;
    QTest::newRow("very high, ASCVD")               << TLipidInputs(kPatient.Ascvd())                                      << "<0.55" << "I A"     << false << false << false;
    QTest::newRow("very high, T2DM")                << TLipidInputs(kPatient.Diabetes(kOrganDamage, kType2))               << "<0.55" << "I A"     << false << false << false;
    // The same very high diabetes as type 1 lowers the class to I C, while type 2 keeps I A.
    QTest::newRow("very high, T1DM")                << TLipidInputs(kPatient.Diabetes(kOrganDamage, kType1))               << "<0.55" << "I C"     << false << false << false;
    // Very high FH alone gets IIa C; with type 2 diabetes the class becomes I A, with type 1 it
    // stays IIa C.
    QTest::newRow("very high, FH")                  << TLipidInputs(kPatient.Fh(kFhPlus))                                  << "<0.55" << "IIa C"   << false << false << false;
    QTest::newRow("very high, FH + T2DM")           << TLipidInputs(kPatient.Fh(kFhPlus).Diabetes(kLongstanding, kType2))  << "<0.55" << "I A"     << false << false << false;
    QTest::newRow("very high, FH + T1DM")           << TLipidInputs(kPatient.Fh(kFhPlus).Diabetes(kLongstanding, kType1))  << "<0.55" << "IIa C"   << false << false << false;
    QTest::newRow("very high, SCORE2")              << TLipidInputs(kPatient.Score2("25"))                                 << "<0.55" << "I C"     << false << false << false;
    // Very high by SCORE2 or by an eGFR of 20 alone gets I C; type 2 diabetes in none of these
    // situations raises it to I A.
    QTest::newRow("very high, eGFR 20")             << TLipidInputs(kPatient.Egfr("20"))                                   << "<0.55" << "I C"     << false << false << false;
    QTest::newRow("very high by eGFR, T2DM aside")  << TLipidInputs(kPatient.Egfr("20").Diabetes(kNoSituation, kType2))    << "<0.55" << "I A"     << false << false << false;
    // When the type would change the class, an unstated type leaves the class empty and asks for
    // it; with ASCVD, or at high risk, the class is known without it.
    QTest::newRow("type not stated, very high")     << TLipidInputs(kPatient.Diabetes(kOrganDamage))                       << "<0.55" << ""        << false << false << true;
    QTest::newRow("type not stated, FH very high")  << TLipidInputs(kPatient.Fh(kFhPlus).Diabetes(kYoung))                 << "<0.55" << ""        << false << false << true;
    QTest::newRow("type not stated, ASCVD")         << TLipidInputs(kPatient.Ascvd().Diabetes(kOrganDamage))               << "<0.55" << "I A"     << false << false << false;
    QTest::newRow("type not stated, high")          << TLipidInputs(kPatient.Diabetes(kLongstanding))                      << "<0.70" << "I A"     << false << false << false;
    // Dialysis without ASCVD gives the very high goal for information only, with no class,
    // whatever the diabetes; with ASCVD the goal is classed as usual.
    QTest::newRow("dialysis without ASCVD")         << TLipidInputs(kPatient.Dialysis())                                   << "<0.55" << ""        << true  << false << false;
    QTest::newRow("dialysis, type not stated")      << TLipidInputs(kPatient.Dialysis().Diabetes(kOrganDamage))            << "<0.55" << ""        << true  << false << false;
    QTest::newRow("dialysis with ASCVD")            << TLipidInputs(kPatient.Dialysis().Ascvd())                           << "<0.55" << "I A"     << false << false << false;
    // Without a statin, or with a PCSK9 inhibitor alone, the recurrent-event goal is set aside and
    // below 0.55 applies.
    QTest::newRow("recurrent, none")                << TLipidInputs(recurrent)                                             << "<0.55" << "I A"     << false << true  << false;
    QTest::newRow("recurrent, PCSK9 alone")         << TLipidInputs(recurrent.On(kPcsk9))                                  << "<0.55" << "I A"     << false << true  << false;
    // Any therapy holding a statin brings the goal below 0.40 with class IIb B.
    QTest::newRow("recurrent, moderate statin")     << TLipidInputs(recurrent.On(kModerate))                               << "<0.40" << "IIb B"   << false << false << false;
    QTest::newRow("recurrent, high statin")         << TLipidInputs(recurrent.On(kHigh))                                   << "<0.40" << "IIb B"   << false << false << false;
    QTest::newRow("recurrent, high statin + eze")   << TLipidInputs(recurrent.On(kHighEze))                                << "<0.40" << "IIb B"   << false << false << false;
    QTest::newRow("recurrent, statin + PCSK9")      << TLipidInputs(recurrent.On(kHighPcsk9))                              << "<0.40" << "IIb B"   << false << false << false;
    QTest::newRow("recurrent, the three")           << TLipidInputs(recurrent.On(kThree))                                  << "<0.40" << "IIb B"   << false << false << false;
    // A recurrent event alone, without the ASCVD flag, is enough for the goal below 0.40.
    QTest::newRow("recurrent alone implies ASCVD")  << TLipidInputs(kPatient.Recurrent().On(kHigh))                        << "<0.40" << "IIb B"   << false << false << false;
    // Polyvascular disease gives below 0.40 even untreated, with the class shown as IIb alone;
    // with a recurrent event and no statin the set-aside flag is true but the goal is still below
    // 0.40.
    QTest::newRow("polyvascular, none")             << TLipidInputs(kPatient.Polyvascular())                               << "<0.40" << "IIb"     << false << false << false;
    QTest::newRow("polyvascular + recurrent, none") << TLipidInputs(kPatient.Polyvascular().Recurrent())                   << "<0.40" << "IIb"     << false << true  << false;
    QTest::newRow("polyvascular + recurrent, statin") << TLipidInputs(kPatient.Polyvascular().Recurrent().On(kHigh))       << "<0.40" << "IIb B"   << false << false << false;
    // clang-format on
  }
  void goal() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, goal);
    QFETCH(QString, goalClass);
    QFETCH(bool, informational);
    QFETCH(bool, recurrentSetAside);
    QFETCH(bool, typeNeeded);
    QCOMPARE(Name(LdlGoal(inputs)), goal);
    QCOMPARE(Name(LdlGoalRecommendation(inputs)), goalClass);
    QCOMPARE(LdlGoalInformational(inputs), informational);
    QCOMPARE(RecurrentEventGoalSetAside(inputs), recurrentSetAside);
    QCOMPARE(DiabetesTypeNeeded(inputs), typeNeeded);
  }

  // Each goal shown in g/L at two decimals and in mmol/L at one, and whether it also asks for
  // halving the baseline.
  void goalShown_data() {
    QTest::addColumn<int>("goal");
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("mmol");
    QTest::addColumn<bool>("halving");
    // clang-format off
    QTest::newRow("none")  << int(TLdlGoal::None)     << ""     << ""    << false;
    // In mmol/L the goals read 3.0, 2.6, 1.8, 1.4 and 1.0; only the three lowest goals ask for
    // halving.
    QTest::newRow("1.16")  << int(TLdlGoal::Below116) << "1.16" << "3.0" << false;
    QTest::newRow("1.00")  << int(TLdlGoal::Below100) << "1.00" << "2.6" << false;
    QTest::newRow("0.70")  << int(TLdlGoal::Below70)  << "0.70" << "1.8" << true;
    QTest::newRow("0.55")  << int(TLdlGoal::Below55)  << "0.55" << "1.4" << true;
    QTest::newRow("0.40")  << int(TLdlGoal::Below40)  << "0.40" << "1.0" << true;
    // clang-format on
  }
  // The goal arrives as an int column and is cast back; the test assumes the int matches the
  // enumerator.
  void goalShown() {
    QFETCH(int, goal);
    QFETCH(QString, grams);
    QFETCH(QString, mmol);
    QFETCH(bool, halving);
    // No bound for TLdlGoal::None gives "", matching that row's empty columns in both units.
    const auto shown = [&](TLdlUnit unit, const char* pattern) {
      const auto bound = LdlGoalShown(static_cast<TLdlGoal>(goal), unit);
      if (!bound) return QString();
      // Every goal is a strict bound.
      return QString(bound->strict ? "" : "not strict ") +
             QString::fromStdString(FormatNumber(pattern, bound->value));
    };
    QCOMPARE(shown(kGrams, "0.00"), grams);
    QCOMPARE(shown(kMmol, "0.0"), mmol);
    // Halving is a property of the goal alone, independent of the patient.
    QCOMPARE(LdlGoalAsksHalving(static_cast<TLdlGoal>(goal)), halving);
  }

  // At goal: the reading below the goal and, where asked, at most half the baseline.
  void atGoal_data() {
    // At goal as yes, no or empty, the bound required with its strictness, and the reduction
    // needed in percent.
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("atGoal");
    QTest::addColumn<QString>("required");
    QTest::addColumn<QString>("reduction");
    const TPatient high = kPatient.Egfr("45");
    const TPatient ascvd = kPatient.Ascvd().On(kHigh);
    // clang-format off
    QTest::newRow("unknown")                        << TLipidInputs(kPatient.Ldl("0.80"))                 << ""    << ""           << "";
    QTest::newRow("no LDL-C")                       << TLipidInputs(kPatient.Ascvd())                     << ""    << ""           << "";
    // Low risk has no halving: 1.15 is below 1.16; 1.16 is not, yet needs 0 %; 1.20 needs (1.20 -
    // 1.16) / 1.20 = 3.33 %.
    QTest::newRow("low, untreated 1.15")            << TLipidInputs(kPatient.Score2("1").Ldl("1.15"))     << "yes" << "< 1.16"     << "0.00";
    QTest::newRow("low, untreated 1.16")            << TLipidInputs(kPatient.Score2("1").Ldl("1.16"))     << "no"  << "< 1.16"     << "0.00";
    QTest::newRow("low, untreated 1.20")            << TLipidInputs(kPatient.Score2("1").Ldl("1.20"))     << "no"  << "< 1.16"     << "3.33";
    // Moderate risk has no halving either: 0.99 is at goal, 1.00 is not, with 0 % needed.
    QTest::newRow("moderate, untreated 0.99")       << TLipidInputs(kPatient.Score2("5").Ldl("0.99"))     << "yes" << "< 1.00"     << "0.00";
    QTest::newRow("moderate, untreated 1.00")       << TLipidInputs(kPatient.Score2("5").Ldl("1.00"))     << "no"  << "< 1.00"     << "0.00";
    // At high risk untreated, half the baseline is the bound: 0.30 gives at most 0.15, 1.20 gives
    // at most 0.60, and each needs 50 %.
    QTest::newRow("high, untreated 0.30")           << TLipidInputs(high.Ldl("0.30"))                     << "no"  << "<= 0.15"    << "50.00";
    QTest::newRow("high, untreated 1.20")           << TLipidInputs(high.Ldl("1.20"))                     << "no"  << "<= 0.60"    << "50.00";
    // Half of 1.40 equals the goal 0.70, and the strict goal wins, so the bound is below 0.70
    // rather than at most 0.70.
    QTest::newRow("high, half equals the goal")     << TLipidInputs(high.Ldl("1.40"))                     << "no"  << "< 0.70"     << "50.00";
    // On a high statin, 0.69 projects to 1.38, whose half is 0.69, so 0.69 is at goal; 0.70
    // projects to 1.40 and meets the strict 0.70 again.
    QTest::newRow("high, high statin 0.69")         << TLipidInputs(high.On(kHigh).Ldl("0.69"))           << "yes" << "<= 0.69"    << "0.00";
    QTest::newRow("high, high statin 0.70")         << TLipidInputs(high.On(kHigh).Ldl("0.70"))           << "no"  << "< 0.70"     << "0.00";
    // On a moderate statin, 0.50 projects to 0.714, whose half is 0.357, so the reduction is (0.50
    // - 0.357) / 0.50 = 28.57 %.
    QTest::newRow("high, moderate statin 0.50")     << TLipidInputs(high.On(kModerate).Ldl("0.50"))       << "no"  << "<= 0.357"   << "28.57";
    // 0.80 projects to 1.60, whose half of 0.80 is looser than the goal, so below 0.55 binds:
    // (0.80 - 0.55) / 0.80 = 31.25 %.
    QTest::newRow("1 ASCVD, high statin 0.80")      << TLipidInputs(ascvd.Ldl("0.80"))                    << "no"  << "< 0.55"     << "31.25";
    QTest::newRow("27 1.40 mmol/L")                 << TLipidInputs(ascvd.Mmol("1.40"))                   << "yes" << "<= 0.54"    << "0.00";
    // A measured 1.00 halves to 0.50, tighter than the goal, so at most 0.50 and (0.54 - 0.50) /
    // 0.54 = 7.41 %.
    QTest::newRow("25 measured 1.00")               << TLipidInputs(ascvd.Ldl("0.54").Untreated("1.00"))  << "no"  << "<= 0.50"    << "7.41";
    QTest::newRow("measured 1.08: exactly half")    << TLipidInputs(ascvd.Ldl("0.54").Untreated("1.08"))  << "yes" << "<= 0.54"    << "0.00";
    // A measured 1.07 halves to 0.535: three decimals are shown, and 0.54 misses it by 0.93 %.
    QTest::newRow("measured 1.07")                  << TLipidInputs(ascvd.Ldl("0.54").Untreated("1.07"))  << "no"  << "<= 0.535"   << "0.93";
    // A measured 1.20 halves to 0.60, looser than the goal, so the goal binds and 0.50 is below
    // it.
    QTest::newRow("measured 1.20, 0.50")            << TLipidInputs(ascvd.Ldl("0.50").Untreated("1.20"))  << "yes" << "< 0.55"     << "0.00";
    // A measured value equal to or below today's still halves: 0.50 gives 0.25 (50 %), 0.49 gives
    // 0.245, (0.50 - 0.245) / 0.50 = 51 %.
    QTest::newRow("measured equal to today")        << TLipidInputs(ascvd.Ldl("0.50").Untreated("0.50"))  << "no"  << "<= 0.25"    << "50.00";
    QTest::newRow("measured below today")           << TLipidInputs(ascvd.Ldl("0.50").Untreated("0.49"))  << "no"  << "<= 0.245"   << "51.00";
    // With the recurrent-event goal on a statin, 0.39 is at goal, and 0.40 fails the strict 0.40
    // bound.
    QTest::newRow("recurrent, high statin 0.39")    << TLipidInputs(ascvd.Recurrent().Ldl("0.39"))        << "yes" << "<= 0.39"    << "0.00";
    QTest::newRow("recurrent, high statin 0.40")    << TLipidInputs(ascvd.Recurrent().Ldl("0.40"))        << "no"  << "< 0.40"     << "0.00";
    // On dialysis with a high statin, 0.20 projects to 0.40 and halves to 0.20, so it is at goal
    // even though that goal is only for information.
    QTest::newRow("dialysis, high statin 0.20")     << TLipidInputs(kPatient.Dialysis().On(kHigh).Ldl("0.20")) << "yes" << "<= 0.20" << "0.00";
    // clang-format on
  }
  void atGoal() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, atGoal);
    QFETCH(QString, required);
    QFETCH(QString, reduction);
    QCOMPARE(Name(LdlAtGoal(inputs)), atGoal);
    // The required bound is formatted here rather than with Bound, so the table can use short
    // readable values.
    const auto bound = RequiredLdl(inputs);
    // Three decimals where half a baseline falls between two readings.
    const QString value =
        bound ? QString::fromStdString(FormatNumber("0.000", bound->value)) : QString();
    // A single trailing zero is dropped, so "0.150" compares as "0.15" while "0.357" keeps its
    // three decimals.
    QCOMPARE(bound ? QString(bound->strict ? "< " : "<= ") +
                         (value.endsWith('0') ? value.chopped(1) : value)
                   : QString(),
             required);
    // The reduction in percent at two decimals, or "" when there is none.
    const auto needed = LdlReductionNeeded(inputs);
    QCOMPARE(needed ? QString::fromStdString(FormatNumber("0.00", *needed)) : QString(), reduction);
  }

  // Table 4 on both sides of every band edge, in g/L and as typed in mmol/L, under SCORE2 1, 5,
  // 12 and 25 % (low, moderate, high, very high); "b" is B' below 0.55 g/L, without a class.
  // From 1.90 g/L the untreated LDL-C makes the risk high, and the cell is that of high risk.
  void strategy_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TLdlUnit>("unit");
    QTest::addColumn<QString>("cells");
    // clang-format off
    QTest::newRow("0.54")       << "0.54" << kGrams << "A A A b";
    QTest::newRow("0.55")       << "0.55" << kGrams << "A A A B'";
    QTest::newRow("0.69")       << "0.69" << kGrams << "A A A B'";
    QTest::newRow("0.70")       << "0.70" << kGrams << "A A B C";
    QTest::newRow("0.99")       << "0.99" << kGrams << "A A B C";
    // Each step down in the row moves one column into a later cell: at 1.00 the moderate column
    // becomes B, at 1.16 the low column becomes B.
    QTest::newRow("1.00")       << "1.00" << kGrams << "A B C C";
    QTest::newRow("1.15")       << "1.15" << kGrams << "A B C C";
    QTest::newRow("1.16")       << "1.16" << kGrams << "B B C C";
    QTest::newRow("1.89")       << "1.89" << kGrams << "B B C C";
    QTest::newRow("1.90")       << "1.90" << kGrams << "C C C C";
    // The mmol/L rows repeat the g/L edges as readings: 1.40 reads 0.54, 1.79 reads 0.69, 1.80
    // reads 0.70, 2.56 reads 0.99, 2.97 reads 1.15, 2.98 reads 1.16, 4.88 reads 1.89.
    QTest::newRow("1.40 mmol")  << "1.40" << kMmol  << "A A A b";
    QTest::newRow("1.41 mmol")  << "1.41" << kMmol  << "A A A B'";
    QTest::newRow("1.79 mmol")  << "1.79" << kMmol  << "A A A B'";
    QTest::newRow("1.80 mmol")  << "1.80" << kMmol  << "A A B C";
    QTest::newRow("2.56 mmol")  << "2.56" << kMmol  << "A A B C";
    QTest::newRow("2.57 mmol")  << "2.57" << kMmol  << "A B C C";
    QTest::newRow("2.97 mmol")  << "2.97" << kMmol  << "A B C C";
    QTest::newRow("2.98 mmol")  << "2.98" << kMmol  << "B B C C";
    QTest::newRow("4.88 mmol")  << "4.88" << kMmol  << "B B C C";
    // 4.89, 4.90 and 4.91 mmol/L all read 1.90, so all four columns go to C through the untreated
    // source.
    QTest::newRow("4.89 mmol")  << "4.89" << kMmol  << "C C C C";
    QTest::newRow("4.90 mmol")  << "4.90" << kMmol  << "C C C C";
    QTest::newRow("4.91 mmol")  << "4.91" << kMmol  << "C C C C";
    // clang-format on
  }
  // One row checks four patients, one per SCORE2 in the column order.
  void strategy() {
    QFETCH(QString, typed);
    QFETCH(TLdlUnit, unit);
    QFETCH(QString, cells);
    const QStringList expected = cells.split(' ');
    // The scores are in the same order as the four cells of each row: low, moderate, high, very
    // high.
    const char* scores[] = {"1", "5", "12", "25"};
    for (int i = 0; i < 4; ++i) {
      const TLipidInputs inputs = kPatient.Score2(scores[i]).Ldl(typed.toUtf8().constData(), unit);
      const QString cell = expected[i];
      // "b" checks the strategy B' and, through the class mapping below, that it has no class.
      const QString strategy = cell == "b" ? "B'" : cell;
      // The class follows the cell alone: C gives I A, B and B' give IIa A, and A (or b) gives
      // none.
      const QString recommendation = cell == "C"                   ? "I A"
                                     : cell == "B" || cell == "B'" ? "IIa A"
                                                                   : "";
      QCOMPARE(Name(LdlStrategy(inputs)), strategy);
      QCOMPARE(Name(LdlStrategyRecommendation(inputs)), recommendation);
    }
  }

  // An empty strategy means no category or no LDL-C, while "n/a" means a category exists but Table
  // 4 does not apply: ASCVD, polyvascular disease, a therapy taken, or dialysis.
  void strategyNotApplicable_data() {
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("strategy");
    // clang-format off
    QTest::newRow("no category")      << TLipidInputs(kPatient.Ldl("1.20"))                          << "";
    QTest::newRow("no LDL-C")         << TLipidInputs(kPatient.Score2("12"))                         << "";
    QTest::newRow("ASCVD")            << TLipidInputs(kPatient.Ascvd().Ldl("1.20"))                  << "n/a";
    QTest::newRow("polyvascular")     << TLipidInputs(kPatient.Polyvascular().Ldl("1.20"))           << "n/a";
    QTest::newRow("a therapy taken")  << TLipidInputs(kPatient.Score2Before("12").On(kHigh).Ldl("1.20")) << "n/a";
    QTest::newRow("dialysis")         << TLipidInputs(kPatient.Dialysis().Ldl("1.20"))               << "n/a";
    // clang-format on
  }
  void strategyNotApplicable() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, strategy);
    QCOMPARE(Name(LdlStrategy(inputs)), strategy);
    // The strategy class is empty in all six rows, whether the strategy is missing or not
    // applicable.
    QCOMPARE(Name(LdlStrategyRecommendation(inputs)), QString());
  }

  // Table 4 cell, statin indication and its class, whether the diabetes type is needed, and the
  // advice.
  void indications_data() {
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("indication");
    QTest::addColumn<QString>("indicationClass");
    QTest::addColumn<bool>("typeNeeded");
    QTest::addColumn<QString>("advice");
    const TPatient organDamageT2 = kPatient.Diabetes(kOrganDamage, kType2).Ldl("0.60");
    // clang-format off
    QTest::newRow("A, eGFR 59.99")               << TLipidInputs(kPatient.Egfr("59.99").Ldl("0.60"))           << "A"  << "CKD"  << "I A" << false << "HighStatin";
    QTest::newRow("A, eGFR 60 + marked")         << TLipidInputs(kPatient.Egfr("60").Marked().Ldl("0.60"))     << "A"  << ""     << ""    << false << "LifestyleAdvice";
    QTest::newRow("B, eGFR 59.99")               << TLipidInputs(kPatient.Egfr("59.99").Ldl("0.80"))           << "B"  << "CKD"  << "I A" << false << "HighStatin";
    QTest::newRow("B, eGFR 60 + marked")         << TLipidInputs(kPatient.Egfr("60").Marked().Ldl("0.80"))     << "B"  << ""     << ""    << false << "ConsiderDrugIfUncontrolled";
    QTest::newRow("B', eGFR 59.99, T2DM")        << TLipidInputs(organDamageT2.Egfr("59.99"))                  << "B'" << "CKD"  << "I A" << false << "HighStatin";
    QTest::newRow("B', eGFR 60, T2DM")           << TLipidInputs(organDamageT2.Egfr("60"))                     << "B'" << ""     << ""    << false << "ConsiderDrug";
    // On dialysis or with ASCVD there is no cell and no indication; ASCVD still proposes the high
    // statin.
    QTest::newRow("eGFR 59.99, dialysis")        << TLipidInputs(kPatient.Egfr("59.99").Dialysis().Ldl("0.60")) << "n/a" << ""   << ""    << false << "NoStatinStartOnDialysis";
    QTest::newRow("eGFR 45, ASCVD")              << TLipidInputs(kPatient.Egfr("45").Ascvd().Ldl("0.60"))      << "n/a" << ""    << ""    << false << "HighStatin";
    // The CKD indication holds without an LDL-C, though the advice is Unknown for lack of a
    // reading.
    QTest::newRow("eGFR 45, no LDL-C")           << TLipidInputs(kPatient.Egfr("45"))                          << ""   << "CKD"  << "I A" << false << "Unknown";
    // Type 1 diabetes gives the T1DM indication at high and very high risk, including none of
    // these with a marked factor; at moderate risk it gives none.
    QTest::newRow("T1DM moderate")               << TLipidInputs(kPatient.Diabetes(kYoung, kType1).Ldl("1.00")) << "B" << ""     << ""    << false << "ConsiderDrugIfUncontrolled";
    QTest::newRow("T1DM high")                   << TLipidInputs(kPatient.Diabetes(kLongstanding, kType1).Ldl("0.60")) << "A" << "T1DM" << "I A" << false << "HighStatin";
    QTest::newRow("T1DM very high")              << TLipidInputs(kPatient.Diabetes(kOrganDamage, kType1).Ldl("0.50"))  << "b" << "T1DM" << "I A" << false << "HighStatin";
    QTest::newRow("T1DM, none of these, high")   << TLipidInputs(kPatient.Diabetes(kNoSituation, kType1).Marked().Ldl("0.60")) << "A" << "T1DM" << "I A" << false << "HighStatin";
    // Type 2 diabetes gives no indication, so the cell alone decides the advice.
    QTest::newRow("T2DM high")                   << TLipidInputs(kPatient.Diabetes(kLongstanding, kType2).Ldl("0.60")) << "A" << ""     << ""    << false << "LifestyleAdvice";
    QTest::newRow("T2DM very high")              << TLipidInputs(organDamageT2)                                << "B'" << ""     << ""    << false << "ConsiderDrug";
    // FH gives an indication with no class that still proposes the high statin; with eGFR 45 as
    // well, CKD is the one named, with its class.
    QTest::newRow("FH, A cell")                  << TLipidInputs(kPatient.Fh(kFh).Ldl("0.65"))                 << "A"  << "FH"   << ""    << false << "HighStatin";
    QTest::newRow("CKD before FH")               << TLipidInputs(kPatient.Fh(kFh).Egfr("45").Ldl("0.65"))      << "A"  << "CKD"  << "I A" << false << "HighStatin";
    // An unstated type is needed only where it would change the advice, in cells A, B and B',
    // which leave the advice Unknown. At moderate risk or in cell C the advice stands without it.
    QTest::newRow("17 type not stated, B'")      << TLipidInputs(kPatient.Diabetes(kOrganDamage).Ldl("0.60"))  << "B'" << ""     << ""    << true  << "Unknown";
    QTest::newRow("type not stated, high, A")    << TLipidInputs(kPatient.Diabetes(kLongstanding).Ldl("0.60")) << "A"  << ""     << ""    << true  << "Unknown";
    QTest::newRow("type not stated, high, B")    << TLipidInputs(kPatient.Diabetes(kLongstanding).Ldl("0.80")) << "B"  << ""     << ""    << true  << "Unknown";
    QTest::newRow("14 type not stated, moderate") << TLipidInputs(kPatient.Diabetes(kYoung).Ldl("1.00"))       << "B"  << ""     << ""    << false << "ConsiderDrugIfUncontrolled";
    QTest::newRow("type not stated, high, C")    << TLipidInputs(kPatient.Diabetes(kLongstanding).Ldl("1.20")) << "C"  << ""     << ""    << false << "HighStatin";
    // A CKD or FH indication makes the type irrelevant, and a therapy taken gives no cell, so no
    // type is asked.
    QTest::newRow("type not stated, with CKD")   << TLipidInputs(kPatient.Diabetes(kLongstanding).Egfr("45").Ldl("0.60")) << "A" << "CKD" << "I A" << false << "HighStatin";
    QTest::newRow("type not stated, with FH")    << TLipidInputs(kPatient.Diabetes(kLongstanding).Fh(kFh).Ldl("0.60"))    << "A" << "FH"  << ""    << false << "HighStatin";
    QTest::newRow("type not stated, treated")    << TLipidInputs(kPatient.Diabetes(kLongstanding).On(kHigh).Ldl("0.80"))  << "n/a" << ""  << ""    << false << "HighStatinEzetimibe";
    // clang-format on
  }
  // The strategy name and its class are folded back into the table's "b" notation before the
  // comparison.
  void indications() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, cell);
    QFETCH(QString, indication);
    QFETCH(QString, indicationClass);
    QFETCH(bool, typeNeeded);
    QFETCH(QString, advice);
    const QString strategy = Name(LdlStrategy(inputs));
    // B' without a class is written "b" in the table, as in strategy_data.
    const bool unclassed = strategy == "B'" && !LdlStrategyRecommendation(inputs);
    QCOMPARE(unclassed ? QString("b") : strategy, cell);
    QCOMPARE(Name(StatinIndication(inputs)), indication);
    QCOMPARE(Name(StatinIndicationRecommendation(inputs)), indicationClass);
    QCOMPARE(DiabetesTypeNeeded(inputs), typeNeeded);
    QCOMPARE(Name(LipidAdvice(inputs)), advice);
  }

  // Steps listed and those that may be proposed now, from each therapy.
  void steps_data() {
    // The steps listed from the current therapy, and those that can be proposed now.
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("proposable");
    // Both bases use an LDL-C of 3.00, high enough that no step reaches the goal and every step
    // stays listed.
    const TPatient veryHigh = kPatient.Ascvd().Ldl("3.00");
    const TPatient high = kPatient.Egfr("45").Ldl("3.00");
    // clang-format off
    QTest::newRow("very high, none")            << TLipidInputs(veryHigh)                 << "moderate high high+eze high+eze+pcsk9" << "moderate high";
    // Each later therapy lists only what adds to it. From statin plus PCSK9, the one step is the
    // three drugs, adding ezetimibe.
    QTest::newRow("very high, moderate")        << TLipidInputs(veryHigh.On(kModerate))   << "high high+eze high+eze+pcsk9"          << "high";
    QTest::newRow("very high, high")            << TLipidInputs(veryHigh.On(kHigh))       << "high+eze high+eze+pcsk9"               << "high+eze";
    QTest::newRow("very high, high + eze")      << TLipidInputs(veryHigh.On(kHighEze))    << "high+eze+pcsk9"                        << "high+eze+pcsk9";
    QTest::newRow("very high, high + PCSK9")    << TLipidInputs(veryHigh.On(kHighPcsk9))  << "high+eze+pcsk9"                        << "high+eze+pcsk9";
    // The three drugs, PCSK9 alone and intolerance all list nothing.
    QTest::newRow("very high, the three")       << TLipidInputs(veryHigh.On(kThree))      << ""                                      << "";
    QTest::newRow("very high, PCSK9 alone")     << TLipidInputs(veryHigh.On(kPcsk9))      << ""                                      << "";
    QTest::newRow("very high, intolerant")      << TLipidInputs(veryHigh.Intolerant())    << ""                                      << "";
    // High risk stops at statin plus ezetimibe, but a patient already on statin plus PCSK9 can
    // still add ezetimibe at high or low risk.
    QTest::newRow("high, none")                 << TLipidInputs(high)                     << "moderate high high+eze"                << "moderate high";
    QTest::newRow("high, moderate")             << TLipidInputs(high.On(kModerate))       << "high high+eze"                         << "high";
    QTest::newRow("high, high")                 << TLipidInputs(high.On(kHigh))           << "high+eze"                              << "high+eze";
    QTest::newRow("high, high + eze")           << TLipidInputs(high.On(kHighEze))        << ""                                      << "";
    QTest::newRow("high, high + PCSK9")         << TLipidInputs(high.On(kHighPcsk9))      << "high+eze+pcsk9"                        << "high+eze+pcsk9";
    QTest::newRow("low, high + PCSK9")          << TLipidInputs(kPatient.Score2Before("1").On(kHighPcsk9).Ldl("1.50")) << "high+eze+pcsk9" << "high+eze+pcsk9";
    // Dialysis without ASCVD lists no step; with ASCVD the steps are as at very high risk.
    QTest::newRow("dialysis without ASCVD")     << TLipidInputs(kPatient.Dialysis().Ldl("3.00"))                       << ""               << "";
    QTest::newRow("dialysis with ASCVD")        << TLipidInputs(kPatient.Dialysis().Ascvd().On(kHigh).Ldl("3.00"))     << "high+eze high+eze+pcsk9" << "high+eze";
    // No category or no LDL-C gives no steps.
    QTest::newRow("no category")                << TLipidInputs(kPatient.On(kHigh).Ldl("3.00"))                                  << ""               << "";
    QTest::newRow("no LDL-C")                   << TLipidInputs(kPatient.Ascvd())                                      << ""               << "";
    // clang-format on
  }
  // Listed and proposable steps are compared as space-joined names, in order.
  void steps() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, listed);
    QFETCH(QString, proposable);
    QCOMPARE(Names(LipidSteps(inputs)), listed);
    QCOMPARE(Names(ProposableSteps(inputs)), proposable);
  }

  // Each step's expected LDL-C (projected untreated x (1 - its reduction)) and whether it
  // reaches the goal.
  void stepVerdicts_data() {
    // The expected LDL-C is the projected untreated value times (1 - reduction), and the verdict
    // compares it with the required bound.
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<TLipidTherapy>("step");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reaches");
    // Example 2: untreated 0.65 at high risk, whose bound is half, 0.325.
    const TPatient ex2 = kPatient.Egfr("45").Ldl("0.65");
    // Example 25: projected 1.08 from 0.54, with a measured 1.00 that makes the bound at most
    // 0.50.
    const TPatient ex25 = kPatient.Ascvd().On(kHigh).Ldl("0.54").Untreated("1.00");
    // clang-format off
    QTest::newRow("2 moderate 0.455, 30 %")        << TLipidInputs(ex2) << kModerate << "0.455"  << "no";
    QTest::newRow("2 high 0.325 = half of 0.65")   << TLipidInputs(ex2) << kHigh     << "0.325"  << "yes";
    QTest::newRow("2 high + eze 0.2275")           << TLipidInputs(ex2) << kHighEze  << "0.2275" << "yes";
    // 2.50 × 0.35 = 0.875 reads 0.88, above what high risk requires.
    QTest::newRow("13 high + eze 0.875 reads 0.88") << TLipidInputs(kPatient.Fh(kFh).Ldl("2.50")) << kHighEze << "0.875" << "no";
    // Example 1 projects 1.60: × 0.35 = 0.56 misses below 0.55, × 0.15 = 0.24 and × 0.25 = 0.40
    // both reach it.
    QTest::newRow("1 high + eze 0.56")             << TLipidInputs(kPatient.Ascvd().On(kHigh).Ldl("0.80")) << kHighEze  << "0.56" << "no";
    QTest::newRow("1 the three 0.24")              << TLipidInputs(kPatient.Ascvd().On(kHigh).Ldl("0.80")) << kThree    << "0.24" << "yes";
    QTest::newRow("1 statin + PCSK9 0.40")         << TLipidInputs(kPatient.Ascvd().On(kHigh).Ldl("0.80")) << kHighPcsk9 << "0.40" << "yes";
    // 1.09 × 0.50 = 0.545 reads 0.55 and fails the strict goal; 1.08 × 0.50 = 0.54 passes.
    QTest::newRow("ASCVD, none 1.09: 0.545 reads 0.55") << TLipidInputs(kPatient.Ascvd().Ldl("1.09")) << kHigh << "0.545" << "no";
    QTest::newRow("ASCVD, none 1.08: 0.54")        << TLipidInputs(kPatient.Ascvd().Ldl("1.08"))      << kHigh << "0.54"  << "yes";
    // The projected 1.08, not the measured 1.00, gives the expected value: 1.08 × 0.35 = 0.378 ≤
    // 0.50.
    QTest::newRow("25 + eze 0.378 <= 0.50")        << TLipidInputs(ex25) << kHighEze << "0.378" << "yes";
    // A measured 0.70 halves to 0.35, and 1.00 × 0.35 = 0.35 meets it; a measured 0.69 halves to
    // 0.345, which 0.35 misses.
    QTest::newRow("measured 0.70: 0.35 exactly half") << TLipidInputs(kPatient.Ascvd().On(kHigh).Ldl("0.50").Untreated("0.70")) << kHighEze << "0.35" << "yes";
    QTest::newRow("measured 0.69: 0.35 > 0.345")  << TLipidInputs(kPatient.Ascvd().On(kHigh).Ldl("0.50").Untreated("0.69")) << kHighEze << "0.35" << "no";
    // Moderate risk asks no halving: 1.20 × 0.70 = 0.84 is below 1.00.
    QTest::newRow("moderate risk: no 50 %")        << TLipidInputs(kPatient.Score2("5").Ldl("1.20")) << kModerate << "0.84" << "yes";
    // The expected value is computed even without a category, but the verdict is left empty.
    QTest::newRow("unknown: expected, no verdict") << TLipidInputs(kPatient.On(kHigh).Ldl("0.80"))   << kHighEze  << "0.56" << "";
    QTest::newRow("no LDL-C")                      << TLipidInputs(kPatient.Ascvd())                 << kHigh     << ""     << "";
    // clang-format on
  }
  // The expected LDL-C is compared at four decimals, and the verdict as yes, no or empty.
  void stepVerdicts() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(TLipidTherapy, step);
    QFETCH(QString, expected);
    QFETCH(QString, reaches);
    const auto value = ExpectedLdl(step, inputs);
    // The table writes 0.455 or 0.56; padding with zeros to six characters turns them into 0.4550
    // and 0.5600 to match the format.
    QCOMPARE(value ? QString::fromStdString(FormatNumber("0.0000", *value)) : QString(),
             expected.isEmpty() ? expected : expected.leftJustified(6, '0'));
    QCOMPARE(Name(ReachesLdlGoal(step, inputs)), reaches);
  }

  // The options beside the proposal: the direct PCSK9 addition, the FH upfront combination,
  // bempedoic acid, and the greyed PCSK9 step reserved to very high risk.
  void options_data() {
    // The direct PCSK9 alternative, the upfront FH combination, the bempedoic acid option, and the
    // PCSK9 step reserved to very high risk.
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("alternative");
    QTest::addColumn<QString>("upfront");
    QTest::addColumn<bool>("bempedoic");
    QTest::addColumn<QString>("reserved");
    const TPatient ascvd = kPatient.Ascvd();
    // clang-format off
    QTest::newRow("1 + eze does not reach")      << TLipidInputs(ascvd.On(kHigh).Ldl("0.80"))                 << "high+pcsk9" << ""         << false << "";
    QTest::newRow("22 dialysis + ASCVD")         << TLipidInputs(ascvd.Dialysis().On(kHigh).Ldl("0.80"))      << "high+pcsk9" << ""         << false << "";
    QTest::newRow("25 + eze reaches")            << TLipidInputs(ascvd.On(kHigh).Ldl("0.54").Untreated("1.00")) << ""         << ""         << false << "";
    // At 2.00 no step reaches, and bempedoic acid is offered as well.
    QTest::newRow("ASCVD, 2.00: nothing reaches") << TLipidInputs(ascvd.On(kHigh).Ldl("2.00"))                << "high+pcsk9" << ""         << true  << "";
    QTest::newRow("5 high risk")                 << TLipidInputs(kPatient.Score2Before("12").On(kHigh).Ldl("0.80")) << ""     << ""         << false << "";
    QTest::newRow("9 moderate statin")           << TLipidInputs(ascvd.On(kModerate).Ldl("1.50"))             << ""           << ""         << false << "";
    // High-risk FH on statin plus ezetimibe, or untreated, shows the three-drug step greyed as
    // reserved; untreated FH also gets the upfront combination.
    QTest::newRow("12 FH, high statin + eze")    << TLipidInputs(kPatient.Fh(kFh).On(kHighEze).Ldl("0.80"))   << ""           << ""         << true  << "high+eze+pcsk9";
    QTest::newRow("13 FH, untreated 2.50")       << TLipidInputs(kPatient.Fh(kFh).Ldl("2.50"))                << ""           << "high+eze" << true  << "high+eze+pcsk9";
    // Very high FH gets the upfront combination but no reserved step, since the PCSK9 step is open
    // to it.
    QTest::newRow("FH very high, untreated 2.50") << TLipidInputs(kPatient.Fh(kFhPlus).Ldl("2.50"))           << ""           << "high+eze" << false << "";
    // Intolerance removes the upfront combination.
    QTest::newRow("FH, untreated, intolerant")   << TLipidInputs(kPatient.Fh(kFh).Intolerant().Ldl("2.50"))   << ""           << ""         << false << "";
    QTest::newRow("FH very high, statin + eze")  << TLipidInputs(kPatient.Fh(kFhPlus).On(kHighEze).Ldl("0.80")) << ""         << ""         << false << "";
    QTest::newRow("4 FH, statin + PCSK9")        << TLipidInputs(kPatient.Fh(kFh).On(kHighPcsk9).Ldl("0.80")) << ""           << ""         << false << "";
    QTest::newRow("FH, statin + PCSK9, 2.00")    << TLipidInputs(kPatient.Fh(kFh).On(kHighPcsk9).Ldl("2.00")) << ""           << ""         << true  << "";
    QTest::newRow("16 T1DM very high")           << TLipidInputs(kPatient.Diabetes(kOrganDamage, kType1).Ldl("0.60")) << ""   << ""         << false << "";
    QTest::newRow("28 untreated 4.90 mmol/L")    << TLipidInputs(kPatient.Mmol("4.90"))                       << ""           << ""         << false << "";
    QTest::newRow("32 next step IIb C")          << TLipidInputs(kPatient.Score2Before("25").On(kHighEze).Ldl("0.80")) << ""  << ""         << true  << "";
    QTest::newRow("VH primary on high statin")   << TLipidInputs(kPatient.Score2Before("25").On(kHigh).Ldl("0.90")) << "high+pcsk9" << ""   << true  << "";
    QTest::newRow("11 PCSK9 alone")              << TLipidInputs(ascvd.On(kPcsk9).Ldl("0.60"))                << ""           << ""         << false << "";
    QTest::newRow("23 intolerant, high risk")    << TLipidInputs(kPatient.Egfr("45").Intolerant().Ldl("1.30")) << ""          << ""         << false << "";
    QTest::newRow("the three, not reaching")     << TLipidInputs(ascvd.On(kThree).Ldl("0.80"))                << ""           << ""         << true  << "";
    QTest::newRow("3 dialysis, untreated")       << TLipidInputs(kPatient.Dialysis().Ldl("1.30"))             << ""           << ""         << false << "";
    QTest::newRow("21 dialysis, high statin")    << TLipidInputs(kPatient.Dialysis().On(kHigh).Ldl("0.80"))   << ""           << ""         << false << "";
    // The reserved step also shows at moderate risk on statin plus ezetimibe.
    QTest::newRow("moderate risk, statin + eze") << TLipidInputs(kPatient.Score2Before("5").On(kHighEze).Ldl("1.50")) << ""    << ""         << false << "high+eze+pcsk9";
    QTest::newRow("27 at goal")                  << TLipidInputs(ascvd.On(kHigh).Mmol("1.40"))                << ""           << ""         << false << "";
    // With pregnancy possible, every option is empty, as in the sweep.
    QTest::newRow("33 pregnancy")                << TLipidInputs(kPatient.Fh(kFh).Ldl("2.50").Pregnancy())    << ""           << ""         << false << "";
    QTest::newRow("pregnancy, example 1")        << TLipidInputs(ascvd.On(kHigh).Ldl("0.80").Pregnancy())     << ""           << ""         << false << "";
    QTest::newRow("pregnancy, example 12")       << TLipidInputs(kPatient.Fh(kFh).On(kHighEze).Ldl("0.80").Pregnancy()) << ""  << ""         << false << "";
    // clang-format on
  }
  void options() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, alternative);
    QFETCH(QString, upfront);
    QFETCH(bool, bempedoic);
    QFETCH(QString, reserved);
    QCOMPARE(Name(AlternativeStep(inputs)), alternative);
    QCOMPARE(Name(UpfrontCombinationOption(inputs)), upfront);
    QCOMPARE(BempedoicAcidOption(inputs), bempedoic);
    QCOMPARE(Name(Pcsk9ReservedStep(inputs)), reserved);
  }

  // The class of one step for the patient, and the PCSK9 class, which depends only on the patient.
  void stepRecommendation_data() {
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<TLipidTherapy>("step");
    QTest::addColumn<QString>("recommendation");
    QTest::addColumn<QString>("pcsk9");
    // ASCVD on statin plus ezetimibe at 0.80; several rows ask about steps other than the next
    // one.
    const TPatient ascvd = kPatient.Ascvd().On(kHighEze).Ldl("0.80");
    // clang-format off
    QTest::newRow("high statin")                 << TLipidInputs(ascvd)                                          << kHigh      << "I A"   << "I A";
    QTest::newRow("moderate statin")             << TLipidInputs(ascvd)                                          << kModerate  << ""      << "I A";
    QTest::newRow("+ eze")                       << TLipidInputs(ascvd)                                          << kHighEze   << "I B"   << "I A";
    QTest::newRow("+ eze, none of these")        << TLipidInputs(ascvd.Diabetes(kNoSituation))                  << kHighEze   << "I B"   << "I A";
    // Young or longstanding diabetes alone gives no PCSK9 class; organ damage gives IIb C.
    QTest::newRow("+ eze, young diabetic")       << TLipidInputs(kPatient.Diabetes(kYoung, kType2).Ldl("1.20")) << kHighEze   << "I B"   << "";
    QTest::newRow("+ eze, longstanding")         << TLipidInputs(kPatient.Diabetes(kLongstanding, kType1).Ldl("1.20")) << kHighEze << "I B" << "";
    QTest::newRow("+ eze, organ damage")         << TLipidInputs(kPatient.Diabetes(kOrganDamage).Ldl("1.20"))   << kHighEze   << "I B"   << "IIb C";
    // The three-drug step takes its class from the reason for very high risk: I A with ASCVD, I C
    // for FH alone, IIb C for a SCORE2 alone; high-risk FH gets none.
    QTest::newRow("+ PCSK9, ASCVD")              << TLipidInputs(ascvd)                                          << kThree     << "I A"   << "I A";
    QTest::newRow("+ PCSK9, FH very high")       << TLipidInputs(kPatient.Fh(kFhPlus).On(kHighEze).Ldl("0.80")) << kThree     << "I C"   << "I C";
    QTest::newRow("+ PCSK9, FH + ASCVD")         << TLipidInputs(kPatient.Fh(kFhPlus).Ascvd().On(kHighEze).Ldl("0.80")) << kThree << "I A" << "I A";
    QTest::newRow("+ PCSK9, very high primary")  << TLipidInputs(kPatient.Score2Before("25").On(kHighEze).Ldl("0.80")) << kThree << "IIb C" << "IIb C";
    QTest::newRow("+ PCSK9, high risk")          << TLipidInputs(kPatient.Fh(kFh).On(kHighEze).Ldl("0.80"))     << kThree     << ""      << "";
    // Statin plus PCSK9 straight from a high statin is I A with ASCVD; adding ezetimibe to statin
    // plus PCSK9 is I B.
    QTest::newRow("statin + PCSK9 direct")       << TLipidInputs(kPatient.Ascvd().On(kHigh).Ldl("0.80"))        << kHighPcsk9 << "I A"   << "I A";
    QTest::newRow("+ eze to statin + PCSK9")     << TLipidInputs(kPatient.Fh(kFh).On(kHighPcsk9).Ldl("0.80"))   << kThree     << "I B"   << "";
    // No category gives no class for any step.
    QTest::newRow("no category")                 << TLipidInputs(kPatient.On(kHighEze).Ldl("0.80"))             << kThree     << ""      << "";
    // clang-format on
  }
  void stepRecommendation() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(TLipidTherapy, step);
    QFETCH(QString, recommendation);
    QFETCH(QString, pcsk9);
    QCOMPARE(Name(StepRecommendation(step, inputs)), recommendation);
    QCOMPARE(Name(Pcsk9Recommendation(inputs)), pcsk9);
  }

  // Advice values the hand-worked patients leave out.
  void advice_data() {
    // Each row names the single advice expected.
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("advice");
    // clang-format off
    QTest::newRow("no LDL-C")                       << TLipidInputs(kPatient.Ascvd())                                 << "Unknown";
    QTest::newRow("no LDL-C, pregnancy")            << TLipidInputs(kPatient.Ascvd().Pregnancy())                     << "Unknown";
    QTest::newRow("no category, pregnancy")         << TLipidInputs(kPatient.Ldl("0.80").Pregnancy())                 << "Unknown";
    // On the three drugs nothing is left to add, so a missed goal is NotReachable.
    QTest::newRow("the three drugs")                << TLipidInputs(kPatient.Ascvd().On(kThree).Ldl("0.80"))          << "NotReachable";
    // Low risk, 1.00 is below 1.16, so AtGoal.
    QTest::newRow("at goal, untreated, low")        << TLipidInputs(kPatient.Score2("1").Ldl("1.00"))                 << "AtGoal";
    QTest::newRow("eGFR 45, untreated 0.65")        << TLipidInputs(kPatient.Egfr("45").Ldl("0.65"))                  << "HighStatin";
    // Statin plus PCSK9 at high-risk FH with 0.80 leads to the three drugs, adding ezetimibe.
    QTest::newRow("FH, statin + PCSK9, 0.80")       << TLipidInputs(kPatient.Fh(kFh).On(kHighPcsk9).Ldl("0.80"))      << "HighStatinEzetimibePcsk9Inhibitor";
    // At moderate risk, on a moderate statin and above 1.00, the high statin is the one-change
    // step.
    QTest::newRow("moderate, moderate statin 1.20") << TLipidInputs(kPatient.Score2Before("5").On(kModerate).Ldl("1.20")) << "HighStatin";
    // The last proposable step when none reaches, not the first.
    QTest::newRow("ASCVD, none, 3.00")              << TLipidInputs(kPatient.Ascvd().Ldl("3.00"))                     << "HighStatin";
    // clang-format on
  }
  void advice() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, advice);
    QCOMPARE(Name(LipidAdvice(inputs)), advice);
  }

  // Dialysis without ASCVD: no strategy, no class, the goal for information, no step, no option.
  void dialysis_data() {
    // Each row names the advice; every other verdict is checked to be the same in all rows.
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QString>("advice");
    const TPatient dialysis = kPatient.Dialysis();
    // clang-format off
    QTest::newRow("untreated, not at goal")     << TLipidInputs(dialysis.Ldl("1.30"))             << "NoStatinStartOnDialysis";
    // Untreated below the informational goal still gives NoStatinStartOnDialysis.
    QTest::newRow("untreated, below the goal")  << TLipidInputs(dialysis.Ldl("0.40"))             << "NoStatinStartOnDialysis";
    QTest::newRow("high statin, not at goal")   << TLipidInputs(dialysis.On(kHigh).Ldl("0.80"))   << "ContinueOnDialysis";
    // At goal on a high statin gives AtGoal; off goal on any therapy gives ContinueOnDialysis.
    QTest::newRow("high statin, at goal")       << TLipidInputs(dialysis.On(kHigh).Ldl("0.20"))   << "AtGoal";
    QTest::newRow("moderate statin")            << TLipidInputs(dialysis.On(kModerate).Ldl("1.00")) << "ContinueOnDialysis";
    QTest::newRow("PCSK9 alone")                << TLipidInputs(dialysis.On(kPcsk9).Ldl("0.80"))  << "ContinueOnDialysis";
    QTest::newRow("the three")                  << TLipidInputs(dialysis.On(kThree).Ldl("0.80"))  << "ContinueOnDialysis";
    // Very high FH on dialysis still starts no statin.
    QTest::newRow("FH, untreated")              << TLipidInputs(dialysis.Fh(kFhPlus).Ldl("2.50")) << "NoStatinStartOnDialysis";
    // clang-format on
  }
  void dialysis() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QString, advice);
    QCOMPARE(Name(LipidAdvice(inputs)), advice);
    // The strategy is "n/a", not empty: the category is known, but Table 4 is not used.
    QCOMPARE(Name(LdlStrategy(inputs)), QString("n/a"));
    QCOMPARE(Name(LdlStrategyRecommendation(inputs)), QString());
    QCOMPARE(Name(StatinIndication(inputs)), QString());
    QCOMPARE(Name(LdlGoal(inputs)), QString("<0.55"));
    QCOMPARE(Name(LdlGoalRecommendation(inputs)), QString());
    QVERIFY(LdlGoalInformational(inputs));
    // A goal verdict exists even though the goal is only for information.
    QVERIFY(LdlAtGoal(inputs).has_value());
    QVERIFY(LipidSteps(inputs).empty());
    QCOMPARE(Name(ProposedStep(inputs)), QString());
    QCOMPARE(Name(AlternativeStep(inputs)), QString());
    QVERIFY(!BempedoicAcidOption(inputs));
  }

  // For every therapy, category and a range of LDL-C: one change at a time, a PCSK9 inhibitor
  // proposed only on statin + ezetimibe, the options where they belong, and pregnancy stopping
  // every drug while the verdicts stay.
  void everyTherapyAndCategory() {
    const TPatient categories[] = {kPatient.Score2Before("1"),
                                   kPatient.Score2Before("5"),
                                   kPatient.Egfr("45"),
                                   kPatient.Fh(kFh),
                                   kPatient.Ascvd(),
                                   kPatient.Score2Before("25"),
                                   kPatient.Fh(kFhPlus),
                                   kPatient.Dialysis().Ascvd(),
                                   kPatient.Ascvd().Recurrent(),
                                   kPatient.Diabetes(kOrganDamage, kType1)};
    // The levels run from below every goal to above the untreated edge, so both at-goal and
    // far-off patients appear for each therapy.
    const char* levels[] = {"0.30", "0.60", "0.80", "1.20", "1.80", "3.00"};
    for (const TPatient& category : categories) {
      for (TLipidTherapy therapy : kTherapies) {
        for (const char* level : levels) {
          const TPatient patient = category.On(therapy).Ldl(level);
          const TLipidInputs inputs = patient;
          // The row label for any failure message: risk, therapy and level.
          const QByteArray where =
              (Name(LipidRisk(inputs)) + " " + Name(therapy) + " " + level).toUtf8();
          const TLipidAdvice advice = LipidAdvice(inputs);
          const auto proposed = ProposedStep(inputs);
          const std::vector<TLipidTherapy> listed = LipidSteps(inputs);
          // No category in the sweep may lose its risk through the therapy.
          QVERIFY2(LipidRisk(inputs) != TLipidRisk::Unknown, where);
          // A step advice comes with a proposed step, and no other advice does.
          QVERIFY2(IsStepAdvice(advice) == proposed.has_value(), where);
          for (TLipidTherapy step : listed) {
            // Every listed step adds to the current therapy and removes nothing, and a PCSK9
            // inhibitor appears only at very high risk.
            QVERIFY2(ChangesFrom(therapy, step) > 0, where);
            QVERIFY2(!AddsPcsk9(therapy, step) || LipidRisk(inputs) == TLipidRisk::VeryHigh, where);
          }
          for (TLipidTherapy step : ProposableSteps(inputs)) {
            // A proposable step is exactly one change away, and adds a PCSK9 inhibitor only from
            // statin plus ezetimibe.
            QVERIFY2(ChangesFrom(therapy, step) == 1, where);
            QVERIFY2(!AddsPcsk9(therapy, step) || therapy == kHighEze, where);
          }
          if (proposed) {
            QVERIFY2(ChangesFrom(therapy, *proposed) == 1, where);
            QVERIFY2(!AddsPcsk9(therapy, *proposed) || therapy == kHighEze, where);
            // A moderate statin is never proposed, though it can be listed and proposable.
            QVERIFY2(*proposed != kModerate, where);
            // The proposed step must be in the list, and the next step is the one listed after it,
            // or none when it is last.
            const auto at = std::find(listed.begin(), listed.end(), *proposed);
            QVERIFY2(at != listed.end(), where);
            const auto next = NextLipidStep(inputs);
            QCOMPARE(Name(next), at + 1 == listed.end() ? QString() : Name(*(at + 1)));
          } else {
            // Without a proposal there is no next step.
            QVERIFY2(!NextLipidStep(inputs), where);
          }
          // From none or a moderate statin, statin plus ezetimibe is never the advice, since it
          // would be two changes.
          if (therapy == kNone || therapy == kModerate) {
            QVERIFY2(advice != TLipidAdvice::HighStatinEzetimibe, where);
          }
          // The upfront combination appears only for untreated FH.
          if (UpfrontCombinationOption(inputs)) {
            QVERIFY2(therapy == kNone && inputs.familialHypercholesterolaemia !=
                                             TFamilialHypercholesterolaemia::None,
                     where);
          }
          // The PCSK9 alternative appears only on a high statin alone.
          if (AlternativeStep(inputs)) QVERIFY2(therapy == kHigh, where);

          // The same patient with pregnancy possible: the advice stops all drugs and every option
          // is removed.
          const TLipidInputs pregnant = patient.Pregnancy();
          QCOMPARE(Name(LipidAdvice(pregnant)), QString("NoDrugPregnancy"));
          QVERIFY2(!ProposedStep(pregnant) && !NextLipidStep(pregnant) &&
                       !AlternativeStep(pregnant) && !UpfrontCombinationOption(pregnant) &&
                       !BempedoicAcidOption(pregnant),
                   where);
          // Pregnancy changes no verdict: goal, at goal, strategy, indication and the listed steps
          // stay as for the same patient without it.
          QCOMPARE(Name(LdlGoal(pregnant)), Name(LdlGoal(inputs)));
          QCOMPARE(Name(LdlAtGoal(pregnant)), Name(LdlAtGoal(inputs)));
          QCOMPARE(Name(LdlStrategy(pregnant)), Name(LdlStrategy(inputs)));
          QCOMPARE(Name(StatinIndication(pregnant)), Name(StatinIndication(inputs)));
          QCOMPARE(Names(LipidSteps(pregnant)), Names(listed));
        }
      }
    }
  }

  // A g/L value, how it is shown in g/L, and how it is shown in mmol/L.
  void shown_data() {
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("inGrams");
    QTest::addColumn<QString>("inMmol");
    // clang-format off
    QTest::newRow("0.54")               << "0.54"   << "0.54" << "1.39";
    QTest::newRow("0.55")               << "0.55"   << "0.55" << "1.42";
    QTest::newRow("1.00")               << "1.00"   << "1.00" << "2.58";
    QTest::newRow("1.90")               << "1.90"   << "1.90" << "4.90";
    // 1.41 mmol/L, the nearest, would read 0.55.
    QTest::newRow("0.5449")             << "0.5449" << "0.54" << "1.40";
    // 0.545 reads 0.55, and × 2.58 = 1.4061 is shown as 1.41, which reads 0.55.
    QTest::newRow("0.545, half")        << "0.545"  << "0.55" << "1.41";
    // 0.343 × 2.58 = 0.885, shown as 0.88 in mmol/L.
    QTest::newRow("expected 0.343")     << "0.343"  << "0.34" << "0.88";
    // 2.57 mmol/L, the nearest, would read 1.00.
    QTest::newRow("0.9949")             << "0.9949" << "0.99" << "2.56";
    // clang-format on
  }
  // Both displays are checked, then the mmol/L display is typed back in to check that it reads as
  // the g/L display.
  void shown() {
    QFETCH(QString, grams);
    QFETCH(QString, inGrams);
    QFETCH(QString, inMmol);
    // Every row's text is a number, so the optional is dereferenced without a check.
    const long double value = *Typed(grams.toUtf8().constData());
    QCOMPARE(QString::fromStdString(FormatNumber("0.00", LdlShown(value, kGrams))), inGrams);
    const long double mmol = LdlShown(value, kMmol);
    QCOMPARE(QString::fromStdString(FormatNumber("0.00", mmol)), inMmol);
    // What is shown in mmol/L reads back as the g/L shown.
    QCOMPARE(Shown(LdlForVerdicts(kPatient.Ldl(inMmol.toUtf8().constData(), kMmol))), inGrams);
  }

  // Whether the model flags the reading as borderline, for mmol/L texts on both sides of each goal
  // and of the untreated edge.
  void borderline_data() {
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<bool>("borderline");
    const TPatient ascvd = kPatient.Ascvd().On(kHigh);
    const TPatient recurrent = ascvd.Recurrent();
    const TPatient moderate = kPatient.Score2Before("5").On(kHigh);
    const TPatient low = kPatient.Score2Before("1").On(kHigh);
    // clang-format off
    QTest::newRow("27 1.40 mmol/L, < 0.55")     << TLipidInputs(ascvd.Mmol("1.40"))           << true;
    QTest::newRow("1.39 mmol/L")                << TLipidInputs(ascvd.Mmol("1.39"))           << false;
    QTest::newRow("1.41 mmol/L")                << TLipidInputs(ascvd.Mmol("1.41"))           << false;
    QTest::newRow("0.54 g/L: never in g/L")     << TLipidInputs(ascvd.Ldl("0.54"))            << false;
    // 1.00 and 1.01 mmol/L both read 0.39 and are flagged; 0.99 reads 0.38 and 1.02 reads 0.40,
    // neither flagged.
    QTest::newRow("0.99 mmol/L, < 0.40")        << TLipidInputs(recurrent.Mmol("0.99"))       << false;
    QTest::newRow("1.00 mmol/L, < 0.40")        << TLipidInputs(recurrent.Mmol("1.00"))       << true;
    QTest::newRow("1.01 mmol/L, < 0.40")        << TLipidInputs(recurrent.Mmol("1.01"))       << true;
    QTest::newRow("1.02 mmol/L, < 0.40")        << TLipidInputs(recurrent.Mmol("1.02"))       << false;
    // Neither 1.79 nor 1.80 mmol/L is flagged against the goal below 0.70.
    QTest::newRow("1.79 mmol/L, < 0.70")        << TLipidInputs(kPatient.Egfr("45").On(kHigh).Mmol("1.79")) << false;
    QTest::newRow("1.80 mmol/L, < 0.70")        << TLipidInputs(kPatient.Egfr("45").On(kHigh).Mmol("1.80")) << false;
    QTest::newRow("2.56 mmol/L, < 1.00")        << TLipidInputs(moderate.Mmol("2.56"))        << false;
    // 2.57, 2.58 and 2.59 mmol/L all read 1.00 and are flagged; 2.56 reads 0.99 and 2.60 reads
    // 1.01, neither flagged.
    QTest::newRow("2.57 mmol/L, < 1.00")        << TLipidInputs(moderate.Mmol("2.57"))        << true;
    QTest::newRow("2.58 mmol/L, < 1.00")        << TLipidInputs(moderate.Mmol("2.58"))        << true;
    QTest::newRow("2.59 mmol/L, < 1.00")        << TLipidInputs(moderate.Mmol("2.59"))        << true;
    QTest::newRow("2.60 mmol/L, < 1.00")        << TLipidInputs(moderate.Mmol("2.60"))        << false;
    // 2.98 and 2.99 mmol/L are flagged against 1.16, while 2.97 and 3.00 are not.
    QTest::newRow("2.97 mmol/L, < 1.16")        << TLipidInputs(low.Mmol("2.97"))             << false;
    QTest::newRow("2.98 mmol/L, < 1.16")        << TLipidInputs(low.Mmol("2.98"))             << true;
    QTest::newRow("2.99 mmol/L, < 1.16")        << TLipidInputs(low.Mmol("2.99"))             << true;
    QTest::newRow("3.00 mmol/L, < 1.16")        << TLipidInputs(low.Mmol("3.00"))             << false;
    // Untreated, 4.89 and 4.90 mmol/L are flagged while 4.88 and 4.91 are not; the measured field
    // behaves alike, while on therapy the LDL-C itself is not checked at that edge.
    QTest::newRow("untreated 4.88 mmol/L")      << TLipidInputs(kPatient.Mmol("4.88"))        << false;
    QTest::newRow("untreated 4.89 mmol/L")      << TLipidInputs(kPatient.Mmol("4.89"))        << true;
    QTest::newRow("untreated 4.90 mmol/L")      << TLipidInputs(kPatient.Mmol("4.90"))        << true;
    QTest::newRow("untreated 4.91 mmol/L")      << TLipidInputs(kPatient.Mmol("4.91"))        << false;
    QTest::newRow("untreated 1.90 g/L")         << TLipidInputs(kPatient.Ldl("1.90"))         << false;
    QTest::newRow("measured field 4.89 mmol/L") << TLipidInputs(kPatient.On(kHigh).Mmol("1.80").Untreated("4.89")) << true;
    QTest::newRow("measured field 4.90 mmol/L") << TLipidInputs(kPatient.On(kHigh).Mmol("1.80").Untreated("4.90")) << true;
    QTest::newRow("measured field 4.91 mmol/L") << TLipidInputs(kPatient.On(kHigh).Mmol("1.80").Untreated("4.91")) << false;
    QTest::newRow("on therapy 4.89 mmol/L")     << TLipidInputs(ascvd.Mmol("4.89"))           << false;
    // The Table 4 band edges are flagged too, for any category that uses the table; off every
    // edge, or with no category, nothing is flagged.
    QTest::newRow("Table 4 edge 1.40, low")     << TLipidInputs(kPatient.Score2("1").Mmol("1.40")) << true;
    QTest::newRow("Table 4 edge 2.98, high")    << TLipidInputs(kPatient.Score2("12").Mmol("2.98")) << true;
    QTest::newRow("Table 4 edge 2.57, very high") << TLipidInputs(kPatient.Score2("25").Mmol("2.57")) << true;
    QTest::newRow("Table 4, off every edge")    << TLipidInputs(kPatient.Score2("12").Mmol("2.20")) << false;
    QTest::newRow("unknown, 1.40 mmol/L")       << TLipidInputs(kPatient.On(kHigh).Mmol("1.40")) << false;
    // clang-format on
  }
  void borderline() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(bool, borderline);
    QCOMPARE(LdlBorderline(inputs), borderline);
  }

  // The unit switch moves no verdict at any goal edge nor at the untreated edge: a mmol/L text is
  // written as its g/L reading, a g/L text as the mmol/L value that keeps that reading.
  void unitSwitch_data() {
    // Each row's patient has no LDL-C yet; the test adds the typed text in its unit.
    QTest::addColumn<TLipidInputs>("patient");  // its LDL-C is the row's
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TLdlUnit>("unit");
    QTest::addColumn<QString>("written");
    // Patients chosen so the goal in force is below 0.40, 0.55, 0.70, 1.00 and 1.16, plus an
    // untreated patient for the 1.90 edge.
    const TLipidInputs below40 = kPatient.Polyvascular().On(kHigh);
    const TLipidInputs below55 = kPatient.Ascvd().On(kHigh);
    const TLipidInputs below70 = kPatient.Egfr("45").On(kHigh);
    const TLipidInputs below100 = kPatient.Score2Before("5").On(kHigh);
    const TLipidInputs below116 = kPatient.Score2Before("1").On(kHigh);
    const TLipidInputs untreated = kPatient;
    // clang-format off
    QTest::newRow("0.39")          << below40  << "0.39"   << kGrams << "1.01";
    QTest::newRow("0.40")          << below40  << "0.40"   << kGrams << "1.03";
    QTest::newRow("0.3949")        << below40  << "0.3949" << kGrams << "1.01";
    QTest::newRow("0.395")         << below40  << "0.395"  << kGrams << "1.02";
    // mmol/L to g/L writes the reading: 1.00 and 1.01 become 0.39, 1.02 becomes 0.40.
    QTest::newRow("1.00 mmol/L")   << below40  << "1.00"   << kMmol  << "0.39";
    QTest::newRow("1.01 mmol/L")   << below40  << "1.01"   << kMmol  << "0.39";
    QTest::newRow("1.02 mmol/L")   << below40  << "1.02"   << kMmol  << "0.40";
    QTest::newRow("0.54")          << below55  << "0.54"   << kGrams << "1.39";
    QTest::newRow("0.55")          << below55  << "0.55"   << kGrams << "1.42";
    QTest::newRow("0.5449")        << below55  << "0.5449" << kGrams << "1.40";
    QTest::newRow("0.545")         << below55  << "0.545"  << kGrams << "1.41";
    QTest::newRow("1.40 mmol/L")   << below55  << "1.40"   << kMmol  << "0.54";
    QTest::newRow("1.41 mmol/L")   << below55  << "1.41"   << kMmol  << "0.55";
    QTest::newRow("0.69")          << below70  << "0.69"   << kGrams << "1.78";
    QTest::newRow("0.70")          << below70  << "0.70"   << kGrams << "1.81";
    QTest::newRow("0.6949")        << below70  << "0.6949" << kGrams << "1.79";
    QTest::newRow("0.695")         << below70  << "0.695"  << kGrams << "1.80";
    QTest::newRow("1.79 mmol/L")   << below70  << "1.79"   << kMmol  << "0.69";
    QTest::newRow("1.80 mmol/L")   << below70  << "1.80"   << kMmol  << "0.70";
    QTest::newRow("0.99")          << below100 << "0.99"   << kGrams << "2.55";
    QTest::newRow("1.00")          << below100 << "1.00"   << kGrams << "2.58";
    QTest::newRow("0.9949")        << below100 << "0.9949" << kGrams << "2.56";
    QTest::newRow("0.995")         << below100 << "0.995"  << kGrams << "2.57";
    QTest::newRow("2.56 mmol/L")   << below100 << "2.56"   << kMmol  << "0.99";
    QTest::newRow("2.57 mmol/L")   << below100 << "2.57"   << kMmol  << "1.00";
    // 2.59 mmol/L reads 1.00, so it is written as 1.00 and the verdict at the goal below 1.00 is
    // kept.
    QTest::newRow("2.59 mmol/L")   << below100 << "2.59"   << kMmol  << "1.00";
    QTest::newRow("1.15")          << below116 << "1.15"   << kGrams << "2.97";
    QTest::newRow("1.16")          << below116 << "1.16"   << kGrams << "2.99";
    QTest::newRow("1.1549")        << below116 << "1.1549" << kGrams << "2.97";
    QTest::newRow("1.155")         << below116 << "1.155"  << kGrams << "2.98";
    QTest::newRow("2.97 mmol/L")   << below116 << "2.97"   << kMmol  << "1.15";
    QTest::newRow("2.98 mmol/L")   << below116 << "2.98"   << kMmol  << "1.16";
    // At the untreated edge, 1.89 is written 4.88 and 1.90 is written 4.90. The 4.9x mmol/L texts
    // all come back as 1.90.
    QTest::newRow("1.89")          << untreated << "1.89"   << kGrams << "4.88";
    QTest::newRow("1.90")          << untreated << "1.90"   << kGrams << "4.90";
    QTest::newRow("1.8949")        << untreated << "1.8949" << kGrams << "4.88";
    QTest::newRow("1.895")         << untreated << "1.895"  << kGrams << "4.89";
    QTest::newRow("4.88 mmol/L")   << untreated << "4.88"   << kMmol  << "1.89";
    QTest::newRow("4.89 mmol/L")   << untreated << "4.89"   << kMmol  << "1.90";
    QTest::newRow("4.90 mmol/L")   << untreated << "4.90"   << kMmol  << "1.90";
    QTest::newRow("4.91 mmol/L")   << untreated << "4.91"   << kMmol  << "1.90";
    // clang-format on
  }
  // The text is converted, checked against the table, typed back in the other unit, and every
  // verdict is compared with the one for the original text.
  void unitSwitch() {
    QFETCH(TLipidInputs, patient);
    QFETCH(QString, typed);
    QFETCH(TLdlUnit, unit);
    QFETCH(QString, written);
    const bool fromGrams = unit == kGrams;
    // As this test uses them, kLdlConversions[0] goes from g/L and [1] from mmol/L; each call
    // passes the forward conversion and then the reverse one.
    const TUnitConversion& to = kLdlConversions[fromGrams ? 0 : 1];
    const TUnitConversion& back = kLdlConversions[fromGrams ? 1 : 0];
    // value() requires the conversion to succeed; a failed conversion ends the row with an
    // exception rather than a comparison.
    const auto switched = ConvertUnitText(typed.toStdString(), to, back);
    QCOMPARE(QString::fromStdString(switched.value()), written);
    // TPatient{patient} wraps the row's inputs so the builders can add the LDL-C in either unit.
    const TLipidInputs before = TPatient{patient}.Ldl(typed.toUtf8().constData(), unit);
    const TLipidInputs after = TPatient{patient}.Ldl(switched->c_str(), fromGrams ? kMmol : kGrams);
    // The g/L reading, risk, at-goal verdict, strategy and advice must not move with the unit.
    QCOMPARE(Shown(LdlForVerdicts(after)), Shown(LdlForVerdicts(before)));
    QCOMPARE(Name(LipidRisk(after)), Name(LipidRisk(before)));
    QCOMPARE(Name(LdlAtGoal(after)), Name(LdlAtGoal(before)));
    QCOMPARE(Name(LdlStrategy(after)), Name(LdlStrategy(before)));
    QCOMPARE(Name(LipidAdvice(after)), Name(LipidAdvice(before)));
    // And back: the reading again.
    const auto again = ConvertUnitText(*switched, back, to);
    // Converting the written text back must give the same reading as the text originally typed.
    QCOMPARE(Shown(LdlForVerdicts(TPatient{patient}.Ldl(again->c_str(), unit))),
             Shown(LdlForVerdicts(before)));
  }

  // Every four-decimal g/L value from 0.3000 to 2.0000 keeps its reading when switched to mmol/L.
  void unitSwitchKeepsEveryReading() {
    for (int tenThousandths = 3000; tenThousandths <= 20000; ++tenThousandths) {
      // The division is in long double, and the value is formatted back to four decimals as a user
      // would type it.
      const std::string typed = FormatNumber("0.0000", tenThousandths / 10000.0L);
      const auto written = ConvertUnitText(typed, kLdlConversions[0], kLdlConversions[1]);
      const QString before = Shown(LdlForVerdicts(kPatient.Ldl(typed.c_str())));
      // The mmol/L text must read as the g/L text did; the failure message names the g/L text.
      const QString after = Shown(LdlForVerdicts(kPatient.Mmol(written.value().c_str())));
      QVERIFY2(after == before, typed.c_str());
    }
  }
};

// Runs the tests with no Qt application object; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestLipidModel)
#include "tst_lipid_model.moc"
