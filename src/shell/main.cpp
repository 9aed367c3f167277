/*
 * Prepares the environment before QApplication exists, applies regional settings, then places and
 * shows the main frame and runs the event loop.
 */
#include <QApplication>

#include "shell/main_window.h"
#include "shell/startup.h"
#include "widgets/window_placement.h"

int main(int argc, char* argv[]) {
  pulsaris::PrepareEnvironment();
  QApplication application(argc, argv);
  pulsaris::ApplyRegionalSettings();
  pulsaris::TForm1 form;
  pulsaris::PlaceOnScreen(form);
  form.show();
  return application.exec();
}
