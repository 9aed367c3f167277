/*
 * Drives the program on a real X desktop for the tests. Real keyboard and pointer input goes
 * through an xdotool process to the X server. Each sender then makes a round trip on the program's
 * own xcb connection and waits briefly, so the event loop handles that input before the next step.
 * The X input focus is polled from the server, because real keys reach only the window that holds
 * it. WhileModal watches with a timer for a new modal window while an action runs, hands it to a
 * callback and closes whatever the callback leaves open; MeetMessageBox builds on it to read a
 * message box and dismiss it with Return.
 */
#include "support/desktop_test_support.h"

#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace pulsaris::testing {

namespace {

// Stops the whole run when the platform is not xcb, so every helper below may count on a
// connection.
xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) qFatal("the real-desktop tests need the xcb platform");
  return x11->connection();
}

// Asks the server for the atom of a name, creating it if it does not exist yet (only_if_exists is
// 0); a failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  // xcb allocates replies with malloc, hence std::free as the deleter.
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Runs xdotool to the end; the X server then holds the input it made, in order.
void Xdotool(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral("xdotool"), arguments);
  // A timeout after 10 s, a crash or a nonzero exit code ends the run with xdotool's error output,
  // rather than letting it go on with input that may never have arrived.
  if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qFatal("xdotool %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
           process.readAllStandardError().constData());
  }
}

// Lets the program receive and handle the input the X server now holds: a round trip puts every
// earlier event on the program's connection, the short wait lets the event loop take it.
void TakeRealInput() {
  xcb_connection_t* connection = Connection();
  // The request serves only as a round trip; the reply's contents go unused and are freed at once.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  QTest::qWait(30);
}

QString Point(int coordinate) { return QString::number(coordinate); }

// Polls every 10 ms; a window already deleted (null pointer) counts as hidden.
bool WaitUntilHidden(const QPointer<QWidget>& window, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (window && window->isVisible() && clock.elapsed() < timeoutMs) QTest::qWait(10);
  return !window || !window->isVisible();
}

}  // namespace

void PrepareDesktopTest() { PrepareGuiTest(); }

bool DesktopMainWindowTest::ShowMainWindow() {
  form = std::make_unique<TForm1>();
  form->show();
  // Without a window manager nothing hands the new window the focus.
  form->activateWindow();
  // Qt's active state alone does not show that real keys reach the window, so the X focus is
  // checked as well.
  return QTest::qWaitForWindowActive(form.get()) && WaitForRealFocus(form.get());
}

void DesktopMainWindowTest::CloseMainWindow() { form.reset(); }

bool WhileModal(const std::function<void()>& action, const std::function<void(QWidget*)>& meet,
                int timeoutMs) {
  // Remembered so that a modal window already open before the action is not taken for the new one.
  QWidget* const before = QApplication::activeModalWidget();
  bool met = false;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(10);
  // The timer fires inside whatever event loop runs, including the modal window's own loop while
  // `action` blocks in it.
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (met || !modal || modal == before || !modal->isVisible() || !modal->windowHandle() ||
        !modal->windowHandle()->isExposed()) {
      return;
    }
    met = true;
    poll.stop();
    // `meet` or the dismissal may delete the window; the guard then turns null instead of
    // dangling.
    QPointer<QWidget> guard(modal);
    meet(modal);
    // A dismissal by real input lands a little later; what is still open after that was not
    // dismissed, and goes so the action can return.
    if (!WaitUntilHidden(guard, 3000)) {
      qWarning("a modal window was left open; rejecting it");
      if (auto* dialog = qobject_cast<QDialog*>(guard.data())) {
        dialog->reject();
      } else {
        guard->close();
      }
    }
  });
  poll.start();
  action();
  while (!met && clock.elapsed() < timeoutMs) QTest::qWait(10);
  poll.stop();
  return met;
}

QString WindowSystemCaption(const QWidget* window) {
  xcb_connection_t* connection = Connection();
  const auto id = static_cast<xcb_window_t>(window->window()->winId());
  const xcb_atom_t name = Atom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  // The length is in 32-bit units, so at most 4096 bytes of title are read. An absent property
  // comes back with a type other than UTF8_STRING and yields an empty string.
  const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, name, utf8, 0, 1024);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply || reply->type != utf8) return {};
  return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
}

