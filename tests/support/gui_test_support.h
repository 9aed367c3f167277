#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>

#include "shell/main_window.h"
#include "widgets/dialogs.h"
#include "widgets/module_window.h"

namespace pulsaris::testing {

// Answers every box at once and remembers what it was asked to show.
class RecordingDialogs final : public DialogService {
 public:
  RecordingDialogs() { SetDialogs(this); }
  ~RecordingDialogs() override { SetDialogs(nullptr); }

  void ShowError(const QString& message) override { errors << message; }
  void ShowInformation(const QString& text) override { informations << text; }
  bool ConfirmPrint(QPrinter& printer, QWidget* parent) override;

  // What ConfirmPrint does with the printer before answering (tests set a PDF file).
  std::function<bool(QPrinter&)> onPrint = [](QPrinter&) { return false; };
  QStringList errors;
  QStringList informations;
};

// What every window test starts from: each box answered, and the main window shown.
class MainWindowTest : public QObject {
 protected:
  // Shows a fresh main window with a fresh recorder of boxes; false if it never became active.
  bool ShowMainWindow();
  void CloseMainWindow();

  std::unique_ptr<RecordingDialogs> dialogs;
  std::unique_ptr<TForm1> form;  // declared last, so destroyed before the recorder
};

// Application set-up shared by the GUI tests: fonts, style, the separators below.
void PrepareGuiTest();
// "." as the regional decimal separator, "," as the thousands separator.
void SetTestSeparators();

// Opens a module through the main window's launch handler and returns its window.
template <class Window>
Window* OpenModule(TForm1& form, void (TForm1::*launch)()) {
  (form.*launch)();
  QMdiSubWindow* child = form.ClientArea()->activeSubWindow();
  return child ? qobject_cast<Window*>(child->widget()) : nullptr;
}

// The same through OpenModule, for a module with no launch handler of its own.
template <class Window>
Window* OpenModule(TForm1& form, TModule module) {
  form.OpenModule(module);
  QMdiSubWindow* child = form.ModuleReference(module);
  return child ? qobject_cast<Window*>(child->widget()) : nullptr;
}

template <class Control>
Control* Find(QWidget* window, const char* name) {
  auto* control = window->findChild<Control*>(QString::fromLatin1(name));
  if (!control) qFatal("no control named %s", name);
  return control;
}

// The user replaces the whole text of an edit by typing.
void TypeInto(QLineEdit* edit, const QString& text);
// The user pastes text over the whole content of an edit.
void PasteInto(QLineEdit* edit, const QString& text);

QString TextOf(QWidget* window, const char* name);

// The tab order the layout sets: the first `count` visible, enabled controls of the focus chain
// that take focus, from `first` on.
QStringList TabOrder(QWidget* window, const char* first, qsizetype count);

}  // namespace pulsaris::testing

// A main for GUI test and benchmark programs: offscreen unless told otherwise.
#define PULSARIS_OFFSCREEN_TEST_MAIN(TestClass)                                                  \
  int main(int argc, char* argv[]) {                                                             \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication application(argc, argv);                                                        \
    TestClass test;                                                                              \
    return QTest::qExec(&test, argc, argv);                                                      \
  }
