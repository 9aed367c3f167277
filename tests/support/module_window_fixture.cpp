/*
 * Per-test setup and user gestures for tests of a single module window. Qt Test calls initTestCase
 * once, then init and cleanup around each test function. init shows a fresh main window and runs
 * the subclass's BeforeOpening hook. It then calls Open with opening_, which holds either a launch
 * handler or a module id for the template to pass to OpenModule. Every gesture helper finds its
 * control under Window(), so a test that opens another window can redirect them all.
 */
#include "support/module_window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"
#include "widgets/module_window.h"

namespace pulsaris::testing {

void ModuleWindowFixture::initTestCase() { PrepareGuiTest(); }

void ModuleWindowFixture::init() {
  QVERIFY(ShowMainWindow());
  BeforeOpening();
  QVERIFY(Open(opening_));
}

void ModuleWindowFixture::cleanup() {
  CloseMainWindow();
  // Separators are reset after the window is gone, so the next test's window is created with the
  // test values.
  SetTestSeparators();  // whatever the test function changed
}

Edit* ModuleWindowFixture::EditNamed(const char* name) const { return Find<Edit>(Window(), name); }

DropDownList* ModuleWindowFixture::ListNamed(const char* name) const {
  return Find<DropDownList>(Window(), name);
}

QString ModuleWindowFixture::Shown(const QString& name) const {
  // A text box of that name wins; otherwise TextOf requires a line edit and stops the test when
  // there is none.
  if (auto* box = Window()->findChild<QPlainTextEdit*>(name)) return box->toPlainText();
  return TextOf(Window(), qPrintable(name));
}

QStringList ModuleWindowFixture::HowTheMainWindowOffers(TModule module) const {
  QMdiSubWindow* child = form->ModuleReference(module);
  // Only the window this fixture acts on counts: another module's window, or none, gives an empty
  // list.
  if (!child || child->widget() != Window()) return {};
  const TModuleEntry& entry = ModuleEntry(module);
  auto* action = Find<QAction>(form.get(), entry.menuName);
  const QList<QAction*> menu = Find<QMenu>(form.get(), "Options1")->actions();
  const qsizetype place = menu.indexOf(action);
  // A separator directly before the entry in the Options1 menu becomes the "- " prefix; an entry
  // at the top has nothing before it.
  const bool separated = place > 0 && menu[place - 1]->isSeparator();
  auto* button = Find<QToolButton>(form.get(), entry.buttonName);
  auto* window = qobject_cast<ModuleWindow*>(Window());
  return {
      child->windowTitle(),
      (separated ? QStringLiteral("- ") : QString()) + action->text() + " | " + action->statusTip(),
      button->text() + " | " + button->statusTip(),
      window && window->FirstControl() ? window->FirstControl()->objectName() : QString()};
}

bool ModuleWindowFixture::Visible(const char* name) const {
  return Find<QWidget>(Window(), name)->isVisible();
}

void ModuleWindowFixture::Type(const char* edit, const QString& text) {
  TypeInto(EditNamed(edit), text);
}

void ModuleWindowFixture::Enter(const char* edit, const QString& text, bool paste) {
  if (paste) {
    PasteInto(EditNamed(edit), text);
  } else {
    Type(edit, text);
  }
}

void ModuleWindowFixture::Pick(const char* list, int index) {
  DropDownList* combo = ListNamed(list);
  combo->setCurrentIndex(index);
  // setCurrentIndex does not raise activated, so the signal is emitted by hand, also when the
  // index was already current.
  emit combo->activated(index);  // what a pick in the open list raises
}

void ModuleWindowFixture::PickWithKeys(const char* list, int index) {
  DropDownList* combo = ListNamed(list);
  combo->setFocus();
  // At most count presses, so a list that does not move on a key stops short of index instead of
  // looping.
  for (int key = 0; key < combo->count() && combo->currentIndex() != index; ++key) {
    QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
  }
}

void ModuleWindowFixture::Click(const char* button) {
  auto* box = Find<QAbstractButton>(Window(), button);
  // The click lands 6 pixels from the left at mid-height, on the indicator box rather than the
  // caption.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void ModuleWindowFixture::ClickArrow(const char* upDown, Qt::ArrowType arrow) {
  for (auto* button : Find<UpDown>(Window(), upDown)->findChildren<QToolButton*>()) {
    // Every child tool button with the requested arrow gets a click.
    if (button->arrowType() == arrow) QTest::mouseClick(button, Qt::LeftButton);
  }
}

void ModuleWindowFixture::PressOnFocus(Qt::Key key) {
  QTest::keyClick(QApplication::focusWidget(), key);
}

void ModuleWindowFixture::TypeOnFocus(const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(edit);
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

}  // namespace pulsaris::testing