SeenMessageBox ReadMessageBox(QWidget* modal) {
  SeenMessageBox seen;
  auto* box = qobject_cast<QMessageBox*>(modal);
  // Any other modal window gives a result with `shown` false and every field at its default.
  if (!box) return seen;
  seen.shown = true;
  seen.caption = WindowSystemCaption(box);
  seen.icon = box->icon();
  seen.text = box->text();
  QList<QAbstractButton*> buttons = box->buttons();
  // Sorted by x position in the box, so the list follows the drawn order rather than the order of
  // button roles.
  std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
    return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
  });
  for (QAbstractButton* button : buttons) seen.buttons << button->text();
  if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
  return seen;
}

SeenMessageBox MeetMessageBox(const std::function<void()>& action) {
  SeenMessageBox seen;
  WhileModal(action, [&seen](QWidget* modal) {
    seen = ReadMessageBox(modal);
    // Return is sent only once the box holds the X focus; otherwise `dismissed` stays false and
    // WhileModal rejects the box afterwards.
    if (WaitForRealFocus(modal)) RealKeys(QStringLiteral("Return"));
    seen.dismissed = WaitUntilHidden(QPointer<QWidget>(modal), 3000);
  });
  return seen;
}

QMenu* WaitForPopupMenu(int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < timeoutMs) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A menu can be the active popup before it is exposed, and real input could miss it then.
    if (menu && menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed()) {
      return menu;
    }
    QTest::qWait(10);
  }
  return nullptr;
}

QStringList MenuEntries(const QMenu* menu) {
  QStringList entries;
  for (QAction* action : menu->actions()) {
    if (!action->isVisible()) continue;
    if (action->isSeparator()) {
      entries << QStringLiteral("-");
      continue;
    }
    QString entry = action->text();
    // For example, an entry reads "Open\tCtrl+O".
    const QString keys = action->shortcut().toString(QKeySequence::NativeText);
    if (!keys.isEmpty()) entry += QLatin1Char('\t') + keys;
    entries << entry;
  }
  return entries;
}

void RealKeys(const QStringList& combinations) {
  // The 20 ms delay between keys gives the program time to react to one key before the next
  // arrives.
  Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} +
          combinations);
  TakeRealInput();
}

void RealKeys(const QString& combination) { RealKeys(QStringList{combination}); }

void RealType(const QString& text) {
  Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
  TakeRealInput();
}

QPoint NativeGlobalPosition(const QWidget* widget, QPoint point) {
  const QPoint global = widget->mapToGlobal(point);
  const qreal ratio = widget->devicePixelRatioF();
  // At a ratio of 2, the logical global point (100,50) becomes (200,100) in server pixels.
  return QPoint(qRound(global.x() * ratio), qRound(global.y() * ratio));
}

void RealPointerMove(const QWidget* widget, QPoint point) {
  const QPoint target = NativeGlobalPosition(widget, point);
  Xdotool({QStringLiteral("mousemove"), Point(target.x()), Point(target.y())});
  TakeRealInput();
}

void RealClick(const QWidget* widget, QPoint point, int button) {
  const QPoint target = NativeGlobalPosition(widget, point);
  Xdotool({QStringLiteral("mousemove"), Point(target.x()), Point(target.y()),
           QStringLiteral("click"), QString::number(button)});
  TakeRealInput();
}

void RealDrag(const QWidget* widget, QPoint from, QPoint to) {
  const QPoint start = NativeGlobalPosition(widget, from);
  const QPoint end = NativeGlobalPosition(widget, to);
  // Goes to the start and presses the button there, then makes eight moves. From (0,0) to (10,0),
  // step 1 lands at 10*1/8, rounded to 1, step 4 at 5 and step 8 exactly at 10. The button is
  // released at the end.
  QStringList steps{
      QStringLiteral("mousemove"), Point(start.x()),       Point(start.y()),
      QStringLiteral("sleep"),     QStringLiteral("0.05"), QStringLiteral("mousedown"),
      QStringLiteral("1")};
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {
    const QPoint step = start + (end - start) * i / kSteps;
    steps << QStringLiteral("sleep") << QStringLiteral("0.02") << QStringLiteral("mousemove")
          << Point(step.x()) << Point(step.y());
  }
  steps << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mouseup")
        << QStringLiteral("1");
  Xdotool(steps);
  TakeRealInput();
}

bool WaitForRealFocus(const QWidget* widget, int timeoutMs) {
  xcb_connection_t* connection = Connection();
  const auto id = static_cast<xcb_window_t>(widget->window()->winId());
  QElapsedTimer clock;
  clock.start();
  while (true) {
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    // Compared with the top-level window's id, since the X focus is held per native window, not
    // per child widget.
    if (reply && reply->focus == id) return true;
    if (clock.elapsed() >= timeoutMs) return false;
    QTest::qWait(10);
  }
}

}  // namespace pulsaris::testing
