#pragma once

// A seeded random walk of user actions on one real module window, checked after every event
// against an oracle: a copy of the window's state kept by the test, which runs the window's
// handlers by the product's rules on the core models and so knows what every field must show,
// and which error box must appear.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>

#include "shell/main_window.h"
#include "support/gui_test_support.h"

class QLineEdit;

namespace pulsaris {
class CheckBox;
class DropDownList;
class RadioButton;
class UpDown;
}  // namespace pulsaris

namespace pulsaris::testing {

struct MonkeySettings {
  int steps = 0;
  std::uint64_t seed = 0;
  // PULSARIS_MONKEY_STEPS and PULSARIS_MONKEY_SEED replace the defaults when set.
  static MonkeySettings FromEnvironment(int defaultSteps, std::uint64_t defaultSeed);
};

// The same seed gives the same walk on every machine: no distribution of the library is used.
class MonkeyRandom {
 public:
  explicit MonkeyRandom(std::uint64_t seed) : engine_(seed) {}
  int Below(int count);
  int Between(int low, int high);  // both ends included
  bool Chance(int percent);
  QString OneOf(const QStringList& texts);

 private:
  std::mt19937_64 engine_;
};

using TextSource = std::function<QString(MonkeyRandom&)>;

// A text a user may type or paste into a field: mostly what `typical` gives (values that make
// sense there, in and around the field's range), otherwise the empty text, blanks, signs, both
// separators, letters, accents, huge and tiny numbers, long digit strings, or `typical` with a
// slip of the finger. Every character is one key, so every text can be typed key by key.
QString RandomText(MonkeyRandom& random, const TextSource& typical);
// Whole numbers, mostly within [min, max], now and then just outside it.
QString WholeNumberAround(MonkeyRandom& random, int min, int max);
// Decimal numbers between low and high with up to `decimals` decimals, written with the
// separator in force or, now and then, with the other one.
QString DecimalAround(MonkeyRandom& random, double low, double high, int decimals);

// ---- The oracle's copies of the controls, with the events the product defines ----

// An edit: a change by code fires its change event only when the text differs.
struct ShadowEdit {
  QString text;
  bool digitsOnly = false;  // typed keys other than digits are refused; pasting is not
  std::function<void()> onChange;

  void SetText(const QString& newText);
  void WriteNotifying(const QString& newText);
};

// A spin box: its position follows the edit's text while that is a whole number in range;
// an arrow steps from what the text reads; its click event fires only for a position that
// differs from the one last read or set.
class ShadowSpinBox {
 public:
  std::function<void()> onClick;

  void Initialize(ShadowEdit* edit, int min, int max, int position);
  // What reading the position would give now; reads nothing.
  int Reading() const;
  // Whether the text reads as a position in range, so the calculation takes it as shown.
  bool TextIsPosition() const { return TextReading().has_value(); }
  // The text when it reads as a position, else the position as the arrows write it.
  QString TakenText() const { return TextIsPosition() ? edit_->text : PositionText(Reading()); }
  // Reads the position, as the window's handlers do.
  int Read();
  void Step(int delta);
  void SetPosition(int value);
  void SetMin(int min) { min_ = min; }
  int Min() const { return min_; }
  void WriteOnShow();

 private:
  QString PositionText(int position) const;
  int Limited(int value) const;
  std::optional<int> TextReading() const;

  ShadowEdit* edit_ = nullptr;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int lastKnown_ = 0;
};

class MonkeyRun;

// One module window under the monkey: the user's actions on the real window, and the oracle.
class MonkeySubject {
 public:
  virtual ~MonkeySubject() = default;
  virtual QString Name() const = 0;
  // Opens the window through the main window; the oracle takes its opening state.
  virtual void Open(MonkeyRun& run) = 0;
  // One random user action; the run checks after each event it raises.
  virtual void Act(MonkeyRun& run) = 0;
  // What the window shows that the oracle does not expect; empty when they agree.
  virtual QStringList Differences() const = 0;
};

// Thrown by a checkpoint that finds a difference; ends the walk.
struct MonkeyFailure {
  QString what;
};

struct MonkeyFigures {
  int steps = 0;
  int events = 0;
  int errorBoxes = 0;
  int aboutBoxes = 0;
  int reopenings = 0;
  int warnings = 0;
  double seconds = 0;
};

class MonkeyRun {
 public:
  MonkeyRun(MonkeySettings settings, RecordingDialogs& dialogs);
  ~MonkeyRun();
  MonkeyRun(const MonkeyRun&) = delete;
  MonkeyRun& operator=(const MonkeyRun&) = delete;

