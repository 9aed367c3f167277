// The Lipides window as a user meets it: typing, picking, ticking, the unit switch, the keyboard,
// the marks, the hints, the menu and its place in the shell. Expected results are worked out by
// hand: the LDL-C read in g/L at two decimals (a mmol/L value ÷ 2.58 first), the untreated LDL-C
// projected with the therapy's average reduction, each step's expected LDL-C from it.

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "core/numeric_text.h"
#include "lipids/lipid_window.h"
#include "shell/module_table.h"
#include "support/gui_test_support.h"
#include "support/marks_test_support.h"
#include "support/module_window_fixture.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/result_marks.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// The items of the lists, as the window lists them.
constexpr int kMmol = 0;
// Indexes into the two LDL-C unit items, used in "pick ldlUnit %1" steps; the mmol/L item comes
// first. The three therapy constants below follow the order the labels test checks for the therapy
// list: 2 is the high-intensity statin, 3 adds ezetimibe, 4 is the PCSK9 inhibitor alone.
constexpr int kGrams = 1;
constexpr int kHighStatin = 2;
constexpr int kHighStatinEzetimibe = 3;
constexpr int kPcsk9Alone = 4;

// ASCVD on a high-intensity statin at 0.80 g/L: very high risk, projected untreated 1.60 g/L.
const QStringList kAscvdOnStatin{"click ascvd", "pick therapy 2", "type ldl 0.80"};

// Takes the base steps by value, so shared lists such as kAscvdOnStatin stay untouched when a row
// appends its own steps, e.g. With(kAscvdOnStatin, {"type ldl abc"}) gives four steps.
QStringList With(QStringList steps, const QStringList& more) {
  steps << more;
  return steps;
}

// The risk text shown when nothing classifies the patient. With a therapy picked the window words
// it differently (row 26 asks for the untreated LDL-C "mesuré" and a SCORE2 "calculé avant
// traitement"), so this constant only matches when no therapy is chosen.
const QString kUnknown = QStringLiteral(
    "Catégorie de risque inconnue : renseigner une situation, le LDL-C sans traitement ou un "
    "SCORE2 ; sans catégorie, ni objectif ni conduite");

}  // namespace

// One window is opened per test through the fixture, which exposes it as window along with the
// recorded dialogs and the shell form used in shellEntry.
class TestLipidWindow : public ModuleWindowTest<TFlipid> {
  Q_OBJECT

 public:
  TestLipidWindow() : ModuleWindowTest(TModule::Lipids) {}

 private:
  // Looks a result pane up by object name ("risk", "goal" or "treatment") so a test can reach its
  // document, palette, scroll bar or accessible description.
  QPlainTextEdit* Field(const char* name) const { return Find<QPlainTextEdit>(window, name); }
  // The line of a result that starts so; empty when there is none.
  QString Line(const char* field, const QString& start) const {
    // Scans the shown text line by line and returns the first match. A later line with the same
    // start is never seen, and a missing line gives an empty string, which fails any comparison
    // against a non-empty expectation.
    for (const QString& line : Shown(field).split(u'\n')) {
      if (line.startsWith(start)) return line;
    }
    return {};
  }

 private slots:
  // Its menu entry, side-bar button and caption, and where the keyboard starts.
  void offeredByTheMainWindow() {
    // The four strings cover the menu text, the side-bar button, the caption and the object name
    // of the first control to get focus, which is "ldl".
    QCOMPARE(HowTheMainWindowOffers(TModule::Lipids),
             (QStringList{"Lipides", "Lipides | Lipides - objectif de LDL-C et traitement",
                          "Lipides | Lipides - objectif de LDL-C et traitement", "ldl"}));
  }

