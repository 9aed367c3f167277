/*
 * Gives each DropDownList an accessible interface with the combo-box role. The interface reports
 * the current item as the list's value, so the list's name stays its own. InstallListAccessibility
 * registers it once through the shared factory, and DropDownList's constructor calls it.
 */
#include "widgets/controls/list_accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

#include "widgets/controls/accessible_factory.h"
#include "widgets/controls/choice_controls.h"

namespace pulsaris {

namespace {

class ListAccessible : public QAccessibleWidget {
 public:
  explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  // The item list of the pop-up is the one child, as in Qt's own interface.
  int childCount() const override { return List()->view() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index != 0 || !List()->view()) return nullptr;
    return QAccessible::queryAccessibleInterface(List()->view());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && List()->view() && child->object() == List()->view() ? 0 : -1;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return List()->currentText();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    // Expanded follows whether the pop-up's item view is visible, so a screen reader hears the
    // list open and close.
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = List()->view() && List()->view()->isVisible();
    return state;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    // Both action names toggle the pop-up, opening it when hidden and closing it when shown; any
    // other name does nothing.
    if (action != showMenuAction() && action != pressAction()) return;
    if (List()->view() && List()->view()->isVisible()) {
      List()->hidePopup();
    } else {
      List()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The cast holds because the factory builds this interface only for a DropDownList, which is a
  // QComboBox.
  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

}  // namespace

void InstallListAccessibility() { InstallAccessibleInterface<DropDownList, ListAccessible>(); }

}  // namespace pulsaris
