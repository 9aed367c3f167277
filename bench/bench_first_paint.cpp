// Pulsaris started as main.cpp starts it, up to its first paint (see first_paint.h).
#include <QApplication>

#include "first_paint.h"
#include "shell/main_window.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
  pulsaris::PrepareEnvironment();
  QApplication application(argc, argv);
  pulsaris::ApplyRegionalSettings();
  pulsaris::TForm1 form;
  return pulsaris::bench::ReportFirstPaint(form);
}
