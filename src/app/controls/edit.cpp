#include "app/controls/edit.h"

#include <QInputMethodEvent>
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

namespace {

bool HasTypedNonDigit(const QString& typed) {
  for (QChar c : typed) {
    if (c.isPrint() && !(c >= u'0' && c <= u'9')) return true;
  }
  return false;
}

}  // namespace

void Edit::keyPressEvent(QKeyEvent* event) {
  // Whatever the modifiers (AltGr may come as Ctrl+Alt): shortcuts such as Ctrl+V carry
  // control characters, not printable ones, so they pass.
  if (digitsOnly_ && HasTypedNonDigit(event->text())) {
    event->accept();  // refused, and not passed on to the window
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
  // Composed characters (dead keys, input methods) are typed keys too.
  if (digitsOnly_ && HasTypedNonDigit(event->commitString())) {
    event->accept();
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

}  // namespace pulsaris
