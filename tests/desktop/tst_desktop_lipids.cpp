// The Lipides window under a real X server, from the keyboard alone: opened from the Modules
// menu, a patient entered with Tab, the arrows in the lists, the space bar on the boxes and
// typing, the unit switched, and the results copied through the window's own menu.

#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include "lipids/lipid_window.h"
#include "support/desktop_test_support.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/result_marks.h"

using namespace pulsaris;
using namespace pulsaris::testing;

class TestDesktopLipids : public MainWindowTest {
  Q_OBJECT

 private:
  TFlipid* window = nullptr;

  QString Shown(const char* name) const {
    return Find<QPlainTextEdit>(window, name)->toPlainText();
  }
  QWidget* Control(const char* name) const { return Find<QWidget>(window, name); }

 private slots:
  void initTestCase() { PrepareDesktopTest(); }
  void init() {
    QVERIFY(ShowMainWindow());
    QVERIFY(WaitForRealFocus(form.get()));
    // Modules: RCV, RCV2, Score, HFSS, Test marche, Score2, FA, Lipides; the separator is
    // passed over.
    RealKeys({"alt+m", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
    window = OpenedModule<TFlipid>(*form, TModule::Lipids);
    QVERIFY(window);
  }
  void cleanup() { CloseMainWindow(); }

  // FH without another risk factor, untreated 2,50 g/L typed with a French comma: high risk,
  // Table 4's drug cell, a high-intensity statin (2.50 x 0.50 = 1.25) then ezetimibe
  // (2.50 x 0.35 = 0.875, shown 0.88), neither reaching 0.70 g/L.
  void patientFromTheKeyboard() {
    QTRY_COMPARE(QApplication::focusWidget(), Control("ldl"));
    RealType(QStringLiteral("2,50"));
    // unit, therapy, intolerance, pregnancy, ASCVD, recurrence, polyvascular, SCORE2, diabetes,
    // eGFR, dialysis, FH: the greyed fields are passed over.
    RealKeys(QStringList(12, QStringLiteral("Tab")));
    QTRY_COMPARE(QApplication::focusWidget(), Control("familialHypercholesterolaemia"));
    RealKeys("Down");
    QTRY_COMPARE(Find<DropDownList>(window, "familialHypercholesterolaemia")->currentText(),
                 QStringLiteral("Sans autre facteur majeur"));
    QCOMPARE(Shown("risk"), QString::fromUtf8("Risque élevé (hypercholestérolémie familiale, "
                                              "LDL-C sans traitement ≥ 1,90 g/L)"));
    QVERIFY(Shown("treatment")
                .contains(QString::fromUtf8("\nProposition : statine de forte intensité ≈ 1.25 "
                                            "g/L (objectif non atteint en moyenne) — recommandé "
                                            "(I A)\n")));
    // On to the results, which the keyboard reaches too.
    RealKeys({"Tab", "Tab"});
    QTRY_COMPARE(QApplication::focusWidget(), Control("risk"));
    RealKeys({"Tab", "Tab"});
    QTRY_COMPARE(QApplication::focusWidget(), Control("treatment"));
    QVERIFY(dialogs->errors.isEmpty());

    // The window's menu from the keyboard: Alt+L, then C for "Copier les résultats".
    QApplication::clipboard()->setText(QStringLiteral("ancien"));
    RealKeys({"alt+l", "c"});
    QTRY_VERIFY(QApplication::clipboard()->text().startsWith(QString::fromUtf8(
        "Lipides (objectif de LDL-C et traitement)\r\nPatient : LDL-C 2,50 g/L / Traitement "
        "actuel : Aucun / Intolérance aux statines : non\r\n")));
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.contains(
        QString::fromUtf8("Diabète : Non / DFGe / Hypercholestérolémie familiale : Sans autre "
                          "facteur majeur\r\n")));
    QVERIFY(copied.contains(
        QString::fromUtf8("\r\nSi l'objectif n'est pas atteint à 4–6 semaines : + ézétimibe ≈ "
                          "0.88 g/L (objectif non atteint en moyenne) — recommandé (I B)\r\n")));
    QVERIFY(
        copied.endsWith(QString::fromUtf8("contrôler le LDL-C 4 à 6 semaines après chaque "
                                          "changement\r\n")));
  }

  // ASCVD on a high-intensity statin at 0.80 g/L, untreated 2.00 g/L, switched to mmol/L from
  // the keyboard: 2.06 and 5.16 mmol/L, the same verdicts in the other unit.
  void unitSwitchFromTheKeyboard() {
    QTRY_COMPARE(QApplication::focusWidget(), Control("ldl"));
    RealType(QStringLiteral("0.80"));
    RealKeys({"Tab", "Tab", "Down", "Down"});  // the unit, the therapy: high-intensity statin
    QTRY_COMPARE(Find<DropDownList>(window, "therapy")->currentText(),
                 QString::fromUtf8("Statine de forte intensité"));
    RealKeys({"Tab", "Tab"});  // the intolerance, the untreated LDL-C now in use
    QTRY_COMPARE(QApplication::focusWidget(), Control("untreatedLdl"));
    RealType(QStringLiteral("2.00"));
    RealKeys({"Tab", "Tab", "space"});  // the pregnancy box, ASCVD: ticked
    QTRY_VERIFY(Find<CheckBox>(window, "ascvd")->isChecked());
    QVERIFY(Shown("treatment")
                .contains(QString::fromUtf8(
                    "Proposition : + ézétimibe ≈ 0.56 g/L (objectif non atteint en "
                    "moyenne) — recommandé (I B)")));
    RealKeys(QStringList(5, QStringLiteral("shift+Tab")));
    QTRY_COMPARE(QApplication::focusWidget(), Control("ldlUnit"));
    RealKeys("Up");
    QTRY_COMPARE(Find<DropDownList>(window, "ldlUnit")->currentText(), QStringLiteral("mmol/L"));
    QCOMPARE(Find<QLineEdit>(window, "ldl")->text(), QStringLiteral("2.06"));
    QCOMPARE(Find<QLineEdit>(window, "untreatedLdl")->text(), QStringLiteral("5.16"));
    QVERIFY(Shown("goal").startsWith(QString::fromUtf8(
        "Objectif : LDL-C < 1.4 mmol/L (< 0.55 g/L) et baisse ≥ 50 % — recommandé (I A)\n")));
    // 0.56 g/L: 1.4448 mmol/L, written 1.44, which reads 0.56 again.
    QVERIFY(Shown("treatment")
                .contains(QString::fromUtf8(
                    "Proposition : + ézétimibe ≈ 1.44 mmol/L (objectif non atteint en "
                    "moyenne) — recommandé (I B)")));
    QVERIFY(!IsStale(Control("treatment")));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // A value pasted from elsewhere that the window cannot take is marked, and the results it
  // feeds drawn stale, on the real desktop too.
  void pastedEgfrNotTaken() {
    QTRY_COMPARE(QApplication::focusWidget(), Control("ldl"));
    RealType(QStringLiteral("0.60"));
    RealKeys(QStringList(10, QStringLiteral("Tab")));  // to the eGFR
    QTRY_COMPARE(QApplication::focusWidget(), Control("egfr"));
    RealType(QStringLiteral("20"));
    QTRY_VERIFY(Shown("risk").startsWith(QString::fromUtf8("Risque très élevé")));
    QApplication::clipboard()->setText(QStringLiteral("-20"));
    RealKeys({"ctrl+a", "ctrl+v"});
    QTRY_COMPARE(Find<QLineEdit>(window, "egfr")->text(), QStringLiteral("-20"));
    QVERIFY(IsInvalidInput(Control("egfr")));
    QVERIFY(IsStale(Control("risk")));
    QVERIFY(IsStale(Control("treatment")));
    QVERIFY(Shown("risk").startsWith(QString::fromUtf8("Risque très élevé")));
    QVERIFY(dialogs->errors.isEmpty());
  }
};

PULSARIS_DESKTOP_TEST_MAIN(TestDesktopLipids)
#include "tst_desktop_lipids.moc"
