#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

namespace pulsaris {

// A one-line edit whose change event fires for every change of its text, by the user or by
// code, except a write of the text it already shows. Of a text of several lines, pasted or
// written, it keeps the first line.
class Edit : public QLineEdit {
  Q_OBJECT

 public:
  explicit Edit(QWidget* parent = nullptr);

  std::function<void()> OnChange;

  std::string Text() const { return text().toStdString(); }
  // A change made by code: the change event runs nested in the caller.
  void SetText(const QString& text);
  void SetText(const std::string& text) { SetText(QString::fromStdString(text)); }
  // A write that raises the change event even for the same text, as a spin box does.
  void WriteNotifying(const QString& text);

  // Typed keys other than digits are refused; pasted text still goes in, digits or not.
  void SetDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }
  bool DigitsOnly() const { return digitsOnly_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  bool digitsOnly_ = false;
};

}  // namespace pulsaris
