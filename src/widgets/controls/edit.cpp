#include "widgets/controls/edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

#include "widgets/controls/dispatch.h"

namespace pulsaris {

namespace {

bool IsLineBreak(QChar c) {
  return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Of a text of several lines that goes in (pasted, dropped, written by code), the first line
// stays. Each change is checked here with the position just past what went in; as the text
// before held no line break, every break lies in what went in, and the rest of it goes.
class OneLine final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override {
    const qsizetype from = std::find_if(input.cbegin(), input.cend(), IsLineBreak) - input.cbegin();
    if (from < input.size()) {
      input.remove(from, position > from ? position - from : input.size() - from);
      position = static_cast<int>(from);
    }
    return Acceptable;
  }
};

}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  setValidator(new OneLine(this));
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
