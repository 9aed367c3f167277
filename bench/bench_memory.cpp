// Resident memory of the running program: with the five module windows open, then after
// each window has been opened and closed a thousand times. Growth beyond noise is a leak.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "process_stats.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "widgets/dialogs.h"

using namespace pulsaris;

namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

constexpr void (TForm1::*kLaunchers[])() = {&TForm1::RCV1Click, &TForm1::RCV21Click,
                                            &TForm1::Score1Click, &TForm1::HFSS1Click,
                                            &TForm1::estmarche1Click};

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
  for (auto launch : kLaunchers) (form.*launch)();
  Settle();
  const long allOpen = bench::ResidentKilobytes();
  qInfo("main window shown: %ld kB; five windows open (%lld): %ld kB", started,
        static_cast<long long>(form.ClientArea()->subWindowList().size()), allOpen);
  for (QMdiSubWindow* child : form.ClientArea()->subWindowList()) child->close();
  Settle();

  long afterFirstHundred = 0;
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    for (auto launch : kLaunchers) {
      (form.*launch)();
      if (QMdiSubWindow* child = form.ClientArea()->activeSubWindow()) child->close();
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
