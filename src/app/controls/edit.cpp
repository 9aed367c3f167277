#include "app/controls/edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

#include "app/controls/dispatch.h"

namespace pulsaris {

namespace {

bool IsLineBreak(QChar c) {
  return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// One line: of a text pasted or dropped with several, the first line goes in and the rest is
// dropped. The edit checks each change here with the cursor just past what went in, and what
// went in holds every line break, as the text before had none.
class OneLine final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override {
    const auto lineBreak = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
    if (lineBreak != input.cend()) {
      const int from = static_cast<int>(lineBreak - input.cbegin());
      const int to = std::max(from, std::min(position, static_cast<int>(input.size())));
      input.remove(from, to > from ? to - from : input.size() - from);
      position = from;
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
