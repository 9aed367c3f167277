// Real keys and a real pointer on the X server: the hint in panel 0, the keyboard on radio
// buttons, pasting into one-line edits.

#include <QClipboard>
#include <QCursor>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "heart_failure/hfss_window.h"
#include "risk/chd_window.h"
#include "risk/score_window.h"
#include "support/desktop_test_support.h"
#include "walk_test/walk6_window.h"
#include "widgets/controls/edit.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// The real pointer, moved by the X server onto a control, and resting there.
void RestPointerOn(const QWidget* control) { RealPointerMove(control, control->rect().center()); }

using Launch = void (TForm1::*)();

// Runs one of the main window's menu handlers through the member pointer and returns the module
// window that is then active, or nullptr when no sub-window is active or its widget is not a
// ModuleWindow.
ModuleWindow* Open(TForm1& form, Launch launch) {
  (form.*launch)();
  QMdiSubWindow* child = form.ClientArea()->activeSubWindow();
  return child ? qobject_cast<ModuleWindow*>(child->widget()) : nullptr;
}

}  // namespace

class TestDesktopInput : public MainWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareDesktopTest(); }
  void init() {
    QVERIFY(ShowMainWindow());
    // Each test sends real keys, so it first waits for the main window to hold the real focus.
    QVERIFY(WaitForRealFocus(form.get()));
  }
  void cleanup() { CloseMainWindow(); }

  // ---- Panel 0: the highlighted menu item while a menu is open, else what the pointer is on ----

  void aMenuOpenedByKeysUnderARestingPointer_data() {
    QTest::addColumn<bool>("inScore");  // the pointer on Score's age, else on its side-bar button
    QTest::addColumn<QString>("restingHint");
    QTest::addColumn<QStringList>("closing");
    // clang-format off
    QTest::newRow("side bar, Escape twice") << false << "Risque cardio vasculaire - Europe" << QStringList{"Escape", "Escape"};
    QTest::newRow("side bar, Alt")          << false << "Risque cardio vasculaire - Europe" << QStringList{"alt"};
    QTest::newRow("Score, Escape twice")    << true  << "[40-65] ans"                       << QStringList{"Escape", "Escape"};
    QTest::newRow("Score, Alt")             << true  << "[40-65] ans"                       << QStringList{"alt"};
    // clang-format on
  }
  // While the pointer rests, panel 0 shows its control's hint; Alt+O opens a menu and the panel
  // follows the highlighted item, from Infos du programme down to Quitter l'application; once the
  // menu is closed by keys, the resting hint must come back without the pointer moving.
  void aMenuOpenedByKeysUnderARestingPointer() {
    QFETCH(bool, inScore);
    QFETCH(QString, restingHint);
    QFETCH(QStringList, closing);
    if (inScore) {
      ModuleWindow* window = Open(*form, &TForm1::Score1Click);
      QVERIFY(window);
      RestPointerOn(Find<QWidget>(window, "Edit1"));
    } else {
      RestPointerOn(form->findChild<QToolButton*>("Button3"));
    }
    QTRY_COMPARE(form->StatusText(0), restingHint);
    RealKeys("alt+o");
    QTRY_COMPARE(form->StatusText(0), QStringLiteral("Infos du programme"));
    RealKeys("Down");
    QTRY_COMPARE(form->StatusText(0), QStringLiteral("Quitter l'application"));
    // The second Escape leaves the menu bar: a key for each closed menu, as a user presses them.
    RealKeys(closing.first());
    // Waits for the popup to be gone before sending the remaining keys, so that the second Escape
    // reaches the menu bar rather than the closing menu.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    if (closing.size() > 1) RealKeys(closing.mid(1));
    QTRY_COMPARE(form->StatusText(0), restingHint);
  }

  // Choosing Score from the Modules menu while Score is open must hand panel 0 back to the age
  // field the pointer still rests on, not keep the chosen entry's hint.
  void aMenuEntryChosenByKeysGivesWayToTheControlUnderThePointer() {
    auto* window = qobject_cast<TFscore*>(Open(*form, &TForm1::Score1Click));
    QVERIFY(window);
    auto* age = Find<QWidget>(window, "Edit1");
    RestPointerOn(age);
    QTRY_COMPARE(form->StatusText(0), QStringLiteral("[40-65] ans"));
    RealKeys("alt+m");
    // Alt+M highlights the first entry of the Modules menu; two Down presses reach Score.
    QTRY_COMPARE(form->StatusText(0), QStringLiteral("Risque cardio vasculaire I - Framingham"));
    RealKeys({"Down", "Down"});
    QTRY_COMPARE(form->StatusText(0), QStringLiteral("Risque cardio vasculaire - Europe"));
    RealKeys("Return");  // Score, already open, stays where it is
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Confirms that the pointer is still over the age field, so the hint that follows can only
    // come from it.
    QCOMPARE(QApplication::widgetAt(QCursor::pos()), age);
    QTRY_COMPARE(form->StatusText(0), QStringLiteral("[40-65] ans"));
  }

  void aHintThatChangesUnderTheRestingPointer_data() {
    QTest::addColumn<Launch>("launch");
    QTest::addColumn<QByteArray>("pointed");
    QTest::addColumn<QByteArray>("focused");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // clang-format off
    QTest::newRow("Score risque, picked by key") << Launch(&TForm1::Score1Click) << QByteArray("risque") << QByteArray("risque") << "Down"
        << "Patient sans pathologie cardio vasculaire connue" << "Patient ayant une pathologie cardio vasculaire";
    QTest::newRow("Score Edit3, unit switched") << Launch(&TForm1::Score1Click) << QByteArray("Edit3") << QByteArray("syst") << "Down"
        << "[4-8] mmol/L" << "[1.55-3.10] g/L";
    QTest::newRow("RCV II Edit4, unit switched") << Launch(&TForm1::RCV21Click) << QByteArray("Edit4") << QByteArray("ComboBox2") << "Up"
        << "[0.78 - 4.68] g/L" << "[2 - 12] mmol/L";
    QTest::newRow("RCV II Edit5, unit switched") << Launch(&TForm1::RCV21Click) << QByteArray("Edit5") << QByteArray("ComboBox2") << "Up"
        << "[0.12 - 1.95] g/L" << "[0.3 - 5] mmol/L";
    // clang-format on
  }
  // The key goes to the focused control while the pointer rests on another, so the pointed
  // control's hint must change with no pointer event; for example, Down on Score's syst list turns
  // Edit3's hint from [4-8] mmol/L to [1.55-3.10] g/L.
  void aHintThatChangesUnderTheRestingPointer() {
    QFETCH(Launch, launch);
    QFETCH(QByteArray, pointed);
    QFETCH(QByteArray, focused);
    QFETCH(QString, key);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ModuleWindow* window = Open(*form, launch);
    QVERIFY(window);
    Find<QWidget>(window, focused.constData())->setFocus();
    RestPointerOn(Find<QWidget>(window, pointed.constData()));
    QTRY_COMPARE(form->StatusText(0), before);
    RealKeys(key);
    QTRY_COMPARE(form->StatusText(0), after);
  }

  // ---- Marche: the arrow keys on the sex buttons do what a click does ----

  void arrowKeysOnTheSexButtons_data() {
    QTest::addColumn<bool>("startAsWoman");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("woman");
    QTest::newRow("man, Down") << false << "Down" << true;
    QTest::newRow("man, Right") << false << "Right" << true;
    // Up from the first button wraps round the two-button group to the second, and Down from the
    // second wraps back to the first.
    QTest::newRow("man, Up, round the group") << false << "Up" << true;
    QTest::newRow("woman, Up") << true << "Up" << false;
    QTest::newRow("woman, Left") << true << "Left" << false;
    QTest::newRow("woman, Down, round the group") << true << "Down" << false;
  }
  void arrowKeysOnTheSexButtons() {
    QFETCH(bool, startAsWoman);
    QFETCH(QString, key);
    QFETCH(bool, woman);
    auto* window = qobject_cast<TFwalk*>(Open(*form, &TForm1::estmarche1Click));
    QVERIFY(window);
    auto* man = Find<QRadioButton>(window, "RadioButton1");
    auto* womanButton = Find<QRadioButton>(window, "RadioButton2");
    // A click near the button's top-left corner checks the woman button before the arrow is
    // pressed.
    if (startAsWoman) QTest::mouseClick(womanButton, Qt::LeftButton, {}, QPoint(6, 8));
    (startAsWoman ? womanButton : man)->setFocus();
    QTRY_VERIFY((startAsWoman ? womanButton : man)->hasFocus());

    // One arrow press must check the other button, move the focus to the age field and switch
    // which of dtheof and dtheoh is visible.
    RealKeys(key);
    QTRY_COMPARE(womanButton->isChecked(), woman);
    QVERIFY(man->isChecked() != woman);
    auto* age = Find<Edit>(window, "eage");
    QTRY_VERIFY(age->hasFocus());
    QCOMPARE(Find<QWidget>(window, "dtheof")->isVisible(), woman);
    QCOMPARE(Find<QWidget>(window, "dtheoh")->isVisible(), !woman);

    // Digits typed next go into the age.
    RealKeys({"End", "BackSpace", "BackSpace", "7", "0"});
    // End and two BackSpace presses remove the last two characters of the age before 70 is typed,
    // so the text shows that the keys reached the age field.
    QTRY_COMPARE(age->text(), QStringLiteral("70"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // ---- Pasting several lines into a one-line edit keeps the first ----

  void aPasteOfSeveralLines_data() {
    QTest::addColumn<Launch>("launch");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("middleButton");
    QTest::addColumn<QString>("kept");
    // clang-format off
    QTest::newRow("Marche rest SpO2, LF")     << Launch(&TForm1::estmarche1Click) << QByteArray("Edit7") << "98\n97"   << false << "98";
    QTest::newRow("Marche rest SpO2, CR LF")  << Launch(&TForm1::estmarche1Click) << QByteArray("Edit7") << "98\r\n97" << false << "98";
    QTest::newRow("Marche rest SpO2, middle") << Launch(&TForm1::estmarche1Click) << QByteArray("Edit7") << "98\n97"   << true  << "98";
    QTest::newRow("HFSS PAS, final break")    << Launch(&TForm1::HFSS1Click)      << QByteArray("pas")   << "120\n"    << false << "120";
    QTest::newRow("Marche age, digits only")  << Launch(&TForm1::estmarche1Click) << QByteArray("eage")  << "55\n60"   << false << "55";
    // clang-format on
  }
  // Each row pastes text holding line breaks into a one-line Edit and expects only the text before
  // the first break: 98\r\n97 keeps 98, 120\n keeps 120, and 55\n60 in the age keeps 55 rather
  // than joining the digits.
  void aPasteOfSeveralLines() {
    QFETCH(Launch, launch);
    QFETCH(QByteArray, field);
    QFETCH(QString, pasted);
    QFETCH(bool, middleButton);
    QFETCH(QString, kept);
    ModuleWindow* window = Open(*form, launch);
    QVERIFY(window);
    auto* edit = Find<Edit>(window, field.constData());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    if (middleButton) {
      // The middle-button row needs the X selection clipboard and is skipped where the platform
      // has none.
      if (!QApplication::clipboard()->supportsSelection()) QSKIP("no selection clipboard");
      // The edit is cleared first because a middle click inserts the selection at the pointer
      // rather than replacing the text already there.
      edit->clear();
      QApplication::clipboard()->setText(pasted, QClipboard::Selection);
      RealClick(edit, edit->rect().center(), 2);
    } else {
      QApplication::clipboard()->setText(pasted);
      // Ctrl+A selects what the edit already holds, so the paste replaces it.
      RealKeys({"ctrl+a", "ctrl+v"});
    }
    QTRY_COMPARE(edit->text(), kept);
    // The cursor must sit at the end of the kept text, 2 for 98, as it would after typing that
    // text.
    QCOMPARE(edit->cursorPosition(), kept.size());
    // On failure, the message lists every error dialog raised, joined by bars.
    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('|')));
  }
};

PULSARIS_DESKTOP_TEST_MAIN(TestDesktopInput)
#include "tst_desktop_input.moc"
