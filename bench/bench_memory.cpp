// Resident memory of the running program: with the five module windows open, then after
// each window has been opened and closed a thousand times. Growth beyond noise is a leak.
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/startup.h"

using namespace pulsaris;

namespace {

long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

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
  const long started = ResidentKilobytes();
  for (auto launch : kLaunchers) (form.*launch)();
  Settle();
  const long allOpen = ResidentKilobytes();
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
    if (cycle == 100) afterFirstHundred = ResidentKilobytes();
    if (qEnvironmentVariableIsSet("PULSARIS_TRACE") && cycle % 250 == 0)
      qInfo("%d: %ld kB", cycle, ResidentKilobytes());
  }
  qInfo("after %d open/close cycles of each window: %ld kB (after 100: %ld kB)", cycles,
        ResidentKilobytes(), afterFirstHundred);
  return 0;
}
