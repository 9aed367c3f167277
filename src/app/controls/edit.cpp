#include "app/controls/edit.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "app/controls/dispatch.h"

namespace pulsaris {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] { Dispatch(OnChange); });
}

void Edit::SetText(const QString& text) {
  if (text == this->text()) return;
  WriteNotifying(text);
}

void Edit::WriteNotifying(const QString& text) {
  {
    const QSignalBlocker blocker(this);
    setText(text);
  }
  Notify(OnChange);
}

void Edit::keyPressEvent(QKeyEvent* event) {
  if (digitsOnly_ && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() &&
        !(typed.at(0) >= u'0' && typed.at(0) <= u'9')) {
      event->accept();  // refused, and not passed on to the window
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace pulsaris