  // Nothing typed, nothing ticked: no category, so no goal and no conduct; what depends on a
  // therapy or a diabetes is greyed.
  void opensWithItsStartValues() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Lipides"));
    // 760 x 677 is the opening size. The same window's client size is checked against
    // TFlipid::kClientSize in shellEntry.
    QCOMPARE(window->size(), QSize(760, 677));
    QCOMPARE(TextOf(window, "ldl"), QString());
    QCOMPARE(ListNamed("ldlUnit")->currentText(), QStringLiteral("g/L"));
    // Tag holds the picked index, so kGrams (1) here and kMmol (0) after a switch confirm that the
    // list and the value it carries agree.
    QCOMPARE(ListNamed("ldlUnit")->Tag, kGrams);
    QCOMPARE(ListNamed("therapy")->currentText(), QStringLiteral("Aucun"));
    QCOMPARE(ListNamed("diabetes")->currentText(), QStringLiteral("Non"));
    QCOMPARE(ListNamed("diabetesType")->currentText(), QString::fromUtf8("Non précisé"));
    QCOMPARE(ListNamed("familialHypercholesterolaemia")->currentText(), QStringLiteral("Non"));
    // These four depend on a therapy or a diabetes. At opening the therapy is "Aucun" and the
    // diabetes is "Non", so each must be disabled. The name is passed as the failure message so a
    // failing widget is named.
    for (const char* greyed :
         {"untreatedLdl", "untreatedLdlUnit", "score2BeforeTherapy", "diabetesType"}) {
      QVERIFY2(!Find<QWidget>(window, greyed)->isEnabled(), greyed);
    }
    // With no input there is no category, so the goal and treatment panes stay empty instead of
    // showing a default.
    QCOMPARE(Shown("risk"), kUnknown);
    QCOMPARE(Shown("goal"), QString());
    QCOMPARE(Shown("treatment"), QString());
    QCOMPARE(Find<QLabel>(window, "averagesNote")->text(),
             QString::fromUtf8("Valeurs attendues : moyennes ; la réponse varie d'un patient à "
                               "l'autre ; contrôler le LDL-C 4 à 6 semaines après chaque "
                               "changement"));
    // The keyboard must start in the LDL-C field. keyboardOnly depends on this before it types its
    // first value.
    QCOMPARE(window->focusWidget(), Find<QWidget>(window, "ldl"));
    // A freshly opened window must neither mark any input nor draw any result stale. These two
    // checks, and the empty error list, close most tests that act on the window.
    QCOMPARE(InvalidInputs(window), QStringList{});
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The hand-worked patients typed in: the category, the goal line, the line that starts the
  // proposal (or what stands for it) as the window shows them.
  void patients_data() {
    // Each row gives the user steps and the three texts expected. The risk is compared whole, the
    // goal on its first line only, and the conduct on the first treatment line that starts with
    // the conduct's first word.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("risk");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("conduct");
    // clang-format off
    QTest::newRow("1: ASCVD, high statin, 0.80 g/L") << kAscvdOnStatin
        << "Risque très élevé (MCVA documentée)"
        << "Objectif : LDL-C < 0.55 g/L (< 1.4 mmol/L) et baisse ≥ 50 % — recommandé (I A)"
        << "Proposition : + ézétimibe ≈ 0.56 g/L (objectif non atteint en moyenne) — recommandé (I B)";
    // With no therapy the 0.65 g/L typed is itself the untreated value. A high-intensity statin
    // halves it: 0.65 x 0.5 = 0.325, shown as 0.33, under the 0.70 high-risk goal.
    QTest::newRow("2: eGFR 45, untreated 0.65 g/L") << QStringList{"type egfr 45", "type ldl 0.65"}
        << "Risque élevé (insuffisance rénale chronique)"
        << "Objectif : LDL-C < 0.70 g/L (< 1.8 mmol/L) et baisse ≥ 50 % — recommandé (I A)"
        << "Proposition : statine de forte intensité ≈ 0.33 g/L — recommandé (I A)";
    QTest::newRow("3: dialysis, no ASCVD, untreated 1.30 g/L") << QStringList{"click dialysis", "type ldl 1.30"}
        << "Risque très élevé (insuffisance rénale chronique)"
        << "Objectif (à titre indicatif) : LDL-C < 0.55 g/L (< 1.4 mmol/L) et baisse ≥ 50 %"
        << "Dialyse sans MCVA : débuter une statine n'est pas recommandé (ESC/EAS 2019, III A)";
    QTest::newRow("5: SCORE2 12 % before a high statin, 0.80 g/L")
        << QStringList{"pick therapy 2", "type score2 12", "click score2BeforeTherapy", "type ldl 0.80"}
        << "Risque élevé (SCORE2)"
        << "Objectif : LDL-C < 0.70 g/L (< 1.8 mmol/L) et baisse ≥ 50 % — recommandé (I A)"
        << "Proposition : + ézétimibe ≈ 0.56 g/L — recommandé (I B)";
    QTest::newRow("8: ASCVD, high statin + ezetimibe, 0.80 g/L") << QStringList{"click ascvd", "pick therapy 3", "type ldl 0.80"}
        << "Risque très élevé (MCVA documentée)"
        << "Objectif : LDL-C < 0.55 g/L (< 1.4 mmol/L) et baisse ≥ 50 % — recommandé (I A)"
        << "Proposition : + inhibiteur de PCSK9 ≈ 0.34 g/L — recommandé (I A)";
    // A moderate statin reduces by 30 %: 1.50 / 0.70 = 2.143 untreated, and a high-intensity
    // statin gives 2.143 x 0.5 = 1.07, well above 0.55.
    QTest::newRow("9: ASCVD, moderate statin, 1.50 g/L") << QStringList{"click ascvd", "pick therapy 1", "type ldl 1.50"}
        << "Risque très élevé (MCVA documentée)"
        << "Objectif : LDL-C < 0.55 g/L (< 1.4 mmol/L) et baisse ≥ 50 % — recommandé (I A)"
        << "Proposition : statine de forte intensité ≈ 1.07 g/L (objectif non atteint en moyenne) — recommandé (I A)";
    QTest::newRow("11: ASCVD, PCSK9 inhibitor alone, 0.60 g/L") << QStringList{"click ascvd", "pick therapy 4", "type ldl 0.60"}
        << "Risque très élevé (MCVA documentée)"
        << "Objectif : LDL-C < 0.55 g/L (< 1.4 mmol/L) et baisse ≥ 50 % — recommandé (I A)"
        << "Objectif non atteint avec ces traitements";
    QTest::newRow("14: young diabetic, untreated 1.00 g/L") << QStringList{"pick diabetes 2", "type ldl 1.00"}
        << "Risque modéré (diabète)\nDiabète : le SCORE2 ne s'applique pas ; le SCORE2-Diabetes (recommandations diabète ESC 2023) a ses propres seuils, non repris ici"
        << "Objectif : LDL-C < 1.00 g/L (< 2.6 mmol/L) — devrait être envisagé (IIa A)"
        << "Stratégie (ESC/EAS 2025, tableau 4) : modification du mode de vie ; envisager un médicament si le LDL-C reste non contrôlé — devrait être envisagé (IIa A)";
    QTest::newRow("17: organ damage, type not stated, untreated 0.60 g/L") << QStringList{"pick diabetes 4", "type ldl 0.60"}
        << "Risque très élevé (diabète)\nDiabète : le SCORE2 ne s'applique pas ; le SCORE2-Diabetes (recommandations diabète ESC 2023) a ses propres seuils, non repris ici"
        << "Objectif : LDL-C < 0.55 g/L (< 1.4 mmol/L) et baisse ≥ 50 % — classe : préciser le type de diabète"
        << "Préciser le type de diabète : une statine est recommandée dans le diabète de type 1 à risque élevé ou très élevé (ESC/EAS 2019, I A)";
    QTest::newRow("16: the same, type 1") << QStringList{"pick diabetes 4", "pick diabetesType 1", "type ldl 0.60"}
        << "Risque très élevé (diabète)\nDiabète : le SCORE2 ne s'applique pas ; le SCORE2-Diabetes (recommandations diabète ESC 2023) a ses propres seuils, non repris ici"
        << "Objectif : LDL-C < 0.55 g/L (< 1.4 mmol/L) et baisse ≥ 50 % — recommandé (I C)"
        << "Proposition : statine de forte intensité ≈ 0.30 g/L — recommandé (I A)";
    // The measured untreated 2.00 g/L is at least 1.90, which alone makes the risk high. The
    // ezetimibe step is still reckoned from the current 0.80 g/L: 0.80 x 0.35 / 0.50 = 0.56, under
    // 0.70.
    QTest::newRow("24: high statin 0.80 g/L, measured untreated 2.00 g/L") << QStringList{"pick therapy 2", "type ldl 0.80", "type untreatedLdl 2.00"}
        << "Risque élevé (LDL-C sans traitement ≥ 1,90 g/L)"
        << "Objectif : LDL-C < 0.70 g/L (< 1.8 mmol/L) et baisse ≥ 50 % — recommandé (I A)"
        << "Proposition : + ézétimibe ≈ 0.56 g/L — recommandé (I B)";
    // 0.98 on a high-intensity statin projects to 1.96 g/L. Only a measured untreated value counts
    // toward the 1.90 threshold, so the category stays unknown. The goal pane's first line is then
    // this estimate, and the treatment stays empty.
    QTest::newRow("26: high statin 0.98 g/L, nothing else: unknown") << QStringList{"pick therapy 2", "type ldl 0.98"}
        << "Catégorie de risque inconnue : renseigner une situation, le LDL-C mesuré sans traitement ou un SCORE2 calculé avant traitement ; sans catégorie, ni objectif ni conduite"
        << "LDL-C sans traitement (estimé) : 1.96 g/L — base du critère de baisse ≥ 50 %" << "";
    // 4.88 / 2.58 = 1.891, read as 1.89 g/L, just under 1.90, so no category. The next row's 4.90
    // / 2.58 = 1.899 reads 1.90 and reaches it.
    QTest::newRow("29: untreated 4.88 mmol/L reads 1.89 g/L: unknown") << QStringList{"pick ldlUnit 0", "type ldl 4.88"}
        << kUnknown << "LDL-C sans traitement (mesuré) : 4.88 mmol/L — base du critère de baisse ≥ 50 %" << "";
    // In mmol/L the goal line puts mmol/L first and g/L in brackets, and the projection stays in
    // mmol/L: 4.90 x 0.5 = 2.45, above 1.8.
    QTest::newRow("28: untreated 4.90 mmol/L reads 1.90 g/L") << QStringList{"pick ldlUnit 0", "type ldl 4.90"}
        << "Risque élevé (LDL-C sans traitement ≥ 1,90 g/L)"
        << "Objectif : LDL-C < 1.8 mmol/L (< 0.70 g/L) et baisse ≥ 50 % — recommandé (I A)"
        << "Proposition : statine de forte intensité ≈ 2.45 mmol/L (objectif non atteint en moyenne) — recommandé (I A)";
    QTest::newRow("33: FH, untreated 2.50 g/L, pregnancy possible") << QStringList{"pick familialHypercholesterolaemia 1", "type ldl 2.50", "click pregnancyPossible"}
        << "Risque élevé (hypercholestérolémie familiale, LDL-C sans traitement ≥ 1,90 g/L)"
        << "Objectif : LDL-C < 0.70 g/L (< 1.8 mmol/L) et baisse ≥ 50 % — recommandé (I A)"
        << "Aucun hypolipémiant proposé : projet de grossesse, grossesse ou allaitement (ESC/EAS 2019, encadré 6) ; statine non recommandée sans contraception efficace (III C) ; hypercholestérolémie familiale sévère : chélateurs des acides biliaires et/ou aphérèse des LDL peuvent être envisagés (ESC/EAS 2019, encadré 6)";
    // Greyed again with no therapy: the box and the untreated LDL-C no longer count.
    QTest::newRow("SCORE2 box and untreated LDL-C greyed by going back to no therapy")
        << QStringList{"pick therapy 2", "type score2 12", "click score2BeforeTherapy", "type untreatedLdl 2.00", "pick therapy 0", "type ldl 0.80"}
        << "Risque élevé (SCORE2)"
        << "Objectif : LDL-C < 0.70 g/L (< 1.8 mmol/L) et baisse ≥ 50 % — recommandé (I A)"
        << "Stratégie (ESC/EAS 2025, tableau 4) : modification du mode de vie ; envisager un médicament si le LDL-C reste non contrôlé — devrait être envisagé (IIa A)";
    // clang-format on
  }
  // An empty conduct means the treatment pane must be blank. Otherwise the first word of the
  // expected line, such as "Proposition", "Objectif" or "Dialyse", selects which treatment line is
  // compared.
  void patients() {
    QFETCH(QStringList, steps);
    QFETCH(QString, risk);
    QFETCH(QString, goal);
    QFETCH(QString, conduct);
    ActAll(window, steps);
    QCOMPARE(Shown("risk"), risk);
    // Only the first goal line is compared, because further lines (the untreated LDL-C and the
    // reduction needed) vary between rows and are checked in copy and decimalCommaOrPoint.
    QCOMPARE(Shown("goal").section(u'\n', 0, 0), goal);
    if (conduct.isEmpty()) {
      QCOMPARE(Shown("treatment"), QString());
    } else {
      QCOMPARE(Line("treatment", conduct.section(u' ', 0, 0)), conduct);
    }
    QCOMPARE(InvalidInputs(window), QStringList{});
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Below very high risk, the step that would add a PCSK9 inhibitor is read greyed, under the
  // line that reserves it: FH on a high statin + ezetimibe at 0.80 g/L, 2.29 x 0.15 = 0.34.
  void reservedStepGreyed() {
    // FH without another factor is high risk. 0.80 on a high-intensity statin plus ezetimibe
    // projects to 0.80 / 0.35 = 2.29 untreated.
    ActAll(window, {"pick familialHypercholesterolaemia 1", "pick therapy 3", "type ldl 0.80"});
    QCOMPARE(Shown("treatment"),
             QString::fromUtf8("Objectif non atteint avec ces traitements\n"
                               "Inhibiteur de PCSK9 : réservé au risque très élevé (ESC/EAS 2019)\n"
                               "– + inhibiteur de PCSK9 ≈ 0.34 g/L\n"
                               "Acide bempédoïque : à envisager en ajout de la statine à dose "
                               "maximale tolérée, avec ou sans ézétimibe (ESC/EAS 2025, IIa C) ; "
                               "effet moyen non chiffré ici"));
    // The disabled text colour of the pane's own palette is the greyed colour the window must use
    // for the reserved step.
    const QColor greyed = Field("treatment")->palette().color(QPalette::Disabled, QPalette::Text);
    QTextDocument* document = Field("treatment")->document();
    // Reads the foreground of the first text fragment of a block (0-based). Block 1 is the
    // "réservé" line, block 2 the reserved step and block 3 the bempedoic acid line.
    const auto colour = [&](int block) {
      return document->findBlockByNumber(block)
          .begin()
          .fragment()
          .charFormat()
          .foreground()
          .color();
    };
    // Only the reserved step itself is greyed. The line explaining the reservation and the
    // following line keep the normal colour.
    QCOMPARE(colour(2), greyed);
    QVERIFY(colour(1) != greyed);
    QVERIFY(colour(3) != greyed);
    // Very high risk: no greyed line once FH has another risk factor.
    Act(window, QStringLiteral("pick familialHypercholesterolaemia 2"));
    QVERIFY(!Shown("treatment").contains(QString::fromUtf8("réservé")));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      QVERIFY(block.begin().fragment().charFormat().foreground().color() != greyed);
    }
  }

