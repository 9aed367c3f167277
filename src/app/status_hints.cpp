#include "app/status_hints.h"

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

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::StatusTip:
      // Menus announce their highlighted item this way; the tips widgets send on their
      // own enter and leave are replaced by the walk up the parents below.
      if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched)) {
        show_(static_cast<QStatusTipEvent*>(event)->tip());
      }
      return true;
    case QEvent::Enter:
      if (auto* widget = qobject_cast<QWidget*>(watched)) show_(HintOf(widget));
      break;
    case QEvent::Leave:
      // Qt sends the enter events after the leave events: a leave that no enter follows
      // means the pointer went back to a parent.
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && !qobject_cast<QMenu*>(widget)) {
        show_(HintOf(widget->isWindow() ? nullptr : widget->parentWidget()));
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace pulsaris
