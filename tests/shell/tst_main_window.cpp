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
  QStringList MenuBarTitles() const {
    QStringList titles;
    for (QAction* action : form->menuBar()->actions()) titles << action->text();
    return titles;
  }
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
    QCOMPARE(form->size(), QSize(880, 724));
    QCOMPARE(MenuBarTitles(), (QStringList{"&Options", "&Modules", "Fenêtre"}));
    QVERIFY(form->ClientArea()->subWindowList().isEmpty());
    QCOMPARE(form->StatusText(1),
             QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    QCOMPARE(form->StatusText(2), QString());
    QCOMPARE(EnabledWindowActions(), QStringList{});
  }

  void menuEntries() {
    QStringList entries;
    for (const char* name : {"Options2", "Options1"}) {
      for (QAction* action : form->findChild<QMenu*>(name)->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-")
                                          : action->text() + " | " + action->statusTip());
      }
    }
    QCOMPARE(entries, (QStringList{
                          "&Infos | Infos du programme",
                          "-",
                          "&Quitter | Quitter l'application",
                          "RCV | Risque cardio vasculaire I - Framingham",
                          "RCV2 | Risque cardio vasculaire II - Framingham",
                          "Score | Risque cardio vasculaire - Europe",
                          "HFSS | Heart failure survival score",
                          "-",
                          "Test marche | Test de marche 6 minutes",
                          "Score2 | Risque cardio vasculaire - Europe 2021",
                          "FA | Fibrillation atriale - anticoagulation",
                      }));
  }

  // Every button whole inside the bar as the main window opens.
  void sideBarButtons() {
    auto* bar = form->findChild<QFrame*>("mxOutlookBar1");
    QStringList buttons;
    for (const char* name :
         {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7"}) {
      auto* button = form->findChild<QToolButton*>(name);
      QVERIFY2(
          bar->contentsRect().contains(QRect(button->mapTo(bar, QPoint(0, 0)), button->size())),
          name);
      buttons << QStringLiteral("%1 %2 %3 %4")
                     .arg(button->text(), button->statusTip())
                     .arg(button->y())
                     .arg(button->width());
      QVERIFY(button->toolTip().isEmpty());
    }
    QCOMPARE(buttons, (QStringList{"RCV I Risque cardio vasculaire I - Framingham 12 60",
                                   "RCV II Risque cardio vasculaire II - Framingham 74 60",
                                   "Score Risque cardio vasculaire - Europe 136 60",
                                   "HFSS Heart failure survival score 198 60",
                                   "Marche Test de marche 6 minutes 260 60",
                                   "Score2 Risque cardio vasculaire - Europe 2021 322 60",
                                   "FA Fibrillation atriale - anticoagulation 384 60"}));
  }

  void oneInstanceBroughtBackToTheCorner() {
    auto* first = OpenModule<TFscore>(*form, &TForm1::Score1Click);
    QMdiSubWindow* child = form->ModuleReference(TModule::Score);
    child->move(40, 30);
    auto* again = OpenModule<TFscore>(*form, &TForm1::Score1Click);
    QCOMPARE(again, first);
    QCOMPARE(form->ClientArea()->subWindowList().size(), 1);
    QCOMPARE(child->pos(), QPoint(0, 0));
  }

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
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* action : menu->actions()) {
      entries << (action->isSeparator() ? QStringLiteral("-") : action->text()) +
                     (action->isChecked() ? QStringLiteral(" *") : QString());
    }
    QCOMPARE(entries,
             (QStringList{"&Fermer", "&Réorganiser", "&Cascade", "&Tout réduire",
                          "Mosaïque &horizontale", "Mosaïque &verticale", "-", "&1 Score *"}));
    menu->actions().constLast()->trigger();
    QCOMPARE(form->ClientArea()->activeSubWindow(), form->ModuleReference(TModule::Score));
    form->findChild<QAction*>("WindowClose1")->trigger();
    QCOMPARE(form->ModuleReference(TModule::Score), nullptr);
  }

  void everyModuleOpensItsOwnWindowAtTheCorner() {
    const std::pair<void (TForm1::*)(), TModule> launchers[] = {
        {&TForm1::RCV1Click, TModule::Rcv1},       {&TForm1::RCV21Click, TModule::Rcv2},
        {&TForm1::Score1Click, TModule::Score},    {&TForm1::HFSS1Click, TModule::Hfss},
        {&TForm1::estmarche1Click, TModule::Walk}, {&TForm1::Score21Click, TModule::Score2},
        {&TForm1::FA1Click, TModule::Fa},
    };
    QStringList captions;
    for (const auto& [launch, module] : launchers) {
      (form.get()->*launch)();
      QMdiSubWindow* child = form->ModuleReference(module);
      QVERIFY(child);
      QCOMPARE(form->ClientArea()->activeSubWindow(), child);  // the last opened is in front
      QCOMPARE(child->pos(), QPoint(0, 0));
      // Whole inside the client area of the main window as it opens: no scrolling to reach it.
      QVERIFY2(QRect(QPoint(0, 0), form->ClientArea()->size()).contains(child->geometry()),
               qPrintable(child->windowTitle()));
      captions << child->windowTitle();
    }
    QCOMPARE(captions, (QStringList{"RCV I", "RCV II", "Score", "HFSS", "Test de marche 6mn",
                                    "Score2", "Fibrillation atriale"}));
    QCOMPARE(form->ClientArea()->subWindowList().size(), 7);
    for (const auto& [launch, module] : launchers) (form.get()->*launch)();
    QCOMPARE(form->ClientArea()->subWindowList().size(), 7);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void hintOfAHighlightedMenuItem() {
    auto* menu = form->findChild<QMenu*>("Options2");
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(form->findChild<QAction*>("Quitter1"));
    QCOMPARE(form->StatusText(0), QStringLiteral("Quitter l'application"));
    menu->hide();
  }

  void hintOfTheControlUnderThePointer() {
    auto* button = form->findChild<QToolButton*>("Button3");
    QTest::mouseMove(button);
    QTRY_COMPARE(form->StatusText(0), QStringLiteral("Risque cardio vasculaire - Europe"));
    QTest::mouseMove(form->ClientArea()->viewport(), QPoint(300, 200));
    QTRY_COMPARE(form->StatusText(0), QString());
  }

  void hintInsideAModuleWindow() {
    auto* window = OpenModule<TFscore>(*form, &TForm1::Score1Click);
    QTest::mouseMove(Find<Edit>(window, "Edit1"));
    QTRY_COMPARE(form->StatusText(0), QStringLiteral("[40-65] ans"));
    QTest::mouseMove(window, QPoint(20, 100));  // a label without a hint, on the window
    QTRY_COMPARE(form->StatusText(0), QString());
  }

  void aboutBox() {
    form->Infos1Click();
    QCOMPARE(dialogs->informations.size(), 1);
    QVERIFY(dialogs->informations[0].startsWith("Pulsaris 1.2\r\nModules de calcul cardio\r\n"));
    QVERIFY(dialogs->informations[0].contains("l'équipe Pulsaris"));
  }

  void quitEndsAtOnceWithWindowsOpen() {
    OpenModule<TFscore>(*form, &TForm1::Score1Click);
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
    QCOMPARE(shown.pixelColor(137, 42), tile.pixelColor(37, 42));
    QCOMPARE(tile.pixelColor(0, 0), QColor(224, 224, 128));
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
