/*
 * Drives the SCORE2 window as a user would and checks what it shows, through the ModuleWindowTest
 * fixture built around a TForm1 member. Private helpers read the window back as text: result
 * lines, stale results, enabled diabetes fields, the notes and the category's painted colour. Each
 * slot, or each row of a `_data` table, types, pastes, picks or clicks through the support
 * helpers. It then compares shown texts, invalid and stale marks, hints, geometry, tab order, the
 * clipboard and the boxes recorded in `dialogs`. Several slots rely on the opening state: 2.00 and
 * 0.50 g/L cholesterols, a non-smoker without diabetes, and "." as decimal separator.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include "core/numeric_text.h"
#include "risk/score2_window.h"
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

// Item indices of the "unit" list, as Pick and ListNamed(...)->Tag use them: picking kMmol at the
// opening converts 2.00 g/L to 5.16 mmol/L.
constexpr int kMmol = 0;
constexpr int kGrams = 1;
// Item indices of the "hba1cUnit" list; index 0 is the "%" the list shows at the opening, and they
// also index the `hints` array of hba1cUnitSwitchRoundTrip.
constexpr int kPercent = 0;
constexpr int kMmolPerMol = 1;
// The order here is the order EnabledDiabetesFields reports in, and the expected lists are
// compared to it element by element, so reordering it breaks those comparisons.
const char* const kDiabetesFields[] = {"diagnosis", "hba1c", "hba1cUnit", "egfr"};
// Sets the order StaleResults reports in; the expected lists, such as {"risk", "model", "nonHdl",
// "category"}, follow it.
const char* const kResults[] = {"risk", "model", "nonHdl", "category"};
// Compared whole with the label's text and also measured in its font to check that it fits on one
// line, so it must match the window's text character for character.
const QString kLdlTrialsNote = QString::fromUtf8(
    "Au-delà de 75 ans, peu d'essais de baisse du LDL-C sans maladie cardiovasculaire.");
// Both for exact comparison with the "smokingNote" label and for its one-line width check in
// stopSmokingAcrossTheAgeOf88.
const QString kStopSmokingNote = QString::fromUtf8(
    "Arrêt du tabac : bénéfice non estimable par SCORE2-OP à cet âge ; l'arrêt reste recommandé");

}  // namespace

// Helpers used unqualified below, such as Shown, Pick, TypeInto, EditNamed, ListNamed and Find,
// are not defined in this class, and nor are `window` and `dialogs`.
class TestScore2Window : public ModuleWindowTest<TFscore2> {
  Q_OBJECT

 public:
  // Hands the fixture the TForm1 member function it opens the window through.
  TestScore2Window() : ModuleWindowTest(&TForm1::Score21Click) {}

 private:
  // The results as the user reads them, one line.
  QString Results() const {
    // Category comes before non-HDL here, unlike kResults, and every expected string follows this
    // order: "5.9 % | SCORE2 | Risque élevé | 4.20 mmol/L".
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(Shown("risk"), Shown("model"), Shown("category"), Shown("nonHdl"));
  }
  // The results of the change, as the user reads them.
  QString Benefit() const {
    // With no change entered all three fields are empty, so the line reads " |  | ", which several
    // rows expect.
    return QStringLiteral("%1 | %2 | %3")
        .arg(Shown("changedRisk"), Shown("absoluteReduction"), Shown("numberNeededToTreat"));
  }
  // Empty when no note applies; ldlTrialsNote compares it to QString().
  QString Note() const { return Find<QLabel>(window, "ldlNote")->text(); }
  QString SmokingNote() const { return Find<QLabel>(window, "smokingNote")->text(); }
  // Snapshots every descendant's geometry in findChildren order; two snapshots compare equal only
  // if no widget moved, resized, appeared or vanished.
  QList<QRect> Geometries() const {
    QList<QRect> geometries;
    for (QWidget* child : window->findChildren<QWidget*>()) geometries << child->geometry();
    return geometries;
  }
  // Covers the four main results only; the free function of the same name, called fully qualified
  // below with the window, is a different check.
  QStringList StaleResults() const {
    QStringList stale;
    for (const char* name : kResults) {
      if (IsStale(Find<QWidget>(window, name))) stale << name;
    }
    return stale;
  }
  // The person of the papers' worked examples, in mmol/L: 50 years, smoker, 140 mmHg,
  // total cholesterol 5.5, HDL 1.3.
  void EnterPublishedPerson(int region, int sex, const QString& age) {
    Pick("unit", kMmol);
    Pick("region", region);
    Pick("sex", sex);
    TypeInto(EditNamed("age"), age);
    // Index 1 of "smoker" is the smoker, as the rows that enable stopSmoking show.
    Pick("smoker", 1);
    TypeInto(EditNamed("systolic"), QStringLiteral("140"));
    TypeInto(EditNamed("total"), QStringLiteral("5.5"));
    TypeInto(EditNamed("hdl"), QStringLiteral("1.3"));
  }
  // SCORE2-Diabetes' person: a non-smoker of 60, 140 mmHg, total 5.5 and HDL 1.3 mmol/L, with
  // type 2 diabetes diagnosed at `diagnosis`, HbA1c in mmol/mol and eGFR as given.
  void EnterDiabeticPerson(int region, int sex, const QString& diagnosis, const QString& hba1c,
                           const QString& egfr) {
    // Reuses the published person at 60, then undoes the smoker choice, because this person does
    // not smoke.
    EnterPublishedPerson(region, sex, QStringLiteral("60"));
    Pick("smoker", 0);
    // Diabetes is picked before the diabetes fields are typed into, since those fields stay greyed
    // without it.
    Pick("diabetes", 1);
    TypeInto(EditNamed("diagnosis"), diagnosis);
    // The unit goes before the HbA1c text so "50" is taken as mmol/mol, not converted from a
    // previous per cent value.
    Pick("hba1cUnit", kMmolPerMol);
    TypeInto(EditNamed("hba1c"), hba1c);
    TypeInto(EditNamed("egfr"), egfr);
  }
  // Lists the diabetes fields that accept input, in kDiabetesFields order; empty when no diabetes
  // is picked.
  QStringList EnabledDiabetesFields() const {
    QStringList enabled;
    for (const char* name : kDiabetesFields) {
      if (Find<QWidget>(window, name)->isEnabled()) enabled << name;
    }
    return enabled;
  }
  // The colour the category field is painted in, away from its text, by name.
  QString CategoryColourName() const {
    // Samples the pixel four pixels from the left at mid-height, away from the text, so the glyphs
    // do not colour the sample.
    auto* field = Find<QWidget>(window, "category");
    const QColor shown = field->grab().toImage().pixelColor(4, field->height() / 2);
    const int red = shown.red(), green = shown.green(), blue = shown.blue();
    // The tests run in order, and the order matters: (255, 230, 100) fails the red test, passes
    // yellow, and would wrongly pass the orange test after it (255 > 230, 230 > 160).
    if (red > 2 * green && red > 2 * blue) return QStringLiteral("red");
    if (red > 200 && green > 200 && blue < 150) return QStringLiteral("yellow");
    // An orange such as (255, 165, 0) fails red (255 is not above 330) and yellow (165 is not
    // above 200), then passes here.
    if (red > green && green > blue + 60) return QStringLiteral("orange");
    if (green > red && green > blue) return QStringLiteral("green");
    return QStringLiteral("other");
  }

 private slots:
  // Its menu entry, side-bar button and caption, and where the keyboard starts.
  void offeredByTheMainWindow() {
    // The four texts are the menu entry, the side-bar button, the caption and the widget that has
    // the keyboard at the opening.
    QCOMPARE(HowTheMainWindowOffers(TModule::Score2),
             (QStringList{"Score2", "Score2 | Risque cardio vasculaire - Europe 2021",
                          "Score2 | Risque cardio vasculaire - Europe 2021", "region"}));
  }

  // The opening state that later slots rely on: 2.00 and 0.50 g/L leave 1.50 g/L of non-HDL, and
  // no diabetes field is enabled.
  void opensWithTheResultsOfItsStartValues() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Score2"));
    QCOMPARE(window->size(), QSize(496, 552));
    // Checking the separator first keeps the "2.00" style comparisons below from depending on the
    // machine's locale.
    QCOMPARE(QString(QChar(DecimalSeparator())), QStringLiteral("."));
    QCOMPARE(Shown("total"), QStringLiteral("2.00"));
    QCOMPARE(Shown("hdl"), QStringLiteral("0.50"));
    QVERIFY(Shown("risk").endsWith(QStringLiteral(" %")));
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2"));
    QCOMPARE(Shown("nonHdl"), QStringLiteral("1.50 g/L"));
    QCOMPARE(StaleResults(), QStringList{});
    QCOMPARE(ListNamed("diabetes")->currentText(), QStringLiteral("Non"));
    QCOMPARE(ListNamed("hba1cUnit")->currentText(), QStringLiteral("%"));
    QCOMPARE(EnabledDiabetesFields(), QStringList{});
    // `dialogs` records the boxes the window would have shown; an empty error list means no error
    // box came up.
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The papers' worked examples, typed as a user would; the category follows the ESC 2021
  // thresholds for 50 to 69 years (5 % and 10 %).
  void publishedExamples_data() {
    // Region runs 0 (low) to 3 (very high), as regionHints shows; sex 0 is a man and 1 a woman.
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("man, low-risk region")         << 0 << 0 << "5.9 % | SCORE2 | Risque élevé | 4.20 mmol/L";
    QTest::newRow("man, very high-risk region")   << 3 << 0 << "14.0 % | SCORE2 | Risque très élevé | 4.20 mmol/L";
    QTest::newRow("woman, low-risk region")       << 0 << 1 << "4.2 % | SCORE2 | Risque faible à modéré | 4.20 mmol/L";
    QTest::newRow("woman, very high-risk region") << 3 << 1 << "13.7 % | SCORE2 | Risque très élevé | 4.20 mmol/L";
    // clang-format on
  }
  void publishedExamples() {
    QFETCH(int, region);
    QFETCH(int, sex);
    QFETCH(QString, expected);
    EnterPublishedPerson(region, sex, QStringLiteral("50"));
    QCOMPARE(Results(), expected);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // 2.13 g/L is 5.4954 mmol/L and 0.50 g/L is 1.29 mmol/L at 2.58 mmol/L per g/L.
  void gramsPerLitreGiveTheRiskOfTheirMillimoles() {
    EnterPublishedPerson(0, 0, QStringLiteral("50"));
    TypeInto(EditNamed("total"), QStringLiteral("5.4954"));
    TypeInto(EditNamed("hdl"), QStringLiteral("1.29"));
    const QString inMmol = Shown("risk");
    // Both texts are retyped in g/L straight after, so the risk compares typed values only.
    ListNamed("unit")->setCurrentIndex(kGrams);  // no conversion of the texts
    TypeInto(EditNamed("total"), QStringLiteral("2.13"));
    TypeInto(EditNamed("hdl"), QStringLiteral("0.50"));
    QCOMPARE(Shown("risk"), inMmol);
    // 2.13 − 0.50 = 1.63, shown in the unit now picked.
    QCOMPARE(Shown("nonHdl"), QStringLiteral("1.63 g/L"));
  }

  // The arrow keys step the age by one through its spin, so 69 → 70 → 69 crosses the boundary both
  // ways.
  void modelChangesBetween69And70() {
    EnterPublishedPerson(0, 1, QStringLiteral("69"));
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Up);
    QCOMPARE(Shown("age"), QStringLiteral("70"));
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2-OP"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Down);
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2"));
  }

  // SCORE2-Diabetes' worked examples typed in, the 2023 categories of 40 to 69 years.
  void publishedDiabetesExamples_data() {
    // Diagnosis is the age at diagnosis; HbA1c is typed in mmol/mol and eGFR as a plain number.
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("diagnosis");
    QTest::addColumn<QString>("hba1c");
    QTest::addColumn<QString>("egfr");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("man, moderate-risk region")        << 1 << 0 << "60" << "50" << "90" << "11.0 % | SCORE2-Diabète | Risque élevé | 4.20 mmol/L";
    QTest::newRow("man, HbA1c 70, eGFR 60, since 50") << 1 << 0 << "50" << "70" << "60" << "17.2 % | SCORE2-Diabète | Risque élevé | 4.20 mmol/L";
    QTest::newRow("man, low-risk region")             << 0 << 0 << "60" << "50" << "90" << "8.4 % | SCORE2-Diabète | Risque modéré | 4.20 mmol/L";
    QTest::newRow("woman, low-risk region")           << 0 << 1 << "60" << "50" << "90" << "6.1 % | SCORE2-Diabète | Risque modéré | 4.20 mmol/L";
    QTest::newRow("man, very high-risk region")       << 3 << 0 << "60" << "50" << "90" << "20.3 % | SCORE2-Diabète | Risque très élevé | 4.20 mmol/L";
    QTest::newRow("woman, very high-risk region")     << 3 << 1 << "60" << "50" << "90" << "20.6 % | SCORE2-Diabète | Risque très élevé | 4.20 mmol/L";
    // clang-format on
  }
  void publishedDiabetesExamples() {
    QFETCH(int, region);
    QFETCH(int, sex);
    QFETCH(QString, diagnosis);
    QFETCH(QString, hba1c);
    QFETCH(QString, egfr);
    QFETCH(QString, expected);
    EnterDiabeticPerson(region, sex, diagnosis, hba1c, egfr);
    QCOMPARE(Results(), expected);
    QCOMPARE(StaleResults(), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Only what the model in force uses can be typed into; the rest is greyed, and nothing moves.
  void diabetesFieldsInUse_data() {
    // Each row types an age, picks diabetes, then expects the enabled diabetes fields, in
    // kDiabetesFields order, and the model shown.
    QTest::addColumn<int>("diabetes");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("model");
    // Same order as kDiabetesFields, because the comparison with EnabledDiabetesFields is
    // order-sensitive.
    const QStringList all{"diagnosis", "hba1c", "hba1cUnit", "egfr"};
    // clang-format off
    QTest::newRow("no diabetes at 50")   << 0 << "50" << QStringList{}         << "SCORE2";
    QTest::newRow("no diabetes at 75")   << 0 << "75" << QStringList{}         << "SCORE2-OP";
    QTest::newRow("diabetes at 50")      << 1 << "50" << all                   << "SCORE2-Diabète";
    QTest::newRow("diabetes at 69")      << 1 << "69" << all                   << "SCORE2-Diabète";
    // From 70 SCORE2-OP replaces SCORE2-Diabetes and only eGFR stays in use, for the kidney rule
    // of diabetesCategories.
    QTest::newRow("diabetes at 70")      << 1 << "70" << QStringList{"egfr"}   << "SCORE2-OP";
    QTest::newRow("diabetes at 89")      << 1 << "89" << QStringList{"egfr"}   << "SCORE2-OP";
    // clang-format on
  }
  void diabetesFieldsInUse() {
    QFETCH(int, diabetes);
    QFETCH(QString, age);
    QFETCH(QStringList, enabled);
    QFETCH(QString, model);
    // Taken before any input, so greying or enabling a field must not move or resize anything.
    QList<QRect> before;
    for (QWidget* child : window->findChildren<QWidget*>()) before << child->geometry();
    TypeInto(EditNamed("age"), age);
    Pick("diabetes", diabetes);
    QCOMPARE(EnabledDiabetesFields(), enabled);
    QCOMPARE(Shown("model"), model);
    QList<QRect> after;
    for (QWidget* child : window->findChildren<QWidget*>()) after << child->geometry();
    // Compared in order, so this also fails if findChildren returns a different set of widgets.
    QCOMPARE(after, before);
    QCOMPARE(window->size(), QSize(496, 552));
  }

  // With diabetes the arrows across 69/70 change the model and what is greyed.
  void diabetesModelChangesBetween69And70() {
    // Diagnosis 60 with HbA1c 50 and eGFR 90; the age typed next stays above the diagnosis at 69
    // and at 70.
    EnterDiabeticPerson(0, 0, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("90"));
    TypeInto(EditNamed("age"), QStringLiteral("69"));
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2-Diabète"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Up);
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2-OP"));
    QCOMPARE(EnabledDiabetesFields(), QStringList{"egfr"});
    // Greyed diabetes fields keep their texts, but none of them leaves the results stale once
    // SCORE2-OP applies.
    QCOMPARE(StaleResults(), QStringList{});
    QTest::keyClick(EditNamed("age"), Qt::Key_Down);
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2-Diabète"));
    QCOMPARE(EnabledDiabetesFields(), (QStringList{"diagnosis", "hba1c", "hba1cUnit", "egfr"}));
  }

  // Diagnosed after today's age: the field is marked, the results stale; an age that catches
  // up mends it, an age lowered under it breaks it again.
  void diagnosisAboveTheAge() {
    // Age and diagnosis both 60; typing 61 next puts the diagnosis one year above the age.
    EnterDiabeticPerson(1, 0, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("90"));
    const QString before = Results();
    TypeInto(EditNamed("diagnosis"), QStringLiteral("61"));
    QVERIFY(IsInvalidInput(EditNamed("diagnosis")));
    // Results keep their text and are only drawn stale; non-HDL stays fresh because only the
    // cholesterols feed it.
    QCOMPARE(Results(), before);
    QCOMPARE(StaleResults(), (QStringList{"risk", "model", "category"}));
    // 60 → 61 matches the diagnosis, so a diagnosis equal to the age is accepted.
    QTest::keyClick(EditNamed("age"), Qt::Key_Up);
    QVERIFY(!IsInvalidInput(EditNamed("diagnosis")));
    QCOMPARE(StaleResults(), QStringList{});
    // Two steps down from 61 give 59, below the diagnosis of 61 again.
    QTest::keyClick(EditNamed("age"), Qt::Key_Down);
    QTest::keyClick(EditNamed("age"), Qt::Key_Down);
    QCOMPARE(Shown("age"), QStringLiteral("59"));
    QVERIFY(IsInvalidInput(EditNamed("diagnosis")));
    QCOMPARE(StaleResults(), (QStringList{"risk", "model", "category"}));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The four 2023 categories in the guideline's colours; below an eGFR of 45 a diabetic is very
  // high whatever the estimate, and the field says why. A non-smoker of 60 diagnosed at 60, HbA1c
  // in mmol/mol, unless the row says otherwise.
  void diabetesCategories_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("hba1c");
    QTest::addColumn<QString>("egfr");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("colour");
    // Shown for a diabetic whose eGFR is below 45, whatever the risk estimate.
    const QString kidneys = QStringLiteral("Risque très élevé (atteinte rénale sévère)");
    // clang-format off
    QTest::newRow("low: green")               << 0 << 1 << "60" << "20" << "90"   << "Risque faible"     << "green";
    QTest::newRow("moderate: yellow")         << 0 << 1 << "60" << "50" << "90"   << "Risque modéré"     << "yellow";
    QTest::newRow("high: orange")             << 2 << 1 << "60" << "50" << "90"   << "Risque élevé"      << "orange";
    QTest::newRow("very high: red")           << 3 << 1 << "60" << "50" << "90"   << "Risque très élevé" << "red";
    // 45 still goes by the estimate and 44.9 switches to the kidney category, so the limit is
    // strictly below 45.
    QTest::newRow("eGFR 45: by the estimate") << 0 << 1 << "60" << "50" << "45"   << "Risque modéré"     << "yellow";
    QTest::newRow("eGFR 44.9: the kidneys")   << 0 << 1 << "60" << "50" << "44.9" << kidneys             << "red";
    // At 75 SCORE2-OP is in force, yet the kidney rule still sets the category.
    QTest::newRow("eGFR 44, from 70 too")     << 0 << 1 << "75" << "50" << "44"   << kidneys             << "red";
    // clang-format on
  }
  void diabetesCategories() {
    QFETCH(int, region);
    QFETCH(int, sex);
    QFETCH(QString, age);
    QFETCH(QString, hba1c);
    QFETCH(QString, egfr);
    QFETCH(QString, category);
    QFETCH(QString, colour);
    // The diagnosis is entered at 60 before the row's age is typed, so no row ever has a diagnosis
    // above the age.
    EnterDiabeticPerson(region, sex, QStringLiteral("60"), hba1c, egfr);
    TypeInto(EditNamed("age"), age);
    QCOMPARE(Shown("category"), category);
    QCOMPARE(CategoryColourName(), colour);
  }

  // 50 mmol/mol is 6.72498... %: one decimal (6.7 %) would show 10.9 % for 11.0 %. The switch
  // writes at least three decimals of per cent and two of mmol/mol, and one more where the way
  // back needs it to give the value the user had: 53 mmol/mol is 6.99948 %, and 6.999 % would
  // come back as 52.99.
  void hba1cUnitSwitchRoundTrip_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QString>("back");
    // clang-format off
    QTest::newRow("50 mmol/mol")         << kMmolPerMol << "50"    << "6.725"  << "50.00";
    QTest::newRow("53 mmol/mol")         << kMmolPerMol << "53"    << "6.9995" << "53.00";
    // 7.2 % becomes 55.19 mmol/mol, and the way back writes three decimals of per cent: 7.200.
    QTest::newRow("7.2 %, as printed")   << kPercent    << "7.2"   << "55.19"  << "7.200";
    QTest::newRow("6.5 %")               << kPercent    << "6.5"   << "47.54"  << "6.500";
    QTest::newRow("6.725 % from before") << kPercent    << "6.725" << "50.00"  << "6.725";
    // clang-format on
  }
  void hba1cUnitSwitchRoundTrip() {
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(QString, converted);
    QFETCH(QString, back);
    // Indexed by hba1cUnit item: 0 is per cent and 1 is mmol/mol.
    const QString hints[] = {QStringLiteral("HbA1c en %"), QStringLiteral("HbA1c en mmol/mol")};
    EnterDiabeticPerson(1, 0, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("90"));
    Pick("hba1cUnit", from);
    TypeInto(EditNamed("hba1c"), typed);
    const QString before = Results();
    // 1 − from flips between the two items, 0 ↔ 1.
    Pick("hba1cUnit", 1 - from);
    QCOMPARE(Shown("hba1c"), converted);
    QCOMPARE(EditNamed("hba1c")->statusTip(), hints[1 - from]);
    // Tag records the unit the text is now written in, so after the switch it must equal the item
    // picked.
    QCOMPARE(ListNamed("hba1cUnit")->Tag, 1 - from);
    // The converted text is precise enough to leave every shown result identical.
    QCOMPARE(Results(), before);
    Pick("hba1cUnit", from);
    QCOMPARE(Shown("hba1c"), back);
    QCOMPARE(EditNamed("hba1c")->statusTip(), hints[from]);
    QCOMPARE(Results(), before);
    QCOMPARE(StaleResults(), QStringList{});
  }

  // "sept" is no number: the pick changes the unit the list records but keeps the text as typed.
  void hba1cSwitchConvertsOnlyANumber() {
    Pick("diabetes", 1);
    TypeInto(EditNamed("hba1c"), QStringLiteral("sept"));
    Pick("hba1cUnit", kMmolPerMol);
    QCOMPARE(Shown("hba1c"), QStringLiteral("sept"));
    QCOMPARE(ListNamed("hba1cUnit")->Tag, kMmolPerMol);
    // Picking the unit already recorded converts nothing, so "53" keeps its form, not "53.00".
    Pick("hba1cUnit", kMmolPerMol);
    TypeInto(EditNamed("hba1c"), QStringLiteral("53"));
    Pick("hba1cUnit", kMmolPerMol);
    QCOMPARE(Shown("hba1c"), QStringLiteral("53"));
  }

  // The age spin holds 40 to 89: an arrow past either end leaves the text and the spin's position
  // where they were.
  void ageStaysWithinItsSpinRange() {
    TypeInto(EditNamed("age"), QStringLiteral("89"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Up);
    QCOMPARE(Shown("age"), QStringLiteral("89"));
    QCOMPARE(Find<UpDown>(window, "ageUpDown")->Position(), 89);
    TypeInto(EditNamed("age"), QStringLiteral("40"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Down);
    QCOMPARE(Shown("age"), QStringLiteral("40"));
  }

  void categoryColours_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("colour");
    QTest::newRow("woman, low-risk: green") << 0 << "Risque faible à modéré"
                                            << "green";
    QTest::newRow("man, low-risk: orange") << 0 << "Risque élevé"
                                           << "orange";
    QTest::newRow("man, very high-risk: red") << 3 << "Risque très élevé"
                                              << "red";
  }
  void categoryColours() {
    QFETCH(int, region);
    QFETCH(QString, category);
    QFETCH(QString, colour);
    // Only the woman's row expects "Risque faible à modéré", so the category picks sex 1 there and
    // 0 otherwise.
    EnterPublishedPerson(region, category == QStringLiteral("Risque faible à modéré") ? 1 : 0,
                         QStringLiteral("50"));
    QCOMPARE(Shown("category"), category);
    QCOMPARE(CategoryColourName(), colour);
  }

  // At 2.58 mmol/L per g/L the opening 2.00 and 0.50 become 5.16 and 1.29, leaving 5.16 − 1.29 =
  // 3.87 mmol/L of non-HDL.
  void unitSwitchConvertsBothTexts() {
    const QString before = Shown("risk");
    Pick("unit", kMmol);
    QCOMPARE(Shown("total"), QStringLiteral("5.16"));
    QCOMPARE(Shown("hdl"), QStringLiteral("1.29"));
    QCOMPARE(EditNamed("total")->statusTip(), QStringLiteral("Cholestérol total en mmol/L"));
    QCOMPARE(EditNamed("hdl")->statusTip(), QStringLiteral("Cholestérol HDL en mmol/L"));
    QCOMPARE(Shown("nonHdl"), QStringLiteral("3.87 mmol/L"));
    QCOMPARE(ListNamed("unit")->Tag, kMmol);
    QCOMPARE(Shown("risk"), before);
    Pick("unit", kGrams);
    // 5.16 / 2.58 and 1.29 / 2.58 come back exactly to 2.00 and 0.50.
    QCOMPARE(Shown("total"), QStringLiteral("2.00"));
    QCOMPARE(Shown("hdl"), QStringLiteral("0.50"));
    QCOMPARE(EditNamed("total")->statusTip(), QStringLiteral("Cholestérol total en g/L"));
    QCOMPARE(Shown("nonHdl"), QStringLiteral("1.50 g/L"));
    QCOMPARE(ListNamed("unit")->Tag, kGrams);
    QCOMPARE(Shown("risk"), before);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Tag is already grams at the opening, so this pick must leave "2" as typed rather than rewrite
  // it as "2.00".
  void pickingTheRecordedUnitConvertsNothing() {
    TypeInto(EditNamed("total"), QStringLiteral("2"));
    Pick("unit", kGrams);
    QCOMPARE(Shown("total"), QStringLiteral("2"));
  }

  // Only the field holding a number is converted; the other keeps its text and is marked, while
  // the unit still switches.
  void switchConvertsTheTextThatIsANumber() {
    TypeInto(EditNamed("hdl"), QStringLiteral("abc"));
    Pick("unit", kMmol);
    QCOMPARE(Shown("total"), QStringLiteral("5.16"));
    QCOMPARE(Shown("hdl"), QStringLiteral("abc"));
    QCOMPARE(ListNamed("unit")->Tag, kMmol);
    QVERIFY(IsInvalidInput(EditNamed("hdl")));
  }

  // Bad cholesterol texts: the results stay as they were, drawn stale; the field (both, for an
  // HDL at or above the total) is drawn invalid; no box. A good text brings everything back.
  void cholesterolNotTaken_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QStringList>("invalid");
    // clang-format off
    QTest::newRow("total emptied")          << "total" << ""      << false << QStringList{"total"};
    // A comma alone is accepted (see decimalComma), but the unit typed after the number makes the
    // text unreadable.
    QTest::newRow("total with its unit, pasted") << "total" << "2,30 g/L" << true << QStringList{"total"};
    QTest::newRow("total of 0")             << "total" << "0"     << false << QStringList{"total"};
    QTest::newRow("negative total pasted")  << "total" << "-2"    << true  << QStringList{"total"};
    QTest::newRow("HDL in letters, pasted") << "hdl"   << "un"    << true  << QStringList{"hdl"};
    QTest::newRow("HDL of 0")               << "hdl"   << "0"     << false << QStringList{"hdl"};
    // The opening total is 2.00, so an HDL of 2.00 equals it and both fields are marked.
    QTest::newRow("HDL equal to the total") << "hdl"   << "2.00"  << false << (QStringList{"total", "hdl"});
    // 0.4 total is below the opening HDL of 0.50, so both fields are marked.
    QTest::newRow("total below HDL")        << "total" << "0.4"   << false << (QStringList{"total", "hdl"});
    // clang-format on
  }
  void cholesterolNotTaken() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(QStringList, invalid);
    Pick("smoker", 1);
    const QString before = Results();
    Edit* edit = EditNamed(qPrintable(field));
    const QString original = edit->text();
    // Enter types or pastes the row's text into the field, as the row's `paste` column says.
    Enter(qPrintable(field), text, paste);
    // A refused text stays in the field as entered; the window does not restore the old one.
    QCOMPARE(edit->text(), text);
    QCOMPARE(Results(), before);
    // Every result is stale, non-HDL included, because each of them depends on the cholesterols.
    QCOMPARE(StaleResults(), (QStringList{"risk", "model", "nonHdl", "category"}));
    QStringList marked;
    for (const char* name : {"total", "hdl"}) {
      if (IsInvalidInput(EditNamed(name))) marked << name;
    }
    QCOMPARE(marked, invalid);
    QVERIFY(dialogs->errors.isEmpty());
    // Typing the original text back must give the very results captured before, with no mark left.
    TypeInto(edit, original);
    QCOMPARE(Results(), before);
    QCOMPARE(StaleResults(), QStringList{});
    QVERIFY(!IsInvalidInput(EditNamed("total")) && !IsInvalidInput(EditNamed("hdl")));
  }

  // Every input the calculation does not take as shown is marked, spin boxes included, and so
  // is every result of other inputs than those on screen; the non-HDL cholesterol follows the
  // cholesterol alone.
  void marks_data() {
    // Each row gives a name, the steps to play, the inputs expected marked invalid and the results
    // expected stale; the expected lists are written in alphabetical order.
    AddMarkColumns();
    const auto row = AddMarkRow;
    // The results of a change follow every input; they are empty at the opening, with no change.
    const QStringList risk{"category", "model", "risk"};
    const QStringList all{"category", "model", "nonHdl", "risk"};
    const QStringList changeToTreat{"absoluteReduction", "changedRisk", "numberNeededToTreat"};
    // clang-format off
    row("opening", {}, {}, {});
    // 95 is above the spin's 89 and 39 below its 40; only the results that depend on the age go
    // stale.
    row("age beyond the range", {"type age 95"}, {"age"}, risk);
    row("age below the range", {"type age 39"}, {"age"}, risk);
    // The arrow after 95 brings the age back within the spin, so nothing stays marked.
    row("arrow after an age beyond the range", {"type age 95", "up age"}, {}, {});
    row("age in letters, pasted", {"paste age abc"}, {"age"}, risk);
    row("age emptied", {"type age "}, {"age"}, risk);
    row("pressure in letters, pasted", {"paste systolic abc"}, {"systolic"}, risk);
    row("pressure beyond the range", {"type systolic 300"}, {"systolic"}, risk);
    row("pressure mended", {"paste systolic abc", "type systolic 150"}, {}, {});
    // The opening total is 2.00, so an HDL of 2.00 marks both; a total of 3.00 then makes the pair
    // valid again.
    row("HDL equal to the total", {"type hdl 2.00"}, {"hdl", "total"}, all);
    row("the total mends the pair", {"type hdl 2.00", "type total 3.00"}, {}, {});
    row("total emptied", {"type total "}, {"total"}, all);
    // Picking the region does not clear the mark of a total that is still no number.
    row("region picked while the total is no number", {"type total x", "pick region 2"}, {"total"}, all);
    row("age beyond the range and HDL in letters", {"type age 95", "paste hdl un"}, {"age", "hdl"}, all);
    row("unit switch", {"pick unit 0"}, {}, {});
    // 1e6 is a number, so no field is marked, but the calculation fails and leaves every result
    // stale.
    row("arithmetic failure", {"paste total 1e6"}, {}, all);
    row("arithmetic failure mended", {"paste total 1e6", "type total 2.50"}, {}, {});
    row("diabetes picked", {"pick diabetes 1"}, {}, {});
    row("HbA1c in letters", {"pick diabetes 1", "type hba1c abc"}, {"hba1c"}, risk);
    row("HbA1c of 2 %, below any measurement", {"pick diabetes 1", "type hba1c 2"}, {"hba1c"}, risk);
    // Without diabetes, or from 70, a bad HbA1c or diagnosis is no longer used and so not marked.
    row("HbA1c in letters, then no diabetes", {"pick diabetes 1", "paste hba1c abc", "pick diabetes 0"}, {}, {});
    row("HbA1c in letters, greyed from 70", {"pick diabetes 1", "type hba1c abc", "type age 70"}, {}, {});
    row("HbA1c beyond any number in mmol/mol", {"pick diabetes 1", "paste hba1c 1e4932"}, {"hba1c"}, risk);
    row("eGFR of 0", {"pick diabetes 1", "type egfr 0"}, {"egfr"}, risk);
    // eGFR is still used at 75 under SCORE2-OP, so emptying it marks it.
    row("eGFR emptied at 75", {"type age 75", "pick diabetes 1", "type egfr "}, {"egfr"}, risk);
    row("diagnosis above the age", {"pick diabetes 1", "type diagnosis 51"}, {"diagnosis"}, risk);
    row("diagnosis beyond its range", {"pick diabetes 1", "type diagnosis 9"}, {"diagnosis"}, risk);
    row("diagnosis beyond its range, then no diabetes", {"pick diabetes 1", "type diagnosis 9", "pick diabetes 0"}, {}, {});
    row("diagnosis in letters, greyed from 70", {"pick diabetes 1", "type diagnosis abc", "type age 70"}, {}, {});
    // One arrow down is enough to put the age under the diagnosis, so at the opening the diagnosis
    // is not below the age.
    row("age lowered under the diagnosis", {"pick diabetes 1", "down age"}, {"diagnosis"}, risk);
    row("HbA1c unit switch", {"pick diabetes 1", "pick hba1cUnit 1"}, {}, {});
    // The change: 2.00 and 0.50 g/L leave 1.50 g/L of non-HDL cholesterol; 140 mmHg.
    row("LDL-C reduction negative", {"type systolicReduction 10", "type ldlReduction -0.1"}, {"ldlReduction"}, changeToTreat);
    row("LDL-C reduction in letters, pasted", {"type systolicReduction 10", "paste ldlReduction un"}, {"ldlReduction"}, changeToTreat);
    // 1.50 equals the opening non-HDL and is refused, while 1.49 is taken: the reduction must stay
    // strictly below the non-HDL.
    row("LDL-C reduction equal to the non-HDL", {"type ldlReduction 1.50"}, {"ldlReduction"}, changeToTreat);
    row("LDL-C reduction just below the non-HDL", {"type ldlReduction 1.49"}, {}, {});
    // HDL 1.2 leaves 2.00 − 1.2 = 0.80 of non-HDL, below the reduction of 1, so the reduction is
    // marked.
    row("HDL raised over the LDL-C reduction", {"type ldlReduction 1", "type hdl 1.2"}, {"ldlReduction"}, changeToTreat);
    // Only the total is marked, yet the main results and those of the change all go stale, since
    // the change depends on the total too.
    row("LDL-C reduction while the total is no number", {"type ldlReduction 0.5", "type total x"}, {"total"}, all + changeToTreat);
    row("LDL-C reduction emptied: no change", {"type ldlReduction x", "type ldlReduction "}, {}, {});
    // 140 − 60 leaves 80 mmHg, which is accepted; 140 − 61 leaves 79, which is marked, so 80 mmHg
    // is the lowest pressure accepted.
    row("PAS reduction leaving 80 mmHg", {"type systolicReduction 60"}, {}, {});
    row("PAS reduction leaving 79 mmHg", {"type systolicReduction 61"}, {"systolicReduction"}, changeToTreat);
    row("PAS reduction negative", {"type ldlReduction 0.5", "type systolicReduction -5"}, {"systolicReduction"}, changeToTreat);
    // 110 − 40 leaves 70 mmHg, below 80, so the reduction is marked although only the pressure was
    // typed.
    row("PAS lowered under its reduction", {"type systolicReduction 40", "type systolic 110"}, {"systolicReduction"}, changeToTreat);
    row("stop greyed while ticked: not marked", {"pick smoker 1", "click stopSmoking", "pick smoker 0"}, {}, {});
    // At 95 the age is marked, and the trials note goes stale with the results it belongs to.
    row("the note beyond 75 goes stale with its result", {"type age 80", "type ldlReduction 0.5", "type age 95"}, {"age"}, risk + changeToTreat + QStringList{"ldlNote"});
    row("stop greyed from 88 while ticked: not marked", {"pick smoker 1", "click stopSmoking", "type age 88"}, {}, {});
    // clang-format on
  }
  // Every row of marks_data is checked against this window by the support function.
  void marks() { CheckMarks(window); }

  // What the patient's change gives, typed in as a user would: the published smoker of 50 (5.9 %;
  // 3.4 % as a non-smoker); values by hand from the published equations and the trials' hazard
  // ratios (see the model's tests).
  void benefitOfAChange_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("benefit");
    // clang-format off
    QTest::newRow("no change: no result")         << QStringList{}                                         << " |  | ";
    // 5.9 − 3.4 = 2.5 points. Each row's last figure fits 100 divided by the points, rounded up:
    // 2.5 gives 40, 1.3 gives 76.9 shown as 77, and 4.4 gives 22.7 shown as 23.
    QTest::newRow("stops smoking")                << QStringList{"click stopSmoking"}                      << "3.4 % | 2.5 points | 40";
    QTest::newRow("LDL-C 1 mmol/L")               << QStringList{"type ldlReduction 1"}                    << "4.6 % | 1.3 points | 77";
    QTest::newRow("PAS 10 mmHg: the shown risks") << QStringList{"type systolicReduction 10"}              << "4.8 % | 1.1 points | 91";
    QTest::newRow("all three")                    << QStringList{"click stopSmoking", "type ldlReduction 1.5", "type systolicReduction 20"} << "1.5 % | 4.4 points | 23";
    QTest::newRow("a change emptied")             << QStringList{"type ldlReduction 1", "type ldlReduction "} << " |  | ";
    // A second click unticks the box, so no change remains.
    QTest::newRow("stops, ticked twice")          << QStringList{"click stopSmoking", "click stopSmoking"} << " |  | ";
    // Reductions of zero count as no change, not as a change with no benefit.
    QTest::newRow("reductions of 0: no change")   << QStringList{"type ldlReduction 0", "type systolicReduction 0.0"} << " |  | ";
    // The difference rounds to 0.0 points, and no number needed to treat is shown for it.
    QTest::newRow("a reduction too small to show") << QStringList{"type ldlReduction 0.01"}                << "5.9 % | 0.0 points | ";
    // clang-format on
  }
  void benefitOfAChange() {
    QFETCH(QStringList, steps);
    QFETCH(QString, benefit);
    EnterPublishedPerson(0, 0, QStringLiteral("50"));
    ActAll(window, steps);
    QCOMPARE(Benefit(), benefit);
    // Entering a change must never alter the risk shown for the patient as they are.
    QCOMPARE(Shown("risk"), QStringLiteral("5.9 %"));
    QCOMPARE(InvalidInputs(window), QStringList{});
    // The fully qualified call checks the whole window, the change's fields included, unlike the
    // member of the same name.
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Stopping smoking is for a smoker: greyed for a non-smoker, where a tick left from before is
  // not used and not marked; nothing moves.
  void stopSmokingOnlyForASmoker() {
    // The opening patient does not smoke, so the box starts greyed.
    auto* stop = Find<CheckBox>(window, "stopSmoking");
    QList<QRect> before;
    for (QWidget* child : window->findChildren<QWidget*>()) before << child->geometry();
    QVERIFY(!stop->isEnabled());
    // Clicking the greyed box leaves it unticked.
    Act(window, QStringLiteral("click stopSmoking"));
    QVERIFY(!stop->isChecked());
    Pick("smoker", 1);
    QVERIFY(stop->isEnabled());
    Act(window, QStringLiteral("click stopSmoking"));
    QVERIFY(stop->isChecked());
    // 2.00 and 0.50 g/L: 5.7 %, 3.3 % as a non-smoker.
    QCOMPARE(Shown("risk") + " | " + Benefit(), QStringLiteral("5.7 % | 3.3 % | 2.4 points | 42"));
    Pick("smoker", 0);
    QVERIFY(!stop->isEnabled());
    // The tick survives on the greyed box but is not applied: the risk drops to the non-smoker's
    // 3.3 % and no change is shown.
    QVERIFY(stop->isChecked());
    QCOMPARE(Shown("risk") + " | " + Benefit(), QStringLiteral("3.3 % |  |  | "));
    QCOMPARE(InvalidInputs(window), QStringList{});
    QList<QRect> after;
    for (QWidget* child : window->findChildren<QWidget*>()) after << child->geometry();
    QCOMPARE(after, before);
  }

  // Stopping counts where the model gives a non-smoker a lower risk. SCORE2-OP's smoking term for
  // men, 0.3524 - 0.0247 (age - 73), is below 0 from 88: there the box is greyed, the note says
  // why, and a tick changes nothing. The published smoker (140 mmHg, 5.5 and 1.3 mmol/L) at the
  // row's age; values by hand from the published equations (see the model's tests).
  void stopSmokingWhereTheModelCountsIt_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("ldl");
    QTest::addColumn<bool>("counts");
    QTest::addColumn<QString>("benefit");
    // clang-format off
    QTest::newRow("man of 86: 29.0 % to 28.1 %")  << 0 << "86" << ""  << true  << "28.1 % | 0.9 points | 112";
    QTest::newRow("man of 87: 30.2 % to 30.0 %")  << 0 << "87" << ""  << true  << "30.0 % | 0.2 points | 500";
    QTest::newRow("man of 88: no change")         << 0 << "88" << ""  << false << " |  | ";
    QTest::newRow("man of 89: no change")         << 0 << "89" << ""  << false << " |  | ";
    // The box is greyed at 89, yet an LDL-C reduction still counts: 32.6 − 26.5 = 6.1 points.
    QTest::newRow("man of 89, LDL-C on 32.6 %")   << 0 << "89" << "1" << false << "26.5 % | 6.1 points | 17";
    // The women's smoking term stays positive at 89, so stopping still lowers the risk.
    QTest::newRow("woman of 89: 30.5 % to 28.5 %") << 1 << "89" << "" << true  << "28.5 % | 2.0 points | 50";
    // clang-format on
  }
  void stopSmokingWhereTheModelCountsIt() {
    QFETCH(int, sex);
    QFETCH(QString, age);
    QFETCH(QString, ldl);
    QFETCH(bool, counts);
    QFETCH(QString, benefit);
    const QList<QRect> before = Geometries();
    EnterPublishedPerson(0, sex, age);
    auto* stop = Find<CheckBox>(window, "stopSmoking");
    // The click comes before the LDL-C text; where the box is greyed it stays unticked, which is
    // what `counts` false expects.
    Act(window, QStringLiteral("click stopSmoking"));
    TypeInto(EditNamed("ldlReduction"), ldl);
    QCOMPARE(stop->isEnabled(), counts);
    QCOMPARE(stop->isChecked(), counts);
    QCOMPARE(SmokingNote(), counts ? QString() : kStopSmokingNote);
    QCOMPARE(Benefit(), benefit);
    // The reduction shown is never negative, even at ages where the model gives the smoker the
    // lower risk.
    QVERIFY(!Shown("absoluteReduction").startsWith(u'-'));
    QCOMPARE(InvalidInputs(window), QStringList{});
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QCOMPARE(Geometries(), before);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // A tick given at 87 stays on the greyed box from 88, where it changes nothing and is left out
  // of the copy, and counts again back at 87. The note is for a smoker: a non-smoker's box is
  // greyed for want of smoking. The note fits its line.
  void stopSmokingAcrossTheAgeOf88() {
    EnterPublishedPerson(0, 0, QStringLiteral("87"));
    auto* stop = Find<CheckBox>(window, "stopSmoking");
    Act(window, QStringLiteral("click stopSmoking"));
    QCOMPARE(Benefit(), QStringLiteral("30.0 % | 0.2 points | 500"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Up);
    // One step up crosses into 88, where the box greys and the change goes empty.
    QCOMPARE(Shown("age") + " | " + Shown("risk"), QStringLiteral("88 | 31.4 %"));
    QVERIFY(!stop->isEnabled());
    QVERIFY(stop->isChecked());
    QCOMPARE(SmokingNote(), kStopSmokingNote);
    QCOMPARE(Benefit(), QStringLiteral(" |  | "));
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    // The copy is made from the menu action; the text that introduces a change's results must be
    // absent from the clipboard.
    window->findChild<QAction*>("CopierResultats1")->trigger();
    QVERIFY(!QApplication::clipboard()->text().contains(QStringLiteral("Si le patient")));
    auto* label = Find<QLabel>(window, "smokingNote");
    // Measured in the label's own font: the full note must fit the label's inner width, so it
    // shows on one line.
    QVERIFY(label->fontMetrics().horizontalAdvance(kStopSmokingNote) <=
            label->contentsRect().width());
    // A woman of 88 still gains from stopping, so the box is enabled again and the note
    // disappears.
    Pick("sex", 1);
    QVERIFY(stop->isEnabled());
    QCOMPARE(SmokingNote(), QString());
    Pick("sex", 0);
    // A non-smoker's box is greyed without the note, which concerns smokers only.
    Pick("smoker", 0);
    QVERIFY(!stop->isEnabled());
    QCOMPARE(SmokingNote(), QString());
    Pick("smoker", 1);
    QCOMPARE(SmokingNote(), kStopSmokingNote);
    // Back at 87 the tick left on the box counts again, with the same benefit as at the start.
    QTest::keyClick(EditNamed("age"), Qt::Key_Down);
    QVERIFY(stop->isEnabled());
    QCOMPARE(SmokingNote(), QString());
    QCOMPARE(Benefit(), QStringLiteral("30.0 % | 0.2 points | 500"));
  }

  // The LDL-C reduction is in the window's unit and switches with the cholesterols; its hint and
  // unit follow. 0.50 g/L is 1.29 mmol/L at 2.58.
  void ldlReductionFollowsTheUnitSwitch() {
    Pick("smoker", 1);
    // 0.50 g/L is below the opening non-HDL of 1.50 g/L, so it is taken as a valid change.
    TypeInto(EditNamed("ldlReduction"), QStringLiteral("0.50"));
    // 5.7 % to 4.1 %.
    const QString benefit = QStringLiteral("4.1 % | 1.6 points | 63");
    QCOMPARE(Benefit(), benefit);
    // One unit switch: the item picked, the unit the label and hint should name, and the
    // reduction's expected text.
    struct TSwitch {
      int item;
      QString unit, text;
    };
    // The order matters: mmol/L first converts 0.50 to 1.29, then g/L brings 1.29 / 2.58 back to
    // 0.50.
    for (const TSwitch& to : {TSwitch{kMmol, "mmol/L", "1.29"}, TSwitch{kGrams, "g/L", "0.50"}}) {
      Pick("unit", to.item);
      QCOMPARE(Shown("ldlReduction"), to.text);
      QCOMPARE(Find<QLabel>(window, "ldlReductionUnit")->text(), to.unit);
      QCOMPARE(EditNamed("ldlReduction")->statusTip(),
               QStringLiteral("Baisse du LDL-C en %1, au-dessous du non-HDL ; vide : aucune")
                   .arg(to.unit));
      // The change's results survive both conversions unchanged.
      QCOMPARE(Benefit(), benefit);
    }
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
  }

  // A value with no equivalent in the other unit: the switch refuses it, and every unit named
  // beside or under a field stays the one its text is in, so no reduction is typed in the wrong
  // one.
  void refusedUnitSwitchKeepsTheUnitsNamed_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("hints");
    const QString ldlHint =
        QStringLiteral("Baisse du LDL-C en g/L, au-dessous du non-HDL ; vide : aucune");
    // Total is filled with a value that cannot be converted, the switch to mmol/L is refused, and
    // the list and all three hints stay in g/L.
    QTest::newRow("cholesterols") << "unit"
                                  << "total" << kMmol << "g/L"
                                  << QStringList{"total",        "Cholestérol total en g/L",
                                                 "hdl",          "Cholestérol HDL en g/L",
                                                 "ldlReduction", ldlHint};
    // The HbA1c list stays on "%", with the per cent hint.
    QTest::newRow("HbA1c") << "hba1cUnit"
                           << "hba1c" << kMmolPerMol << "%" << QStringList{"hba1c", "HbA1c en %"};
  }
  void refusedUnitSwitchKeepsTheUnitsNamed() {
    QFETCH(QString, list);
    QFETCH(QString, field);
    QFETCH(int, to);
    QFETCH(QString, unit);
    QFETCH(QStringList, hints);
    // Diabetes is picked so the HbA1c field is in use; the cholesterol row does not need it.
    Pick("diabetes", 1);
    PasteInto(EditNamed(qPrintable(field)), QStringLiteral("1e4932"));
    // Cleared so the comparison below counts only the box raised by the refused switch.
    dialogs->errors.clear();
    Pick(qPrintable(list), to);
    QCOMPARE(dialogs->errors, QStringList{QStringLiteral("Débordement en virgule flottante.")});
    QCOMPARE(Shown(field), QStringLiteral("1e4932"));
    QCOMPARE(ListNamed(qPrintable(list))->currentText(), unit);
    // `hints` holds pairs, a field name followed by its expected hint, hence the step of two.
    for (qsizetype i = 0; i < hints.size(); i += 2) {
      QCOMPARE(EditNamed(qPrintable(hints[i]))->statusTip(), hints[i + 1]);
    }
    // In both rows the reduction's unit stays g/L: a refused cholesterol switch must not rename
    // it, and an HbA1c switch never touches it.
    QCOMPARE(Find<QLabel>(window, "ldlReductionUnit")->text(), QStringLiteral("g/L"));
  }

  // Beyond 75 years an LDL-C reduction brings the note on the trials, on one line beside the
  // results; the arrows across 75/76 take it away and back.
  void ldlTrialsNote_data() {
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("ldl");
    QTest::addColumn<bool>("note");
    // clang-format off
    QTest::newRow("75, LDL-C 0.5 g/L")       << "75" << "0.5" << false;
    QTest::newRow("76, LDL-C 0.5 g/L")       << "76" << "0.5" << true;
    QTest::newRow("89, LDL-C 0.01 g/L")      << "89" << "0.01" << true;
    QTest::newRow("80, no LDL-C reduction")  << "80" << ""    << false;
    QTest::newRow("80, LDL-C reduction of 0") << "80" << "0"  << false;
    // clang-format on
  }
  void ldlTrialsNote() {
    QFETCH(QString, age);
    QFETCH(QString, ldl);
    QFETCH(bool, note);
    TypeInto(EditNamed("age"), age);
    TypeInto(EditNamed("ldlReduction"), ldl);
    QCOMPARE(Note(), note ? kLdlTrialsNote : QString());
    auto* label = Find<QLabel>(window, "ldlNote");
    // Checked even in rows without a note, so the label always has room for the full text on one
    // line.
    QVERIFY(label->fontMetrics().horizontalAdvance(kLdlTrialsNote) <=
            label->contentsRect().width());
    // One step up: 75 → 76 brings the note when there is a reduction; at 89 the spin holds the
    // age, and the note stays.
    QTest::keyClick(EditNamed("age"), Qt::Key_Up);
    QCOMPARE(Note(), note || age == QStringLiteral("75") ? kLdlTrialsNote : QString());
  }

  void arithmeticErrorShowsTheBoxAndKeepsWorking() {
    const QString before = Results();
    // A total of 1e6 makes the calculation overflow: one error box, the results kept but drawn
    // stale.
    PasteInto(EditNamed("total"), QStringLiteral("1e6"));
    QCOMPARE(dialogs->errors, QStringList{QStringLiteral("Débordement en virgule flottante.")});
    QCOMPARE(Results(), before);
    QCOMPARE(StaleResults(), (QStringList{"risk", "model", "nonHdl", "category"}));
    // A good total brings back exactly the earlier results, with none stale.
    TypeInto(EditNamed("total"), QStringLiteral("2.00"));
    QCOMPARE(Results(), before);
    QCOMPARE(StaleResults(), QStringList{});
  }

  void regionHints_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("hint");
    // clang-format off
    QTest::newRow("low")       << 0 << "Pays à risque faible : France, Belgique, Espagne, Royaume-Uni...";
    QTest::newRow("moderate")  << 1 << "Pays à risque modéré : Allemagne, Italie, Portugal, Suède...";
    QTest::newRow("high")      << 2 << "Pays à risque élevé : Pologne, Hongrie, République tchèque, Croatie...";
    QTest::newRow("very high") << 3 << "Pays à risque très élevé : Russie, Ukraine, Roumanie, Bulgarie...";
    // clang-format on
  }
  void regionHints() {
    QFETCH(int, region);
    QFETCH(QString, hint);
    // Picking 3 − region first (0 ↔ 3, 1 ↔ 2) means the second pick always changes the item, so
    // the hint comes from that change.
    Pick("region", 3 - region);
    Pick("region", region);
    QCOMPARE(ListNamed("region")->statusTip(), hint);
  }

  void aboutBox() {
    // Called directly; the box's text is recorded in `dialogs->informations` rather than shown.
    window->Infos1Click();
    QCOMPARE(dialogs->informations.size(), 1);
    // Lines in the text are separated by "\r\n", and the comparisons include them.
    QVERIFY(dialogs->informations[0].startsWith(
        QStringLiteral("Score2 1.1\r\nRisque cardiovasculaire à 10 ans en Europe (SCORE2, "
                       "SCORE2-Diabète, SCORE2-OP).\r\n\r\n")));
    QVERIFY(dialogs->informations[0].contains(QStringLiteral("l'équipe Pulsaris")));
    // Where the benefit of a change comes from, and what it is worth.
    QVERIFY(dialogs->informations[0].contains(QStringLiteral(
        "\r\n\r\nSi le patient… :\r\n"
        "Cholesterol Treatment Trialists' Collaboration. Lancet 2010;376:1670-81\r\n"
        "Ettehad D et al. Lancet 2016;387:957-67\r\n"
        "Les critères de jugement de ces essais ne sont pas exactement ceux de SCORE2, "
        "et l'arrêt du tabac est compté d'emblée, comme le comptent les tableaux de "
        "l'ESC : une estimation à discuter, pas une promesse.\r\n\r\n")));
  }

  void tabOrder() {
    // Lists the names reached by tabbing from the named widget, as many as the count given; the
    // diabetes fields are absent while greyed.
    QCOMPARE(TabOrder(window, "region", 12),
             (QStringList{"region", "sex", "age", "smoker", "diabetes", "systolic", "total", "hdl",
                          "unit", "risk", "model", "nonHdl"}));
    // The change after the results, the box passed over for a non-smoker.
    QCOMPARE(TabOrder(window, "nonHdl", 7),
             (QStringList{"nonHdl", "category", "ldlReduction", "systolicReduction", "changedRisk",
                          "absoluteReduction", "numberNeededToTreat"}));
    // As a smoker, stopSmoking joins the order between the category and the LDL-C reduction.
    Pick("smoker", 1);
    QCOMPARE(TabOrder(window, "category", 3),
             (QStringList{"category", "stopSmoking", "ldlReduction"}));
    // With diabetes, its four fields enter the order after the diabetes list, in kDiabetesFields
    // order.
    Pick("diabetes", 1);
    QCOMPARE(TabOrder(window, "smoker", 10),
             (QStringList{"smoker", "diabetes", "diagnosis", "hba1c", "hba1cUnit", "egfr",
                          "systolic", "total", "hdl", "unit"}));
  }

  void theTextsAWindowShows() {
    QStringList texts;
    // citation4 is read before citation3, and the expected list follows that order.
    for (const char* name : {"ageLabel", "note", "guideline", "citation1", "citation2", "citation4",
                             "citation3", "citation5"}) {
      texts << Find<QLabel>(window, name)->text();
    }
    QCOMPARE(
        texts,
        (QStringList{
            "Âge :",
            "Pour les personnes sans maladie cardiovasculaire connue :\nSCORE2 de 40 à 69 ans, "
            "sans diabète ;\nSCORE2-Diabète de 40 à 69 ans, diabète de type 2 ;\nSCORE2-OP de "
            "70 à 89 ans, avec ou sans diabète.",
            "Catégories des recommandations ESC 2021 de prévention cardiovasculaire ; avec un "
            "diabète de 40 à 69 ans, ESC 2023 diabète.",
            "SCORE2 working group and ESC Cardiovascular risk collaboration. Eur Heart J "
            "2021;42:2439-54",
            "SCORE2-OP working group and ESC Cardiovascular risk collaboration. Eur Heart J "
            "2021;42:2455-67",
            "SCORE2-Diabetes Working Group and ESC Cardiovascular Risk Collaboration. Eur "
            "Heart J 2023;44:2544-56",
            "Recommandations ESC 2021 : Visseren FLJ et al. Eur Heart J 2021;42:3227-337",
            "Recommandations ESC 2023 diabète : Marx N et al. Eur Heart J 2023;44:4043-140"}));
  }

  // Under the "." Score2 sets, a number typed with a comma is taken as with a point: each row
  // first moves the result away. The published smoker of 50 (5.9 %); in g/L his 5.5 and 1.3 mmol/L
  // are 2.13 and 0.50, 5.4954 and 1.29 mmol/L, still 5.9 % by the published equation. The
  // diabetic man of 60 (11.0 %) with 50 mmol/mol, which is 6.725 %.
  void decimalComma_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");  // the results, then those of the change
    // The published smoker of 50, entered in mmol/L, the unit picked first so the typed values are
    // not converted.
    const QStringList man{"pick unit 0",   "pick region 0",     "pick sex 0",     "type age 50",
                          "pick smoker 1", "type systolic 140", "type total 5.5", "type hdl 1.3"};
    // The diabetic starts from the man's steps and then overrides his region, age and smoking
    // before entering the diabetes fields.
    QStringList diabetic = man;
    diabetic << QStringList{"pick region 1",   "type age 60",       "pick smoker 0",
                            "pick diabetes 1", "type diagnosis 60", "pick hba1cUnit 1",
                            "type hba1c 50",   "type egfr 90"};
    const QString published = QStringLiteral("5.9 % | SCORE2 | Risque élevé | 4.20 mmol/L");
    const QString diabetes = QStringLiteral("11.0 % | SCORE2-Diabète | Risque élevé | 4.20 mmol/L");
    // clang-format off
    QTest::newRow("total")                 << man + QStringList{"type total 7", "type total 5,5"} << "total" << "5,5" << published + " |  |  | ";
    QTest::newRow("HDL")                   << man + QStringList{"type hdl 2", "type hdl 1,3"} << "hdl" << "1,3" << published + " |  |  | ";
    // Switching to g/L rewrites the comma text with a point: 5.5 / 2.58 = 2.13, and 2.13 − 0.50 =
    // 1.63 g/L of non-HDL.
    QTest::newRow("both, switched to g/L") << man + QStringList{"type total 7", "type total 5,5", "type hdl 1,3", "pick unit 1"} << "total" << "2.13" << "5.9 % | SCORE2 | Risque élevé | 1.63 g/L |  |  | ";
    QTest::newRow("LDL-C reduction")       << man + QStringList{"type ldlReduction 1,0"} << "ldlReduction" << "1,0" << published + " | 4.6 % | 1.3 points | 77";
    QTest::newRow("PAS reduction")         << man + QStringList{"type systolicReduction 10,0"} << "systolicReduction" << "10,0" << published + " | 4.8 % | 1.1 points | 91";
    QTest::newRow("eGFR")                  << diabetic + QStringList{"type egfr 60", "type egfr 90,0"} << "egfr" << "90,0" << diabetes + " |  |  | ";
    // 50,0 mmol/mol is read as 50 and switched to 6.725 %, the per cent text of
    // hba1cUnitSwitchRoundTrip.
    QTest::newRow("HbA1c, switched to %")  << diabetic + QStringList{"type hba1c 70", "type hba1c 50,0", "pick hba1cUnit 0"} << "hba1c" << "6.725" << diabetes + " |  |  | ";
    // clang-format on
  }
  void decimalComma() {
    QFETCH(QStringList, steps);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Plays every step of the row in order against the window.
    ActAll(window, steps);
    QCOMPARE(Shown(field), text);
    // The expected text joins the four results and the three results of the change, in that order.
    QCOMPARE(Results() + QStringLiteral(" | ") + Benefit(), expected);
    QCOMPARE(InvalidInputs(window), QStringList{});
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }
};

// Builds the test executable's main for this class; the moc include after it supplies the
// meta-object code QTest needs to find the private slots.
PULSARIS_OFFSCREEN_TEST_MAIN(TestScore2Window)
#include "tst_score2_window.moc"
