#include "widgets/controls/choice_controls.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "widgets/controls/dispatch.h"
#include "widgets/controls/list_accessibility.h"

namespace pulsaris {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  InstallListAccessibility();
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

void RadioButton::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      step = -1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      step = 1;
      break;
    default:
      break;
  }
  if (step == 0 || !parentWidget()) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  // Every arrow goes round the group, top to bottom, and clicks the button it reaches; the
  // focus goes there first, so a click event that moves it elsewhere has the last word.
  QList<RadioButton*> group;
  for (RadioButton* button :
       parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly)) {
    if (button == this || (button->isVisible() && button->isEnabled())) group << button;
  }
  std::sort(group.begin(), group.end(), [](const RadioButton* a, const RadioButton* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  const auto count = group.size();
  RadioButton* next = group[(group.indexOf(this) + step + count) % count];
  next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  next->click();
  event->accept();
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
