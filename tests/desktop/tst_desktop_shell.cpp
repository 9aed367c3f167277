/*
 * Drives the main window with real mouse clicks and key presses to check the shell around the
 * modules: the about box, the conversion-error box, fixed-size MDI frames, system menu entries,
 * where focus starts in each module, and which keys close a child window. Before each slot, init
 * shows a fresh main window, and cleanup closes it afterwards, so windows opened by one slot do
 * not carry over to the next. PrepareDesktopTest runs once before all slots. Open asks the main
 * window to open a module and returns the sub-window the main window records for it, which can be
 * null.
 */
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "support/desktop_test_support.h"

using namespace pulsaris;
using namespace pulsaris::testing;

class TestDesktopShell : public DesktopMainWindowTest {
  Q_OBJECT

 private:
  // Returns what the main window records for the module after opening it, so callers that need the
  // frame check it for null.
  QMdiSubWindow* Open(TModule module) {
    form->OpenModule(module);
    return form->ModuleReference(module);
  }

 private slots:
  void initTestCase() { PrepareDesktopTest(); }
  // A failed QVERIFY here fails the slot before its body runs.
  void init() { QVERIFY(ShowMainWindow()); }
  void cleanup() { CloseMainWindow(); }

  void aboutBoxAsTheWindowSystemShowsIt() {
    // The about box is raised by calling the menu handler directly, inside the lambda that
    // MeetMessageBox runs while it watches for a box.
    const SeenMessageBox box = MeetMessageBox([this] { form->Infos1Click(); });
    QVERIFY(box.shown);
    QVERIFY(box.dismissed);
    QCOMPARE(box.caption, QStringLiteral("Information"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(box.text, QString::fromUtf8("Pulsaris 1.2\r\nModules de calcul cardio\r\n\r\n"
                                         "Réalisation : l'équipe Pulsaris"));
  }

  void errorBoxAsTheWindowSystemShowsIt() {
    QMdiSubWindow* child = Open(TModule::Hfss);
    auto* diastolic = Find<QLineEdit>(child, "pad");
    // A real click gives the diastolic field focus, and Ctrl+A then selects its whole text, so the
    // paste replaces it with a lone sign.
    RealClick(diastolic, diastolic->rect().center());
    QTRY_VERIFY(diastolic->hasFocus());
    RealKeys(QStringLiteral("ctrl+a"));
    QApplication::clipboard()->setText(QStringLiteral("-"));
    // The error appears during the paste, so the paste is the step that MeetMessageBox watches.
    const SeenMessageBox box = MeetMessageBox([] { RealKeys(QStringLiteral("ctrl+v")); });
    QVERIFY(box.shown);
    QVERIFY(box.dismissed);
    QCOMPARE(box.caption, QStringLiteral("Pulsaris"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(box.text, QString::fromUtf8("'-' n'est pas une valeur entière correcte."));
    // The rejected text stays in the field after the box is dismissed.
    QCOMPARE(diastolic->text(), QStringLiteral("-"));
  }

  // In grip, 1 means the middle of that axis, so (2, 1) grabs the middle of the right edge.
  void framesStayFixedUnderTheMouse_data() {
    QTest::addColumn<QPoint>("grip");  // as a fraction of the frame: 0 left/top, 2 right/bottom
    QTest::addColumn<QPoint>("pull");
    QTest::newRow("bottom-right corner outwards") << QPoint(2, 2) << QPoint(60, 40);
    QTest::newRow("bottom-right corner inwards") << QPoint(2, 2) << QPoint(-60, -40);
    QTest::newRow("right edge") << QPoint(2, 1) << QPoint(50, 0);
    QTest::newRow("bottom edge") << QPoint(1, 2) << QPoint(0, 50);
    QTest::newRow("left edge") << QPoint(0, 1) << QPoint(-30, 0);
    QTest::newRow("bottom-left corner") << QPoint(0, 2) << QPoint(-30, 30);
  }
  void framesStayFixedUnderTheMouse() {
    QFETCH(QPoint, grip);
    QFETCH(QPoint, pull);
    QMdiSubWindow* child = Open(TModule::Score);
    QVERIFY(child);
    child->move(40, 40);
    const QRect frame = child->geometry();
    const QRect form = child->widget()->geometry();
    // One pixel inside the frame's outer border, where a resizable frame takes the drag.
    const int x = grip.x() == 0 ? 1 : grip.x() == 2 ? frame.width() - 2 : frame.width() / 2;
    // For example, a frame 300 pixels wide is grabbed at x = 298 for grip 2, at x = 150 for grip
    // 1, and at x = 1 for grip 0.
    const int y = grip.y() == 0 ? 1 : grip.y() == 2 ? frame.height() - 2 : frame.height() / 2;
    RealDrag(child, QPoint(x, y), QPoint(x, y) + pull);
    // After a drag in any direction, the frame must keep its recorded size and the form inside it
    // its geometry.
    QCOMPARE(child->size(), frame.size());
    QCOMPARE(child->widget()->geometry(), form);
  }

  void systemMenuOffersNoSize() {
    QMdiSubWindow* child = Open(TModule::Score);
    QStringList entries;
    // Each visible, non-separator entry is recorded as its text, a tab, and its shortcuts, so an
    // entry without a shortcut ends in a bare tab.
    for (QAction* action : child->systemMenu()->actions()) {
      if (action->isVisible() && !action->isSeparator()) {
        entries << action->text() + QLatin1Char('\t') +
                       QKeySequence::listToString(action->shortcuts());
      }
    }
    // The whole list is compared, so any extra visible entry, such as a size entry, fails the
    // slot.
    QCOMPARE(entries,
             (QStringList{"&Restaurer\t", "&Déplacer\t", "Réd&uire\t", "&Fermer\tCtrl+F4"}));
  }

  void opensWithTheFocusOnItsFirstControl_data() {
    QTest::addColumn<int>("module");
    // One row per module entry, named by its button caption; the module is carried as an int in
    // the data column.
    for (const TModuleEntry& entry : Modules()) {
      QTest::newRow(entry.buttonCaption) << int(entry.module);
    }
  }
  void opensWithTheFocusOnItsFirstControl() {
    QFETCH(int, module);
    // The side-bar launcher is found by its button name; the window and the focus both arrive
    // through the event loop, hence the two QTRY waits.
    auto* launcher = Find<QWidget>(form.get(), ModuleEntry(TModule(module)).buttonName);
    RealClick(launcher, launcher->rect().center());
    QTRY_VERIFY(form->ModuleReference(TModule(module)));
    auto* window = qobject_cast<ModuleWindow*>(form->ModuleReference(TModule(module))->widget());
    QVERIFY(window);
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget(), window->FirstControl());
  }

  void closeKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Ctrl+F4") << "ctrl+F4" << true;
    QTest::newRow("Ctrl+W") << "ctrl+w" << false;
  }
  void closeKeys() {
    QFETCH(QString, keys);
    QFETCH(bool, closes);
    QVERIFY(Open(TModule::Score));
    // Hfss is opened last, so it is the active child when the keys are sent.
    QVERIFY(Open(TModule::Hfss));
    QVERIFY(WaitForRealFocus(form.get()));
    RealKeys(keys);
    // The short wait lets a close request be processed before the window is checked.
    QTest::qWait(100);
    // When closes is true, the Hfss reference must be gone; with Ctrl+W it must still be there.
    QCOMPARE(!form->ModuleReference(TModule::Hfss), closes);
    // Only the active window goes.
    QVERIFY(form->ModuleReference(TModule::Score));
  }
};

PULSARIS_DESKTOP_TEST_MAIN(TestDesktopShell)
#include "tst_desktop_shell.moc"
