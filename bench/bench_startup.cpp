// Start-up as a user meets it: from the process start to the main window's first paint,
// and the resident memory then. Also a QBENCHMARK of building and showing the window.
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <ctime>

#include "app/main_window.h"
#include "app/startup.h"

using namespace pulsaris;

namespace {

// Milliseconds since the kernel started this process.
double MillisecondsSinceProcessStart() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = stat.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  const double startTicks = fields.value(19).toDouble();  // field 22 of the whole line
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
  return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

QByteArray ResidentMemory() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS")) return line.simplified();
  }
  return {};
}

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
    qInfo("first paint %.1f ms after the process start; %s", MillisecondsSinceProcessStart(),
          ResidentMemory().constData());
  }
  BenchStartup bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
