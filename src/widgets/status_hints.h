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

  // The hint of a control, or of its nearest enclosing control that has one.
  static QString HintOf(const QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The hint the rule gives for the application as it stands now.
  static QString CurrentHint();
  void Refresh();
  // After the event being handled, which may change what the rule gives.
  void RefreshSoon();

  std::function<void(const QString&)> show_;
  bool refreshPending_ = false;
};

}  // namespace pulsaris
