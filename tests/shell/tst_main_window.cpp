/*
 * Checks the main window shell: how it starts, the menus and side bar it builds from the module
 * table, how it keeps at most one MDI child per module, and its Window menu. It also covers the
 * status-bar hints, the about box, quitting and the tiled background. init shows a new main window
 * before each test and cleanup closes it, so each test starts with no child open. The message
 * boxes are recorded in dialogs rather than shown, which lets tests count them.
 */
#include <QAction>
#include <QDate>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "risk/score_window.h"
#include "support/gui_test_support.h"
#include "widgets/controls/edit.h"

using namespace pulsaris;
using namespace pulsaris::testing;

class TestMainWindow : public MainWindowTest {
  Q_OBJECT

 private:
  // Titles come back in menu bar order, so the comparisons check their order as well as their
  // text.
  QStringList MenuBarTitles() const {
    QStringList titles;
    for (QAction* action : form->menuBar()->actions()) titles << action->text();
    return titles;
  }
  // The fixed list keeps the output order stable, and each named action must exist because the
  // result of findChild is dereferenced.
  QStringList EnabledWindowActions() const {
    QStringList enabled;
    for (const char* name :
         {"WindowClose1", "WindowArrange1", "WindowCascade1", "WindowMinimizeAll1",
          "WindowTileHorizontal1", "WindowTileVertical1"}) {
      if (form->findChild<QAction*>(name)->isEnabled()) enabled << name;
    }
    return enabled;
  }

 private slots:
  void initTestCase() { PrepareGuiTest(); }
  void init() { QVERIFY(ShowMainWindow()); }
  void cleanup() { CloseMainWindow(); }

  void startsAsTheLayoutSays() {
    QCOMPARE(form->windowTitle(), QStringLiteral("Pulsaris"));
    QCOMPARE(form->size(), form->StartSize());
    QCOMPARE(MenuBarTitles(), (QStringList{"&Options", "&Modules", "Fenêtre"}));
    QVERIFY(form->ClientArea()->subWindowList().isEmpty());
    // Status panel 1 shows today's date in the system's short format; panel 2 starts empty.
    QCOMPARE(form->StatusText(1),
             QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    QCOMPARE(form->StatusText(2), QString());
    QCOMPARE(EnabledWindowActions(), QStringList{});
  }

  void menuEntries() {
    QStringList entries;
    // Options2 is read first because the expected list begins with Infos and Quitter; Options1
    // holds the module entries.
    for (const char* name : {"Options2", "Options1"}) {
      for (QAction* action : form->findChild<QMenu*>(name)->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-")
                                          : action->objectName() + " " + action->text() + " | " +
                                                action->statusTip());
      }
    }
    QStringList expected{"Infos1 &Infos | Infos du programme", "-",
                         "Quitter1 &Quitter | Quitter l'application"};
    // The expected module entries come from the module table, with a separator wherever
    // separatorBefore is set.
    for (const TModuleEntry& entry : Modules()) {
      if (entry.separatorBefore) expected << "-";
      expected << QString::fromUtf8(entry.menuName) + " " + QString::fromUtf8(entry.menuCaption) +
                      " | " + QString::fromUtf8(entry.hint);
    }
    QCOMPARE(entries, expected);
    // One separator sits in the Options menu, so exactly one module entry may set separatorBefore.
    QCOMPARE(entries.count("-"), 2);  // one in each menu
  }

  // Every button whole inside the bar as the main window opens, one under the other.
  void sideBarButtons() {
    auto* bar = form->findChild<QFrame*>("mxOutlookBar1");
    // The first button sits at y = 12 and each next one 62 lower; the third, for example, is at 12
    // + 2 × 62 = 136.
    int top = 12;
    for (const TModuleEntry& entry : Modules()) {
      auto* button = form->findChild<QToolButton*>(entry.buttonName);
      QVERIFY2(button, entry.buttonName);
      // The button's rectangle is mapped into bar coordinates so it can be tested against the
      // bar's contents rectangle.
      QVERIFY2(
          bar->contentsRect().contains(QRect(button->mapTo(bar, QPoint(0, 0)), button->size())),
          entry.buttonName);
      QCOMPARE(button->text(), QString::fromUtf8(entry.buttonCaption));
      QCOMPARE(button->statusTip(), QString::fromUtf8(entry.hint));
      QCOMPARE(button->y(), top);
      QCOMPARE(button->width(), 60);
      QVERIFY(button->toolTip().isEmpty());
      top += 62;
    }
  }

