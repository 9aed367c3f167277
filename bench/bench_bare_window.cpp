// The yardstick of start-up: a bare Qt main window of Pulsaris's size, with a menu bar, a status
// bar and an MDI area, linked to Qt Widgets alone, up to its first paint (see first_paint.h).
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

#include "first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  for (const char* title : {"&Options", "&Modules", "Fenêtre"}) {
    window.menuBar()->addMenu(QString::fromUtf8(title));
  }
  window.statusBar()->showMessage(QStringLiteral(" "));
  window.setCentralWidget(new QMdiArea);
  window.resize(880, 724);
  return pulsaris::bench::ReportFirstPaint(window);
}
