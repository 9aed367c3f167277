#pragma once

#include <QAccessible>
#include <QString>

namespace pulsaris {

// Gives every widget of class `Widget` the accessible interface `Interface`, built from the
// widget. Installing twice is harmless.
template <class Widget, class Interface>
void InstallAccessibleInterface() {
  static const bool installed = [] {
    QAccessible::installFactory(
        [](const QString& className, QObject* object) -> QAccessibleInterface* {
          if (className != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
          auto* widget = qobject_cast<Widget*>(object);
          return widget ? new Interface(widget) : nullptr;
        });
    return true;
  }();
  (void)installed;
}

}  // namespace pulsaris
