/*
 * Drives one module window through a walk. Open runs the subclass's BeforeOpening, launches the
 * module by one of three routes, finds the window through the main form's module reference, then
 * has the subclass Bind its controls and StartOracle before the first checkpoint. Act mostly hands
 * the step to the subclass's ActOnWindow; now and then it closes and reopens the window, launches
 * the open module again, or opens its About box. Differences adds the checks every module window
 * shares to the subclass's own. DrawRegionalSettings sets the global decimal and thousands
 * separators.
 */
#include "support/monkey_module.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "core/numeric_text.h"
#include "support/monkey_gestures.h"
#include "support/monkey_oracle.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

void ModuleMonkey::Launch(MonkeyRun& run) {
  // The entry names the menu action and side-bar button that launch this module.
  const TModuleEntry& entry = ModuleEntry(ways_.module);
  // Each of the three launch routes is equally likely.
  switch (run.Random().Below(3)) {
    case 0:
      run.Log(QStringLiteral("open through the main window's OpenModule"));
      form_.OpenModule(ways_.module);
      break;
    case 1:
      run.Log(QStringLiteral("open through the menu entry %1").arg(entry.menuName));
      form_.findChild<QAction*>(QLatin1String(entry.menuName))->trigger();
      break;
    default:
      run.Log(QStringLiteral("open through the side-bar button %1").arg(entry.buttonName));
      QTest::mouseClick(form_.findChild<QToolButton*>(QLatin1String(entry.buttonName)),
                        Qt::LeftButton);
      break;
  }
}

void ModuleMonkey::Open(MonkeyRun& run) {
  // Regional settings are drawn before the launch, so they are in force while the window builds
  // and runs its opening sequence.
  BeforeOpening(run);
  Launch(run);
  QMdiSubWindow* child = form_.ModuleReference(ways_.module);
  // The window is found only through the main form's reference, so a launch that does not record
  // it counts as a failed opening.
  window_ = child ? qobject_cast<ModuleWindow*>(child->widget()) : nullptr;
  if (!window_) run.Fail({QStringLiteral("the window did not open")});
  Bind(window_);
  StartOracle(run);
  run.Checkpoint();
}

void ModuleMonkey::Close(MonkeyRun& run) {
  QMdiSubWindow* child = form_.ModuleReference(ways_.module);
  // The guarded pointer goes null once the window is destroyed, which is how destruction is
  // checked below.
  const QPointer<ModuleWindow> closing = window_;
  if (run.Random().Chance(50)) {
    run.Log(QStringLiteral("close the window by its close box"));
    child->close();
  } else {
    run.Log(QStringLiteral("close the window by Fenêtre / Fermer"));
    form_.findChild<QAction*>(QStringLiteral("WindowClose1"))->trigger();
  }
  // Deferred deletions are run now, so a window closed with deleteLater is gone before the checks.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QStringList differences;
  if (form_.ModuleReference(ways_.module)) differences << QStringLiteral("the reference stays set");
  if (closing) differences << QStringLiteral("the closed window was not destroyed");
  if (!differences.isEmpty()) run.Fail(differences);
  // Cleared so Differences reports nothing until the window is opened again.
  window_ = nullptr;
}

void ModuleMonkey::Act(MonkeyRun& run) {
  // Out of 1000: 4 close and reopen, 4 launch the module again while open, 8 open the About box,
  // the rest act on the window.
  const int roll = run.Random().Below(1000);
  if (roll < 4) {
    Close(run);
    run.CountReopening();
    Open(run);
  } else if (roll < 8) {
    QMdiSubWindow* before = form_.ModuleReference(ways_.module);
    Launch(run);
    // Launching an open module must bring back the same sub-window, not make a second one.
    if (form_.ModuleReference(ways_.module) != before) {
      run.Fail({QStringLiteral("launching an open module made a new window")});
    }
    run.Checkpoint();
  } else if (roll < 16) {
    TriggerMenuEntry(run, window_, QStringLiteral("&Infos"),
                     [&run, this] { run.ExpectInformation(ways_.aboutBeginning); });
  } else {
    ActOnWindow(run);
  }
}

QStringList ModuleMonkey::Differences() const {
  // With no window open there is nothing to compare.
  if (!window_) return {};
  Comparison differences;
  differences.NoNonFiniteText(window_);
  QStringList list = differences.List();
  QMdiSubWindow* child = form_.ModuleReference(ways_.module);
  // The reference must still lead to this very window, not merely to some window.
  if (!child || child->widget() != window_)
    list << QStringLiteral("the module's reference is lost");
  return list + WindowDifferences();
}

char DrawRegionalSettings(MonkeyRun& run) {
  const bool french = run.Random().Chance(50);
  SetDecimalSeparator(french ? ',' : '.');
  // The French setting groups thousands with a no-break space; the other uses ",".
  UpDown::SetThousandsSeparator(french ? QString(QChar(0xA0)) : QStringLiteral(","));
  run.Log(french ? QStringLiteral("regional settings: decimal \",\", thousands no-break space")
                 : QStringLiteral("regional settings: decimal \".\", thousands \",\""));
  // The separator is read back instead of derived from the draw, so the caller gets whatever the
  // setter put in force.
  return DecimalSeparator();
}

}  // namespace pulsaris::testing