  // A second open must return the same widget, add no child, and move the child back to (0, 0)
  // from (40, 30).
  void oneInstanceBroughtBackToTheCorner() {
    auto* first = OpenModule<TFscore>(*form, &TForm1::Score1Click);
    QMdiSubWindow* child = form->ModuleReference(TModule::Score);
    child->move(40, 30);
    auto* again = OpenModule<TFscore>(*form, &TForm1::Score1Click);
    QCOMPARE(again, first);
    QCOMPARE(form->ClientArea()->subWindowList().size(), 1);
    QCOMPARE(child->pos(), QPoint(0, 0));
  }

  // Typing 8 in Edit3 changes the score from 0.2 % to 0.4 %. After closing, a reopen must show the
  // defaults 5 and 0.2 %, which proves a new window was built rather than a hidden one shown
  // again.
  void closingThenReopeningBuildsAFreshWindow() {
    auto* first = OpenModule<TFscore>(*form, &TForm1::Score1Click);
    TypeInto(Find<Edit>(first, "Edit3"), QStringLiteral("8"));
    QCOMPARE(TextOf(first, "score"), QStringLiteral("0.4 %"));
    form->ModuleReference(TModule::Score)->close();
    QCOMPARE(form->ModuleReference(TModule::Score), nullptr);
    QCOMPARE(MenuBarTitles(), (QStringList{"&Options", "&Modules", "Fenêtre"}));
    QCOMPARE(EnabledWindowActions(), QStringList{});
    auto* second = OpenModule<TFscore>(*form, &TForm1::Score1Click);
    QVERIFY(second);
    QCOMPARE(TextOf(second, "Edit3"), QStringLiteral("5"));
    QCOMPARE(TextOf(second, "score"), QStringLiteral("0.2 %"));
  }

  // While a module is open, its own menu is appended after Fenêtre, and all six window actions
  // become enabled.
  void moduleMenuJoinsAfterTheWindowMenu() {
    OpenModule<TFscore>(*form, &TForm1::Score1Click);
    QCOMPARE(MenuBarTitles(), (QStringList{"&Options", "&Modules", "Fenêtre", "&Score"}));
    QCOMPARE(EnabledWindowActions(),
             (QStringList{"WindowClose1", "WindowArrange1", "WindowCascade1", "WindowMinimizeAll1",
                          "WindowTileHorizontal1", "WindowTileVertical1"}));
  }

