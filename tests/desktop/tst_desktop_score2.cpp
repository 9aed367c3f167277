// The Score2 window under a real X server: keyboard picks in its lists, a real paste, the focus
// after keys, the side-bar button under a real pointer.

#include <QAbstractButton>
#include <QClipboard>
#include <QCursor>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include "risk/score2_window.h"
#include "support/desktop_test_support.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/result_marks.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// Keys as the X server delivers them to the window that has the input focus (xdotool names).
void PressKeys(const QStringList& keys) {
  QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), QStringList{"key", "--delay", "30"} + keys),
           0);
}

void ClickWithThePointer(QWidget* control) {
  QCursor::setPos(control->mapToGlobal(control->rect().center()));
  QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"click", "1"}), 0);
}

}  // namespace

class TestDesktopScore2 : public MainWindowTest {
  Q_OBJECT

 private:
  TFscore2* window = nullptr;

  QString Shown(const char* name) const { return TextOf(window, name); }
  // Gives a control the focus as a user does, with the pointer.
  void FocusByClick(QWidget* control) {
    ClickWithThePointer(control);
    QTRY_COMPARE(QApplication::focusWidget(), control);
  }

 private slots:
  void initTestCase() { PrepareDesktopTest(); }
  void init() {
    QVERIFY(ShowMainWindow());
    ClickWithThePointer(form->findChild<QToolButton*>("Button6"));
    window = OpenedModule<TFscore2>(*form, TModule::Score2);
    QVERIFY(window);
  }
  void cleanup() { CloseMainWindow(); }

