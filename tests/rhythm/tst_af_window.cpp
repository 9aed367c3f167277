// The FA window as a user meets it: typing, picking, ticking, the unit switch, the keyboard, the
// marks, the hints and the About box. Expected results are worked out by hand from the rules:
// CHA2DS2-VA and HAS-BLED by their items, Cockcroft-Gault (140 - age) x weight (x 0.85 for a
// woman) / (72 x creatinine in mg/dL), mg/dL = µmol/L at one decimal / 88.4 (mg/L x 8.84 first),
// shown at one decimal, and the doses of each DOAC from its stops and its clearance bands.

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include "core/numeric_text.h"
#include "rhythm/af_window.h"
#include "support/gui_test_support.h"
#include "support/marks_test_support.h"
#include "support/module_window_fixture.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/result_marks.h"
#include "widgets/controls/up_down.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// Index of µmol/L in the creatinineUnit list, the unit the window opens on; kMilligrams is the
// index of mg/L.
constexpr int kMicromol = 0;
constexpr int kMilligrams = 1;
// Object-name prefixes of the four dose rows, each with a "Dose" and a "Reason" control. This
// order is the one Results, Reasons, marks_data and tabOrder rely on.
const char* const kDrugs[] = {"apixaban", "rivaroxaban", "edoxaban", "dabigatran"};

// A man of 60 weighing 80 kg with a creatinine of 80 µmol/L: (140 - 60) x 80 x 88.4 / (72 x 80)
// = 98.2 mL/min, no score item.
const QStringList kMan60{"type age 60", "type weight 80", "type creatinine 80"};

// Copies the base steps and appends more. A later step on the same field overrides an earlier one:
// after kMan60's "type age 60", "type age 65" yields 65's results.
QStringList With(QStringList steps, const QStringList& more) {
  steps << more;
  return steps;
}

}  // namespace

class TestAfWindow : public ModuleWindowTest<TFaf> {
  Q_OBJECT

 public:
  TestAfWindow() : ModuleWindowTest(&TForm1::FA1Click) {}

 private:
  // The results as the user reads them, one line: each score with its text, the clearance, and
  // the dose of each DOAC.
  QString Results() const {
    // The doses are gathered in kDrugs order and joined with " | ". An empty clearance leaves two
    // spaces between its bars, as "|  |" in the opening and weight-emptied rows.
    QStringList doses;
    for (const char* drug : kDrugs) doses << Shown(QString::fromLatin1(drug) + "Dose");
    // Seven slots: CHA2DS2-VA with its advice, CHA2DS2-VASc, HAS-BLED with its text, the
    // clearance, then the doses. The reason fields are left to Reasons().
    return QStringLiteral("%1 %2 | %3 | %4 %5 | %6 | %7")
        .arg(Shown("cha2ds2va"), Shown("cha2ds2vaAdvice"), Shown("cha2ds2vasc"), Shown("hasBled"),
             Shown("hasBledText"), Shown("clearance"), doses.join(QStringLiteral(" | ")));
  }
  // The four reason fields in kDrugs order, compared as a list by the reasons rows and held steady
  // across unit switches.
  QStringList Reasons() const {
    QStringList reasons;
    for (const char* drug : kDrugs) reasons << Shown(QString::fromLatin1(drug) + "Reason");
    return reasons;
  }

 private slots:
  // Its menu entry, side-bar button and caption, and where the keyboard starts.
  void offeredByTheMainWindow() {
    // Four texts for TModule::Fa, in the order of the comment above: menu entry, side-bar button,
    // caption, then the object name of the control that takes focus.
    QCOMPARE(HowTheMainWindowOffers(TModule::Fa),
             (QStringList{"Fibrillation atriale", "FA | Fibrillation atriale - anticoagulation",
                          "FA | Fibrillation atriale - anticoagulation", "sex"}));
  }

