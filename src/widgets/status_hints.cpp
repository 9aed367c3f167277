#include "widgets/status_hints.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QWidget>

namespace pulsaris {

StatusHints::StatusHints(std::function<void(const QString&)> show, QObject* parent)
    : QObject(parent), show_(std::move(show)) {}

QString StatusHints::HintOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (!widget->statusTip().isEmpty()) return widget->statusTip();
    if (widget->isWindow() && !widget->parentWidget()) break;
  }
  return QString();
}

QString StatusHints::CurrentHint() {
  // A menu is open: a popup menu, or a title of the menu bar the keyboard has entered.
  if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    return popup->activeAction() ? popup->activeAction()->statusTip() : QString();
  }
  auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
  if (bar && bar->activeAction()) return bar->activeAction()->statusTip();
  return HintOf(QApplication::widgetAt(QCursor::pos()));
}

void StatusHints::Refresh() {
  refreshPending_ = false;
  show_(CurrentHint());
}

void StatusHints::RefreshSoon() {
  if (refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(this, &StatusHints::Refresh, Qt::QueuedConnection);
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::StatusTip:
      // Menus announce their highlighted item this way, and widgets their own tip as the
      // pointer enters them; the status bar would show either in place of its panels.
      if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched)) {
        show_(static_cast<QStatusTipEvent*>(event)->tip());
        RefreshSoon();
      }
      return true;
    // What may move the pointer to another control, open or close a menu, move a control
    // under the pointer, or change the hint of one: the hint is read afresh once it is handled.
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      RefreshSoon();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace pulsaris
