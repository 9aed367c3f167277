/*
 * Checks that BuildScore2Summary turns the form's values, all already formatted as text, into the
 * CRLF-separated French report. The report has a title with model and region, the patient line,
 * the diabetes line, the risk, its category with the guideline label, the non-HDL cholesterol and,
 * when a change is entered, the change and its results. Score2Published supplies the worked
 * example as a base, and With copies it and applies one lambda, so each row states only what it
 * alters. Empty fields keep their place in the text but lose their units.
 */
#include <QTest>
#include <string>

#include "risk/score2_summary.h"

using namespace pulsaris;

// Needed so the struct can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(pulsaris::TScore2SummaryFields)

namespace {

// The papers' worked example: a man of 50, smoker, 140 mmHg, 5.5 and 1.3 mmol/L, low-risk region.
TScore2SummaryFields Score2Published() {
  // Only the first twelve fields are given and the rest keep their defaults, which the expected
  // text shows as "Diabète de type 2 : Non" with no change section.
  return {"Faible", "Homme",  "50",     "Oui",   "140",          "5.5",
          "1.3",    "mmol/L", "SCORE2", "5.9 %", "Risque élevé", "4.20 mmol/L"};
}

// fields is taken by value, so each call edits its own copy and every row starts from the
// unchanged example; Change must accept a reference to the struct, as the auto& lambdas do.
template <class Change>
TScore2SummaryFields With(TScore2SummaryFields fields, Change change) {
  change(fields);
  return fields;
}

}  // namespace

class TestScore2Summary : public QObject {
  Q_OBJECT

