/*
 * Checks that BuildScoreSummary, BuildRcv1Summary and BuildRcv2Summary turn their field structs
 * into exact French text, with each line ending in CRLF. Each data slot adds rows of fields and
 * expected text, and the matching test slot fetches a row, converts the std::string result and
 * compares it. Most rows start from the fields a window opens with and use With to change only a
 * few of them, so a failure points at the field that changed. The rows pin down three behaviours:
 * typed text is copied unchecked, empty inputs keep their separators, and empty results leave only
 * the label.
 */
#include <QTest>
#include <string>

#include "risk/risk_summary.h"

using namespace pulsaris;

// QTest::addColumn and QFETCH can only carry types registered as metatypes, so each struct must be
// declared here.
Q_DECLARE_METATYPE(pulsaris::TScoreSummaryFields)
Q_DECLARE_METATYPE(pulsaris::TRcv1SummaryFields)
Q_DECLARE_METATYPE(pulsaris::TRcv2SummaryFields)

namespace {

// Positional initialisation follows the struct's member order; the second score row shows where
// each value lands, for example Fort becomes "risque fort" and 180 becomes PAS.
TScoreSummaryFields ScoreOpening() {
  return {"Faible", "Homme", "40", "120", "5", "mmol/L", "Non", "0.2 %"};
}

TRcv1SummaryFields Rcv1Opening() {
  return {"Homme", "70", "1.30", "0.6", "119", "Pas de traitement", "Non Fumeur", "10 ans", "9%"};
}

// Set by name, leaving smoker, diabetes and hypertrophy at their defaults; the opening row expects
// "non" for all three.
TRcv2SummaryFields Rcv2Opening() {
  TRcv2SummaryFields f;
  f.sex = "Homme";
  f.age = "50";
  f.systolic = "150";
  f.diastolic = "90";
  f.cholesterol = "2.30";
  f.hdl = "0.50";
  f.cholesterolUnit = "g/L";
  f.horizon = "10";
  f.absoluteRisk = "10.3 %";
  f.idealRisk = "6.5 %";
  f.relativeRisk = "1.6";
  f.excessRisk = "3.8%";
  return f;
}

// Takes the fields by value, so the change lambda edits a copy and no row alters another row's
// starting values.
template <class Fields, class Change>
Fields With(Fields fields, Change change) {
  change(fields);
  return fields;
}

}  // namespace

class TestRiskSummary : public QObject {
  Q_OBJECT

 private slots:
  void score_data() {
    QTest::addColumn<TScoreSummaryFields>("fields");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("as the window opens") << ScoreOpening()
        << "Score (SCORE 2003, risque faible)\r\n"
           "Patient : Homme / 40 ans / PAS 120 mmHg / Cholestérol 5 mmol/L / Fumeur : Non\r\n"
           "Risque de décès cardio vasculaire à 10 ans : 0.2 %\r\n";
    QTest::newRow("high-risk region, woman, smoker, g/L")
        << TScoreSummaryFields{"Fort", "Femme", "65", "180", "3.10", "g/L", "Oui", "14.6 %"}
        << "Score (SCORE 2003, risque fort)\r\n"
           "Patient : Femme / 65 ans / PAS 180 mmHg / Cholestérol 3.10 g/L / Fumeur : Oui\r\n"
           "Risque de décès cardio vasculaire à 10 ans : 14.6 %\r\n";
    // The builder does not validate anything: "5,2x" and age 7 pass through as typed, and an empty
    // risk leaves "à 10 ans : " with its trailing space.
    QTest::newRow("stale result, typed texts as they stand")
        << With(ScoreOpening(), [](auto& f) { f.cholesterol = "5,2x"; f.age = "7"; f.risk = ""; })
        << "Score (SCORE 2003, risque faible)\r\n"
           "Patient : Homme / 7 ans / PAS 120 mmHg / Cholestérol 5,2x mmol/L / Fumeur : Non\r\n"
           "Risque de décès cardio vasculaire à 10 ans : \r\n";
    // An empty age leaves "Homme /  / PAS" with two spaces, while an empty cholesterol drops its
    // "mmol/L" unit as well, giving "Cholestérol / Fumeur".
    QTest::newRow("empty inputs keep their place, without units")
        << With(ScoreOpening(), [](auto& f) { f.age = ""; f.cholesterol = ""; })
        << "Score (SCORE 2003, risque faible)\r\n"
           "Patient : Homme /  / PAS 120 mmHg / Cholestérol / Fumeur : Non\r\n"
           "Risque de décès cardio vasculaire à 10 ans : 0.2 %\r\n";
    // clang-format on
  }
  void score() {
    QFETCH(TScoreSummaryFields, fields);
    QFETCH(QString, text);
    // The builder returns std::string; fromStdString reads it as UTF-8, so accented letters must
    // be UTF-8 encoded to equal the literals.
    QCOMPARE(QString::fromStdString(BuildScoreSummary(fields)), text);
  }

