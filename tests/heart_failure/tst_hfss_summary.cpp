/*
 * Checks the text that BuildHfssSummary makes from already formatted field strings. The text has a
 * fixed head line, then one patient line with each answer and measurement separated by " / ", then
 * one line each for the mean pressure, the non-invasive score, the mortality class and the
 * invasive score, every line ending in CRLF. Opening holds the strings the window starts with.
 * With copies them and applies one lambda, so each row differs from the opening only in the fields
 * its lambda touches.
 */
#include <QTest>
#include <string>

#include "heart_failure/hfss_summary.h"

using namespace pulsaris;

// Lets THfssSummaryFields be carried in a test data column.
Q_DECLARE_METATYPE(pulsaris::THfssSummaryFields)

namespace {

// Severe failure, ischaemic and conduction delay are given as "oui" texts, and the measurements
// and results as already formatted strings.
THfssSummaryFields Opening() {
  THfssSummaryFields f;
  f.severeFailure = "oui";
  f.ischaemic = "oui";
  f.heartRate = "50";
  f.lvef = "20";
  f.systolic = "80";
  f.diastolic = "60";
  f.conductionDelay = "oui";
  f.peakVO2 = "13";
  f.sodium = "137";
  f.wedgePressure = "12";
  f.meanPressure = "66.7";
  f.scoreNonInvasive = "7.40";
  f.mortality = "Risque moyen";
  f.scoreInvasive = "7.26";
  return f;
}

template <class Change>
THfssSummaryFields With(Change change) {
  THfssSummaryFields fields = Opening();
  change(fields);
  return fields;
}

// Every expected text begins with this head line, CRLF included.
const QString kHead = "HFSS (Heart Failure Survival Score)\r\n";

}  // namespace

class TestHfssSummary : public QObject {
  Q_OBJECT

 private slots:
  void summary_data() {
    QTest::addColumn<THfssSummaryFields>("fields");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("as the window opens") << Opening()
        << kHead + "Patient : Insuffisance cardiaque sévère : oui / Cardiomyopathie ischémique : oui / FC de repos 50 /mn / FEVG 20 % / PAS 80 mmHg / PAD 60 mmHg / Trouble de la conduction ventriculaire : oui / Pic de VO2 13 mL/kg/mn / Na 137 mmol/L / PCP 12 mmHg\r\n"
                   "TA moyenne : 66.7 mmHg\r\n"
                   "HFSS (modèle non invasif) : 7.40\r\n"
                   "Mortalité à 1 an : Risque moyen\r\n"
                   "HFSS (modèle invasif) : 7.26\r\n";
    // Resetting an optional field leaves out both its patient part ("PCP …") and the invasive
    // score line entirely, while the answers come through exactly as given.
    QTest::newRow("wedge pressure hidden: neither it nor the invasive score")
        << With([](auto& f) { f.wedgePressure.reset(); f.scoreInvasive.reset(); f.severeFailure = "non"; f.ischaemic = "non"; })
        << kHead + "Patient : Insuffisance cardiaque sévère : non / Cardiomyopathie ischémique : non / FC de repos 50 /mn / FEVG 20 % / PAS 80 mmHg / PAD 60 mmHg / Trouble de la conduction ventriculaire : oui / Pic de VO2 13 mL/kg/mn / Na 137 mmol/L\r\n"
                   "TA moyenne : 66.7 mmHg\r\n"
                   "HFSS (modèle non invasif) : 7.40\r\n"
                   "Mortalité à 1 an : Risque moyen\r\n";
    // An empty string differs from a reset one: the label stays ("Na", "TA moyenne : ") and the
    // line stays, but the unit is dropped.
    QTest::newRow("missing input: results empty, no units")
        << With([](auto& f) { f.sodium = ""; f.meanPressure = ""; f.scoreNonInvasive = ""; f.mortality = ""; f.scoreInvasive = ""; })
        << kHead + "Patient : Insuffisance cardiaque sévère : oui / Cardiomyopathie ischémique : oui / FC de repos 50 /mn / FEVG 20 % / PAS 80 mmHg / PAD 60 mmHg / Trouble de la conduction ventriculaire : oui / Pic de VO2 13 mL/kg/mn / Na / PCP 12 mmHg\r\n"
                   "TA moyenne : \r\n"
                   "HFSS (modèle non invasif) : \r\n"
                   "Mortalité à 1 an : \r\n"
                   "HFSS (modèle invasif) : \r\n";
    // Distinct values show that each field lands in its own slot and is copied verbatim, so "3,5"
    // keeps its comma.
    QTest::newRow("every measurement distinct")
        << With([](auto& f) { f.heartRate = "1"; f.lvef = "2"; f.systolic = "3"; f.diastolic = "4"; f.peakVO2 = "5"; f.sodium = "6"; f.wedgePressure = "7";
                              f.meanPressure = "3,5"; f.scoreNonInvasive = "N"; f.mortality = "M"; f.scoreInvasive = "I"; f.conductionDelay = "non"; })
        << kHead + "Patient : Insuffisance cardiaque sévère : oui / Cardiomyopathie ischémique : oui / FC de repos 1 /mn / FEVG 2 % / PAS 3 mmHg / PAD 4 mmHg / Trouble de la conduction ventriculaire : non / Pic de VO2 5 mL/kg/mn / Na 6 mmol/L / PCP 7 mmHg\r\n"
                   "TA moyenne : 3,5 mmHg\r\n"
                   "HFSS (modèle non invasif) : N\r\n"
                   "Mortalité à 1 an : M\r\n"
                   "HFSS (modèle invasif) : I\r\n";
    // clang-format on
  }
  void summary() {
    QFETCH(THfssSummaryFields, fields);
    QFETCH(QString, text);
    // The summary is converted from UTF-8 so that the accented expected text compares equal.
    QCOMPARE(QString::fromStdString(BuildHfssSummary(fields)), text);
  }
};

// Runs without an application object, since only the text builder is called.
QTEST_APPLESS_MAIN(TestHfssSummary)

#include "tst_hfss_summary.moc"
