// The FA window under a real X server, from the keyboard alone: opened from the Modules menu,
// a patient entered with Tab, the arrows in the lists, the space bar on the boxes and typing,
// and the results copied through the window's own menu.

#include <QClipboard>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>

#include "core/numeric_text.h"
#include "rhythm/af_window.h"
#include "risk/score2_window.h"
#include "support/desktop_test_support.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/result_marks.h"

using namespace pulsaris;
using namespace pulsaris::testing;

class TestDesktopAf : public MainWindowTest {
  Q_OBJECT

 private:
  TFaf* window = nullptr;

  QString Shown(const char* name) const { return TextOf(window, name); }

 private slots:
  void initTestCase() { PrepareDesktopTest(); }
  void init() {
    QVERIFY(ShowMainWindow());
    QVERIFY(WaitForRealFocus(form.get()));
    // Modules: RCV, RCV2, Score, HFSS, Test marche, Score2, FA; the separator is passed over.
    RealKeys({"alt+m", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
    window = OpenedModule<TFaf>(*form, TModule::Fa);
    QVERIFY(window);
  }
  void cleanup() { CloseMainWindow(); }

  // A woman of 80, 55 kg, creatinine 140 µmol/L, hypertension and a TIA: CHA2DS2-VA 2 + 1 + 2,
  // HAS-BLED 1 (her age), (140 - 80) x 55 x 0.85 / (72 x 140 / 88.4) = 24.6 mL/min.
  void patientFromTheKeyboard() {
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(window, "sex"));
    RealKeys({"Down", "Tab", "ctrl+a", "8", "0", "Tab", "5", "5", "Tab", "1", "4", "0"});
    QTRY_COMPARE(Shown("creatinine"), QStringLiteral("140"));
    // unit, dialysis, kidney transplant, heart failure, hypertension: ticked
    RealKeys({"Tab", "Tab", "Tab", "Tab", "Tab", "space"});
    QTRY_VERIFY(Find<CheckBox>(window, "hypertension")->isChecked());
    RealKeys({"Tab", "Tab", "Down"});  // diabetes, the stroke list: AIT ou embolie artérielle
    QTRY_COMPARE(Find<DropDownList>(window, "strokeHistory")->currentText(),
                 QStringLiteral("AIT ou embolie artérielle"));
    QCOMPARE(Find<DropDownList>(window, "sex")->currentText(), QStringLiteral("Femme"));
    QCOMPARE(Shown("age"), QStringLiteral("80"));
    QCOMPARE(Shown("weight"), QStringLiteral("55"));
    QCOMPARE(Shown("cha2ds2va"), QStringLiteral("5"));
    QCOMPARE(Shown("cha2ds2vaAdvice"), QStringLiteral("Anticoagulation orale recommandée"));
    QCOMPARE(Shown("cha2ds2vasc"), QStringLiteral("6"));
    QCOMPARE(Shown("hasBled"), QStringLiteral("1"));
    QCOMPARE(Shown("clearance"), QStringLiteral("24.6"));
    QCOMPARE(Shown("apixabanDose"), QStringLiteral("2.5 mg × 2/j"));
    QCOMPARE(Shown("rivaroxabanDose"), QStringLiteral("15 mg × 1/j — prudence"));
    QCOMPARE(Shown("edoxabanDose"), QStringLiteral("30 mg × 1/j"));
    QCOMPARE(Shown("dabigatranDose"), QStringLiteral("Contre-indiqué"));
    QVERIFY(dialogs->errors.isEmpty());

    // The window's menu from the keyboard: Alt+F, then C for "Copier les résultats".
    QApplication::clipboard()->setText(QStringLiteral("ancien"));
    RealKeys({"alt+f", "c"});
    QTRY_VERIFY(QApplication::clipboard()->text().startsWith(
        QStringLiteral("FA (fibrillation atriale, anticoagulation)\r\nPatient : Femme / 80 ans / "
                       "Poids 55 kg / Créatinine 140 µmol/L")));
    QVERIFY(QApplication::clipboard()->text().contains(
        QStringLiteral("\r\nDabigatran : Contre-indiqué (ClCr 24.6 mL/min)\r\n")));
  }

  // A cirrhosis Child-Pugh B picked from the keyboard: rivaroxaban contraindicated, a caution on
  // each dose given, seen in its row and in the copy. The man of 70 the window opens with, 80 kg,
  // 80 µmol/L: 70 x 80 x 88.4 / (72 x 80) = 85.9 mL/min.
  void cirrhosisFromTheKeyboard() {
    RealKeys({"Tab", "Tab", "8", "0", "Tab", "8", "0"});
    QTRY_COMPARE(Shown("clearance"), QStringLiteral("85.9"));
    // From the creatinine to the cirrhosis list: the unit, the boxes of the patient, CHA2DS2-VA,
    // HAS-BLED and the other situations.
    RealKeys(QStringList(19, QStringLiteral("Tab")));
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(window, "childPugh"));
    RealKeys({"Down", "Down"});
    QTRY_COMPARE(Find<DropDownList>(window, "childPugh")->currentText(), QStringLiteral("B"));
    QCOMPARE(Shown("hasBled"), QStringLiteral("2"));
    QCOMPARE(Shown("apixabanDose"), QStringLiteral("5 mg × 2/j — prudence"));
    QCOMPARE(Shown("rivaroxabanDose"), QStringLiteral("Contre-indiqué"));
    QCOMPARE(Shown("edoxabanDose"), QStringLiteral("60 mg × 1/j — prudence"));
    QCOMPARE(Shown("dabigatranDose"), QStringLiteral("150 mg × 2/j — prudence"));
    QCOMPARE(Find<QPlainTextEdit>(window, "apixabanReason")->toPlainText(),
             QStringLiteral("ClCr 85.9 mL/min ; prudence : cirrhose Child-Pugh B"));
    QApplication::clipboard()->setText(QStringLiteral("ancien"));
    RealKeys({"alt+f", "c"});
    QTRY_VERIFY(QApplication::clipboard()->text().contains(
        QStringLiteral("\r\nApixaban : 5 mg × 2/j — prudence (ClCr 85.9 mL/min ; prudence : "
                       "cirrhose Child-Pugh B)\r\nRivaroxaban : Contre-indiqué (cirrhose "
                       "Child-Pugh B)\r\n")));
    QVERIFY(QApplication::clipboard()->text().contains(
        QStringLiteral("Situations particulières : Cirrhose Child-Pugh B\r\n")));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // A weight typed with letters is marked, and the doses drawn stale, on the real desktop too. The
  // man of 70 the window opens with, 80 kg, 80 µmol/L: 70 x 80 x 88.4 / (72 x 80) = 85.9 mL/min.
  void weightNotTakenFromTheKeyboard() {
    RealKeys({"Tab", "Tab", "8", "0", "Tab", "8", "0"});
    QTRY_COMPARE(Shown("clearance"), QStringLiteral("85.9"));
    RealKeys({"shift+Tab", "ctrl+a", "a", "b", "c"});
    QTRY_COMPARE(Shown("weight"), QStringLiteral("abc"));
    QVERIFY(IsInvalidInput(Find<QWidget>(window, "weight")));
    QVERIFY(IsStale(Find<QWidget>(window, "clearance")));
    QVERIFY(IsStale(Find<QWidget>(window, "apixabanDose")));
    QVERIFY(!IsStale(Find<QWidget>(window, "cha2ds2va")));
    QCOMPARE(Shown("clearance"), QStringLiteral("85.9"));
  }

  // Score2 opened first leaves the process writing "." (here after a start under ","); FA still
  // takes a French "62,5" kg typed on the real keyboard, and writes the clearance with ".": the
  // man of 70 at 80 µmol/L, 70 x 62.5 x 88.4 / (72 x 80) = 67.1 mL/min.
  void weightWithADecimalCommaAfterScore2() {
    const char before = DecimalSeparator();
    const auto restore = qScopeGuard([before] { SetDecimalSeparator(before); });
    SetDecimalSeparator(',');
    RealKeys("ctrl+F4");
    QTRY_VERIFY(!form->ModuleReference(TModule::Fa));
    QVERIFY(WaitForRealFocus(form.get()));
    RealKeys({"alt+m", "Down", "Down", "Down", "Down", "Down", "Return"});
    QVERIFY(OpenedModule<TFscore2>(*form, TModule::Score2));
    QCOMPARE(DecimalSeparator(), '.');
    RealKeys({"alt+m", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
    window = OpenedModule<TFaf>(*form, TModule::Fa);
    QVERIFY(window);
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(window, "sex"));
    RealKeys({"Tab", "Tab"});
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(window, "weight"));
    RealType(QStringLiteral("62,5"));
    RealKeys("Tab");
    RealType(QStringLiteral("80"));
    QTRY_COMPARE(Shown("creatinine"), QStringLiteral("80"));
    QCOMPARE(Shown("weight"), QStringLiteral("62,5"));
    QCOMPARE(Shown("clearance"), QStringLiteral("67.1"));
    QVERIFY(!IsInvalidInput(Find<QWidget>(window, "weight")));
    QVERIFY(!IsStale(Find<QWidget>(window, "clearance")));
    QVERIFY(dialogs->errors.isEmpty());
  }
};

PULSARIS_DESKTOP_TEST_MAIN(TestDesktopAf)
#include "tst_desktop_af.moc"
