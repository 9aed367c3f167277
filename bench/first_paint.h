#pragma once

// For tools/measure-startup, which times a program from outside: the main window shown until its
// first paint, then "painted <resident kB>" on the standard output.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

#include "process_stats.h"

namespace pulsaris::bench {

inline int ReportFirstPaint(QWidget& window) {
  struct PaintWatcher : QObject {
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted = true;
      return QObject::eventFilter(watched, event);
    }
  } watcher;
  window.installEventFilter(&watcher);
  window.show();
  while (!watcher.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  // The paint that was announced is done once the events it came with are.
  QApplication::processEvents();
  std::printf("painted %ld\n", ResidentKilobytes());
  std::fflush(stdout);
  return 0;
}

}  // namespace pulsaris::bench
