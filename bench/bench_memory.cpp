// Resident memory of the running program: with every module window open, Score2's risk chart
// too, then after each has been opened and closed a thousand times. Growth beyond noise is a
// leak.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "process_stats.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "widgets/dialogs.h"
#include "widgets/module_window.h"

using namespace pulsaris;

namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

// The menu entries that open a companion window, so that companions are checked too.
constexpr const char* kCompanionEntries[] = {"Tableauderisque1"};

void OpenWithCompanions(TForm1& form, TModule module) {
  form.OpenModule(module);
  auto* window = qobject_cast<ModuleWindow*>(form.ModuleReference(module)->widget());
  for (QAction* entry : window->ModuleMenu()->actions()) {
    for (const char* name : kCompanionEntries) {
      if (entry->objectName() == QLatin1String(name)) entry->trigger();
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  PrepareEnvironment();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ApplyRegionalSettings();
  const int cycles = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;

  TForm1 form;
  form.show();
  Settle();
  const long started = bench::ResidentKilobytes();
  for (const TModuleEntry& entry : Modules()) OpenWithCompanions(form, entry.module);
  Settle();
  const long allOpen = bench::ResidentKilobytes();
  qInfo("main window shown: %ld kB; every window open (%lld): %ld kB", started,
        static_cast<long long>(form.ClientArea()->subWindowList().size()), allOpen);
  for (QMdiSubWindow* child : form.ClientArea()->subWindowList()) child->close();
  Settle();

  long afterFirstHundred = 0;
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    for (const TModuleEntry& entry : Modules()) {
      OpenWithCompanions(form, entry.module);
      // The module's window closes its companions with it.
      form.ModuleReference(entry.module)->close();
      Settle();
    }
    if (cycle == 100) afterFirstHundred = bench::ResidentKilobytes();
    if (qEnvironmentVariableIsSet("PULSARIS_TRACE") && cycle % 250 == 0)
      qInfo("%d: %ld kB", cycle, bench::ResidentKilobytes());
  }
  qInfo("after %d open/close cycles of each window: %ld kB (after 100: %ld kB)", cycles,
        bench::ResidentKilobytes(), afterFirstHundred);
  return 0;
}
