/*
 * Wraps Qt's combo box, check box and radio button so that a user's action runs the OnClick
 * handler through Dispatch. SetChecked changes the state with signals blocked, so the user-action
 * path does not fire, and then calls Notify instead. It skips both when the state is already the
 * requested one, and for a radio button it also skips Notify when the button is being cleared.
 */
#include "app/controls/choice_controls.h"

#include <QSignalBlocker>

#include "app/controls/dispatch.h"

namespace pulsaris {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::activated, this, [this] { Dispatch(OnClick); });
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QCheckBox::clicked, this, [this] { Dispatch(OnClick); });
}

void CheckBox::SetChecked(bool checked) {
  if (checked == isChecked()) return;
  {
    const QSignalBlocker blocker(this);
    setChecked(checked);
  }
  Notify(OnClick);
}

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
  // toggled, not clicked: a click on the button already checked changes nothing.
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Dispatch(OnClick);
  });
}

void RadioButton::SetChecked(bool checked) {
  if (checked == isChecked()) return;
  {
    const QSignalBlocker blocker(this);
    setChecked(checked);
  }
  if (checked) Notify(OnClick);
}

}  // namespace pulsaris
