/*
 * Checks that each module window's "Copier les résultats" action puts a plain-text summary of its
 * inputs and results on the clipboard. Each data row gives a module, a list of Steps to replay on
 * its controls, and the exact text expected, with CRLF line ends throughout. The test opens the
 * module through the Modules menu, performs the steps in order, fills the clipboard with HTML and
 * text, triggers the action, and then requires text/plain to be the only format left, with bytes
 * equal to the expected string in UTF-8. init shows a fresh main window for each row and cleanup
 * closes it, so no row sees what an earlier row typed or picked.
 */
#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <vector>

#include "support/gui_test_support.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/result_marks.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// One thing the user does before copying: types into an edit, picks an item of a list, ticks
// a check box; or the window marks a result as out of date.
struct Step {
  // kind decides which other fields Perform reads: control is used by every kind, text only by
  // Type, index only by Pick.
  enum Kind { Type, Pick, Tick, MarkStale } kind;
  const char* control;
  // The defaults let the helpers below brace-initialise only the leading fields; Tick and Stale
  // leave both text and index at their defaults.
  QString text = {};
  int index = 0;
};
using Steps = std::vector<Step>;

// The text is read as UTF-8, so accented input written in the rows reaches the edit unchanged.
Step Type(const char* edit, const char* text) {
  return {Step::Type, edit, QString::fromUtf8(text)};
}
// The empty braces fill text, so that index lands in the fourth field.
Step Pick(const char* list, int index) { return {Step::Pick, list, {}, index}; }
Step Tick(const char* box) { return {Step::Tick, box}; }
Step Stale(const char* result) { return {Step::MarkStale, result}; }

}  // namespace

// Both declarations let QTest::addColumn and QFETCH carry Steps and TModule through the data rows.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(pulsaris::TModule)

class TestCopyResults : public MainWindowTest {
  Q_OBJECT

 private:
  // Through its entry in the Modules menu.
  QWidget* Open(TModule module) {
    // The action is looked up by the menu name the module table gives for this module; the
    // module's window is taken to be whichever child that action leaves active.
    Find<QAction>(form.get(), ModuleEntry(module).menuName)->trigger();
    QMdiSubWindow* child = form->ClientArea()->activeSubWindow();
    // If no child is active, nullptr is returned, and the caller's QVERIFY fails the row.
    return child ? child->widget() : nullptr;
  }

  // Steps act on the window in the order given, and each one sees what the earlier ones left
  // behind; row 172, for example, ticks "stopSmoking" only after picking smoker = 1, then picks
  // smoker = 0 again.
  static void Perform(QWidget* window, const Step& step) {
    switch (step.kind) {
      case Step::Type:
        TypeInto(Find<Edit>(window, step.control), step.text);
        break;
      case Step::Pick: {
        auto* list = Find<DropDownList>(window, step.control);
        // The index is set before the signal goes out, so handlers connected to activated read the
        // new choice.
        list->setCurrentIndex(step.index);
        emit list->activated(step.index);  // what a pick in the open list raises
        break;
      }
      case Step::Tick:
        // click() toggles the box, so a second Tick on the same box would untick it.
        Find<CheckBox>(window, step.control)->click();
        break;
      case Step::MarkStale:
        // A result marked stale is still copied under its label, but with an empty value, as in
        // "Risque à 10 ans : \r\n" in row 114.
        pulsaris::MarkStale(Find<QWidget>(window, step.control), true);
        break;
    }
  }

 private slots:
  void initTestCase() { PrepareGuiTest(); }
  // Every row gets a newly shown main window, so no module window survives from the previous row.
  void init() { QVERIFY(ShowMainWindow()); }
  void cleanup() { CloseMainWindow(); }

