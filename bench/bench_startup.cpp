// Start-up as a user meets it: from the process start to the main window's first paint,
// and the resident memory then. Also a QBENCHMARK of building and showing the window.
#include <QApplication>
#include <QTest>

#include "process_stats.h"
#include "shell/main_window.h"
#include "shell/startup.h"

using namespace pulsaris;

namespace {

class PaintWatcher : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

void ShowUntilPainted(TForm1& form) {
  PaintWatcher watcher;
  form.installEventFilter(&watcher);
  form.show();
  while (!watcher.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  form.removeEventFilter(&watcher);
}

class BenchStartup : public QObject {
  Q_OBJECT

 private slots:
  void showMainWindow() {
    QBENCHMARK {
      TForm1 form;
      ShowUntilPainted(form);
    }
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  PrepareEnvironment();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ApplyRegionalSettings();
  {
    TForm1 form;
    ShowUntilPainted(form);
    qInfo("first paint %.1f ms after the process start; resident memory %ld kB",
          bench::MillisecondsSinceProcessStart(), bench::ResidentKilobytes());
  }
  BenchStartup bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
