#pragma once

#include <QFrame>

class QToolButton;

namespace pulsaris {

// The outlook-style bar along the left edge: one "Modules" header over large-icon buttons.
class SideBar : public QFrame {
  Q_OBJECT

 public:
  explicit SideBar(const QString& header, QWidget* parent = nullptr);

  // Buttons stack in the order they are added, one every 62 pixels.
  QToolButton* AddButton(const QString& objectName, const QString& caption, const QString& hint,
                         const QString& iconPath);

 private:
  QWidget* buttonArea_;
  int buttonCount_ = 0;
};

}  // namespace pulsaris