  void windowMenuListsTheOpenWindows() {
    OpenModule<TFscore>(*form, &TForm1::Score1Click);
    auto* menu = form->findChild<QMenu*>("Fentre1");
    // aboutToShow is emitted by hand so the menu rebuilds its list of open windows; the active
    // window's entry is checked, shown here as " *".
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* action : menu->actions()) {
      entries << (action->isSeparator() ? QStringLiteral("-") : action->text()) +
                     (action->isChecked() ? QStringLiteral(" *") : QString());
    }
    QCOMPARE(entries,
             (QStringList{"&Fermer", "&Réorganiser", "&Cascade", "&Tout réduire",
                          "Mosaïque &horizontale", "Mosaïque &verticale", "-", "&1 Score *"}));
    // The last entry is the window's own entry, and triggering it makes that child active.
    menu->actions().constLast()->trigger();
    QCOMPARE(form->ClientArea()->activeSubWindow(), form->ModuleReference(TModule::Score));
    form->findChild<QAction*>("WindowClose1")->trigger();
    QCOMPARE(form->ModuleReference(TModule::Score), nullptr);
  }

  void everyModuleOpensItsOwnWindowAtTheCorner() {
    for (const TModuleEntry& entry : Modules()) {
      form->OpenModule(entry.module);
      QMdiSubWindow* child = form->ModuleReference(entry.module);
      QVERIFY(child);
      QCOMPARE(form->ClientArea()->activeSubWindow(), child);  // the last opened is in front
      QCOMPARE(child->pos(), QPoint(0, 0));
      QCOMPARE(child->windowTitle(), QString::fromUtf8(entry.caption));
    }
    QCOMPARE(form->ClientArea()->subWindowList().size(), qsizetype(kModuleCount));
    // Opening every module a second time must not add any child.
    for (const TModuleEntry& entry : Modules()) form->OpenModule(entry.module);
    QCOMPARE(form->ClientArea()->subWindowList().size(), qsizetype(kModuleCount));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The start size holds the largest window, its frame included, whole inside the client area
  // (no scrolling to reach it), with no more than a few pixels to spare.
  void startSizeHoldsTheLargestWindow() {
    QSize largest;
    for (const TModuleEntry& entry : Modules()) {
      form->OpenModule(entry.module);
      if (entry.module == TModule::Score2) {
        // Score2 is measured after this action has been triggered, so its size in that state must
        // also fit.
        Find<QAction>(form->ModuleReference(entry.module)->widget(), "Tableauderisque1")->trigger();
      }
    }
    // The viewport gives the inner area, without the client area's frame, which every child must
    // fit inside when placed at (0, 0).
    const QRect area(QPoint(0, 0), form->ClientArea()->viewport()->size());
    for (QMdiSubWindow* child : form->ClientArea()->subWindowList()) {
      child->move(0, 0);
      QVERIFY2(area.contains(child->geometry()), qPrintable(child->windowTitle()));
      largest = largest.expandedTo(child->size());
    }
    // At most 12 pixels may be left over in each direction beyond the largest child.
    const QSize spare = area.size() - largest;
    QVERIFY2(spare.width() <= 12 && spare.height() <= 12,
             qPrintable(QStringLiteral("%1 x %2 to spare").arg(spare.width()).arg(spare.height())));
  }

  void hintOfAHighlightedMenuItem() {
    auto* menu = form->findChild<QMenu*>("Options2");
    menu->popup(QPoint(0, 0));
    // The menu must be exposed before an action is made active, or no hint reaches the status bar.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Making Quitter1 the active action puts its status tip into panel 0.
    menu->setActiveAction(form->findChild<QAction*>("Quitter1"));
    QCOMPARE(form->StatusText(0), QStringLiteral("Quitter l'application"));
    menu->hide();
  }

  void hintOfTheControlUnderThePointer() {
    auto* button = form->findChild<QToolButton*>("Button3");
    QTest::mouseMove(button);
    // QTRY_COMPARE polls because the hint is set through events after the pointer moves; moving
    // onto the empty viewport must then clear it.
    QTRY_COMPARE(form->StatusText(0), QStringLiteral("Risque cardio vasculaire - Europe"));
    QTest::mouseMove(form->ClientArea()->viewport(), QPoint(300, 200));
    QTRY_COMPARE(form->StatusText(0), QString());
  }

  void hintInsideAModuleWindow() {
    auto* window = OpenModule<TFscore>(*form, &TForm1::Score1Click);
    QTest::mouseMove(Find<Edit>(window, "Edit1"));
    // The hint of an edit inside a module window is shown in the main window's status bar.
    QTRY_COMPARE(form->StatusText(0), QStringLiteral("[40-65] ans"));
    QTest::mouseMove(window, QPoint(20, 100));  // a label without a hint, on the window
    QTRY_COMPARE(form->StatusText(0), QString());
  }

  void aboutBox() {
    form->Infos1Click();
    QCOMPARE(dialogs->informations.size(), 1);
    // The text starts with the name, version and subtitle, each line ending in CRLF.
    QVERIFY(dialogs->informations[0].startsWith("Pulsaris 1.2\r\nModules de calcul cardio\r\n"));
    QVERIFY(dialogs->informations[0].contains("l'équipe Pulsaris"));
  }

  void quitEndsAtOnceWithWindowsOpen() {
    OpenModule<TFscore>(*form, &TForm1::Score1Click);
    // Quitting hides the window at once, with no confirmation and no message, even with a module
    // open.
    form->Quitter1Click();
    QVERIFY(!form->isVisible());
    QVERIFY(dialogs->informations.isEmpty() && dialogs->errors.isEmpty());
  }

  void backgroundTilesFromTheCorner() {
    const QBrush background = form->ClientArea()->background();
    QCOMPARE(background.texture().size(), QSize(100, 100));
    const QImage tile = background.texture().toImage();
    const QImage shown = form->ClientArea()->viewport()->grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), tile.pixelColor(0, 0));
    // The texture is 100 × 100, so viewport pixel (137, 42) falls on tile pixel (137 mod 100, 42)
    // = (37, 42), which shows the tiling starts at the corner.
    QCOMPARE(shown.pixelColor(137, 42), tile.pixelColor(37, 42));
    QCOMPARE(tile.pixelColor(0, 0), QColor(224, 224, 128));
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
