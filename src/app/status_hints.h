#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace pulsaris {

// The application's current hint: the highlighted menu item's while a menu is open, otherwise
// that of the control under the pointer or of its nearest enclosing control that has one.
class StatusHints : public QObject {
  Q_OBJECT

 public:
  explicit StatusHints(std::function<void(const QString&)> show, QObject* parent = nullptr);

  static QString HintOf(const QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> show_;
};

}  // namespace pulsaris