  MonkeyRandom& Random() { return random_; }
  // Remembered for the replay report.
  void Log(const QString& action);

  // The oracle's side of a user action: runs the handler as the controls' dispatch does; an
  // AppError leaving it is an error box the window must show, with the product's final ".".
  void Dispatch(const std::function<void()>& handler);
  void ExpectInformation(const QString& beginning);
  void CountReopening() { ++figures_.reopenings; }

  // After every event: the window against the oracle, the boxes shown against those expected,
  // no critical message and no unexpected warning. Throws MonkeyFailure.
  void Checkpoint();

  // The whole walk; an empty text when every checkpoint passed, else the replay report.
  QString Walk(MonkeySubject& subject);
  const MonkeyFigures& Figures() const { return figures_; }

  // Ends the walk with the replay report.
  [[noreturn]] void Fail(const QStringList& differences);

 private:
  QString Report(const QStringList& differences) const;
  static void MessageHandler(QtMsgType type, const QMessageLogContext& context,
                             const QString& message);

  MonkeySettings settings_;
  MonkeyRandom random_;
  RecordingDialogs& dialogs_;
  MonkeySubject* subject_ = nullptr;
  std::deque<QString> log_;
  QStringList expectedErrors_;
  QStringList expectedInformations_;
  qsizetype errorsSeen_ = 0;
  qsizetype informationsSeen_ = 0;
  QStringList messages_;  // critical messages and unexpected warnings since the last checkpoint
  MonkeyFigures figures_;
  int eventInStep_ = 0;
  QtMessageHandler previousHandler_ = nullptr;
  int previousSearchInterval_ = 0;
};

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
// unless no other item does. Every letter starts a new search (see KeyboardSearchPause).
void TypeOnList(MonkeyRun& run, DropDownList* list, int& shadowIndex, QChar letter,
                const std::function<void()>& handler);
// Letters typed on a list within this many milliseconds of each other make one search; the walk
// sets it, so that the pause before each letter it types is short.
constexpr int kKeyboardSearchInterval = 1;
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

// ---- What every module window shares: About, closing, opening again ----

struct ModuleWays {
  TModule module;
  void (TForm1::*launch)();
  const char* menuEntry;      // the "&Modules" entry
  const char* sideBarButton;  // the side-bar button
  QString aboutBeginning;
};

class ModuleMonkey : public MonkeySubject {
 public:
  ModuleMonkey(TForm1& form, ModuleWays ways) : form_(form), ways_(std::move(ways)) {}

  void Open(MonkeyRun& run) final;
  void Act(MonkeyRun& run) final;
  QStringList Differences() const final;

 protected:
  ModuleWindow* Window() const { return window_; }
  // Before each opening: the regional settings of the walk, for windows that take them.
  virtual void BeforeOpening(MonkeyRun&) {}
  // Finds the controls of a freshly opened window.
  virtual void Bind(ModuleWindow* window) = 0;
  // The oracle's opening state, after the window's opening sequence.
  virtual void StartOracle(MonkeyRun& run) = 0;
  virtual void ActOnWindow(MonkeyRun& run) = 0;
  virtual QStringList WindowDifferences() const = 0;

 private:
  void Launch(MonkeyRun& run);
  void Close(MonkeyRun& run);

  TForm1& form_;
  ModuleWays ways_;
  ModuleWindow* window_ = nullptr;
};

// ---- Comparing ----

class Comparison {
 public:
  void Text(const QString& what, const QString& shown, const QString& expected);
  void Value(const QString& what, long long shown, long long expected);
  // A result field's text must match its pattern in full.
  void Pattern(const QString& what, const QString& shown, const QRegularExpression& pattern);
  // No read-only field of the window may show a non-finite number ("nan", "inf").
  void NoNonFiniteText(QWidget* window);
  QStringList List() const { return list_; }

 private:
  QStringList list_;
};

// A pattern whole-text anchored, with "%sep" standing for the decimal separator in force.
QRegularExpression ResultPattern(const QString& pattern);

// The error box's text for an error message: a final "." unless one, or a character that
// sorts before it, ends the message already.
QString ErrorBoxText(const char* message);

// For windows that do not set the decimal separator: draws one of two regional settings
// ("." with "," grouping, or "," with no-break-space grouping) and returns the separator in force.
char DrawRegionalSettings(MonkeyRun& run);

}  // namespace pulsaris::testing
