/*
 * Drives a window through textual steps from data-driven tests, then reads back which controls are
 * marked as invalid input or stale result. Each step has a verb, a control's object name and, for
 * some verbs, the rest of the line. Act dispatches on the verb and stops the test with qFatal when
 * a verb or control is unknown. AddMarkColumns declares the QTest columns, and AddMarkRow sorts
 * the expected lists. MarkedNames sorts what it finds, so CheckMarks compares both regardless of
 * order.
 */
#include "support/marks_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "support/gui_test_support.h"
#include "widgets/controls/result_marks.h"

namespace pulsaris::testing {

namespace {

template <class Control>
Control* Named(QWidget* window, const QString& name) {
  auto* control = window->findChild<Control*>(name);
  if (!control) qFatal("no control named %s", qPrintable(name));
  return control;
}

QStringList MarkedNames(const QWidget* window, bool (*marked)(const QWidget*)) {
  QStringList names;
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (marked(widget)) names << widget->objectName();
  }
  names.sort();
  return names;
}

}  // namespace

void Act(QWidget* window, const QString& step) {
  // The split is on single spaces, and rest runs to the end of the step: in "type Price 1 000" the
  // name is Price and the text keeps its inner blank, "1 000".
  const QString verb = step.section(u' ', 0, 0);
  const QString name = step.section(u' ', 1, 1);
  const QString rest = step.section(u' ', 2);
  if (verb == u"type") {
    TypeInto(Named<QLineEdit>(window, name), rest);
  } else if (verb == u"paste") {
    PasteInto(Named<QLineEdit>(window, name), rest);
  } else if (verb == u"up" || verb == u"down") {
    QTest::keyClick(Named<QLineEdit>(window, name), verb == u"up" ? Qt::Key_Up : Qt::Key_Down);
  } else if (verb == u"pick") {
    auto* list = Named<QComboBox>(window, name);
    list->setFocus();
    const int target = rest.toInt();
    // Moves one arrow key at a time, as a user does on the closed list; if a key leaves the index
    // unchanged, the test stops instead of looping forever.
    while (list->currentIndex() != target) {
      const int before = list->currentIndex();
      QTest::keyClick(list, target > before ? Qt::Key_Down : Qt::Key_Up);
      if (list->currentIndex() == before) qFatal("%s does not reach %d", qPrintable(name), target);
    }
  } else if (verb == u"click") {
    QTest::mouseClick(Named<QAbstractButton>(window, name), Qt::LeftButton);
  } else if (verb == u"menu") {
    for (QAction* action : window->findChildren<QAction*>()) {
      // The first action anywhere under the window whose text matches exactly is triggered, and
      // returning the void call ends Act there.
      if (action->text() == name) return action->trigger();
    }
    qFatal("no menu entry %s", qPrintable(name));
  } else {
    qFatal("unknown step %s", qPrintable(step));
  }
}

void ActAll(QWidget* window, const QStringList& steps) {
  for (const QString& step : steps) Act(window, step);
}

QStringList InvalidInputs(const QWidget* window) { return MarkedNames(window, IsInvalidInput); }

QStringList StaleResults(const QWidget* window) { return MarkedNames(window, IsStale); }

void AddMarkColumns() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QStringList>("invalid");
  QTest::addColumn<QStringList>("stale");
}

void AddMarkRow(const char* name, const QStringList& steps, QStringList invalid,
                QStringList stale) {
  invalid.sort();
  stale.sort();
  QTest::newRow(name) << steps << invalid << stale;
}

void CheckMarks(QWidget* window) {
  QFETCH(QStringList, steps);
  QFETCH(QStringList, invalid);
  QFETCH(QStringList, stale);
  ActAll(window, steps);
  QCOMPARE(InvalidInputs(window), invalid);
  QCOMPARE(StaleResults(window), stale);
}

}  // namespace pulsaris::testing
