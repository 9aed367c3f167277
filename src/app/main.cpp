#include <QApplication>
#include <QScreen>

#include "app/main_window.h"
#include "app/startup.h"

int main(int argc, char* argv[]) {
  pulsaris::PrepareEnvironment();
  QApplication application(argc, argv);
  pulsaris::ApplyRegionalSettings();
  pulsaris::TForm1 form;
  form.move(form.screen()->availableGeometry().center() - form.rect().center());
  form.show();
  return application.exec();
}
