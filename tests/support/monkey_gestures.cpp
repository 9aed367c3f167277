// What a user does to the real window, key by key and click by click, and what the oracle makes of
// it; a checkpoint after each event.

#include "support/monkey_gestures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <stdexcept>

#include "support/monkey_report.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/up_down.h"
#include "widgets/module_window.h"

namespace pulsaris::testing {

namespace {

// Press and release go out as two synchronous events, as a real keystroke does, so handlers bound
// to either one run before this returns.
void SendKey(QWidget* widget, int key, const QString& text = QString(),
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

// The key a character comes from; QLineEdit inserts the event's text whatever the code.
int KeyOf(QChar c) {
  // For ASCII the key code is the upper-case code point, which is how Qt numbers its letter and
  // digit keys: 'a' and 'A' both give Qt::Key_A.
  if (c.unicode() < 0x80) return c.toUpper().unicode();
  return Qt::Key_unknown;
}

QString Describe(const QLineEdit* edit) { return edit->objectName(); }

}  // namespace

namespace {

// A user reaches only visible, enabled controls; anything else is no action at all.
bool Reachable(MonkeyRun& run, QWidget* control) {
  // An unreachable control still logs and checkpoints, so the step counts and the window is
  // checked even though nothing was done.
  if (control->isVisible() && control->isEnabled()) return true;
  run.Log(QStringLiteral("%1 is out of reach").arg(control->objectName()));
  run.Checkpoint();
  return false;
}

}  // namespace

void TypeText(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow, const QString& text,
              Typing typing) {
  if (!Reachable(run, edit)) return;
  run.Log(QStringLiteral("type %1 into %2 %3")
              .arg(Quoted(text), Describe(edit),
                   typing == Typing::OverSelection ? QStringLiteral("over its text")
                                                   : QStringLiteral("at its end")));
  edit->setFocus();
  // Set only when the shadow holds text; with an empty shadow the first key appends, which gives
  // the same text as replacing nothing.
  bool selected = false;
  if (typing == Typing::OverSelection) {
    edit->selectAll();
    // With a null shadow nothing is selected in the oracle, so the field must stay as it was.
    selected = shadow && !shadow->text.isEmpty();
  } else {
    edit->end(false);
  }
  if (text.isEmpty()) {
    // Delete with the whole text selected clears it; at the end of the text (Typing::AtEnd) it
    // removes nothing, and since `selected` stays false the oracle changes nothing either.
    SendKey(edit, Qt::Key_Delete);
    if (selected) {
      shadow->text.clear();
      run.Dispatch(shadow->onChange);
    }
    run.Checkpoint();
    return;
  }
  for (QChar c : text) {
    SendKey(edit, KeyOf(c), QString(c));
    const bool accepted =
        shadow && shadow->TakesKey(c) && (selected || shadow->text.size() < kEditMaxLength);
    if (accepted) {
      // Only the first accepted key replaces the text; every later key appends, and each one fires
      // its own change event.
      shadow->text = selected ? QString(c) : shadow->text + c;
      selected = false;
      run.Dispatch(shadow->onChange);
    }
    run.Checkpoint();
  }
}

void PressBackspace(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow, int times) {
  if (!Reachable(run, edit)) return;
  run.Log(
      QStringLiteral("press Backspace %1 times at the end of %2").arg(times).arg(Describe(edit)));
  edit->setFocus();
  edit->end(false);
  for (int i = 0; i < times; ++i) {
    SendKey(edit, Qt::Key_Backspace);
    // A backspace on an empty shadow, or with a null shadow, changes nothing and fires no event,
    // but still gets its own checkpoint.
    if (shadow && !shadow->text.isEmpty()) {
      // A character outside the basic plane goes as a whole.
      const qsizetype size = shadow->text.size();
      // Example: "4" followed by a character outside the basic plane is three UTF-16 units; one
      // Backspace chops two and leaves "4".
      const bool pair = size >= 2 && shadow->text[size - 1].isLowSurrogate() &&
                        shadow->text[size - 2].isHighSurrogate();
      shadow->text.chop(pair ? 2 : 1);
      run.Dispatch(shadow->onChange);
    }
    run.Checkpoint();
  }
}

void PasteText(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow, const QString& text) {
  if (!Reachable(run, edit)) return;
  run.Log(QStringLiteral("paste %1 over the text of %2").arg(Quoted(text), Describe(edit)));
  // The paste goes through the real system clipboard, so the edit receives exactly this text with
  // Ctrl+V.
  QApplication::clipboard()->setText(text);
  edit->setFocus();
  edit->selectAll();
  SendKey(edit, Qt::Key_V, QString(), Qt::ControlModifier);
  // Pasting empty over empty is the only case with no change event; any other paste fires it, even
  // when the text stays the same.
  if (shadow && !(text.isEmpty() && shadow->text.isEmpty())) {
    // A one-line edit takes the first line.
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
    // The text is cut to the length limit first, then to its first line: "12\r\n34" becomes "12".
    shadow->text = text.left(kEditMaxLength).section(lineBreak, 0, 0);
    run.Dispatch(shadow->onChange);
  }
  run.Checkpoint();
}

void CutAll(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow) {
  if (!Reachable(run, edit)) return;
  run.Log(QStringLiteral("cut the whole text of %1").arg(Describe(edit)));
  edit->setFocus();
  edit->selectAll();
  // The real cut also puts the text on the clipboard; the oracle tracks only the edit's text.
  SendKey(edit, Qt::Key_X, QString(), Qt::ControlModifier);
  if (shadow && !shadow->text.isEmpty()) {
    shadow->text.clear();
    run.Dispatch(shadow->onChange);
  }
  run.Checkpoint();
}

void ClickArrow(MonkeyRun& run, UpDown* upDown, ShadowSpinBox& shadow, int delta) {
  if (!Reachable(run, upDown)) return;
  run.Log(
      QStringLiteral("click the %1 arrow of %2")
          .arg(delta > 0 ? QStringLiteral("up") : QStringLiteral("down"), upDown->objectName()));
  const Qt::ArrowType arrow = delta > 0 ? Qt::UpArrow : Qt::DownArrow;
  // Every child button whose arrow points the right way is clicked; the oracle steps once whatever
  // is found.
  for (QToolButton* button : upDown->findChildren<QToolButton*>()) {
    if (button->arrowType() == arrow) QTest::mouseClick(button, Qt::LeftButton);
  }
  // The spin box is captured by reference, so it must outlive the dispatched oracle.
  run.Dispatch([&shadow, delta] { shadow.Step(delta); });
  run.Checkpoint();
}

void PressArrowKey(MonkeyRun& run, QLineEdit* edit, ShadowSpinBox* shadow, int delta) {
  if (!Reachable(run, edit)) return;
  run.Log(QStringLiteral("press %1 in %2")
              .arg(delta > 0 ? QStringLiteral("Up") : QStringLiteral("Down"), Describe(edit)));
  edit->setFocus();
  SendKey(edit, delta > 0 ? Qt::Key_Up : Qt::Key_Down);
  // With no spin box behind the edit, the key is sent but the oracle expects nothing.
  if (shadow) run.Dispatch([shadow, delta] { shadow->Step(delta); });
  run.Checkpoint();
}

void PickItem(MonkeyRun& run, DropDownList* list, int& shadowIndex, int index,
              const std::function<void()>& handler) {
  if (!Reachable(run, list)) return;
  run.Log(QStringLiteral("pick item %1 of %2").arg(index).arg(list->objectName()));
  // The index is set and activated is emitted by hand, as the open list does on a pick; the oracle
  // takes the index and runs the handler even when it was already selected.
  list->setCurrentIndex(index);
  emit list->activated(index);
  shadowIndex = index;
  run.Dispatch(handler);
  run.Checkpoint();
}

namespace {

QString KeyName(Qt::Key key) {
  switch (key) {
    case Qt::Key_Up:
      return QStringLiteral("Up");
    case Qt::Key_Down:
      return QStringLiteral("Down");
    case Qt::Key_Left:
      return QStringLiteral("Left");
    case Qt::Key_Right:
      return QStringLiteral("Right");
    case Qt::Key_Home:
      return QStringLiteral("Home");
    case Qt::Key_End:
      return QStringLiteral("End");
    case Qt::Key_Space:
      return QStringLiteral("Space");
    default:
      // Any other key is shown by its numeric code.
      return QStringLiteral("key %1").arg(key);
  }
}

// The list's pick by the keyboard: the item reached, with its click event when it is another.
void PickByKeyboard(MonkeyRun& run, int& shadowIndex, int reached,
                    const std::function<void()>& handler) {
  // Moving onto the item already selected raises no click event.
  if (reached == shadowIndex) return;
  shadowIndex = reached;
  run.Dispatch(handler);
}

}  // namespace

void PressListKey(MonkeyRun& run, DropDownList* list, int& shadowIndex, Qt::Key key,
                  const std::function<void()>& handler) {
  if (!Reachable(run, list)) return;
  run.Log(QStringLiteral("press %1 on the list %2").arg(KeyName(key), list->objectName()));
  list->setFocus();
  SendKey(list, key);
  // The oracle's expected index is clamped to 0..last.
  const int last = list->count() - 1;
  switch (key) {
    case Qt::Key_Home:
      PickByKeyboard(run, shadowIndex, 0, handler);
      break;
    case Qt::Key_End:
      PickByKeyboard(run, shadowIndex, last, handler);
      break;
    default:
      // Up and Down both land here: Up steps -1 and any other key +1, clamped. On the first item
      // Up gives clamp(-1, 0, last) = 0, the same item, so no event.
      PickByKeyboard(run, shadowIndex,
                     std::clamp(shadowIndex + (key == Qt::Key_Up ? -1 : 1), 0, last), handler);
      break;
  }
  run.Checkpoint();
}

void TypeOnList(MonkeyRun& run, DropDownList* list, int& shadowIndex, QChar letter,
                const std::function<void()>& handler) {
  if (!Reachable(run, list)) return;
  run.Log(QStringLiteral("type %1 on the list %2").arg(Quoted(letter), list->objectName()));
  list->setFocus();
  // The sleep outlasts the list's keyboard-search interval, so this letter starts a fresh search
  // instead of extending a previous one.
  QTest::qSleep(kKeyboardSearchInterval + 2);
  SendKey(list, KeyOf(letter), QString(letter));
  const int count = list->count();
  // The search starts after the selected item and wraps around. With 4 items and item 2 selected
  // it tries 3, 0, 1, then 2 itself, which PickByKeyboard ignores.
  for (int step = 1; step <= count; ++step) {
    const int item = (shadowIndex + step) % count;
    if (list->itemText(item).startsWith(letter, Qt::CaseInsensitive)) {
      PickByKeyboard(run, shadowIndex, item, handler);
      break;
    }
  }
  run.Checkpoint();
}

void TurnWheelOnList(MonkeyRun& run, DropDownList* list, int& shadowIndex, int delta,
                     const std::function<void()>& handler) {
  if (!Reachable(run, list)) return;
  run.Log(QStringLiteral("turn the wheel %1 over the list %2")
              .arg(delta > 0 ? QStringLiteral("down") : QStringLiteral("up"), list->objectName()));
  const QPoint centre(list->width() / 2, list->height() / 2);
  // One notch is 120 eighths of a degree; a negative vertical delta is the wheel turned down,
  // which the oracle takes as delta +1, the next item.
  QWheelEvent wheel(centre, list->mapToGlobal(centre), QPoint(), QPoint(0, delta > 0 ? -120 : 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list, &wheel);
  const int next = shadowIndex + delta;
  // At either end the wheel moves nothing and no event is expected.
  if (next >= 0 && next < list->count()) {
    shadowIndex = next;
    run.Dispatch(handler);
  }
  run.Checkpoint();
}

void ToggleCheckBox(MonkeyRun& run, CheckBox* box, bool& shadowChecked, bool withKeyboard,
                    const std::function<void()>& handler) {
  if (!Reachable(run, box)) return;
  run.Log(QStringLiteral("%1 %2").arg(
      withKeyboard ? QStringLiteral("press Space on") : QStringLiteral("click"),
      box->objectName()));
  if (withKeyboard) {
    box->setFocus();
    SendKey(box, Qt::Key_Space, QStringLiteral(" "));
  } else {
    // The click lands 6 pixels in from the left, halfway down the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }
  // Click and Space are both expected to toggle the box and raise its click event exactly once.
  shadowChecked = !shadowChecked;
  run.Dispatch(handler);
  run.Checkpoint();
}

void ClickRadioButton(MonkeyRun& run, RadioButton* button, const std::function<void()>& oracle) {
  if (!Reachable(run, button)) return;
  run.Log(QStringLiteral("click %1").arg(button->objectName()));
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  run.Dispatch(oracle);
  run.Checkpoint();
}

void PressKeyOnRadioButton(MonkeyRun& run, RadioButton* button, Qt::Key key,
                           const std::function<void()>& oracle) {
  if (!Reachable(run, button)) return;
  run.Log(QStringLiteral("press %1 on %2").arg(KeyName(key), button->objectName()));
  button->setFocus();
  // Only Space carries a text; arrow keys are sent with none.
  SendKey(button, key, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
  run.Dispatch(oracle);
  run.Checkpoint();
}

void TriggerMenuEntry(MonkeyRun& run, ModuleWindow* window, const QString& caption,
                      const std::function<void()>& oracle) {
  run.Log(QStringLiteral("choose %1 in the window's menu").arg(caption));
  QAction* entry = nullptr;
  // The last entry whose caption matches wins; the comparison includes the '&' mnemonic marker.
  for (QAction* action : window->ModuleMenu()->actions()) {
    if (action->text() == caption) entry = action;
  }
  // A missing entry throws instead of reporting a difference, which stops the walk outright. No
  // reachability check is made here.
  if (!entry) throw std::runtime_error("no menu entry " + caption.toStdString());
  entry->trigger();
  run.Dispatch(oracle);
  run.Checkpoint();
}

void EditText(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow, const TextSource& typical) {
  MonkeyRandom& random = run.Random();
  // Out of 100: 50 type over the text, 12 type up to 4 characters at its end, 10 press Backspace 1
  // to 3 times, 20 paste one line, 2 paste two lines, 3 cut all, 3 paste a long text.
  const int roll = random.Below(100);
  if (roll < 50) {
    TypeText(run, edit, shadow, RandomText(random, typical), Typing::OverSelection);
  } else if (roll < 62) {
    TypeText(run, edit, shadow, RandomText(random, typical).left(4), Typing::AtEnd);
  } else if (roll < 72) {
    PressBackspace(run, edit, shadow, random.Between(1, 3));
  } else if (roll < 92) {
    PasteText(run, edit, shadow, RandomText(random, typical));
  } else if (roll < 94) {
    // Lines copied from elsewhere.
    PasteText(run, edit, shadow,
              RandomText(random, typical) + random.OneOf({"\n", "\r\n", "\r"}) +
                  RandomText(random, typical));
  } else if (roll < 97) {
    CutAll(run, edit, shadow);
  } else {
    // A long paste tries the length limit and characters outside the basic plane.
    PasteText(run, edit, shadow, LongText(random));
  }
}

void StepSpinBox(MonkeyRun& run, UpDown* upDown, QLineEdit* edit, ShadowSpinBox& shadow) {
  // Direction and input method are drawn once, so the whole burst goes the same way. 80% of bursts
  // are one step, the rest 2 to 12.
  const int delta = run.Random().Chance(50) ? 1 : -1;
  const int times = run.Random().Chance(80) ? 1 : run.Random().Between(2, 12);
  const bool keyboard = run.Random().Chance(40);
  for (int i = 0; i < times; ++i) {
    if (keyboard) {
      PressArrowKey(run, edit, &shadow, delta);
    } else {
      ClickArrow(run, upDown, shadow, delta);
    }
  }
}

void ChooseItem(MonkeyRun& run, DropDownList* list, int& shadowIndex,
                const std::function<void()>& handler) {
  MonkeyRandom& random = run.Random();
  // Out of 12: 6 picks in the open list, 2 keys, 2 typed letters, 2 wheel notches.
  const int roll = random.Below(12);
  if (roll < 6) {
    PickItem(run, list, shadowIndex, random.Below(list->count()), handler);
  } else if (roll < 8) {
    // Up and Down appear twice each, so they come twice as often as Home or End.
    static const Qt::Key keys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Up,
                                   Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    PressListKey(run, list, shadowIndex, keys[random.Below(6)], handler);
  } else if (roll < 10) {
    // Mostly the first letter of an item, in either case; now and then one that begins none.
    QChar letter = random.Chance(85) ? list->itemText(random.Below(list->count())).front()
                                     : QChar(u'a' + random.Below(26));
    // The case is then drawn afresh, since the list's search ignores case.
    letter = random.Chance(50) ? letter.toLower() : letter.toUpper();
    TypeOnList(run, list, shadowIndex, letter, handler);
  } else {
    TurnWheelOnList(run, list, shadowIndex, random.Chance(50) ? 1 : -1, handler);
  }
}

}  // namespace pulsaris::testing
