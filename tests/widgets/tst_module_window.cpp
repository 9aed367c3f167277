/*
 * Opens a module subwindow in an MDI area and checks the order of its opening steps, its fixed
 * frame and the title bar buttons it offers. It then checks that the about entry shows the credits
 * in an information box, and that closing emits Closed once and frees the subwindow. TracingWindow
 * records each step, so one list comparison pins the whole sequence.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "support/gui_test_support.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"
#include "widgets/module_window.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// A module that writes down every step of its opening.
class TracingWindow : public ModuleWindow {
 public:
  // Each override appends one entry, so a single comparison checks both which opening steps run
  // and their order.
  QStringList trace;

  // OnChange is attached after the text and spin range are set, so building the window records
  // nothing; the expected trace starts at "create".
  TracingWindow() {
    SetFrame(QStringLiteral("Essai"), QSize(200, 120), QString(), QStringLiteral("&Essai"));
    AddMenuEntry(QStringLiteral("&Infos"), QStringLiteral("A propos"), [this] { Infos1Click(); });
    for (int i = 0; i < 2; ++i) {
      edits[i] = new Edit(this);
      edits[i]->setText(QString::number(10 + i));
      upDowns[i] = new UpDown(this);
      upDowns[i]->Initialize(edits[i], 0, 100, 10 + i);
      edits[i]->OnChange = [this, i] { trace << QStringLiteral("change %1").arg(i); };
    }
  }

  Edit* edits[2];
  UpDown* upDowns[2];

  void Recalculate() override { trace << QStringLiteral("recalculate"); }

 protected:
  void FormCreate() override { trace << QStringLiteral("create"); }
  void FormShow() override {
    trace << (isVisible() ? QStringLiteral("show, visible") : QStringLiteral("show"));
  }
  // The reversed order shows which spin box opening visits first: "change 1" must come before
  // "change 0".
  std::vector<UpDown*> SpinBoxesInShowOrder() override { return {upDowns[1], upDowns[0]}; }
  QString AboutText() const override { return AboutWithCredits({QStringLiteral("Essai 1.0")}); }
};

}  // namespace

class TestModuleWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareGuiTest(); }

  void openingSequence() {
    QMdiArea area;
    area.show();
    auto* window = new TracingWindow;
    QMdiSubWindow* child = window->OpenIn(&area);
    // The order is FormCreate, then one change per spin box in SpinBoxesInShowOrder's order, then
    // FormShow after the window is visible; no "recalculate" appears, so opening must not call
    // Recalculate.
    QCOMPARE(window->trace, (QStringList{"create", "change 1", "change 0", "show, visible"}));
    QCOMPARE(window->size(), QSize(200, 120));
    // Equal minimum and maximum fix the window at the 200x120 given to SetFrame.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(child->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(child->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(child->windowFlags() & Qt::WindowSystemMenuHint);
    QCOMPARE(window->ModuleMenu()->title(), QStringLiteral("&Essai"));
  }

  void aboutBoxAndClose() {
    RecordingDialogs dialogs;
    QMdiArea area;
    area.show();
    auto* window = new TracingWindow;
    QMdiSubWindow* child = window->OpenIn(&area);
    // The first action in the module menu is the "&Infos" entry added in the constructor; the
    // expected text shows AboutWithCredits putting a blank CRLF line between the given line and
    // the credits.
    window->ModuleMenu()->actions().constFirst()->trigger();
    QCOMPARE(dialogs.informations,
             QStringList{QString::fromUtf8("Essai 1.0\r\n\r\nRéalisation : l'équipe Pulsaris")});
    QSignalSpy closed(window, &ModuleWindow::Closed);
    QPointer<QMdiSubWindow> guard(child);
    child->close();
    QCOMPARE(closed.size(), 1);
    // QTRY_VERIFY waits for deferred deletion, and the QPointer becomes null only once the
    // subwindow is destroyed.
    QTRY_VERIFY(!guard);  // freed, never merely hidden
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestModuleWindow)
#include "tst_module_window.moc"