  // The therapy greys the untreated LDL-C and the SCORE2 box; the diabetes list the type.
  void greyedWhatIsNotUsed_data() {
    // The enabled column lists which of the three dependent controls must be enabled after the
    // steps. Any control not listed must be disabled.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("enabled");
    // clang-format off
    QTest::newRow("opening") << QStringList{} << QStringList{};
    // Any therapy, including index 4 (the PCSK9 inhibitor without statin), enables the untreated
    // LDL-C and the SCORE2-before-therapy box. Returning to index 0 greys both again.
    QTest::newRow("a therapy") << QStringList{"pick therapy 1"} << QStringList{"untreatedLdl", "score2BeforeTherapy"};
    QTest::newRow("PCSK9 inhibitor alone") << QStringList{"pick therapy 4"} << QStringList{"untreatedLdl", "score2BeforeTherapy"};
    QTest::newRow("back to none") << QStringList{"pick therapy 1", "pick therapy 0"} << QStringList{};
    // Diabetes index 1 ("Aucune de ces situations") already enables the type. Going back to index
    // 0 ("Non") greys it again.
    QTest::newRow("diabetes, none of the situations") << QStringList{"pick diabetes 1"} << QStringList{"diabetesType"};
    QTest::newRow("diabetes undone") << QStringList{"pick diabetes 3", "pick diabetes 0"} << QStringList{};
    // clang-format on
  }
  void greyedWhatIsNotUsed() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, enabled);
    ActAll(window, steps);
    // Checks both directions: each control is enabled exactly when the row lists it.
    for (const char* name : {"untreatedLdl", "score2BeforeTherapy", "diabetesType"}) {
      QCOMPARE(Find<QWidget>(window, name)->isEnabled(), enabled.contains(name));
    }
  }

  // 0.80 g/L is 2.06 mmol/L and back; 2.00 g/L 5.16. 0.5449 g/L reads 0.54 and is written 1.40,
  // which reads 0.54 again (1.41 would read 0.55). No result moves either way.
  void unitSwitchRoundTrip_data() {
    // ldl and untreated are the texts expected after switching to mmol/L. back is the LDL-C text
    // after switching to g/L again. goal is the first goal line in mmol/L.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("ldl");
    QTest::addColumn<QString>("untreated");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("goal");
    // clang-format off
    QTest::newRow("ASCVD, high statin, 0.80 and 2.00 g/L") << With(kAscvdOnStatin, {"type untreatedLdl 2.00"})
        << "2.06" << "5.16" << "0.80" << "Objectif : LDL-C < 1.4 mmol/L (< 0.55 g/L) et baisse ≥ 50 % — recommandé (I A)";
    QTest::newRow("0.5449 g/L, at the very high goal") << QStringList{"click ascvd", "pick therapy 2", "type ldl 0.5449", "type untreatedLdl 1.20"}
        << "1.40" << "3.10" << "0.54" << "Objectif : LDL-C < 1.4 mmol/L (< 0.55 g/L) et baisse ≥ 50 % — recommandé (I A)";
    // With no therapy the untreated field is greyed and empty, and stays empty after the switch.
    // 0.65 x 2.58 = 1.677 is written 1.68.
    QTest::newRow("untreated, no therapy: the greyed field follows") << QStringList{"type egfr 45", "type ldl 0.65"}
        << "1.68" << "" << "0.65" << "Objectif : LDL-C < 1.8 mmol/L (< 0.70 g/L) et baisse ≥ 50 % — recommandé (I A)";
    // clang-format on
  }
  void unitSwitchRoundTrip() {
    QFETCH(QStringList, steps);
    QFETCH(QString, ldl);
    QFETCH(QString, untreated);
    QFETCH(QString, back);
    QFETCH(QString, goal);
    ActAll(window, steps);
    // Risk and conduct are captured in g/L so the switch can be shown to leave the verdicts
    // unchanged.
    const QString risk = Shown("risk");
    const QString conduct = Shown("treatment");
    Act(window, QStringLiteral("pick ldlUnit %1").arg(kMmol));
    QCOMPARE(TextOf(window, "ldl"), ldl);
    QCOMPARE(TextOf(window, "untreatedLdl"), untreated);
    QCOMPARE(ListNamed("ldlUnit")->Tag, kMmol);
    // The status tips and the untreated unit label follow the switch, not only the numbers.
    QCOMPARE(EditNamed("ldl")->statusTip(),
             QString::fromUtf8("LDL-C en mmol/L, sous le traitement actuel"));
    QVERIFY(EditNamed("untreatedLdl")->statusTip().contains(QStringLiteral("en mmol/L")));
    QCOMPARE(Find<QLabel>(window, "untreatedLdlUnit")->text(), QStringLiteral("mmol/L"));
    QCOMPARE(Shown("risk"), risk);
    QCOMPARE(Shown("goal").section(u'\n', 0, 0), goal);
    // The same steps, the same verdicts, in mmol/L.
    QCOMPARE(conduct.count(QStringLiteral("objectif atteint")),
             Shown("treatment").count(QStringLiteral("objectif atteint")));
    QCOMPARE(conduct.count(u'\n'), Shown("treatment").count(u'\n'));
    Act(window, QStringLiteral("pick ldlUnit %1").arg(kGrams));
    QCOMPARE(TextOf(window, "ldl"), back);
    QCOMPARE(ListNamed("ldlUnit")->Tag, kGrams);
    QCOMPARE(EditNamed("ldl")->statusTip(),
             QString::fromUtf8("LDL-C en g/L, sous le traitement actuel"));
    QCOMPARE(Find<QLabel>(window, "untreatedLdlUnit")->text(), QStringLiteral("g/L"));
    QCOMPARE(Shown("risk"), risk);
    // After the round trip the conduct is identical to the original, character for character, so
    // no rounding crept in.
    QCOMPARE(Shown("treatment"), conduct);
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }

  // An untreated LDL-C in g/L beyond any mmol/L: the switch says so and converts neither field;
  // the list, the hints and the unit stay on g/L, and the window keeps working.
  void unitSwitchOfAValueBeyondAnyOther() {
    ActAll(window, kAscvdOnStatin);
    // Pasted rather than typed, and outside the range the window can hold. The switch to mmol/L
    // must then refuse as a whole.
    PasteInto(EditNamed("untreatedLdl"), QStringLiteral("1e4932"));
    Pick("ldlUnit", kMmol);
    // Exactly one error dialog, the floating-point overflow message. Both fields keep their g/L
    // text, including the LDL-C, which alone would have converted.
    QCOMPARE(dialogs->errors, QStringList{QStringLiteral("Débordement en virgule flottante.")});
    QCOMPARE(TextOf(window, "ldl"), QStringLiteral("0.80"));
    QCOMPARE(TextOf(window, "untreatedLdl"), QStringLiteral("1e4932"));
    QCOMPARE(ListNamed("ldlUnit")->currentText(), QStringLiteral("g/L"));
    QCOMPARE(EditNamed("ldl")->statusTip(),
             QString::fromUtf8("LDL-C en g/L, sous le traitement actuel"));
    QCOMPARE(Find<QLabel>(window, "untreatedLdlUnit")->text(), QStringLiteral("g/L"));
    // The oversized value stays marked invalid while the rest of the window is unaffected.
    QCOMPARE(InvalidInputs(window), QStringList{"untreatedLdl"});
    // Once a readable value replaces it, the same switch succeeds: 0.80 becomes 2.06 and 2.00
    // becomes 5.16, with no new error (the count stays at 1).
    TypeInto(EditNamed("untreatedLdl"), QStringLiteral("2.00"));
    Act(window, QStringLiteral("pick ldlUnit %1").arg(kMmol));
    QCOMPARE(TextOf(window, "ldl"), QStringLiteral("2.06"));
    QCOMPARE(TextOf(window, "untreatedLdl"), QStringLiteral("5.16"));
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QCOMPARE(dialogs->errors.size(), 1);
  }

  // Every value not taken as shown is marked, and every result it feeds is drawn stale; an empty
  // field is unknown, taken as such, and an empty result carries no mark.
  void marks_data() {
    // Each row gives a name, the steps, the inputs expected to be marked and the results expected
    // to be drawn stale. CheckMarks runs them against the window.
    AddMarkColumns();
    const auto row = AddMarkRow;
    const QStringList all{"goal", "risk", "treatment"};
    // clang-format off
    row("opening", {}, {}, {});
    // Only the risk pane had shown anything, so an unreadable LDL-C can make only the risk stale.
    // The goal and treatment are empty and carry no mark.
    row("LDL-C in letters before any goal: the category alone was shown", {"type ldl abc"}, {"ldl"}, {"risk"});
    row("LDL-C in letters", With(kAscvdOnStatin, {"type ldl abc"}), {"ldl"}, all);
    row("LDL-C of 0", With(kAscvdOnStatin, {"type ldl 0"}), {"ldl"}, all);
    row("LDL-C negative, pasted", With(kAscvdOnStatin, {"paste ldl -0.80"}), {"ldl"}, all);
    // The accepted range, read in g/L at two decimals, runs from 0.01 to 20.00. 0.004 reads 0.00
    // and is refused, 0.005 reads 0.01 and is taken, and 20.01 is refused.
    row("LDL-C reading 0.00 g/L", With(kAscvdOnStatin, {"type ldl 0.004"}), {"ldl"}, all);
    row("LDL-C reading 0.01 g/L: taken", With(kAscvdOnStatin, {"type ldl 0.005"}), {}, {});
    row("LDL-C of 20.00 g/L: taken", With(kAscvdOnStatin, {"type ldl 20.00"}), {}, {});
    row("LDL-C of 20.01 g/L", With(kAscvdOnStatin, {"type ldl 20.01"}), {"ldl"}, all);
    // 51.62 / 2.58 = 20.0078, read as 20.01 g/L, so the same upper limit applies through the
    // mmol/L unit.
    row("LDL-C of 51.62 mmol/L, 20.01 g/L", With(kAscvdOnStatin, {"pick ldlUnit 0", "type ldl 51.62"}), {"ldl"}, all);
    row("LDL-C beyond any number, pasted", With(kAscvdOnStatin, {"paste ldl 1e5000"}), {"ldl"}, all);
    row("LDL-C mended", With(kAscvdOnStatin, {"type ldl abc", "type ldl 0.70"}), {}, {});
    // An emptied LDL-C is unknown, not wrong: nothing is marked and no result goes stale.
    row("LDL-C emptied", With(kAscvdOnStatin, {"type ldl "}), {}, {});
    row("untreated LDL-C in letters", With(kAscvdOnStatin, {"type untreatedLdl abc"}), {"untreatedLdl"}, all);
    // A wrong value in a field that a later step greys no longer counts, so neither its mark nor
    // the stale results remain.
    row("untreated LDL-C in letters, then greyed", With(kAscvdOnStatin, {"type untreatedLdl abc", "pick therapy 0"}), {}, {});
    row("eGFR of 0", With(kAscvdOnStatin, {"type egfr 0"}), {"egfr"}, all);
    row("eGFR negative", With(kAscvdOnStatin, {"type egfr -45"}), {"egfr"}, all);
    row("eGFR in letters", With(kAscvdOnStatin, {"type egfr abc"}), {"egfr"}, all);
    row("SCORE2 of 0", With(kAscvdOnStatin, {"type score2 0"}), {"score2"}, all);
    // SCORE2 is a percentage taken from above 0 up to 100 inclusive. 100.1 is refused.
    row("SCORE2 of 100: taken", With(kAscvdOnStatin, {"type score2 100"}), {}, {});
    row("SCORE2 of 100.1", With(kAscvdOnStatin, {"type score2 100.1"}), {"score2"}, all);
    // Ticking dialysis while the eGFR is unreadable does not refresh the results. They stay stale
    // until the eGFR is readable again.
    row("a box ticked while the eGFR is no number", With(kAscvdOnStatin, {"type egfr abc", "click dialysis"}), {"egfr"}, all);
    row("unit switch", With(kAscvdOnStatin, {"pick ldlUnit 0"}), {}, {});
    // clang-format on
  }
  void marks() {
    CheckMarks(window);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // A stale result keeps what it showed: the results of the values last taken.
  void resultsStayAsTheyWereWhileAValueIsNotTaken() {
    // Goal and conduct are captured while every value is taken, to compare against after an
    // unreadable value is entered.
    ActAll(window, kAscvdOnStatin);
    const QString goal = Shown("goal");
    const QString conduct = Shown("treatment");
    // The dialysis tick comes after the unreadable SCORE2, so the panes must still show the
    // earlier goal and conduct, not one computed with dialysis.
    ActAll(window, {"type score2 abc", "click dialysis"});
    QCOMPARE(Shown("goal"), goal);
    QCOMPARE(Shown("treatment"), conduct);
    // Emptying SCORE2 makes every input taken again, and the pending dialysis tick then shows in
    // the conduct.
    Act(window, QStringLiteral("type score2 "));
    QVERIFY(Shown("treatment").startsWith(QString::fromUtf8("Dialyse : poursuite recommandée")));
  }

  // Every item of every list is read whole once picked.
  void listItemsReadWhole() {
    QStringList clipped;
    for (auto* list : window->findChildren<DropDownList*>()) {
      // The edit-field rectangle of a non-editable combo box is the room its current text gets.
      // Each item is measured against it with the list's own font.
      QStyleOptionComboBox option;
      option.initFrom(list);
      option.editable = false;
      const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, list);
      for (int i = 0; i < list->count(); ++i) {
        if (list->fontMetrics().horizontalAdvance(list->itemText(i)) > field.width()) {
          // Failures are gathered as "objectName/item text" so that one run names every clipped
          // item, not just the first.
          clipped << list->objectName() + u'/' + list->itemText(i);
        }
      }
    }
    QCOMPARE(clipped, QStringList{});
  }

  // The heaviest patients found (every list item, box and a few values at each edge tried): every
  // line of every result is read without scrolling.
  void noResultClipped_data() {
    // Each row sets up a patient meant to produce the longest text a result pane can hold.
    QTest::addColumn<QStringList>("steps");
    // clang-format off
    QTest::newRow("the longest category: four sources, SCORE2 set aside for four reasons, in mmol/L")
        << QStringList{"pick ldlUnit 0", "pick therapy 1", "pick diabetes 1", "pick familialHypercholesterolaemia 1", "type egfr 45",
                       "type score2 25", "click markedlyElevatedRiskFactor", "type ldl 6.45", "type untreatedLdl 5.16"};
    QTest::newRow("the longest goal: a recurrent event without statin, both values on the untreated edge")
        << QStringList{"pick ldlUnit 0", "pick therapy 4", "click recurrentEvent", "click polyvascularDisease", "type egfr 20",
                       "click pregnancyPossible", "click score2BeforeTherapy", "type ldl 4.90", "type untreatedLdl 4.89"};
    QTest::newRow("the longest conduct: FH, untreated 6.45 mmol/L, a markedly elevated factor")
        << QStringList{"pick ldlUnit 0", "pick familialHypercholesterolaemia 1", "click markedlyElevatedRiskFactor", "type ldl 6.45"};
    QTest::newRow("the most sources, SCORE2 set aside for four reasons")
        << QStringList{"pick therapy 1", "pick diabetes 1", "pick familialHypercholesterolaemia 1", "type egfr 45", "type score2 12", "click markedlyElevatedRiskFactor", "type untreatedLdl 2.00"};
    QTest::newRow("every reason against SCORE2, the diabetes note")
        << QStringList{"pick therapy 4", "click ascvd", "click recurrentEvent", "click polyvascularDisease", "pick diabetes 1", "click dialysis", "pick familialHypercholesterolaemia 2", "click markedlyElevatedRiskFactor", "type score2 25", "type ldl 2.50", "type untreatedLdl 2.00"};
    QTest::newRow("a recurrent event without statin, both values on the untreated edge")
        << QStringList{"pick ldlUnit 0", "pick therapy 4", "click ascvd", "click recurrentEvent", "type ldl 6.45", "type untreatedLdl 4.89", "click statinIntolerance", "pick familialHypercholesterolaemia 1"};
    QTest::newRow("FH, untreated 2.50 g/L") << QStringList{"pick familialHypercholesterolaemia 1", "type ldl 2.50"};
    QTest::newRow("FH with a risk factor, 0.80 g/L, pregnancy possible")
        << QStringList{"pick familialHypercholesterolaemia 2", "type ldl 0.80", "click pregnancyPossible"};
    QTest::newRow("FH, eGFR 20, 2.50 g/L, pregnancy possible, type 1 diabetes")
        << QStringList{"pick familialHypercholesterolaemia 2", "type egfr 20", "pick diabetes 4", "pick diabetesType 1", "type ldl 2.50", "click pregnancyPossible"};
    QTest::newRow("statin intolerance with FH, eGFR 45, untreated 1.30 g/L")
        << QStringList{"type egfr 45", "pick familialHypercholesterolaemia 1", "click statinIntolerance", "type ldl 1.30"};
    QTest::newRow("ASCVD on dialysis, high statin, untreated below today")
        << QStringList{"click ascvd", "click dialysis", "pick therapy 2", "type ldl 0.80", "type untreatedLdl 0.70", "pick diabetes 1", "type score2 25"};
    // clang-format on
  }
  void noResultClipped() {
    QFETCH(QStringList, steps);
    ActAll(window, steps);
    for (const char* name : {"risk", "goal", "treatment"}) {
      // A vertical scroll bar whose maximum is 0 means the whole text fits. The pane name is the
      // failure message.
      QVERIFY2(Field(name)->verticalScrollBar()->maximum() == 0, name);
    }
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The patient of example 13 from the keyboard alone, from the first control: typing, Tab
  // from field to field, the arrows in the lists.
  void keyboardOnly() {
    // Relies on the opening focus checked in opensWithItsStartValues. Any other start would make
    // the twelve Tabs land elsewhere.
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window, "ldl"));
    TypeOnFocus(QStringLiteral("2.50"));
    // unit, therapy, intolerance, pregnancy, ASCVD, recurrence, polyvascular, SCORE2, diabetes,
    // eGFR, dialysis, FH
    for (int i = 0; i < 12; ++i) PressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window, "familialHypercholesterolaemia"));
    // One Down arrow moves the FH list from "Non" (index 0) to index 1, "Sans autre facteur
    // majeur", just as "pick familialHypercholesterolaemia 1" does in other tests.
    PressOnFocus(Qt::Key_Down);
    QCOMPARE(ListNamed("familialHypercholesterolaemia")->currentText(),
             QStringLiteral("Sans autre facteur majeur"));
    // 2.50 g/L untreated FH is high risk. A high-intensity statin gives 2.50 x 0.5 = 1.25, above
    // 0.70.
    QCOMPARE(Line("treatment", QStringLiteral("Proposition")),
             QString::fromUtf8("Proposition : statine de forte intensité ≈ 1.25 g/L (objectif non "
                               "atteint en moyenne) — recommandé (I A)"));
  }

  // Top to bottom, left to right: the LDL-C and the therapy, the situations, then the results.
  void tabOrder_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("order");
    // clang-format off
    QTest::newRow("as it opens, the greyed passed over") << QStringList{}
        << QStringList{"ldl", "ldlUnit", "therapy", "statinIntolerance", "pregnancyPossible", "ascvd", "recurrentEvent",
                       "polyvascularDisease", "score2", "diabetes", "egfr", "dialysis", "familialHypercholesterolaemia",
                       "markedlyElevatedRiskFactor", "risk", "goal", "treatment"};
    // A therapy adds the untreated LDL-C after statin intolerance and the SCORE2 box after SCORE2.
    // A diabetes adds the type after the diabetes list. This gives twenty stops against seventeen
    // at opening.
    QTest::newRow("a therapy and a diabetes") << QStringList{"pick therapy 2", "pick diabetes 3"}
        << QStringList{"ldl", "ldlUnit", "therapy", "statinIntolerance", "untreatedLdl", "pregnancyPossible", "ascvd",
                       "recurrentEvent", "polyvascularDisease", "score2", "score2BeforeTherapy", "diabetes", "diabetesType",
                       "egfr", "dialysis", "familialHypercholesterolaemia", "markedlyElevatedRiskFactor", "risk", "goal",
                       "treatment"};
    // clang-format on
  }
  void tabOrder() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, order);
    ActAll(window, steps);
    // Walks the focus chain from "ldl" for as many stops as expected and compares the object names
    // in order.
    QCOMPARE(TabOrder(window, "ldl", order.size()), order);
  }

  // What a screen reader says of each control: a name of its own, never its value.
  void everyControlNamed() {
    // A therapy and a diabetes are picked first so the controls that are greyed at opening are
    // checked too.
    ActAll(window, {"pick therapy 2", "pick diabetes 3"});
    QStringList unnamed;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      // Only controls reachable with Tab are checked, since those are the ones a screen reader
      // user meets.
      if (!(control->focusPolicy() & Qt::TabFocus)) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY(accessible);
      const QString name = accessible->text(QAccessible::Name);
      const QString value = accessible->text(QAccessible::Value);
      // An empty name, or a name that only repeats the value (such as a list's current item),
      // counts as no name of its own.
      if (name.trimmed().isEmpty() || name == value) unnamed << control->objectName();
    }
    QCOMPARE(unnamed, QStringList{});
    // The three result panes must also carry an accessible description.
    for (const char* result : {"risk", "goal", "treatment"}) {
      QVERIFY2(!Field(result)->accessibleDescription().isEmpty(), result);
    }
  }

  // Every control the user can reach says something in the status bar.
  void everyControlHasAHint() {
    QStringList silent;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      // Only Tab-reachable controls are required to have a status tip. Labels and other
      // unfocusable widgets are ignored.
      if ((control->focusPolicy() & Qt::TabFocus) && control->statusTip().isEmpty()) {
        silent << control->objectName();
      }
    }
    QCOMPARE(silent, QStringList{});
  }

  // The hints the rules word, word for word.
  void hints_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    // clang-format off
    QTest::newRow("diabetes type") << "diabetesType" << "Le type change la classe de l'objectif (DT2 à très haut risque : I A) et l'indication d'une statine (DT1 à risque élevé ou très élevé : I A)";
    QTest::newRow("SCORE2 before") << "score2BeforeTherapy" << "Le SCORE2 ne s'utilise pas sous traitement ni pour réévaluer le risque avec un bilan sous traitement (ESC/EAS 2025) ; cochez si la valeur saisie a été calculée avant le traitement";
    QTest::newRow("SCORE2") << "score2" << "SCORE2 ou SCORE2-OP, sans MCVA, diabète, IRC ni HF ; pas de SCORE2-Diabetes ici";
    QTest::newRow("recurrent event") << "recurrentEvent" << "Récidive dans les 2 ans sous statine à dose maximale tolérée : objectif < 0,40 g/L (IIb B)";
    QTest::newRow("ASCVD") << "ascvd" << "SCA en cours d'hospitalisation (sans traitement antérieur) : l'association statine de forte intensité + ézétimibe d'emblée peut être envisagée (ESC/EAS 2025, IIa B) ; non calculé ici";
    QTest::newRow("polyvascular") << "polyvascularDisease" << "au moins deux territoires artériels atteints, par exemple coronaire et périphérique (exemple ESC 2025 ; le texte ne donne pas de liste)";
    QTest::newRow("eGFR") << "egfr" << "dernière valeur ; l'insuffisance rénale chronique se définit sur deux mesures à plus de 3 mois d'intervalle";
    // clang-format on
  }
  void hints() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    // qPrintable turns the QString name into the const char* that Find takes. The hint is compared
    // whole.
    QCOMPARE(Find<QWidget>(window, qPrintable(control))->statusTip(), hint);
  }

  // The labels the rules word: the inputs and the items of the lists.
  void labels() {
    // Check boxes carry their own text, so a button of that name is tried first. Otherwise the
    // name is a separate label.
    const auto text = [this](const char* name) {
      if (auto* box = window->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
        return box->text();
      }
      return Find<QLabel>(window, name)->text();
    };
    QCOMPARE(text("therapyLabel"), QStringLiteral("Traitement actuel :"));
    QCOMPARE(text("statinIntolerance"),
             QString::fromUtf8("Intolérance aux statines (à toute dose, après réintroduction)"));
    QCOMPARE(text("untreatedLdlLabel"), QString::fromUtf8("LDL-C mesuré sans traitement :"));
    QCOMPARE(text("diabetesTypeLabel"), QString::fromUtf8("Type de diabète :"));
    QCOMPARE(text("egfrLabel"), QString::fromUtf8("DFGe (dernière valeur, mL/min/1,73 m²) :"));
    QCOMPARE(text("score2Label"), QStringLiteral("SCORE2 ou SCORE2-OP (%) :"));
    QCOMPARE(
        text("score2BeforeTherapy"),
        QString::fromUtf8("SCORE2 calculé avant traitement (bilan lipidique sans traitement)"));
    QCOMPARE(text("pregnancyPossible"),
             QString::fromUtf8("Femme non ménopausée : projet de grossesse, pas de contraception "
                               "efficace, grossesse ou allaitement"));
    QStringList therapies;
    for (int i = 0; i < ListNamed("therapy")->count(); ++i)
      therapies << ListNamed("therapy")->itemText(i);
    QCOMPARE(therapies,
             (QStringList{"Aucun", "Statine d'intensité modérée", "Statine de forte intensité",
                          "Statine de forte intensité + ézétimibe", "Inhibiteur de PCSK9 seul",
                          "Statine de forte intensité + inhibiteur de PCSK9",
                          "Statine de forte intensité + ézétimibe + inhibiteur de PCSK9"}));
    // Only the count and item 1 of the diabetes list are fixed here. Item 0 "Non" is checked at
    // opening, and indices 2 to 4 are used as steps in other tests.
    QCOMPARE(ListNamed("diabetes")->count(), 5);
    QCOMPARE(ListNamed("diabetes")->itemText(1), QStringLiteral("Aucune de ces situations"));
    QStringList types;
    for (int i = 0; i < ListNamed("diabetesType")->count(); ++i)
      types << ListNamed("diabetesType")->itemText(i);
    QCOMPARE(types, (QStringList{"Non précisé", "Type 1", "Type 2"}));
  }

  void aboutBox() {
    // Triggers the &Infos entry of the module menu. The fixture records the information message
    // instead of showing it, and its lines end in \r\n.
    Act(window, QStringLiteral("menu &Infos"));
    QCOMPARE(dialogs->informations,
             QStringList{QString::fromUtf8(
                 "Lipides 1.0\r\n"
                 "Lipides : catégorie de risque cardiovasculaire, objectif de LDL-C et traitement "
                 "qui l'atteint.\r\n"
                 "\r\n"
                 "Références :\r\n"
                 "Mach F, Baigent C, Catapano AL et al. Eur Heart J 2020;41:111-188\r\n"
                 "Mach F, Koskinas KC, Roeters van Lennep JE et al. Eur Heart J 2025\r\n"
                 "Visseren FLJ et al. 2021 ESC Guidelines on cardiovascular disease prevention : "
                 "les catégories de risque de la prévention (fenêtre Score2) peuvent différer de "
                 "celles du tableau 3 des dyslipidémies, retenues ici.\r\n"
                 "\r\n"
                 "Réalisation : l'équipe Pulsaris")});
  }

  void menu() {
    QStringList entries;
    for (QAction* action : window->ModuleMenu()->actions()) {
      // Separators are recorded as "-" so the expected list shows where the menu is split.
      entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(window->ModuleMenu()->title(), QStringLiteral("&Lipides"));
    QCOMPARE(entries, (QStringList{"&Copier les résultats", "-", "&Infos"}));
  }

  // The copy holds what the window shows: example 24, the untreated LDL-C in use.
  void copy() {
    ActAll(window, {"pick therapy 2", "type ldl 0.80", "type untreatedLdl 2.00"});
    // The clipboard is preset to other text, so the copy must actually replace it rather than
    // leave an old match.
    QApplication::clipboard()->setText(QStringLiteral("ancien"));
    Find<QAction>(window, "CopierResultats1")->trigger();
    // The copy repeats the inputs and then each pane under its heading. 0.80 on a high-intensity
    // statin estimates 1.60 untreated beside the measured 2.00. Reaching 0.70 from 0.80 is a (0.80
    // - 0.70) / 0.80 = 12.5 % reduction.
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromUtf8(
                 "Lipides (objectif de LDL-C et traitement)\r\n"
                 "Patient : LDL-C 0.80 g/L / Traitement actuel : Statine de forte intensité / "
                 "LDL-C mesuré sans traitement 2.00 g/L / Intolérance aux statines : non\r\n"
                 "Situations : aucune\r\n"
                 "Diabète : Non / DFGe / Hypercholestérolémie familiale : Non\r\n"
                 "SCORE2 ou SCORE2-OP / Calculé avant traitement : non\r\n"
                 "Catégorie de risque (ESC/EAS 2025, tableau 3) :\r\n"
                 "Risque élevé (LDL-C sans traitement ≥ 1,90 g/L)\r\n"
                 "Objectif et LDL-C :\r\n"
                 "Objectif : LDL-C < 0.70 g/L (< 1.8 mmol/L) et baisse ≥ 50 % — recommandé (I "
                 "A)\r\n"
                 "LDL-C sans traitement (mesuré) : 2.00 g/L — base du critère de baisse ≥ 50 % "
                 "(estimé d'après le traitement : 1.60 g/L)\r\n"
                 "LDL-C à atteindre : < 0.70 g/L, soit une baisse de plus de 12.5 %\r\n"
                 "Conduite :\r\n"
                 "Étapes possibles, LDL-C attendu en moyenne :\r\n"
                 "– + ézétimibe ≈ 0.56 g/L (objectif atteint en moyenne)\r\n"
                 "Proposition : + ézétimibe ≈ 0.56 g/L — recommandé (I B)\r\n"
                 "Valeurs attendues : moyennes ; la réponse varie d'un patient à l'autre ; "
                 "contrôler le LDL-C 4 à 6 semaines après chaque changement\r\n"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The LDL-C is read with "," or "." alike, whichever separator the process writes (Score2
  // leaves "."), through the unit switch too; results are written with the process's.
  void decimalCommaOrPoint_data() {
    // separator is the decimal separator the process is set to write. The steps may type either
    // "," or ".", whatever the setting.
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("ldl");
    QTest::addColumn<QString>("untreated");
    const QStringList ascvd{"click ascvd", "pick therapy 2"};
    // clang-format off
    QTest::newRow("a comma under a point") << '.' << With(ascvd, {"type ldl 0,80"}) << "0,80" << "LDL-C sans traitement (estimé) : 1.60 g/L — base du critère de baisse ≥ 50 %";
    QTest::newRow("a point under a point") << '.' << With(ascvd, {"type ldl 0.80"}) << "0.80" << "LDL-C sans traitement (estimé) : 1.60 g/L — base du critère de baisse ≥ 50 %";
    QTest::newRow("a point under a comma") << ',' << With(ascvd, {"type ldl 0.80"}) << "0.80" << "LDL-C sans traitement (estimé) : 1,60 g/L — base du critère de baisse ≥ 50 %";
    QTest::newRow("a comma under a comma") << ',' << With(ascvd, {"type ldl 0,80"}) << "0,80" << "LDL-C sans traitement (estimé) : 1,60 g/L — base du critère de baisse ≥ 50 %";
    // 0,80 is read as 0.80 and written 2.06 in mmol/L. The estimate 1.60 g/L becomes 1.60 x 2.58 =
    // 4.128, shown as 4.13.
    QTest::newRow("a comma switched to mmol/L") << '.' << With(ascvd, {"type ldl 0,80", "pick ldlUnit 0"}) << "2.06" << "LDL-C sans traitement (estimé) : 4.13 mmol/L — base du critère de baisse ≥ 50 %";
    // Typed 2.06 mmol/L reads back 2.06 / 2.58 = 0.798 and is written 0,80 in the process's comma.
    QTest::newRow("a point switched under a comma") << ',' << With(ascvd, {"pick ldlUnit 0", "type ldl 2.06", "pick ldlUnit 1"}) << "0,80" << "LDL-C sans traitement (estimé) : 1,60 g/L — base du critère de baisse ≥ 50 %";
    // With no therapy the typed 0.60 is itself the untreated value, shown as measured. The comma
    // eGFR and SCORE2 must be taken too, or the goal would not be computed.
    QTest::newRow("an eGFR and a SCORE2 with a comma") << '.' << QStringList{"type egfr 29,5", "type score2 12,5", "type ldl 0.60"} << "0.60"
        << "LDL-C sans traitement (mesuré) : 0.60 g/L — base du critère de baisse ≥ 50 %";
    // clang-format on
  }
  void decimalCommaOrPoint() {
    QFETCH(char, separator);
    QFETCH(QStringList, steps);
    QFETCH(QString, ldl);
    QFETCH(QString, untreated);
    SetDecimalSeparator(separator);
    // Restores the point on every exit, including a QCOMPARE failure that returns early, so later
    // tests and other windows see the default separator.
    const auto restore = qScopeGuard([] { SetDecimalSeparator('.'); });
    ActAll(window, steps);
    QCOMPARE(TextOf(window, "ldl"), ldl);
    // The first goal line starting "LDL-C sans traitement" shows which separator the results were
    // written with.
    QCOMPARE(Line("goal", QStringLiteral("LDL-C sans traitement")), untreated);
    QCOMPARE(InvalidInputs(window), QStringList{});
    QCOMPARE(pulsaris::testing::StaleResults(window), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Its entry in the module table beyond what the user reads (offeredByTheMainWindow): the
  // names the shell gives its menu entry and button, its size, and a second opening.
  void shellEntry() {
    // The module table entry gives the object names the shell gives the menu action and side-bar
    // button, and the largest client size.
    const TModuleEntry& entry = ModuleEntry(TModule::Lipids);
    auto* menuEntry = Find<QAction>(form.get(), entry.menuName);
    QCOMPARE(QString::fromLatin1(entry.menuName), QStringLiteral("Lipides1"));
    QCOMPARE(QString::fromLatin1(entry.buttonName), QStringLiteral("Button8"));
    QCOMPARE(entry.largestClientSize(), TFlipid::kClientSize);
    // Opened again from its menu entry: the same window, brought to the front.
    window->parentWidget()->move(40, 30);
    // Triggering the menu entry a second time must activate the existing window rather than open
    // another. The active sub-window's widget is compared to the window already open.
    menuEntry->trigger();
    QCOMPARE(form->ClientArea()->activeSubWindow()->widget(), window);
    QCOMPARE(window->parentWidget()->pos(), QPoint(0, 0));
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestLipidWindow)
#include "tst_lipid_window.moc"
