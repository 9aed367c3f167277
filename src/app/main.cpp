/*
 * Prepares the environment before QApplication and regional settings after it, then shows the
 * placed main window and runs the event loop.
 */
#include <QApplication>

#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_placement.h"

int main(int argc, char* argv[]) {
  pulsaris::PrepareEnvironment();
  QApplication application(argc, argv);
  pulsaris::ApplyRegionalSettings();
  pulsaris::TForm1 form;
  pulsaris::PlaceOnScreen(form);
  form.show();
  return application.exec();
}