  // The published man of 50 (smoker, 140 mmHg, 5.5 and 1.3 mmol/L), every input set from the
  // keyboard: list picks with the arrows, texts typed, Tab from field to field.
  void publishedExampleFromTheKeyboard() {
    FocusByClick(Find<DropDownList>(window, "region"));  // the click opens the list
    PressKeys({"Down", "Down", "Down", "Return"});       // Très élevé
    QTRY_COMPARE(Find<DropDownList>(window, "region")->currentText(), QStringLiteral("Très élevé"));
    QTRY_COMPARE(
        form->StatusText(0),
        QStringLiteral("Pays à risque très élevé : Russie, Ukraine, Roumanie, Bulgarie..."));
    PressKeys({"Tab", "Tab", "Tab", "Down"});  // sex, age, smoker: Oui
    QTRY_COMPARE(Find<DropDownList>(window, "smoker")->currentText(), QStringLiteral("Oui"));
    // diabetes, systolic, total, HDL, unit: mmol/L; the greyed diabetes fields are passed over
    PressKeys({"Tab", "Tab", "Tab", "Tab", "Tab", "Up"});
    QTRY_COMPARE(Find<DropDownList>(window, "unit")->currentText(), QStringLiteral("mmol/L"));
    QTRY_COMPARE(Shown("total"), QStringLiteral("5.16"));
    PressKeys({"shift+Tab", "shift+Tab", "ctrl+a", "5", "period", "5", "Tab", "ctrl+a", "1",
               "period", "3"});
    QTRY_COMPARE(Shown("hdl"), QStringLiteral("1.3"));
    QCOMPARE(Shown("total"), QStringLiteral("5.5"));
    QCOMPARE(Shown("age"), QStringLiteral("50"));
    QCOMPARE(Shown("systolic"), QStringLiteral("140"));
    QCOMPARE(Shown("risk"), QStringLiteral("14.0 %"));
    QCOMPARE(Shown("category"), QStringLiteral("Risque très élevé"));
    QCOMPARE(Shown("nonHdl"), QStringLiteral("4.20 mmol/L"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // SCORE2-Diabetes' published man (60, non-smoker, diagnosed at 60, HbA1c 50 mmol/mol, eGFR
  // 90, moderate-risk region), from the keyboard alone: the diabetes fields open to Tab once
  // "Oui" is picked, and the HbA1c unit switches both ways without moving the risk.
  void publishedDiabeticFromTheKeyboard() {
    FocusByClick(Find<DropDownList>(window, "region"));  // the click opens the list
    PressKeys({"Down", "Return"});                       // Modéré
    QTRY_COMPARE(Find<DropDownList>(window, "region")->currentText(), QStringLiteral("Modéré"));
    PressKeys({"Tab", "Tab", "ctrl+a", "6", "0", "Tab", "Tab", "Down"});  // age 60, diabetes: Oui
    QTRY_COMPARE(Find<DropDownList>(window, "diabetes")->currentText(), QStringLiteral("Oui"));
    PressKeys({"Tab", "ctrl+a", "6", "0", "Tab", "Tab", "Down"});  // diagnosis 60, unit mmol/mol
    QTRY_COMPARE(Find<DropDownList>(window, "hba1cUnit")->currentText(),
                 QStringLiteral("mmol/mol"));
    PressKeys({"shift+Tab", "ctrl+a", "5", "0", "Tab", "Tab", "ctrl+a", "9", "0"});
    QTRY_COMPARE(Shown("egfr"), QStringLiteral("90"));
    PressKeys({"Tab", "Tab", "Tab", "Tab", "Up"});  // systolic 140, total, HDL, unit: mmol/L
    QTRY_COMPARE(Find<DropDownList>(window, "unit")->currentText(), QStringLiteral("mmol/L"));
    PressKeys({"shift+Tab", "shift+Tab", "ctrl+a", "5", "period", "5", "Tab", "ctrl+a", "1",
               "period", "3"});
    QTRY_COMPARE(Shown("hdl"), QStringLiteral("1.3"));
    QCOMPARE(Shown("hba1c"), QStringLiteral("50"));
    QCOMPARE(Shown("diagnosis"), QStringLiteral("60"));
    QCOMPARE(Shown("risk"), QStringLiteral("11.0 %"));
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2-Diabète"));
    QCOMPARE(Shown("category"), QStringLiteral("Risque élevé"));
    PressKeys({"shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "Up"});  // HbA1c unit: %
    QTRY_COMPARE(Shown("hba1c"), QStringLiteral("6.725"));
    QCOMPARE(Find<Edit>(window, "hba1c")->statusTip(), QStringLiteral("HbA1c en %"));
    QCOMPARE(Shown("risk"), QStringLiteral("11.0 %"));
    PressKeys({"Down"});
    QTRY_COMPARE(Shown("hba1c"), QStringLiteral("50.00"));
    QCOMPARE(Shown("risk"), QStringLiteral("11.0 %"));
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window, "hba1cUnit"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The published smoker of 50 asked about stopping, 1 mmol/L less LDL-C and 10 mmHg less, from
  // the keyboard alone: the box to stop opens to Tab once he smokes, Space ticks it, and Tab goes
  // on from the results into the change. 5.9 %; 2.1 % after (3.4 % as a non-smoker, HR 0.78 x
  // 0.80), 3.8 points, 27 to treat.
  void changeFromTheKeyboard() {
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(window, "region"));
    PressKeys({"Tab", "Tab", "Tab", "Down"});  // sex, age, smoker: Oui
    QTRY_COMPARE(Find<DropDownList>(window, "smoker")->currentText(), QStringLiteral("Oui"));
    QTRY_VERIFY(Find<QWidget>(window, "stopSmoking")->isEnabled());
    PressKeys({"Tab", "Tab", "Tab", "Tab", "Tab", "Up"});  // diabetes to unit: mmol/L
    QTRY_COMPARE(Find<DropDownList>(window, "unit")->currentText(), QStringLiteral("mmol/L"));
    PressKeys({"shift+Tab", "shift+Tab", "ctrl+a", "5", "period", "5", "Tab", "ctrl+a", "1",
               "period", "3"});
    QTRY_COMPARE(Shown("hdl"), QStringLiteral("1.3"));
    // unit, the four results, then the box to stop smoking
    PressKeys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space"});
    QTRY_VERIFY(Find<QAbstractButton>(window, "stopSmoking")->isChecked());
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window, "stopSmoking"));
    PressKeys({"Tab", "1", "Tab", "1", "0"});
    QTRY_COMPARE(Shown("systolicReduction"), QStringLiteral("10"));
    QCOMPARE(Shown("ldlReduction"), QStringLiteral("1"));
    QCOMPARE(Shown("risk"), QStringLiteral("5.9 %"));
    QCOMPARE(Shown("changedRisk"), QStringLiteral("2.1 %"));
    QCOMPARE(Shown("absoluteReduction"), QStringLiteral("3.8 points"));
    QCOMPARE(Shown("numberNeededToTreat"), QStringLiteral("27"));
    QVERIFY(!IsStale(Find<QWidget>(window, "changedRisk")));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The arrow keys step the age and keep the focus in its edit, across the switch of model.
  void arrowKeysStepTheAgeAndKeepTheFocus() {
    Edit* age = Find<Edit>(window, "age");
    FocusByClick(age);
    PressKeys({"ctrl+a", "6", "9"});
    QTRY_COMPARE(Shown("model"), QStringLiteral("SCORE2"));
    PressKeys({"Up"});
    QTRY_COMPARE(Shown("age"), QStringLiteral("70"));
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2-OP"));
    QCOMPARE(QApplication::focusWidget(), age);
    PressKeys({"Down"});
    QTRY_COMPARE(Shown("model"), QStringLiteral("SCORE2"));
    QCOMPARE(QApplication::focusWidget(), age);
  }

  // A real Ctrl+V: a pasted text that is no number marks the field and the results; a pasted
  // number brings them back.
  void pasteWithTheKeyboard() {
    Edit* total = Find<Edit>(window, "total");
    const QString before = Shown("risk");
    FocusByClick(total);
    QApplication::clipboard()->setText(QStringLiteral("2,13 g/L"));
    PressKeys({"ctrl+a", "ctrl+v"});
    QTRY_COMPARE(total->text(), QStringLiteral("2,13 g/L"));
    QVERIFY(IsInvalidInput(total));
    QVERIFY(IsStale(Find<QWidget>(window, "risk")));
    QCOMPARE(Shown("risk"), before);
    QApplication::clipboard()->setText(QStringLiteral("2.00"));
    PressKeys({"ctrl+a", "ctrl+v"});
    QTRY_COMPARE(total->text(), QStringLiteral("2.00"));
    QVERIFY(!IsInvalidInput(total));
    QVERIFY(!IsStale(Find<QWidget>(window, "risk")));
    QCOMPARE(Shown("risk"), before);
    QVERIFY(dialogs->errors.isEmpty());
  }
};

PULSARIS_DESKTOP_TEST_MAIN(TestDesktopScore2)
#include "tst_desktop_score2.moc"
