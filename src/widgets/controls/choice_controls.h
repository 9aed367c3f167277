#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <functional>

namespace pulsaris {

// A drop-down list: its click event fires for every pick by the user, also of the item
// already selected; selecting from code raises nothing.
class DropDownList : public QComboBox {
  Q_OBJECT

 public:
  explicit DropDownList(QWidget* parent = nullptr);

  std::function<void()> OnClick;
  int Tag = 0;  // free integer the window keeps with the list

  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index) { setCurrentIndex(index); }
};

// A check box: a click by the user, or a change of state made by code, raises its click event.
class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit CheckBox(QWidget* parent = nullptr);

  std::function<void()> OnClick;

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);
};

// A radio button: its click event fires when it becomes checked, by the user (a click, the
// space bar, an arrow key) or by code.
class RadioButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit RadioButton(QWidget* parent = nullptr);

  std::function<void()> OnClick;

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pulsaris
