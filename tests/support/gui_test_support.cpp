/*
 * Shared helpers for Qt widget tests. They provide a dialog recorder that answers for the main
 * window, and the keyboard, clipboard and focus-chain steps tests use to drive line edits the way
 * a user would. ShowMainWindow creates the recorder before the window, and CloseMainWindow
 * destroys the window first, so the window never outlives the service it reports through.
 */
#include "gui_test_support.h"

#include <QClipboard>

#include "core/numeric_text.h"
#include "shell/startup.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

bool RecordingDialogs::ConfirmPrint(QPrinter& printer, QWidget*) { return onPrint(printer); }

bool MainWindowTest::ShowMainWindow() {
  dialogs = std::make_unique<RecordingDialogs>();
  form = std::make_unique<TForm1>();
  form->show();
  form->activateWindow();  // on a real desktop no window manager hands it the focus
  return QTest::qWaitForWindowActive(form.get());
}

void MainWindowTest::CloseMainWindow() {
  form.reset();
  dialogs.reset();
}

void PrepareGuiTest() {
  ApplyRegionalSettings();
  SetTestSeparators();
}

void SetTestSeparators() {
  SetDecimalSeparator('.');
  UpDown::SetThousandsSeparator(QStringLiteral(","));
}

void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  if (text.isEmpty()) {
    // An empty text is a Delete over the selection, since keyClicks with nothing to type would
    // leave the selected text in place.
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

void PasteInto(QLineEdit* edit, const QString& text) {
  QApplication::clipboard()->setText(text);
  edit->setFocus();
  edit->selectAll();
  edit->paste();
}

QString TextOf(QWidget* window, const char* name) { return Find<QLineEdit>(window, name)->text(); }

QStringList TabOrder(QWidget* window, const char* first, qsizetype count) {
  QStringList order;
  QWidget* control = Find<QWidget>(window, first);
  while (order.size() < count) {
    order << control->objectName();
    // Skips every control a Tab press would pass over; Qt's focus chain is circular, so with fewer
    // than count such controls the first names repeat.
    do {
      control = control->nextInFocusChain();
    } while (control->focusPolicy() == Qt::NoFocus || !control->isVisible() ||
             !control->isEnabled());
  }
  return order;
}

}  // namespace pulsaris::testing