  // Each row is a module, the steps to apply after it opens, and the full clipboard text, header
  // line first.
  void copyPutsTheSummaryOnTheClipboard_data() {
    QTest::addColumn<TModule>("module");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("expected");
    // The shared header lines carry their own CRLF so they can be joined directly onto the patient
    // line.
    const QString score = "Score (SCORE 2003, risque faible)\r\n";
    const QString rcv1 = "RCV I (Framingham, risque coronarien)\r\n";
    const QString rcv2 = "RCV II (Framingham, risque coronarien)\r\n";
    const QString hfss = "HFSS (Heart Failure Survival Score)\r\n";
    // The papers' worked example: a man of 50, smoker, 140 mmHg, 5.5 and 1.3 mmol/L.
    const Steps score2Published{Pick("unit", 0), Pick("smoker", 1), Type("systolic", "140"),
                                Type("total", "5.5"), Type("hdl", "1.3")};
    // The patient line for the rows built on score2Published; the diabetes line follows with its
    // own CRLF.
    const QString score2Patient =
        "Patient : Homme / 50 ans / Fumeur : Oui / PAS 140 mmHg / Cholestérol total 5.5 mmol/L / "
        "HDL 1.3 mmol/L\r\nDiabète de type 2 : Non\r\n";
    // clang-format off
    QTest::newRow("Score as it opens") << TModule::Score << Steps{}
        << score + "Patient : Homme / 40 ans / PAS 120 mmHg / Cholestérol 5 mmol/L / Fumeur : Non\r\n"
                   "Risque de décès cardio vasculaire à 10 ans : 0.2 %\r\n";
    // Picking index 1 of "risque" changes the header from "risque faible" to "risque fort"; the
    // smoker pick comes last, after the three edits.
    QTest::newRow("Score, high-risk smoker")
        << TModule::Score << Steps{Pick("risque", 1), Type("Edit1", "65"), Type("Edit2", "180"), Type("Edit3", "8"), Pick("fumeur", 1)}
        << "Score (SCORE 2003, risque fort)\r\n"
           "Patient : Homme / 65 ans / PAS 180 mmHg / Cholestérol 8 mmol/L / Fumeur : Oui\r\n"
           "Risque de décès cardio vasculaire à 10 ans : 49.1 %\r\n";
    // After index 1 of "syst" is picked, the cholesterol typed as 2.00 is copied in g/L rather
    // than mmol/L.
    QTest::newRow("Score in g/L")
        << TModule::Score << Steps{Type("Edit1", "55"), Type("Edit2", "140"), Pick("syst", 1), Type("Edit3", "2.00")}
        << score + "Patient : Homme / 55 ans / PAS 140 mmHg / Cholestérol 2.00 g/L / Fumeur : Non\r\n"
                   "Risque de décès cardio vasculaire à 10 ans : 1.9 %\r\n";
    // Only the result is marked stale; the inputs are still copied with their opening values.
    QTest::newRow("Score, stale result") << TModule::Score << Steps{Stale("score")}
        << score + "Patient : Homme / 40 ans / PAS 120 mmHg / Cholestérol 5 mmol/L / Fumeur : Non\r\n"
                   "Risque de décès cardio vasculaire à 10 ans : \r\n";
    QTest::newRow("RCV I as it opens") << TModule::Rcv1 << Steps{}
        << rcv1 + "Patient : Homme / 70 ans / Cholestérol total 1.30 g/L / HDL 0.6 g/L / PAS 119 mmHg / Pas de traitement / Non Fumeur\r\n"
                  "Risque à 10 ans : 9%\r\n";
    // Index 1 of "sexe" gives Femme and index 0 of "duree" gives the five-year horizon, whose
    // result is copied as text, "inférieur à 1%", rather than as a number.
    QTest::newRow("RCV I, woman at five years") << TModule::Rcv1 << Steps{Pick("sexe", 1), Pick("duree", 0)}
        << rcv1 + "Patient : Femme / 70 ans / Cholestérol total 1.30 g/L / HDL 0.6 g/L / PAS 119 mmHg / Pas de traitement / Non Fumeur\r\n"
                  "Risque à 5 ans : inférieur à 1%\r\n";
    // Typing 120 in Edit4 and picking index 1 of ComboBox2 changes both the PAS and the treatment
    // wording, and the 10-year risk rises from 9% to 12%.
    QTest::newRow("RCV I, treated at 120") << TModule::Rcv1 << Steps{Type("Edit4", "120"), Pick("ComboBox2", 1)}
        << rcv1 + "Patient : Homme / 70 ans / Cholestérol total 1.30 g/L / HDL 0.6 g/L / PAS 120 mmHg / Traitement / Non Fumeur\r\n"
                  "Risque à 10 ans : 12%\r\n";
    QTest::newRow("RCV I, stale result") << TModule::Rcv1 << Steps{Stale("risk")}
        << rcv1 + "Patient : Homme / 70 ans / Cholestérol total 1.30 g/L / HDL 0.6 g/L / PAS 119 mmHg / Pas de traitement / Non Fumeur\r\n"
                  "Risque à 10 ans : \r\n";
    QTest::newRow("RCV II as it opens") << TModule::Rcv2 << Steps{}
        << rcv2 + "Patient : Homme / 50 ans / PAS 150 mmHg / PAD 90 mmHg / Cholestérol total 2.30 g/L / HDL 0.50 g/L / Fumeur : non / Diabète : non / HVG : non\r\n"
                  "Risque absolu à 10 ans : 10.3 %\r\nRisque absolu idéal : 6.5 %\r\nRisque relatif : 1.6\r\nExcès de risque : 3.8%\r\n";
    // Each of the three ticks turns its no into oui; Edit8 is not marked, so "Risque absolu idéal"
    // keeps its 6.5 %.
    QTest::newRow("RCV II, the boxes ticked, the risks of the person stale")
        << TModule::Rcv2 << Steps{Tick("CheckBox1"), Tick("CheckBox2"), Tick("CheckBox3"), Stale("Edit7"), Stale("Edit9"), Stale("Edit10")}
        << rcv2 + "Patient : Homme / 50 ans / PAS 150 mmHg / PAD 90 mmHg / Cholestérol total 2.30 g/L / HDL 0.50 g/L / Fumeur : oui / Diabète : oui / HVG : oui\r\n"
                  "Risque absolu à 10 ans : \r\nRisque absolu idéal : 6.5 %\r\nRisque relatif : \r\nExcès de risque : \r\n";
    QTest::newRow("HFSS as it opens") << TModule::Hfss << Steps{}
        << hfss + "Patient : Insuffisance cardiaque sévère : oui / Cardiomyopathie ischémique : oui / FC de repos 50 /mn / FEVG 20 % / PAS 80 mmHg / PAD 60 mmHg / Trouble de la conduction ventriculaire : oui / Pic de VO2 13 mL/kg/mn / Na 137 mmol/L / PCP 12 mmHg\r\n"
                  "TA moyenne : 66.7 mmHg\r\nHFSS (modèle non invasif) : 7.40\r\nMortalité à 1 an : Risque moyen\r\nHFSS (modèle invasif) : 7.26\r\n";
    // Picking index 1 of ComboBox4 drops "PCP 12 mmHg" from the patient line and removes the
    // invasive HFSS line altogether.
    QTest::newRow("HFSS, wedge pressure unknown") << TModule::Hfss << Steps{Pick("ComboBox4", 1)}
        << hfss + "Patient : Insuffisance cardiaque sévère : oui / Cardiomyopathie ischémique : oui / FC de repos 50 /mn / FEVG 20 % / PAS 80 mmHg / PAD 60 mmHg / Trouble de la conduction ventriculaire : oui / Pic de VO2 13 mL/kg/mn / Na 137 mmol/L\r\n"
                  "TA moyenne : 66.7 mmHg\r\nHFSS (modèle non invasif) : 7.40\r\nMortalité à 1 an : Risque moyen\r\n";
    // When PAD is emptied, its label is kept without a value, and every derived line is copied
    // blank.
    QTest::newRow("HFSS, diastolic pressure missing") << TModule::Hfss << Steps{Type("pad", "")}
        << hfss + "Patient : Insuffisance cardiaque sévère : oui / Cardiomyopathie ischémique : oui / FC de repos 50 /mn / FEVG 20 % / PAS 80 mmHg / PAD / Trouble de la conduction ventriculaire : oui / Pic de VO2 13 mL/kg/mn / Na 137 mmol/L / PCP 12 mmHg\r\n"
                  "TA moyenne : \r\nHFSS (modèle non invasif) : \r\nMortalité à 1 an : \r\nHFSS (modèle invasif) : \r\n";
    // The header names the model in use, here SCORE2, next to the region's risk level.
    QTest::newRow("Score2, published man, low region") << TModule::Score2 << score2Published
        << "Score2 (SCORE2, risque faible)\r\n" + score2Patient +
           "Risque cardiovasculaire à 10 ans : 5.9 %\r\nCatégorie (ESC 2021) : Risque élevé\r\nCholestérol non-HDL : 4.20 mmol/L\r\n";
    // Region index 3 gives "risque très élevé" in the header; the woman's risk is 13.7 % against
    // the man's 5.9 % with the same values.
    QTest::newRow("Score2, published woman, very high region")
        << TModule::Score2 << Steps{Pick("region", 3), Pick("sex", 1), Pick("unit", 0), Pick("smoker", 1), Type("total", "5.5"), Type("hdl", "1.3")}
        << "Score2 (SCORE2, risque très élevé)\r\n"
           "Patient : Femme / 50 ans / Fumeur : Oui / PAS 140 mmHg / Cholestérol total 5.5 mmol/L / HDL 1.3 mmol/L\r\n"
           "Diabète de type 2 : Non\r\n"
           "Risque cardiovasculaire à 10 ans : 13.7 %\r\nCatégorie (ESC 2021) : Risque très élevé\r\nCholestérol non-HDL : 4.20 mmol/L\r\n";
    // The lambda copies the base steps and appends an age of 95. The header then loses its model
    // name, and the risk and category are blank, while non-HDL 5.5 − 1.3 = 4.20 mmol/L is still
    // copied.
    QTest::newRow("Score2, age out of its range: the risk stale, the non-HDL kept")
        << TModule::Score2 << [&] { Steps steps = score2Published; steps.push_back(Type("age", "95")); return steps; }()
        << "Score2 (risque faible)\r\n"
           "Patient : Homme / 95 ans / Fumeur : Oui / PAS 140 mmHg / Cholestérol total 5.5 mmol/L / HDL 1.3 mmol/L\r\n"
           "Diabète de type 2 : Non\r\n"
           "Risque cardiovasculaire à 10 ans : \r\nCatégorie (ESC 2021) : \r\nCholestérol non-HDL : 4.20 mmol/L\r\n";
    // With diabetes picked, the header names SCORE2-Diabète, the diabetes line lists diagnosis
    // age, HbA1c and eGFR, and the category cites ESC 2023.
    QTest::newRow("Score2, published diabetic man, moderate region")
        << TModule::Score2 << Steps{Pick("region", 1), Type("age", "60"), Pick("unit", 0), Type("total", "5.5"), Type("hdl", "1.3"), Pick("diabetes", 1), Type("diagnosis", "60"), Pick("hba1cUnit", 1), Type("hba1c", "50"), Type("egfr", "90")}
        << "Score2 (SCORE2-Diabète, risque modéré)\r\n"
           "Patient : Homme / 60 ans / Fumeur : Non / PAS 140 mmHg / Cholestérol total 5.5 mmol/L / HDL 1.3 mmol/L\r\n"
           "Diabète de type 2 : Oui / Âge au diagnostic 60 ans / HbA1c 50 mmol/mol / DFGe 90 mL/min/1,73 m²\r\n"
           "Risque cardiovasculaire à 10 ans : 11.0 %\r\nCatégorie (ESC 2023) : Risque élevé\r\nCholestérol non-HDL : 4.20 mmol/L\r\n";
    // At 75 the header names SCORE2-OP and the diabetes line keeps only the DFGe. Untouched units
    // stay in g/L, so non-HDL is 2.00 − 0.50 = 1.50 g/L, and an eGFR of 40 qualifies the category.
    QTest::newRow("Score2, diabetic of 75 with an eGFR of 40: the greyed fields left out")
        << TModule::Score2 << Steps{Type("age", "75"), Pick("diabetes", 1), Type("egfr", "40")}
        << "Score2 (SCORE2-OP, risque faible)\r\n"
           "Patient : Homme / 75 ans / Fumeur : Non / PAS 140 mmHg / Cholestérol total 2.00 g/L / HDL 0.50 g/L\r\n"
           "Diabète de type 2 : Oui / DFGe 40 mL/min/1,73 m²\r\n"
           "Risque cardiovasculaire à 10 ans : 19.7 %\r\nCatégorie (ESC 2021) : Risque très élevé (atteinte rénale sévère)\r\nCholestérol non-HDL : 1.50 g/L\r\n";
    // The what-if block follows the results. The absolute reduction is 5.9 − 2.7 = 3.2 points, and
    // 100 / 3.2 = 31.25 is copied as 32, rounded up.
    QTest::newRow("Score2, published man who stops and lowers his LDL-C by 1 mmol/L")
        << TModule::Score2 << [&] { Steps steps = score2Published; steps.push_back(Tick("stopSmoking")); steps.push_back(Type("ldlReduction", "1")); return steps; }()
        << "Score2 (SCORE2, risque faible)\r\n" + score2Patient +
           "Risque cardiovasculaire à 10 ans : 5.9 %\r\nCatégorie (ESC 2021) : Risque élevé\r\nCholestérol non-HDL : 4.20 mmol/L\r\n"
           "Si le patient : arrête de fumer / baisse son LDL-C de 1 mmol/L\r\n"
           "Risque à 10 ans après changement : 2.7 %\r\nRéduction absolue : 3.2 points\r\nNombre de patients à traiter sur 10 ans : 32\r\n";
    // A reduction of 70 mmHg still appears in the "Si le patient" line, but its three results are
    // copied empty.
    QTest::newRow("Score2, a pressure reduction not taken: its results left empty")
        << TModule::Score2 << [&] { Steps steps = score2Published; steps.push_back(Type("systolicReduction", "70")); return steps; }()
        << "Score2 (SCORE2, risque faible)\r\n" + score2Patient +
           "Risque cardiovasculaire à 10 ans : 5.9 %\r\nCatégorie (ESC 2021) : Risque élevé\r\nCholestérol non-HDL : 4.20 mmol/L\r\n"
           "Si le patient : baisse sa PAS de 70 mmHg\r\n"
           "Risque à 10 ans après changement : \r\nRéduction absolue : \r\nNombre de patients à traiter sur 10 ans : \r\n";
    // Unpicking smoker greys the stop-smoking tick, so only the LDL-C change is listed: 15.8 −
    // 12.5 = 3.3 points, and 100 / 3.3 ≈ 30.3, copied as 31. Because the age is past 75, the
    // trials note closes the text.
    QTest::newRow("Score2, a man of 78: the greyed stop left out, the note on the trials")
        << TModule::Score2 << Steps{Type("age", "78"), Pick("smoker", 1), Tick("stopSmoking"), Pick("smoker", 0), Type("ldlReduction", "0.39")}
        << "Score2 (SCORE2-OP, risque faible)\r\n"
           "Patient : Homme / 78 ans / Fumeur : Non / PAS 140 mmHg / Cholestérol total 2.00 g/L / HDL 0.50 g/L\r\n"
           "Diabète de type 2 : Non\r\n"
           "Risque cardiovasculaire à 10 ans : 15.8 %\r\nCatégorie (ESC 2021) : Risque très élevé\r\nCholestérol non-HDL : 1.50 g/L\r\n"
           "Si le patient : baisse son LDL-C de 0.39 g/L\r\n"
           "Risque à 10 ans après changement : 12.5 %\r\nRéduction absolue : 3.3 points\r\nNombre de patients à traiter sur 10 ans : 31\r\n"
           "Au-delà de 75 ans, peu d'essais de baisse du LDL-C sans maladie cardiovasculaire.\r\n";
    // With HDL equal to the total, every result is blank, and the header loses its model name as
    // in row 142.
    QTest::newRow("Score2, HDL equal to the total: every result stale")
        << TModule::Score2 << Steps{Pick("region", 2), Type("hdl", "2.00")}
        << "Score2 (risque élevé)\r\n"
           "Patient : Homme / 50 ans / Fumeur : Non / PAS 140 mmHg / Cholestérol total 2.00 g/L / HDL 2.00 g/L\r\n"
           "Diabète de type 2 : Non\r\n"
           "Risque cardiovasculaire à 10 ans : \r\nCatégorie (ESC 2021) : \r\nCholestérol non-HDL : \r\n";
    const QString fa = "FA (fibrillation atriale, anticoagulation)\r\n";
    // This closing note ends every FA row.
    const QString faNote = "Autres interactions : se reporter au RCP\r\n";
    // With weight and creatinine empty, their labels are copied without values, the clearance is
    // blank and every drug reads "Non calculable". The scores are computed all the same.
    QTest::newRow("FA as it opens: no weight, no creatinine") << TModule::Fa << Steps{}
        << fa + "Patient : Homme / 70 ans / Poids / Créatinine / Dialyse : non / Greffe rénale : non\r\n"
                "Facteurs CHA₂DS₂-VA : aucun\r\nAutres facteurs HAS-BLED : aucun\r\nSituations particulières : aucune\r\nTraitements associés : aucun\r\n"
                "CHA₂DS₂-VA : 1 (Anticoagulation orale à envisager)\r\nCHA₂DS₂-VASc : 1\r\nHAS-BLED : 1 (Risque hémorragique non élevé)\r\n"
                "Clairance de la créatinine (Cockcroft-Gault) : \r\n"
                "Apixaban : Non calculable (poids et créatinine manquants)\r\nRivaroxaban : Non calculable (poids et créatinine manquants)\r\n"
                "Édoxaban : Non calculable (poids et créatinine manquants)\r\nDabigatran : Non calculable (poids et créatinine manquants)\r\n" + faNote;
    // (140 - 80) x 55 x 0.85 / (72 x 140 / 88.4) = 24.6 mL/min.
    QTest::newRow("FA, woman of 80, 55 kg, 140 µmol/L, on dronedarone")
        << TModule::Fa << Steps{Pick("sex", 1), Type("age", "80"), Type("weight", "55"), Type("creatinine", "140"), Tick("hypertension"),
                          Pick("strokeHistory", 1), Tick("antiplateletOrNsaid"), Tick("dronedarone")}
        << fa + "Patient : Femme / 80 ans / Poids 55 kg / Créatinine 140 µmol/L / Dialyse : non / Greffe rénale : non\r\n"
                "Facteurs CHA₂DS₂-VA : HTA / AIT ou embolie artérielle\r\nAutres facteurs HAS-BLED : Antiagrégant plaquettaire ou AINS\r\n"
                "Situations particulières : aucune\r\nTraitements associés : Dronédarone\r\n"
                "CHA₂DS₂-VA : 5 (Anticoagulation orale recommandée)\r\nCHA₂DS₂-VASc : 6\r\nHAS-BLED : 2 (Risque hémorragique non élevé)\r\n"
                "Clairance de la créatinine (Cockcroft-Gault) : 24.6 mL/min\r\n"
                "Apixaban : 2.5 mg × 2/j — prudence (ClCr 24.6 mL/min ; âge ≥ 80 ans, poids ≤ 60 kg et créatinine ≥ 132.6 µmol/L ; prudence : antiagrégant plaquettaire ou AINS)\r\n"
                "Rivaroxaban : Non recommandé (dronédarone)\r\n"
                "Édoxaban : 30 mg × 1/j — prudence (ClCr 24.6 mL/min ; poids ≤ 60 kg ; dronédarone ; prudence : antiagrégant plaquettaire ou AINS)\r\n"
                "Dabigatran : Contre-indiqué (dronédarone ; ClCr 24.6 mL/min)\r\n" + faNote;
    // Weight is typed as 80 and then replaced by "abc"; the raw text is copied with its unit,
    // while the clearance and the four doses are left empty.
    QTest::newRow("FA, weight in letters: the clearance and the doses stale")
        << TModule::Fa << Steps{Type("age", "60"), Type("weight", "80"), Type("creatinine", "80"), Type("weight", "abc")}
        << fa + "Patient : Homme / 60 ans / Poids abc kg / Créatinine 80 µmol/L / Dialyse : non / Greffe rénale : non\r\n"
                "Facteurs CHA₂DS₂-VA : aucun\r\nAutres facteurs HAS-BLED : aucun\r\nSituations particulières : aucune\r\nTraitements associés : aucun\r\n"
                "CHA₂DS₂-VA : 0 (Pas d'indication à l'anticoagulation sur ce score)\r\nCHA₂DS₂-VASc : 0\r\nHAS-BLED : 0 (Risque hémorragique non élevé)\r\n"
                "Clairance de la créatinine (Cockcroft-Gault) : \r\n"
                "Apixaban : \r\nRivaroxaban : \r\nÉdoxaban : \r\nDabigatran : \r\n" + faNote;
    const QString lipids = "Lipides (objectif de LDL-C et traitement)\r\n";
    // This note ends every Lipides row.
    const QString lipidsNote =
        "Valeurs attendues : moyennes ; la réponse varie d'un patient à l'autre ; contrôler le LDL-C 4 à 6 semaines après chaque changement\r\n";
    // With no situation, untreated LDL-C or SCORE2 entered, the category section explains what is
    // missing, and the objective and conduct headings stay empty.
    QTest::newRow("Lipides as it opens: no category") << TModule::Lipids << Steps{}
        << lipids + "Patient : LDL-C / Traitement actuel : Aucun / Intolérance aux statines : non\r\nSituations : aucune\r\n"
                    "Diabète : Non / DFGe / Hypercholestérolémie familiale : Non\r\nSCORE2 ou SCORE2-OP\r\n"
                    "Catégorie de risque (ESC/EAS 2025, tableau 3) :\r\n"
                    "Catégorie de risque inconnue : renseigner une situation, le LDL-C sans traitement ou un SCORE2 ; sans catégorie, ni objectif ni conduite\r\n"
                    "Objectif et LDL-C :\r\nConduite :\r\n" + lipidsNote;
    // Projected untreated 0.80 / 0.50 = 1.60 g/L; + ezetimibe 1.60 x 0.35 = 0.56, not below 0.55;
    // the three 1.60 x 0.15 = 0.24; a PCSK9 inhibitor directly 1.60 x 0.25 = 0.40.
    QTest::newRow("Lipides, ASCVD on a high-intensity statin at 0.80 g/L")
        << TModule::Lipids << Steps{Tick("ascvd"), Pick("therapy", 2), Type("ldl", "0.80")}
        << lipids + "Patient : LDL-C 0.80 g/L / Traitement actuel : Statine de forte intensité / LDL-C mesuré sans traitement / Intolérance aux statines : non\r\n"
                    "Situations : MCVA documentée\r\nDiabète : Non / DFGe / Hypercholestérolémie familiale : Non\r\n"
                    "SCORE2 ou SCORE2-OP / Calculé avant traitement : non\r\n"
                    "Catégorie de risque (ESC/EAS 2025, tableau 3) :\r\nRisque très élevé (MCVA documentée)\r\n"
                    "Objectif et LDL-C :\r\nObjectif : LDL-C < 0.55 g/L (< 1.4 mmol/L) et baisse ≥ 50 % — recommandé (I A)\r\n"
                    "LDL-C sans traitement (estimé) : 1.60 g/L — base du critère de baisse ≥ 50 %\r\n"
                    "LDL-C à atteindre : < 0.55 g/L, soit une baisse de plus de 31.3 %\r\n"
                    "Conduite :\r\nÉtapes possibles, LDL-C attendu en moyenne :\r\n"
                    "– + ézétimibe ≈ 0.56 g/L (objectif non atteint en moyenne)\r\n"
                    "– + ézétimibe + inhibiteur de PCSK9 ≈ 0.24 g/L (objectif atteint en moyenne)\r\n"
                    "Proposition : + ézétimibe ≈ 0.56 g/L (objectif non atteint en moyenne) — recommandé (I B)\r\n"
                    "Si l'objectif n'est pas atteint à 4–6 semaines : + inhibiteur de PCSK9 ≈ 0.24 g/L — recommandé (I A)\r\n"
                    "Autre possibilité : statine + inhibiteur de PCSK9 ≈ 0.40 g/L (ajout direct possible, ESC/EAS 2019, texte sans classe ; "
                    "inhibiteur de PCSK9 après statine + ézétimibe : recommandé (I A))\r\n" + lipidsNote;
    // An eGFR of "abc" is copied as typed, and the category, objective and conduct sections keep
    // their headings only.
    QTest::newRow("Lipides, an eGFR in letters: every result stale")
        << TModule::Lipids << Steps{Tick("ascvd"), Type("ldl", "0.80"), Type("egfr", "abc")}
        << lipids + "Patient : LDL-C 0.80 g/L / Traitement actuel : Aucun / Intolérance aux statines : non\r\n"
                    "Situations : MCVA documentée\r\nDiabète : Non / DFGe abc mL/min/1,73 m² / Hypercholestérolémie familiale : Non\r\n"
                    "SCORE2 ou SCORE2-OP\r\nCatégorie de risque (ESC/EAS 2025, tableau 3) :\r\nObjectif et LDL-C :\r\nConduite :\r\n" + lipidsNote;
    // clang-format on
  }
  // Runs one data row: open, replay the steps, copy, then compare the clipboard content.
  void copyPutsTheSummaryOnTheClipboard() {
    QFETCH(TModule, module);
    QFETCH(Steps, steps);
    QFETCH(QString, expected);
    QWidget* window = Open(module);
    QVERIFY(window);
    for (const Step& step : steps) Perform(window, step);
    // The clipboard takes ownership of this QMimeData. Seeding both HTML and text makes the format
    // check below fail if the copy leaves the old HTML behind.
    auto* previous = new QMimeData;
    previous->setHtml(QStringLiteral("<b>ancien</b>"));
    previous->setText(QStringLiteral("ancien"));
    QApplication::clipboard()->setMimeData(previous);
    // The action is found by object name inside the module window, and every module must have one
    // with this caption and status tip.
    auto* entry = window->findChild<QAction*>(QStringLiteral("CopierResultats1"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("&Copier les résultats"));
    QCOMPARE(entry->statusTip(), QStringLiteral("Copier les résultats dans le presse papier"));
    entry->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    // Only plain text may remain on the clipboard after the copy.
    QCOMPARE(copied->formats(), QStringList{"text/plain"});
    // The comparison is byte for byte in UTF-8, so the accents, ₂, µ, dashes and CRLF ends must
    // all match exactly.
    QCOMPARE(copied->data(QStringLiteral("text/plain")), expected.toUtf8());
    // The copy must not go through the support's error dialogs, even in rows where results are
    // stale or blank.
    QVERIFY(dialogs->errors.isEmpty());
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestCopyResults)

#include "tst_copy_results.moc"