  void rcv1_data() {
    QTest::addColumn<TRcv1SummaryFields>("fields");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("as the window opens") << Rcv1Opening()
        << "RCV I (Framingham, risque coronarien)\r\n"
           "Patient : Homme / 70 ans / Cholestérol total 1.30 g/L / HDL 0.6 g/L / PAS 119 mmHg / Pas de traitement / Non Fumeur\r\n"
           "Risque à 10 ans : 9%\r\n";
    // The horizon field carries its own "ans", so "5 ans" gives "Risque à 5 ans", whereas the age
    // gets " ans" appended by the builder.
    QTest::newRow("woman at five years, treated smoker")
        << TRcv1SummaryFields{"Femme", "45", "2.1", "0.35", "150", "Traitement", "Fumeur", "5 ans", "inférieur à 1%"}
        << "RCV I (Framingham, risque coronarien)\r\n"
           "Patient : Femme / 45 ans / Cholestérol total 2.1 g/L / HDL 0.35 g/L / PAS 150 mmHg / Traitement / Fumeur\r\n"
           "Risque à 5 ans : inférieur à 1%\r\n";
    QTest::newRow("stale result")
        << With(Rcv1Opening(), [](auto& f) { f.hdl = "abc"; f.risk = ""; })
        << "RCV I (Framingham, risque coronarien)\r\n"
           "Patient : Homme / 70 ans / Cholestérol total 1.30 g/L / HDL abc g/L / PAS 119 mmHg / Pas de traitement / Non Fumeur\r\n"
           "Risque à 10 ans : \r\n";
    // clang-format on
  }
  void rcv1() {
    QFETCH(TRcv1SummaryFields, fields);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(BuildRcv1Summary(fields)), text);
  }

  void rcv2_data() {
    QTest::addColumn<TRcv2SummaryFields>("fields");
    QTest::addColumn<QString>("text");
    // Only the patient line differs between the first four rows, so the header and result lines
    // are built once and concatenated.
    const QString head = "RCV II (Framingham, risque coronarien)\r\n";
    const QString results =
        "Risque absolu à 10 ans : 10.3 %\r\n"
        "Risque absolu idéal : 6.5 %\r\n"
        "Risque relatif : 1.6\r\n"
        "Excès de risque : 3.8%\r\n";
    // clang-format off
    QTest::newRow("as the window opens") << Rcv2Opening()
        << head + "Patient : Homme / 50 ans / PAS 150 mmHg / PAD 90 mmHg / Cholestérol total 2.30 g/L / HDL 0.50 g/L / Fumeur : non / Diabète : non / HVG : non\r\n" + results;
    // Each flag row sets one boolean, so each of the three "oui" answers must come from its own
    // field.
    QTest::newRow("smoker only") << With(Rcv2Opening(), [](auto& f) { f.smoker = true; })
        << head + "Patient : Homme / 50 ans / PAS 150 mmHg / PAD 90 mmHg / Cholestérol total 2.30 g/L / HDL 0.50 g/L / Fumeur : oui / Diabète : non / HVG : non\r\n" + results;
    QTest::newRow("diabetes only") << With(Rcv2Opening(), [](auto& f) { f.diabetes = true; })
        << head + "Patient : Homme / 50 ans / PAS 150 mmHg / PAD 90 mmHg / Cholestérol total 2.30 g/L / HDL 0.50 g/L / Fumeur : non / Diabète : oui / HVG : non\r\n" + results;
    QTest::newRow("hypertrophy only") << With(Rcv2Opening(), [](auto& f) { f.hypertrophy = true; })
        << head + "Patient : Homme / 50 ans / PAS 150 mmHg / PAD 90 mmHg / Cholestérol total 2.30 g/L / HDL 0.50 g/L / Fumeur : non / Diabète : non / HVG : oui\r\n" + results;
    // One-letter results make any swapped result field visible, and the unit "mmol/l" must appear
    // after both cholesterol and HDL.
    QTest::newRow("mmol/l, two years, every result distinct")
        << With(Rcv2Opening(), [](auto& f) {
             f.cholesterolUnit = "mmol/l"; f.cholesterol = "5.93"; f.hdl = "1.29"; f.horizon = "2";
             f.absoluteRisk = "A"; f.idealRisk = "I"; f.relativeRisk = "R"; f.excessRisk = "E"; })
        << head + "Patient : Homme / 50 ans / PAS 150 mmHg / PAD 90 mmHg / Cholestérol total 5.93 mmol/l / HDL 1.29 mmol/l / Fumeur : non / Diabète : non / HVG : non\r\n"
                  "Risque absolu à 2 ans : A\r\nRisque absolu idéal : I\r\nRisque relatif : R\r\nExcès de risque : E\r\n";
    // "Erreur" and the empty results are printed like any other text, with nothing added or
    // removed.
    QTest::newRow("implausible profile, other results stale")
        << With(Rcv2Opening(), [](auto& f) {
             f.hdl = "9"; f.absoluteRisk = "Erreur"; f.idealRisk = ""; f.relativeRisk = ""; f.excessRisk = ""; })
        << head + "Patient : Homme / 50 ans / PAS 150 mmHg / PAD 90 mmHg / Cholestérol total 2.30 g/L / HDL 9 g/L / Fumeur : non / Diabète : non / HVG : non\r\n"
                  "Risque absolu à 10 ans : Erreur\r\nRisque absolu idéal : \r\nRisque relatif : \r\nExcès de risque : \r\n";
    // clang-format on
  }
  void rcv2() {
    QFETCH(TRcv2SummaryFields, fields);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(BuildRcv2Summary(fields)), text);
  }
};

// Runs the slots without a QApplication; the .moc include supplies the meta-object code that
// Q_OBJECT needs.
QTEST_APPLESS_MAIN(TestRiskSummary)

#include "tst_risk_summary.moc"