  // A man of 70 (the model's default age) with no weight and no creatinine typed: the scores of
  // his age alone, and no dose without a clearance.
  void opensWithItsStartValues() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Fibrillation atriale"));
    // The opening size in pixels, so a layout change that grows the window fails here.
    QCOMPARE(window->size(), QSize(760, 606));
    QCOMPARE(ListNamed("sex")->currentText(), QStringLiteral("Homme"));
    QCOMPARE(Shown("age"), QStringLiteral("70"));
    QCOMPARE(Shown("weight"), QString());
    QCOMPARE(Shown("creatinine"), QString());
    QCOMPARE(ListNamed("creatinineUnit")->currentText(), QStringLiteral("µmol/L"));
    QCOMPARE(ListNamed("strokeHistory")->currentText(), QStringLiteral("Aucun"));
    // Age 70 gives one CHA2DS2-VA point, as ages 65 to 74 do in the 65 and 75 rows. It also gives
    // one HAS-BLED point, over 65, as the 65 and 66 rows show. The clearance is blank and each
    // dose reads "Non calculable".
    QCOMPARE(Results(), QStringLiteral("1 Anticoagulation orale à envisager | 1 | 1 Risque "
                                       "hémorragique non élevé |  | Non calculable | Non "
                                       "calculable | Non calculable | Non calculable"));
    // With both weight and creatinine empty, all four reasons name the two missing values
    // together. With only the weight missing they say "poids manquant", as in the "no weight"
    // reasons row.
    QCOMPARE(Reasons(), QStringList(4, QStringLiteral("poids et créatinine manquants")));
    QCOMPARE(window->focusWidget(), Find<QWidget>(window, "sex"));
    // Empty fields are unknown values, not invalid ones: nothing is marked, nothing is stale and
    // no error dialog appears.
    QCOMPARE(InvalidInputs(window), QStringList{});
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Each row: what the user does, then the scores, the clearance and the four doses.
  void patients_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    // The names and expected texts are UTF-8 literals holding ×, — and accented letters, hence
    // QString::fromUtf8.
    auto row = [](const char* name, const QStringList& steps, const char* expected) {
      QTest::newRow(name) << steps << QString::fromUtf8(expected);
    };
    // Index 1 of sex is Femme, as keyboardOnly shows with one Down from Homme. Her scores are
    // CHA2DS2-VA 3 (age 2, hypertension 1) and CHA2DS2-VASc 4, one more for her sex.
    const QStringList woman80{"pick sex 1", "type age 80", "type weight 55", "type creatinine 140",
                              "click hypertension"};
    // clang-format off
    row("man of 60, 80 kg, 80 µmol/L: standard doses", kMan60,
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j — prudence | 150 mg × 2/j");
    // 98.2 x 0.85 = 83.47, shown as 83.5. Sex adds a CHA2DS2-VASc point only, so CHA2DS2-VA stays
    // 0.
    row("a woman: 0.85 of the clearance, one point of CHA2DS2-VASc", With(kMan60, {"pick sex 1"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 1 | 0 Risque hémorragique non élevé | 83.5 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j | 150 mg × 2/j");
    // (140 - 65) x 80 x 88.4 / (72 x 80) = 530400 / 5760 = 92.08, shown as 92.1. At 65 CHA2DS2-VA
    // gets its point, but HAS-BLED's age point waits for 66.
    row("65: one point, not yet HAS-BLED's age", With(kMan60, {"type age 65"}),
        "1 Anticoagulation orale à envisager | 1 | 0 Risque hémorragique non élevé | 92.1 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j | 150 mg × 2/j");
    // 74 x 80 x 88.4 / 5760 = 90.85, shown as 90.9.
    row("66: HAS-BLED's age", With(kMan60, {"type age 66"}),
        "1 Anticoagulation orale à envisager | 1 | 1 Risque hémorragique non élevé | 90.9 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j | 150 mg × 2/j");
    // 65 x 7072 / 5760 = 79.81, shown as 79.8. At 75 the age is worth two points, and dabigatran's
    // line offers 110 mg as an option.
    row("75: two points, dabigatran to consider", With(kMan60, {"type age 75"}),
        "2 Anticoagulation orale recommandée | 2 | 1 Risque hémorragique non élevé | 79.8 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j | 110 mg × 2/j à envisager");
    // 60 x 7072 / 5760 = 73.67, shown as 73.7. At 80 dabigatran takes 110 mg outright, while
    // apixaban keeps 5 mg with only one of its three criteria met.
    row("80: dabigatran reduced, apixaban's one criterion", With(kMan60, {"type age 80"}),
        "2 Anticoagulation orale recommandée | 2 | 1 Risque hémorragique non élevé | 73.7 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j | 110 mg × 2/j");
    // 140 / 88.4 = 1.584 mg/dL, and 60 x 55 x 0.85 / (72 x 1.584) = 2805 / 114.03 = 24.60, shown
    // as 24.6. Below 30 dabigatran is contraindicated. Age, weight and creatinine meet all three
    // apixaban criteria, so it drops to 2.5 mg.
    row("woman of 80, 55 kg, 140 µmol/L, hypertension", woman80,
        "3 Anticoagulation orale recommandée | 4 | 1 Risque hémorragique non élevé | 24.6 | 2.5 mg × 2/j | 15 mg × 1/j — prudence | 30 mg × 1/j | Contre-indiqué");
    // 565760 / (72 x 500) = 15.72, shown as 15.7. A creatinine of 500 µmol/L is also past the 200
    // that gives HAS-BLED its renal point.
    row("clearance 15.7: the reduced doses", With(kMan60, {"type creatinine 500"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 1 Risque hémorragique non élevé | 15.7 | 2.5 mg × 2/j | 15 mg × 1/j — prudence | 30 mg × 1/j | Contre-indiqué");
    // 565760 / (72 x 600) = 13.10, shown as 13.1. Below 15 the three anti-Xa drugs read "Non
    // recommandé", while dabigatran stays contraindicated.
    row("clearance 13.1: none below 15", With(kMan60, {"type creatinine 600"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 1 Risque hémorragique non élevé | 13.1 | Non recommandé | Non recommandé | Non recommandé | Contre-indiqué");
    // 565760 / (72 x 199.9) = 39.31 and 565760 / (72 x 200) = 39.29, both shown as 39.3. The
    // HAS-BLED point therefore follows the creatinine reaching 200 µmol/L, not the clearance.
    row("creatinine 199.9 µmol/L: renal function not abnormal", With(kMan60, {"type creatinine 199.9"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 39.3 | 5 mg × 2/j | 15 mg × 1/j | 30 mg × 1/j | 110 mg × 2/j à envisager");
    row("creatinine 200 µmol/L: abnormal renal function", With(kMan60, {"type creatinine 200"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 1 Risque hémorragique non élevé | 39.3 | 5 mg × 2/j | 15 mg × 1/j | 30 mg × 1/j | 110 mg × 2/j à envisager");
    // 15 x 8.84 = 132.6 µmol/L, and 60 x 80 x 88.4 / (72 x 132.6) = 424320 / 9547.2 = 44.44, shown
    // as 44.4. Age 80 and creatinine 132.6 are two apixaban criteria, enough for 2.5 mg.
    row("15 mg/L is 132.6 µmol/L: apixaban's second criterion at 80", {"type age 80", "type weight 80", "pick creatinineUnit 1", "type creatinine 15"},
        "2 Anticoagulation orale recommandée | 2 | 1 Risque hémorragique non élevé | 44.4 | 2.5 mg × 2/j | 15 mg × 1/j | 30 mg × 1/j | 110 mg × 2/j");
    // 14.99 x 8.84 = 132.51, kept at one decimal as 132.5, just under 132.6, so apixaban keeps 5
    // mg. 424320 / (72 x 132.5) = 44.48, shown as 44.5.
    row("14.99 mg/L is 132.5 µmol/L: age alone", {"type age 80", "type weight 80", "pick creatinineUnit 1", "type creatinine 14.99"},
        "2 Anticoagulation orale recommandée | 2 | 1 Risque hémorragique non élevé | 44.5 | 5 mg × 2/j | 15 mg × 1/j | 30 mg × 1/j | 110 mg × 2/j");
    // A mechanical valve turns the advice to AVK whatever the score, 0 here, and rules out all
    // four drugs.
    row("mechanical valve", With(kMan60, {"click mechanicalValve"}),
        "0 Anticoagulation par AVK | 0 | 0 Risque hémorragique non élevé | 98.2 | Non recommandé | Non recommandé | Non recommandé | Contre-indiqué");
    // The valve settles the doses without a clearance: with no weight the clearance is blank, yet
    // no line says "Non calculable".
    row("mechanical valve without a weight", {"type age 60", "type creatinine 80", "click mechanicalValve"},
        "0 Anticoagulation par AVK | 0 | 0 Risque hémorragique non élevé |  | Non recommandé | Non recommandé | Non recommandé | Contre-indiqué");
    // Dialysis blanks the clearance and gives a HAS-BLED point; a kidney transplant, in the row
    // after next, also gives that point but keeps the clearance.
    row("mitral stenosis on dialysis: dabigatran contraindicated", With(kMan60, {"click mitralStenosis", "click dialysis"}),
        "0 Anticoagulation par AVK | 0 | 1 Risque hémorragique non élevé |  | Non recommandé | Non recommandé | Non recommandé | Contre-indiqué");
    // Liver disease with coagulopathy rules out all four drugs and gives a HAS-BLED point.
    row("liver disease with coagulopathy", With(kMan60, {"click liverCoagulopathy"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 1 Risque hémorragique non élevé | 98.2 | Contre-indiqué | Contre-indiqué | Contre-indiqué | Contre-indiqué");
    row("kidney transplant", With(kMan60, {"click kidneyTransplant"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 1 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j — prudence | 150 mg × 2/j");
    row("verapamil", With(kMan60, {"click verapamil"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j — prudence | 110 mg × 2/j — prudence");
    row("dronedarone", With(kMan60, {"click dronedarone"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | Non recommandé | 30 mg × 1/j — prudence | Contre-indiqué");
    row("ciclosporin", With(kMan60, {"click ciclosporin"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 30 mg × 1/j — prudence | Contre-indiqué");
    row("erythromycin", With(kMan60, {"click erythromycin"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j — prudence | 30 mg × 1/j — prudence | 150 mg × 2/j");
    row("ketoconazole or itraconazole", With(kMan60, {"click ketoconazoleOrItraconazole"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | Non recommandé | Non recommandé | 30 mg × 1/j — prudence | Contre-indiqué");
    row("voriconazole or posaconazole", With(kMan60, {"click voriconazoleOrPosaconazole"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | Non recommandé | Non recommandé | 60 mg × 1/j — prudence | 150 mg × 2/j — prudence");
    row("HIV protease inhibitor", With(kMan60, {"click hivProteaseInhibitor"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | Non recommandé | Non recommandé | Non recommandé | Non recommandé");
    row("gastritis, oesophagitis or reflux", With(kMan60, {"click gastroOesophagealDisease"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j — prudence | 110 mg × 2/j à envisager");
    row("antiplatelet or NSAID", With(kMan60, {"click antiplateletOrNsaid"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 1 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j — prudence | 20 mg × 1/j — prudence | 60 mg × 1/j — prudence | 110 mg × 2/j à envisager — prudence");
    // The uncontrolled-hypertension box also counts as hypertension for CHA2DS2-VA. Ticking both
    // boxes in the next row still gives one point on each score.
    row("uncontrolled hypertension is hypertension", With(kMan60, {"click uncontrolledHypertension"}),
        "1 Anticoagulation orale à envisager | 1 | 1 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j — prudence | 150 mg × 2/j");
    row("both hypertension boxes: one point", With(kMan60, {"click uncontrolledHypertension", "click hypertension"}),
        "1 Anticoagulation orale à envisager | 1 | 1 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j — prudence | 150 mg × 2/j");
    row("heart failure, diabetes, vascular disease", With(kMan60, {"click heartFailure", "click diabetes", "click vascularDisease"}),
        "3 Anticoagulation orale recommandée | 3 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j — prudence | 150 mg × 2/j");
    // Index 1 of strokeHistory is TIA or embolism and index 2 is a stroke. Both are worth two
    // CHA2DS2-VA points, but only a stroke adds to HAS-BLED.
    row("TIA or embolism: two points, no HAS-BLED point", With(kMan60, {"pick strokeHistory 1"}),
        "2 Anticoagulation orale recommandée | 2 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j — prudence | 150 mg × 2/j");
    row("stroke: two points and a HAS-BLED point", With(kMan60, {"pick strokeHistory 2"}),
        "2 Anticoagulation orale recommandée | 2 | 1 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j — prudence | 150 mg × 2/j");
    // Liver disease and alcohol give one HAS-BLED point each, 2 in all, still short of the
    // high-risk text.
    row("liver disease and alcohol", With(kMan60, {"click liverDisease", "click alcohol"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 2 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j — prudence | 20 mg × 1/j — prudence | 60 mg × 1/j — prudence | Non recommandé");
    // At the default age of 70: 70 x 80 x 88.4 / 5760 = 85.94, shown as 85.9. HAS-BLED is age +
    // bleeding + labile INR = 3, the first score in these rows with the high-risk text.
    row("HAS-BLED 3 at 70 with bleeding and a labile INR", {"type weight 80", "type creatinine 80", "click bleeding", "click labileInr"},
        "1 Anticoagulation orale à envisager | 1 | 3 Risque hémorragique élevé : corriger les facteurs modifiables | 85.9 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j | 110 mg × 2/j à envisager");
    // Child-Pugh B here and C in the next row each give a HAS-BLED point.
    row("cirrhosis Child-Pugh B: rivaroxaban contraindicated, cautions", With(kMan60, {"pick childPugh 2"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 1 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j — prudence | Contre-indiqué | 60 mg × 1/j — prudence | 150 mg × 2/j — prudence");
    row("cirrhosis Child-Pugh C", With(kMan60, {"pick childPugh 3"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 1 Risque hémorragique non élevé | 98.2 | Non recommandé | Contre-indiqué | Non recommandé | Contre-indiqué");
    row("strong inducer", With(kMan60, {"click strongInducer"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j — prudence | Non recommandé | 60 mg × 1/j — prudence | Non recommandé");
    row("tacrolimus", With(kMan60, {"click tacrolimus"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j | 60 mg × 1/j — prudence | Non recommandé");
    row("amiodarone, clarithromycin", With(kMan60, {"click amiodarone", "click clarithromycin"}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé | 98.2 | 5 mg × 2/j | 20 mg × 1/j — prudence | 60 mg × 1/j — prudence | 150 mg × 2/j — prudence");
    row("SSRI or SNRI at 92.1 mL/min", With(kMan60, {"type age 65", "click ssriOrSnri"}),
        "1 Anticoagulation orale à envisager | 1 | 0 Risque hémorragique non élevé | 92.1 | 5 mg × 2/j — prudence | 20 mg × 1/j — prudence | 60 mg × 1/j — prudence | 150 mg × 2/j — prudence");
    // The step with nothing after the field name empties the weight. The clearance blanks and all
    // four doses read "Non calculable", with nothing marked.
    row("weight emptied: no dose", With(kMan60, {"type weight "}),
        "0 Pas d'indication à l'anticoagulation sur ce score | 0 | 0 Risque hémorragique non élevé |  | Non calculable | Non calculable | Non calculable | Non calculable");
    // clang-format on
  }
  // Beyond the results, every row must leave no input marked, no result stale and no error dialog.
  void patients() {
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    ActAll(window, steps);
    QCOMPARE(Results(), expected);
    QCOMPARE(InvalidInputs(window), QStringList{});
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }

  // What each dose line says decided it: every stop that applies, in order, or the clearance.
  void reasons_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("reasons");
    // clang-format off
    QTest::newRow("woman of 80, 55 kg, 140 µmol/L")
        << QStringList{"pick sex 1", "type age 80", "type weight 55", "type creatinine 140"}
        << QStringList{"ClCr 24.6 mL/min ; âge ≥ 80 ans, poids ≤ 60 kg et créatinine ≥ 132.6 µmol/L", "ClCr 24.6 mL/min ; prudence : ClCr < 30 mL/min",
                       "ClCr 24.6 mL/min ; poids ≤ 60 kg", "ClCr 24.6 mL/min"};
    // Each line names the mitral stenosis with its AVK advice, then dialysis, joined by " ; ". No
    // clearance is cited, since dialysis leaves none.
    QTest::newRow("mitral stenosis on dialysis")
        << With(kMan60, {"click mitralStenosis", "click dialysis"})
        << QStringList{"RM modéré à serré : AVK ; dialyse", "RM modéré à serré : AVK ; dialyse",
                       "RM modéré à serré : AVK ; dialyse", "RM modéré à serré : AVK ; dialyse"};
    // With verapamil and dronedarone together, apixaban is untouched and the other three cite
    // dronedarone. Edoxaban's caution above 95 mL/min still applies at 98.2.
    QTest::newRow("verapamil and dronedarone")
        << With(kMan60, {"click verapamil", "click dronedarone"})
        << QStringList{"ClCr 98.2 mL/min", "dronédarone",
                       "dronédarone ; prudence : ClCr > 95 mL/min : efficacité moindre, à n'utiliser qu'après évaluation attentive (RCP)",
                       "dronédarone"};
    // Apixaban names its one criterion and says there is no reduction. Dabigatran lists every
    // factor behind its dose (age, verapamil, the antiplatelet), then its cautions.
    QTest::newRow("80 kg at 80: apixaban's one criterion, dabigatran's every factor")
        << With(kMan60, {"type age 80", "click antiplateletOrNsaid", "click verapamil"})
        << QStringList{"ClCr 73.7 mL/min ; 1 critère sur 3 (âge ≥ 80 ans) : pas de réduction ; prudence : antiagrégant plaquettaire ou AINS",
                       "ClCr 73.7 mL/min ; prudence : antiagrégant plaquettaire ou AINS",
                       "ClCr 73.7 mL/min ; prudence : antiagrégant plaquettaire ou AINS",
                       "âge ≥ 80 ans ; vérapamil ; antiagrégant plaquettaire ou AINS ; prudence : antiagrégant plaquettaire ou AINS ; vérapamil"};
    // With a creatinine but no weight, the reasons name the weight alone.
    QTest::newRow("no weight")
        << QStringList{"type creatinine 80"} << QStringList(4, "poids manquant");
    // clang-format on
  }
  void reasons() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, reasons);
    ActAll(window, steps);
    QCOMPARE(Reasons(), reasons);
  }

  // A long reason is read whole: the field shows three lines and starts at its beginning.
  void highClearanceEdoxabanReasonReadsWhole() {
    // 100 x 80 x 88.4 / (72 x 70) = 707200 / 5040 = 140.32, shown as 140.3, above 95, so edoxaban
    // is under caution along with the ticked boxes.
    ActAll(window, {"type age 40", "type weight 80", "type creatinine 70", "click ssriOrSnri",
                    "click antiplateletOrNsaid", "click liverDisease", "click strongInducer"});
    QCOMPARE(Shown("clearance"), QStringLiteral("140.3"));
    QCOMPARE(Shown("edoxabanDose"), QStringLiteral("60 mg × 1/j — prudence"));
    auto* reason = Find<QPlainTextEdit>(window, "edoxabanReason");
    // The text starts with the clearance, so the field is not scrolled to the end of its text.
    QVERIFY(reason->toPlainText().startsWith(QStringLiteral("ClCr 140.3 mL/min")));
    // Laid out within the field: nothing to scroll to.
    QCOMPARE(reason->verticalScrollBar()->maximum(), 0);
  }

  // 132.6 µmol/L is 15 mg/L and 22.62 mg/L is 200.0 µmol/L: the switch writes enough decimals to
  // come back to the value typed, and no result moves either way.
  void unitSwitchRoundTrip_data() {
    // from is the unit typed in (0 µmol/L, 1 mg/L) and typed is the text typed. converted is the
    // text after one switch, back the text after switching back.
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QString>("back");
    // clang-format off
    QTest::newRow("132.6 µmol/L") << kMicromol   << "132.6" << "15"    << "132.6";
    // 80 / 8.84 = 9.0498, written as 9.05. Switching back writes µmol/L at one decimal, hence 80.0
    // and not the 80 typed.
    QTest::newRow("80 µmol/L")    << kMicromol   << "80"    << "9.05"  << "80.0";
    // 22.62 x 8.84 = 199.96, written as 200.0; the mg/L value comes back exactly as typed.
    QTest::newRow("22.62 mg/L")   << kMilligrams << "22.62" << "200.0" << "22.62";
    // 15 x 8.84 = 132.6 exactly, and it comes back as 15 with no decimal added.
    QTest::newRow("15 mg/L")      << kMilligrams << "15"    << "132.6" << "15";
    // As typed, 11.43 mg/L would give 51.0 mL/min where 101 µmol/L gives 51.1.
    QTest::newRow("101 µmol/L")   << kMicromol   << "101"   << "11.43" << "101.0";
    QTest::newRow("11.43 mg/L")   << kMilligrams << "11.43" << "101.0" << "11.43";
    // clang-format on
  }
  void unitSwitchRoundTrip() {
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(QString, converted);
    QFETCH(QString, back);
    // Indexed by the unit, like from.
    const QString hints[] = {QStringLiteral("Créatinine en µmol/L"),
                             QStringLiteral("Créatinine en mg/L")};
    // Age and weight are set first, so the clearance and doses have values to hold steady through
    // the switches.
    ActAll(window,
           {"type age 80", "type weight 70", QStringLiteral("pick creatinineUnit %1").arg(from)});
    // Typed after the unit pick, so the text is in the from unit.
    TypeInto(EditNamed("creatinine"), typed);
    const QString before = Results();
    const QStringList reasons = Reasons();
    // 1 - from is the other unit: 0 becomes 1 and 1 becomes 0.
    Act(window, QStringLiteral("pick creatinineUnit %1").arg(1 - from));
    QCOMPARE(Shown("creatinine"), converted);
    QCOMPARE(EditNamed("creatinine")->statusTip(), hints[1 - from]);
    // Tag follows the unit the text is now in.
    QCOMPARE(ListNamed("creatinineUnit")->Tag, 1 - from);
    // Converting must not move any result, the clearance at one decimal included.
    QCOMPARE(Results(), before);
    Act(window, QStringLiteral("pick creatinineUnit %1").arg(from));
    QCOMPARE(Shown("creatinine"), back);
    QCOMPARE(EditNamed("creatinine")->statusTip(), hints[from]);
    QCOMPARE(Results(), before);
    QCOMPARE(Reasons(), reasons);
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
  }

  // A creatinine in mg/L beyond any µmol/L: the switch says so, converts nothing and the list
  // and the hint stay on the unit the text is in; the window keeps working.
  void unitSwitchOfAValueBeyondAnyOther() {
    ActAll(window, With(kMan60, {"pick creatinineUnit 1"}));
    PasteInto(EditNamed("creatinine"), QStringLiteral("1e4932"));
    // The switch tries the conversion, which overflows and raises one error dialog with the
    // overflow message.
    Pick("creatinineUnit", kMicromol);
    QCOMPARE(dialogs->errors, QStringList{QStringLiteral("Débordement en virgule flottante.")});
    QCOMPARE(Shown("creatinine"), QStringLiteral("1e4932"));
    // The list returns to mg/L and the hint with it, so the text and its unit agree.
    QCOMPARE(ListNamed("creatinineUnit")->currentText(), QStringLiteral("mg/L"));
    QCOMPARE(EditNamed("creatinine")->statusTip(), QStringLiteral("Créatinine en mg/L"));
    // The unconverted text stays marked invalid.
    QCOMPARE(InvalidInputs(window), QStringList{"creatinine"});
    // 9.05 mg/L gives kMan60's 98.2, so the window computes again after the failed switch.
    TypeInto(EditNamed("creatinine"), QStringLiteral("9.05"));
    QCOMPARE(Shown("clearance"), QStringLiteral("98.2"));
    Act(window, QStringLiteral("pick creatinineUnit 0"));
    QCOMPARE(Shown("creatinine"), QStringLiteral("80.0"));
    QCOMPARE(Shown("clearance"), QStringLiteral("98.2"));
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    // Still one error: the later switch raises none.
    QCOMPARE(dialogs->errors.size(), 1);
  }

  // Every input not taken as shown is marked, and every result it feeds is drawn stale: the weight
  // feeds the clearance and the doses, the creatinine HAS-BLED too, the age everything. An empty
  // weight or creatinine is an unknown value, taken as such.
  void marks_data() {
    AddMarkColumns();
    const auto row = AddMarkRow;
    // The doses list, like renal and all below, is sorted once built.
    QStringList doses{"clearance"};
    for (const char* drug : kDrugs) doses << QString(drug) + "Dose" << QString(drug) + "Reason";
    doses.sort();
    // The creatinine also feeds HAS-BLED through its renal point, so its results add hasBled and
    // hasBledText to the dose fields.
    QStringList renal = doses + QStringList{"hasBled", "hasBledText"};
    renal.sort();
    // The age feeds both CHA scores too, so this list holds every result.
    QStringList all = renal + QStringList{"cha2ds2va", "cha2ds2vaAdvice", "cha2ds2vasc"};
    all.sort();
    QStringList unknownDoses = doses;
    unknownDoses.removeOne("clearance");  // an empty result carries no mark
    // clang-format off
    row("opening", {}, {}, {});
    row("weight in letters", With(kMan60, {"type weight abc"}), {"weight"}, doses);
    row("weight of 0", With(kMan60, {"type weight 0"}), {"weight"}, doses);
    row("negative weight, pasted", With(kMan60, {"paste weight -80"}), {"weight"}, doses);
    // A unit after the number stops it being taken, even though "80,5" alone would be read.
    row("weight with its unit", With(kMan60, {"type weight 80,5 kg"}), {"weight"}, doses);
    row("weight beyond any body", With(kMan60, {"paste weight 1e2000"}), {"weight"}, doses);
    // Retyping a usable weight clears both the mark and the stale results.
    row("weight mended", With(kMan60, {"type weight abc", "type weight 81"}), {}, {});
    row("weight emptied", With(kMan60, {"type weight "}), {}, {});
    // With no clearance ever computed, the clearance field is empty, so only the dose and reason
    // fields go stale.
    row("weight in letters before any clearance", {"type weight abc"}, {"weight"}, unknownDoses);
    row("creatinine of 0", With(kMan60, {"type creatinine 0"}), {"creatinine"}, renal);
    row("creatinine below any laboratory, pasted", With(kMan60, {"paste creatinine 1e-2000"}), {"creatinine"}, renal);
    // The switch does not clear the mark; the text is still unusable in the other unit.
    row("creatinine in letters, unit switched", With(kMan60, {"type creatinine abc", "pick creatinineUnit 1"}), {"creatinine"}, renal);
    row("creatinine emptied", With(kMan60, {"type creatinine "}), {}, {});
    // 111 and 17 lie outside 18 to 110, the age range of the hint.
    row("age beyond the range", With(kMan60, {"type age 111"}), {"age"}, all);
    row("age below the range", With(kMan60, {"type age 17"}), {"age"}, all);
    row("age in letters, pasted", With(kMan60, {"paste age abc"}), {"age"}, all);
    // An arrow press after an out-of-range age clears every mark; ageStaysWithinItsSpinRange shows
    // the arrows keep the age inside the range.
    row("arrow after an age beyond the range", With(kMan60, {"type age 111", "up age"}), {}, {});
    // Ticking a box while the weight is unusable does not refresh the doses; they stay stale.
    row("a box ticked while the weight is no number", With(kMan60, {"type weight abc", "click diabetes"}), {"weight"}, doses);
    row("unit switch", With(kMan60, {"pick creatinineUnit 1"}), {}, {});
    // clang-format on
  }
  void marks() {
    CheckMarks(window);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // A stale result keeps what it showed: the results of the inputs last taken.
  void resultsStayAsTheyWereWhileTheWeightIsNotTaken() {
    ActAll(window, kMan60);
    const QString before = Results();
    // Verapamil ticked while the weight reads "abc" leaves every shown result as it was.
    ActAll(window, {"type weight abc", "click verapamil"});
    QCOMPARE(Results(), before);
    Act(window, QStringLiteral("type weight 80"));
    // Once the weight is usable again, the verapamil tick shows: 110 mg with caution, as in the
    // verapamil row.
    QCOMPARE(Shown("dabigatranDose"), QStringLiteral("110 mg × 2/j — prudence"));
  }

  void ageStaysWithinItsSpinRange() {
    TypeInto(EditNamed("age"), QStringLiteral("110"));
    // At 110, the top of the range, Up leaves the age where it is.
    QTest::keyClick(EditNamed("age"), Qt::Key_Up);
    QCOMPARE(Shown("age"), QStringLiteral("110"));
    TypeInto(EditNamed("age"), QStringLiteral("18"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Down);
    QCOMPARE(Shown("age"), QStringLiteral("18"));
    // The spin control's position follows the typed age.
    QCOMPARE(Find<UpDown>(window, "ageUpDown")->Position(), 18);
  }

  // The woman of 80 entered from the keyboard alone, from the first control: arrows in the
  // lists, typing, Tab from field to field, the space bar on the boxes.
  void keyboardOnly() {
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window, "sex"));
    PressOnFocus(Qt::Key_Down);  // Femme
    PressOnFocus(Qt::Key_Tab);
    TypeOnFocus(QStringLiteral("80"));
    PressOnFocus(Qt::Key_Tab);
    TypeOnFocus(QStringLiteral("55"));
    PressOnFocus(Qt::Key_Tab);
    TypeOnFocus(QStringLiteral("140"));
    for (int i = 0; i < 5; ++i) PressOnFocus(Qt::Key_Tab);  // unit, dialysis, transplant, HF
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window, "hypertension"));
    // Space ticks the focused hypertension box.
    PressOnFocus(Qt::Key_Space);
    PressOnFocus(Qt::Key_Tab);
    // The second Tab passes diabetes and reaches strokeHistory.
    PressOnFocus(Qt::Key_Tab);
    PressOnFocus(Qt::Key_Down);  // AIT ou embolie artérielle
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window, "strokeHistory"));
    QCOMPARE(ListNamed("sex")->currentText(), QStringLiteral("Femme"));
    QCOMPARE(ListNamed("strokeHistory")->currentText(),
             QStringLiteral("AIT ou embolie artérielle"));
    // CHA2DS2-VA 5 = age 2 + hypertension 1 + TIA 2, and CHA2DS2-VASc is 6 with her sex. The
    // clearance and doses are those of the woman80 row.
    QCOMPARE(Results(), QStringLiteral("5 Anticoagulation orale recommandée | 6 | 1 Risque "
                                       "hémorragique non élevé | 24.6 | 2.5 mg × 2/j | 15 mg × "
                                       "1/j — prudence | 30 mg × 1/j | Contre-indiqué"));
  }

  // Top to bottom, left to right: the patient, CHA2DS2-VA, HAS-BLED, the other situations, the
  // treatments, then the results.
  void tabOrder() {
    QStringList order{"sex",
                      "age",
                      "weight",
                      "creatinine",
                      "creatinineUnit",
                      "dialysis",
                      "kidneyTransplant",
                      "heartFailure",
                      "hypertension",
                      "diabetes",
                      "strokeHistory",
                      "vascularDisease",
                      "uncontrolledHypertension",
                      "liverDisease",
                      "bleeding",
                      "labileInr",
                      "antiplateletOrNsaid",
                      "alcohol",
                      "mechanicalValve",
                      "mitralStenosis",
                      "liverCoagulopathy",
                      "gastroOesophagealDisease",
                      "childPugh",
                      "verapamil",
                      "amiodarone",
                      "dronedarone",
                      "ciclosporin",
                      "tacrolimus",
                      "erythromycin",
                      "clarithromycin",
                      "ketoconazoleOrItraconazole",
                      "voriconazoleOrPosaconazole",
                      "hivProteaseInhibitor",
                      "ssriOrSnri",
                      "strongInducer",
                      "cha2ds2va",
                      "cha2ds2vaAdvice",
                      "cha2ds2vasc",
                      "hasBled",
                      "hasBledText",
                      "clearance"};
    // After the clearance, each drug's dose and then its reason, in kDrugs order.
    for (const char* drug : kDrugs) order << QString(drug) + "Dose" << QString(drug) + "Reason";
    // The walk starts at sex and takes as many steps as the list has entries.
    QCOMPARE(TabOrder(window, "sex", order.size()), order);
  }

  // What a screen reader says of each control: a name of its own, never its value.
  void everyControlNamed() {
    QStringList unnamed;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      // Only controls reachable with Tab are checked, so labels and other unfocusable widgets are
      // skipped.
      if (!(control->focusPolicy() & Qt::TabFocus)) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY(accessible);
      const QString name = accessible->text(QAccessible::Name);
      const QString value = accessible->text(QAccessible::Value);
      // A blank name, or a name that is only the value read back, counts as unnamed.
      if (name.trimmed().isEmpty() || name == value) unnamed << control->objectName();
    }
    QCOMPARE(unnamed, QStringList{});
  }

  // The hints the status bar shows, the clinical ones word for word.
  void hints_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    // One hint shared by the CHA2DS2-VA score and its advice.
    const QString anticoagulation = QStringLiteral(
        "Certaines situations imposent l'anticoagulation quel que soit le score : "
        "cardiomyopathie hypertrophique, amylose cardiaque. Une bioprothèse n'est pas une valve "
        "mécanique.");
    // Shared by the HAS-BLED score and its text.
    const QString bleeding = QStringLiteral(
        "Un score élevé invite à corriger les facteurs modifiables ; il ne justifie jamais à lui "
        "seul de renoncer à l'anticoagulation.");
    // clang-format off
    QTest::newRow("CHA2DS2-VA")      << "cha2ds2va"       << anticoagulation;
    QTest::newRow("its advice")      << "cha2ds2vaAdvice" << anticoagulation;
    QTest::newRow("HAS-BLED")        << "hasBled"         << bleeding;
    QTest::newRow("its text")        << "hasBledText"     << bleeding;
    QTest::newRow("vascular")        << "vascularDisease" << "Coronaropathie (infarctus, angor, revascularisation, sténose significative en imagerie), artériopathie périphérique ou plaque aortique";
    QTest::newRow("liver")           << "liverDisease"    << "Hépatopathie biologique : bilirubine > 2 N avec ASAT, ALAT ou PAL > 3 N (une cirrhose se déclare par sa classe de Child-Pugh)";
    QTest::newRow("liver, bleeding") << "liverCoagulopathy" << "Hépatopathie avec coagulopathie et risque hémorragique : AOD contre-indiqués";
    QTest::newRow("alcohol")         << "alcohol"         << "Abus d'alcool ; des définitions postérieures au score retiennent 8 verres par semaine ou plus";
    QTest::newRow("valve")           << "mechanicalValve" << "Prothèse valvulaire mécanique : AVK. Une bioprothèse n'est pas une valve mécanique.";
    // The same 18 to 110 range that the marks and spin tests hold.
    QTest::newRow("age")             << "age"             << "[18-110] ans";
    // clang-format on
  }
  void hints() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    QCOMPARE(Find<QWidget>(window, qPrintable(control))->statusTip(), hint);
  }

  // Every control the user can reach says something in the status bar.
  void everyControlHasAHint() {
    QStringList silent;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      // The same Tab filter as everyControlNamed.
      if ((control->focusPolicy() & Qt::TabFocus) && control->statusTip().isEmpty()) {
        silent << control->objectName();
      }
    }
    QCOMPARE(silent, QStringList{});
  }

  void noteOverTheTable() {
    QCOMPARE(Find<QLabel>(window, "otherInteractions")->text(),
             QStringLiteral("Autres interactions : se reporter au RCP"));
  }

  void aboutBox() {
    Act(window, QStringLiteral("menu &Infos"));
    // The About text arrives in dialogs->informations as one string with CRLF-separated lines.
    QCOMPARE(dialogs->informations,
             QStringList{QStringLiteral(
                 "FA 1.0\r\n"
                 "Fibrillation atriale : CHA₂DS₂-VA, HAS-BLED, clairance de la créatinine et "
                 "posologie des anticoagulants oraux directs.\r\n"
                 "\r\n"
                 "Références :\r\n"
                 "Van Gelder IC et al. Eur Heart J 2024;45:3314-414\r\n"
                 "Pisters R et al. Chest 2010;138:1093-100\r\n"
                 "Cockcroft DW, Gault MH. Nephron 1976;16:31-41\r\n"
                 "Steffel J et al. Europace 2021;23:1612-76\r\n"
                 "\r\n"
                 "Réalisation : l'équipe Pulsaris")});
  }

  void menu() {
    QStringList entries;
    for (QAction* action : window->ModuleMenu()->actions()) {
      // Separators are recorded as "-" so the menu can be compared as a list of texts.
      entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(window->ModuleMenu()->title(), QStringLiteral("&FA"));
    QCOMPARE(entries, (QStringList{"&Copier les résultats", "-", "&Infos"}));
  }

  // A weight or creatinine is read with "," or "." alike, whichever separator the process writes
  // (Score2 leaves "."), and the results are written with the process's. The man of 60 at
  // 62.5 kg: 80 x 62.5 x 88.4 / (72 x 80) = 76.7 mL/min; at 80 kg and 132.6 µmol/L (15 mg/L):
  // 80 x 80 x 88.4 / (72 x 132.6) = 59.3.
  void decimalCommaOrPoint_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<QString>("clearance");
    // The man of 60 at 80 kg without a creatinine, which each of its rows types.
    const QStringList man80{"type age 60", "type weight 80"};
    // clang-format off
    QTest::newRow("weight with a comma under a point") << '.' << With(kMan60, {"type weight 62,5"}) << "80"    << "76.7";
    QTest::newRow("weight with a point under a point") << '.' << With(kMan60, {"type weight 62.5"}) << "80"    << "76.7";
    QTest::newRow("weight with a point under a comma") << ',' << With(kMan60, {"type weight 62.5"}) << "80"    << "76,7";
    QTest::newRow("weight with a comma under a comma") << ',' << With(kMan60, {"type weight 62,5"}) << "80"    << "76,7";
    // 132,6 is read as 132.6 though the process writes a point, and it is left shown as typed.
    QTest::newRow("creatinine with a comma")           << '.' << With(man80, {"type creatinine 132,6"}) << "132,6" << "59.3";
    // 132.6 / 8.84 = 15, written without decimals.
    QTest::newRow("comma µmol/L switched to mg/L")     << '.' << With(man80, {"type creatinine 132,6", "pick creatinineUnit 1"}) << "15" << "59.3";
    // Switching back writes 132.6 with the process's point, not the comma typed.
    QTest::newRow("comma mg/L switched to µmol/L")     << '.' << With(man80, {"pick creatinineUnit 1", "type creatinine 15,0", "pick creatinineUnit 0"}) << "132.6" << "59.3";
    // Under a comma both the converted text and the clearance take commas: 132,6 and 59,3.
    QTest::newRow("point mg/L switched under a comma") << ',' << With(man80, {"pick creatinineUnit 1", "type creatinine 15.0", "pick creatinineUnit 0"}) << "132,6" << "59,3";
    // clang-format on
  }
  void decimalCommaOrPoint() {
    QFETCH(char, separator);
    QFETCH(QStringList, steps);
    QFETCH(QString, creatinine);
    QFETCH(QString, clearance);
    SetDecimalSeparator(separator);
    // The guard restores the point when the function returns, also when a failed QCOMPARE returns
    // early, so later tests run under '.'.
    const auto restore = qScopeGuard([] { SetDecimalSeparator('.'); });
    ActAll(window, steps);
    QCOMPARE(Shown("creatinine"), creatinine);
    QCOMPARE(Shown("clearance"), clearance);
    QCOMPARE(InvalidInputs(window), QStringList{});
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestAfWindow)
#include "tst_af_window.moc"