 private slots:
  void score2_data() {
    QTest::addColumn<TScore2SummaryFields>("fields");
    QTest::addColumn<QString>("text");
    // These are the patient and diabetes lines shared by the rows built from the example; every
    // line, the report's last included, ends in \r\n.
    const QString published =
        "Patient : Homme / 50 ans / Fumeur : Oui / PAS 140 mmHg / Cholestérol total 5.5 mmol/L / "
        "HDL 1.3 mmol/L\r\nDiabète de type 2 : Non\r\n";
    // clang-format off
    QTest::newRow("published example") << Score2Published()
        << "Score2 (SCORE2, risque faible)\r\n" + published +
           "Risque cardiovasculaire à 10 ans : 5.9 %\r\n"
           "Catégorie (ESC 2021) : Risque élevé\r\n"
           "Cholestérol non-HDL : 4.20 mmol/L\r\n";
    QTest::newRow("very high region, older person, g/L")
        << TScore2SummaryFields{"Très élevé", "Femme", "75", "Non", "150", "2.30", "0.55", "g/L",
                                "SCORE2-OP", "21.3 %", "Risque très élevé", "1.75 g/L"}
        << "Score2 (SCORE2-OP, risque très élevé)\r\n"
           "Patient : Femme / 75 ans / Fumeur : Non / PAS 150 mmHg / Cholestérol total 2.30 g/L / HDL 0.55 g/L\r\n"
           "Diabète de type 2 : Non\r\n"
           "Risque cardiovasculaire à 10 ans : 21.3 %\r\n"
           "Catégorie (ESC 2021) : Risque très élevé\r\n"
           "Cholestérol non-HDL : 1.75 g/L\r\n";
    // The title lowercases the region even when it starts with É, two bytes in UTF-8, and expects
    // é.
    QTest::newRow("region starting with an accent")
        << With(Score2Published(), [](auto& f) { f.region = "Élevé"; })
        << "Score2 (SCORE2, risque élevé)\r\n" + published +
           "Risque cardiovasculaire à 10 ans : 5.9 %\r\n"
           "Catégorie (ESC 2021) : Risque élevé\r\n"
           "Cholestérol non-HDL : 4.20 mmol/L\r\n";
    // With an empty model the title drops it along with its separator, and an empty risk or
    // category still keeps its line, ending after the colon and space.
    QTest::newRow("stale results, the model left out of the title")
        << With(Score2Published(), [](auto& f) { f.age = "95"; f.model = ""; f.risk = ""; f.category = ""; })
        << "Score2 (risque faible)\r\n"
           "Patient : Homme / 95 ans / Fumeur : Oui / PAS 140 mmHg / Cholestérol total 5.5 mmol/L / HDL 1.3 mmol/L\r\n"
           "Diabète de type 2 : Non\r\n"
           "Risque cardiovasculaire à 10 ans : \r\n"
           "Catégorie (ESC 2021) : \r\n"
           "Cholestérol non-HDL : 4.20 mmol/L\r\n";
    // An empty systolic or HDL drops its unit as well as its value and leaves only the label,
    // while an empty non-HDL keeps its label and colon.
    QTest::newRow("empty inputs keep their place, without units")
        << With(Score2Published(), [](auto& f) { f.systolic = ""; f.hdl = ""; f.nonHdl = ""; })
        << "Score2 (SCORE2, risque faible)\r\n"
           "Patient : Homme / 50 ans / Fumeur : Oui / PAS / Cholestérol total 5.5 mmol/L / HDL\r\n"
           "Diabète de type 2 : Non\r\n"
           "Risque cardiovasculaire à 10 ans : 5.9 %\r\n"
           "Catégorie (ESC 2021) : Risque élevé\r\n"
           "Cholestérol non-HDL : \r\n";
    // With diabetes under 70 the diabetes line lists the diagnosis age, HbA1c with its unit and
    // the eGFR, and the category takes the ESC 2023 label.
    QTest::newRow("diabetes under 70: every field, the 2023 categories")
        << With(Score2Published(), [](auto& f) { f.age = "60"; f.smoker = "Non"; f.model = "SCORE2-Diabète"; f.risk = "11.0 %"; f.diabetes = "Oui"; f.diagnosis = "60"; f.hba1c = "50"; f.hba1cUnit = "mmol/mol"; f.egfr = "90"; })
        << "Score2 (SCORE2-Diabète, risque faible)\r\n"
           "Patient : Homme / 60 ans / Fumeur : Non / PAS 140 mmHg / Cholestérol total 5.5 mmol/L / HDL 1.3 mmol/L\r\n"
           "Diabète de type 2 : Oui / Âge au diagnostic 60 ans / HbA1c 50 mmol/mol / DFGe 90 mL/min/1,73 m²\r\n"
           "Risque cardiovasculaire à 10 ans : 11.0 %\r\n"
           "Catégorie (ESC 2023) : Risque élevé\r\n"
           "Cholestérol non-HDL : 4.20 mmol/L\r\n";
    // At 75 with diabetes only the eGFR is listed, and the category label falls back to ESC 2021.
    QTest::newRow("diabetes from 70: the eGFR alone")
        << With(Score2Published(), [](auto& f) { f.age = "75"; f.model = "SCORE2-OP"; f.risk = "30.1 %"; f.category = "Risque très élevé (atteinte rénale sévère)"; f.diabetes = "Oui"; f.hba1cUnit = "%"; f.egfr = "40"; })
        << "Score2 (SCORE2-OP, risque faible)\r\n"
           "Patient : Homme / 75 ans / Fumeur : Oui / PAS 140 mmHg / Cholestérol total 5.5 mmol/L / HDL 1.3 mmol/L\r\n"
           "Diabète de type 2 : Oui / DFGe 40 mL/min/1,73 m²\r\n"
           "Risque cardiovasculaire à 10 ans : 30.1 %\r\n"
           "Catégorie (ESC 2021) : Risque très élevé (atteinte rénale sévère)\r\n"
           "Cholestérol non-HDL : 4.20 mmol/L\r\n";
    // The model is empty, yet an age of 50 still brings the ESC 2023 label and the full diabetes
    // line, so the model field does not decide them; the empty HbA1c keeps only its label.
    QTest::newRow("diabetes, stale results and an empty HbA1c kept in its place")
        << With(Score2Published(), [](auto& f) { f.model = ""; f.risk = ""; f.category = ""; f.diabetes = "Oui"; f.diagnosis = "45"; f.hba1c = ""; f.hba1cUnit = "%"; f.egfr = "90"; })
        << "Score2 (risque faible)\r\n"
           "Patient : Homme / 50 ans / Fumeur : Oui / PAS 140 mmHg / Cholestérol total 5.5 mmol/L / HDL 1.3 mmol/L\r\n"
           "Diabète de type 2 : Oui / Âge au diagnostic 45 ans / HbA1c / DFGe 90 mL/min/1,73 m²\r\n"
           "Risque cardiovasculaire à 10 ans : \r\n"
           "Catégorie (ESC 2023) : \r\n"
           "Cholestérol non-HDL : 4.20 mmol/L\r\n";
    // The three changes share one "Si le patient" line, joined by " / " in the order smoking,
    // LDL-C, systolic, followed by the changed risk, the absolute reduction and the number needed
    // to treat.
    QTest::newRow("a change: all three, its results")
        << With(Score2Published(), [](auto& f) { f.stopSmoking = true; f.ldlReduction = "1.5"; f.systolicReduction = "20"; f.changedRisk = "1.5 %"; f.absoluteReduction = "4.4 points"; f.numberNeededToTreat = "23"; })
        << "Score2 (SCORE2, risque faible)\r\n" + published +
           "Risque cardiovasculaire à 10 ans : 5.9 %\r\n"
           "Catégorie (ESC 2021) : Risque élevé\r\n"
           "Cholestérol non-HDL : 4.20 mmol/L\r\n"
           "Si le patient : arrête de fumer / baisse son LDL-C de 1.5 mmol/L / baisse sa PAS de 20 mmHg\r\n"
           "Risque à 10 ans après changement : 1.5 %\r\n"
           "Réduction absolue : 4.4 points\r\n"
           "Nombre de patients à traiter sur 10 ans : 23\r\n";
    // Aggregate initialisation fills the fields in declaration order. Here the LDL-C reduction is
    // the only change; it takes the g/L unit of the cholesterols, and the note follows the results
    // on its own line.
    QTest::newRow("LDL-C alone in g/L beyond 75, with the note on the trials")
        << TScore2SummaryFields{"Très élevé", "Femme", "78", "Non", "150", "2.30", "0.55", "g/L",
                                "SCORE2-OP", "25.0 %", "Risque très élevé", "1.75 g/L", "Non",
                                std::nullopt, std::nullopt, std::nullopt, "%", false, "0.50", std::nullopt,
                                "20.1 %", "4.9 points", "21", "Note."}
        << "Score2 (SCORE2-OP, risque très élevé)\r\n"
           "Patient : Femme / 78 ans / Fumeur : Non / PAS 150 mmHg / Cholestérol total 2.30 g/L / HDL 0.55 g/L\r\n"
           "Diabète de type 2 : Non\r\n"
           "Risque cardiovasculaire à 10 ans : 25.0 %\r\n"
           "Catégorie (ESC 2021) : Risque très élevé\r\n"
           "Cholestérol non-HDL : 1.75 g/L\r\n"
           "Si le patient : baisse son LDL-C de 0.50 g/L\r\n"
           "Risque à 10 ans après changement : 20.1 %\r\n"
           "Réduction absolue : 4.9 points\r\n"
           "Nombre de patients à traiter sur 10 ans : 21\r\n"
           "Note.\r\n";
    // The reduction text is printed as it stands, -5 included, and the result lines stay with
    // empty values.
    QTest::newRow("a change not taken: its text as it stands, stale results empty")
        << With(Score2Published(), [](auto& f) { f.systolicReduction = "-5"; })
        << "Score2 (SCORE2, risque faible)\r\n" + published +
           "Risque cardiovasculaire à 10 ans : 5.9 %\r\n"
           "Catégorie (ESC 2021) : Risque élevé\r\n"
           "Cholestérol non-HDL : 4.20 mmol/L\r\n"
           "Si le patient : baisse sa PAS de -5 mmHg\r\n"
           "Risque à 10 ans après changement : \r\n"
           "Réduction absolue : \r\n"
           "Nombre de patients à traiter sur 10 ans : \r\n";
    // With no number to treat, that line stays with an empty value.
    QTest::newRow("stopping alone, no number to treat")
        << With(Score2Published(), [](auto& f) { f.stopSmoking = true; f.changedRisk = "5.9 %"; f.absoluteReduction = "0.0 points"; })
        << "Score2 (SCORE2, risque faible)\r\n" + published +
           "Risque cardiovasculaire à 10 ans : 5.9 %\r\n"
           "Catégorie (ESC 2021) : Risque élevé\r\n"
           "Cholestérol non-HDL : 4.20 mmol/L\r\n"
           "Si le patient : arrête de fumer\r\n"
           "Risque à 10 ans après changement : 5.9 %\r\n"
           "Réduction absolue : 0.0 points\r\n"
           "Nombre de patients à traiter sur 10 ans : \r\n";
    // A changed risk without any change entered does not bring the section back, and the LDL-C
    // note is dropped with it.
    QTest::newRow("no change entered: its results left out")
        << With(Score2Published(), [](auto& f) { f.changedRisk = "5.9 %"; f.absoluteReduction = "0.0 points"; f.ldlNote = "Note."; })
        << "Score2 (SCORE2, risque faible)\r\n" + published +
           "Risque cardiovasculaire à 10 ans : 5.9 %\r\n"
           "Catégorie (ESC 2021) : Risque élevé\r\n"
           "Cholestérol non-HDL : 4.20 mmol/L\r\n";
    // clang-format on
  }
  void score2() {
    QFETCH(TScore2SummaryFields, fields);
    QFETCH(QString, text);
    // fromStdString reads the std::string as UTF-8, so the accented characters compare with the
    // expected literals.
    QCOMPARE(QString::fromStdString(BuildScore2Summary(fields)), text);
  }
};

QTEST_APPLESS_MAIN(TestScore2Summary)

#include "tst_score2_summary.moc"
