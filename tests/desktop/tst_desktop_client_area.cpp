/*
 * Opens every module window, optionally applies one of the window menu's arrangements, resizes the
 * main window, then checks that each sub-window of the client area can still be reached by
 * scrolling. Unreachable measures this after moving both scroll bars to their minimum, so each
 * window's geometry is read from the start of the scroll range. A second test opens every module
 * plus Score2's risk chart at the start size and expects neither scroll bar to be shown.
 */
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "support/desktop_test_support.h"

using namespace pulsaris;
using namespace pulsaris::testing;

// Every module window stays within reach of the scroll bars, whatever the arrangement.
class TestDesktopClientArea : public DesktopMainWindowTest {
  Q_OBJECT

 private:
  // Clicks the side-bar button of each entry returned by Modules(), which opens that module's
  // window in the client area.
  void OpenEveryModule() {
    for (const TModuleEntry& entry : Modules())
      Find<QToolButton>(form.get(), entry.buttonName)->click();
  }

  // Scrolled to the start, every window starts inside the area and ends within the area plus the
  // scroll range.
  static QString Unreachable(QMdiArea* area) {
    QScrollBar* horizontal = area->horizontalScrollBar();
    QScrollBar* vertical = area->verticalScrollBar();
    horizontal->setValue(horizontal->minimum());
    vertical->setValue(vertical->minimum());
    const QSize view = area->viewport()->size();
    // For a 400x300 viewport with a horizontal range of 0 to 120 and no vertical range, every
    // window must lie within 520x300.
    const QRect reach(0, 0, view.width() + horizontal->maximum() - horizontal->minimum(),
                      view.height() + vertical->maximum() - vertical->minimum());
    QStringList out;
    for (QMdiSubWindow* child : area->subWindowList()) {
      if (!reach.contains(child->geometry())) {
        out << QStringLiteral("%1 at %2,%3 %4x%5 beyond %6x%7")
                   .arg(child->windowTitle())
                   .arg(child->x())
                   .arg(child->y())
                   .arg(child->width())
                   .arg(child->height())
                   .arg(reach.width())
                   .arg(reach.height());
      }
    }
    // Empty when every window fits; otherwise one entry per stray window, joined so that a failing
    // QCOMPARE shows them all at once.
    return out.join(QStringLiteral("; "));
  }

 private slots:
  void initTestCase() { PrepareDesktopTest(); }
  void init() { QVERIFY(ShowMainWindow()); }
  void cleanup() { CloseMainWindow(); }

  void everyWindowReachable_data() {
    QTest::addColumn<QSize>("mainWindow");  // before the arrangement; empty: the start size
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<QSize>("afterwards");  // the main window's size after it
    const QSize start;
    const QSize small(420, 320);
    QTest::newRow("cascade") << start << "WindowCascade1" << start;
    QTest::newRow("horizontal tiling") << start << "WindowTileHorizontal1" << start;
    QTest::newRow("vertical tiling") << start << "WindowTileVertical1" << start;
    QTest::newRow("small main window") << small << "" << small;
    QTest::newRow("minimised, then the main window shrunk")
        << start << "WindowMinimizeAll1" << small;
    QTest::newRow("minimised in a small main window") << small << "WindowMinimizeAll1" << small;
  }
  void everyWindowReachable() {
    QFETCH(QSize, mainWindow);
    QFETCH(QString, arrangement);
    QFETCH(QSize, afterwards);
    // A default QSize is invalid and so empty, which is how a row asks for the main window's start
    // size.
    if (mainWindow.isEmpty()) mainWindow = form->StartSize();
    if (afterwards.isEmpty()) afterwards = form->StartSize();
    form->resize(mainWindow);
    QTRY_COMPARE(form->size(), mainWindow);
    OpenEveryModule();
    if (!arrangement.isEmpty()) {
      form->findChild<QAction*>(arrangement)->trigger();
    }
    form->resize(afterwards);
    QTRY_COMPARE(form->size(), afterwards);
    // Lets the events posted by the resize run before the scroll ranges are read.
    QTest::qWait(50);
    QCOMPARE(Unreachable(form->ClientArea()), QString());
  }

  // Every window, the largest (FA's and Score2's risk chart) included, fits the main window as it
  // opens.
  void noScrollBarsWhileEverythingFits() {
    OpenEveryModule();
    // Makes Score2 the active window so that its own Tableauderisque1 action is found; the chart
    // it opens then becomes the active window, as the title check shows.
    form->OpenModule(TModule::Score2);
    form->ClientArea()->activeSubWindow()->findChild<QAction*>("Tableauderisque1")->trigger();
    QCOMPARE(form->ClientArea()->activeSubWindow()->windowTitle(),
             QStringLiteral("Tableau de risque"));
    QTest::qWait(50);
    QVERIFY(!form->ClientArea()->horizontalScrollBar()->isVisible());
    QVERIFY(!form->ClientArea()->verticalScrollBar()->isVisible());
  }
};

PULSARIS_DESKTOP_TEST_MAIN(TestDesktopClientArea)
#include "tst_desktop_client_area.moc"
