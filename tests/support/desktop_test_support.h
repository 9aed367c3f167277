#pragma once

#include <QMenu>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

#include "shell/startup.h"
#include "support/gui_test_support.h"

namespace pulsaris::testing {

// Application set-up of the real-desktop tests: the program's own start-up settings under xcb.
void PrepareDesktopTest();

// The main window shown on the real desktop with the real boxes, the X input focus on it.
class DesktopMainWindowTest : public QObject {
 protected:
  // False if the window never became active or never took the X input focus.
  bool ShowMainWindow();
  void CloseMainWindow();

  std::unique_ptr<TForm1> form;
};

// ---- The real boxes -------------------------------------------------------------------------

// Calls `action`, which opens a modal window (and may block in it, or leave it to the event
// loop, as a real key press does), and runs `meet` on that window inside its own event loop as
// soon as it is shown and exposed. `meet` reads the window and dismisses it; whatever it leaves
// open is rejected afterwards, so a failed check never hangs the test. `meet` may itself call
// WhileModal for a box the window opens in turn. False when no new modal window came within
// `timeoutMs`.
bool WhileModal(const std::function<void()>& action, const std::function<void(QWidget*)>& meet,
                int timeoutMs = 10000);

// A message box as the user sees it.
struct SeenMessageBox {
  bool shown = false;
  QString caption;  // the title the window system holds (_NET_WM_NAME), as a window manager shows
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  QStringList buttons;  // in the order they stand, left to right
  QString defaultButton;
  bool dismissed = false;  // gone after the real Return key
};

SeenMessageBox ReadMessageBox(QWidget* modal);

// Calls `action`, reads the message box it opens and dismisses it with a real Return key (its
// default button).
SeenMessageBox MeetMessageBox(const std::function<void()>& action);

// The title of a top-level window as the X server holds it (_NET_WM_NAME, UTF-8).
QString WindowSystemCaption(const QWidget* window);

// The popup menu open now (a context menu, an open menu of the menu bar), once it is shown;
// null if none came within `timeoutMs`.
QMenu* WaitForPopupMenu(int timeoutMs = 5000);
// The entries of a menu as the user reads them: caption, then a tab and the shortcut if any;
// "-" for a separator. Hidden entries are left out.
QStringList MenuEntries(const QMenu* menu);

// ---- Real input, through the X server (XTEST), to whatever has the focus or lies under the
// pointer: the program receives it as it would from a user's keyboard and mouse. --------------

// Key combinations in xdotool's spelling, one after the other: "ctrl+F4", "Tab", "Return".
void RealKeys(const QStringList& combinations);
void RealKeys(const QString& combination);
// Types text as a user would, character by character.
void RealType(const QString& text);
// Moves the pointer to a point of `widget` (its own logical coordinates).
void RealPointerMove(const QWidget* widget, QPoint point);
void RealClick(const QWidget* widget, QPoint point, int button = 1);
// Presses the left button at `from`, moves in small steps to `to` and releases it there.
void RealDrag(const QWidget* widget, QPoint from, QPoint to);

// The widget's point in the X server's pixels (the scale factor applied).
QPoint NativeGlobalPosition(const QWidget* widget, QPoint point);

// Waits until the X input focus is on the window of `widget` (a real key reaches it then).
bool WaitForRealFocus(const QWidget* widget, int timeoutMs = 5000);

// The module window the main window opens, once it is on the screen; none if it never comes.
template <class Window>
Window* OpenedModule(const TForm1& form, TModule module) {
  if (!QTest::qWaitFor([&] { return form.ModuleReference(module) != nullptr; })) return nullptr;
  auto* window = qobject_cast<Window*>(form.ModuleReference(module)->widget());
  return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

}  // namespace pulsaris::testing

// A main for the real-desktop tier: the xcb platform on the X server the test runs under.
#define PULSARIS_DESKTOP_TEST_MAIN(TestClass)                                              \
  int main(int argc, char* argv[]) {                                                       \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb"); \
    pulsaris::PrepareEnvironment();                                                        \
    QApplication application(argc, argv);                                                  \
    TestClass test;                                                                        \
    return QTest::qExec(&test, argc, argv);                                                \
  }
