#pragma once

#include <QChar>
#include <QString>
#include <Qt>
#include <functional>

#include "support/monkey_oracle.h"
#include "support/monkey_random.h"
#include "support/monkey_run.h"

class QLineEdit;

namespace pulsaris {
class CheckBox;
class DropDownList;
class ModuleWindow;
class RadioButton;
class UpDown;
}  // namespace pulsaris

namespace pulsaris::testing {

// ---- User gestures on the real window, each followed by the oracle and a checkpoint ----

enum class Typing { OverSelection, AtEnd };

// Key by key, as a user types; Typing::OverSelection first selects the whole text, so the first
// key accepted replaces it (an empty text then means the Delete key on the selection).
// `shadow` is null for a read-only field, where nothing may change.
void TypeText(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow, const QString& text,
              Typing typing);
void PressBackspace(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow, int times);
// Over the whole text, of which a one-line edit keeps the first line; the change event fires
// whenever the clipboard holds text or the edit held some.
void PasteText(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow, const QString& text);
// Ctrl+X over the whole text: a read-only field keeps it.
void CutAll(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow);
// A mouse click on the up (+1) or down (-1) arrow.
void ClickArrow(MonkeyRun& run, UpDown* upDown, ShadowSpinBox& shadow, int delta);
// The Up or Down key in an edit; `shadow` null when the edit has no spin box (nothing happens).
void PressArrowKey(MonkeyRun& run, QLineEdit* edit, ShadowSpinBox* shadow, int delta);
// A pick in the open list: the index is set and the list's click event fires, also for the
// item already selected.
void PickItem(MonkeyRun& run, DropDownList* list, int& shadowIndex, int index,
              const std::function<void()>& handler);
// Up, Down, Home or End on the closed list: the previous, next, first or last item, and its
// click event, unless the list stands there already.
void PressListKey(MonkeyRun& run, DropDownList* list, int& shadowIndex, Qt::Key key,
                  const std::function<void()>& handler);
// A letter typed on the closed list, a while after any other: the next item, round the list from
// the one selected, whose text begins with that letter in either case, and its click event,
// unless no other item does. Every letter starts a new search (see kKeyboardSearchInterval).
void TypeOnList(MonkeyRun& run, DropDownList* list, int& shadowIndex, QChar letter,
                const std::function<void()>& handler);
// The mouse wheel over the closed list, one notch: +1 the next item, -1 the previous one, with
// its click event, unless at an end.
void TurnWheelOnList(MonkeyRun& run, DropDownList* list, int& shadowIndex, int delta,
                     const std::function<void()>& handler);
// A mouse click, or the space bar, on a check box: it toggles and raises its click event.
void ToggleCheckBox(MonkeyRun& run, CheckBox* box, bool& shadowChecked, bool withKeyboard,
                    const std::function<void()>& handler);
// A mouse click on a radio button; the oracle decides what it does.
void ClickRadioButton(MonkeyRun& run, RadioButton* button, const std::function<void()>& oracle);
// A key on a radio button that has the focus (an arrow, or Space); the oracle decides what it does.
void PressKeyOnRadioButton(MonkeyRun& run, RadioButton* button, Qt::Key key,
                           const std::function<void()>& oracle);
void TriggerMenuEntry(MonkeyRun& run, ModuleWindow* window, const QString& caption,
                      const std::function<void()>& oracle);

// A random way of changing a field's text: typing over it or at its end, Backspace, pasting,
// cutting.
void EditText(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow, const TextSource& typical);
// One or more arrow clicks or arrow keys in the same direction.
void StepSpinBox(MonkeyRun& run, UpDown* upDown, QLineEdit* edit, ShadowSpinBox& shadow);
// A pick in the open list; a key, a typed letter or the wheel on the closed one.
void ChooseItem(MonkeyRun& run, DropDownList* list, int& shadowIndex,
                const std::function<void()>& handler);

}  // namespace pulsaris::testing
