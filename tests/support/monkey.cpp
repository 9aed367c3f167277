/*
 * A seeded random test harness. A MonkeyRun drives a subject window through random user gestures
 * and keeps shadow models of what each edit, spin box and list should hold. Each gesture sends
 * real key, mouse or wheel events, updates its shadow, and runs the subject's oracle through
 * Dispatch, which turns an AppError into an expected error box. Checkpoint, called after every
 * event, gathers the subject's differences, the boxes shown against those expected, and the Qt
 * messages. On any mismatch it throws MonkeyFailure with a replayable report, which Walk catches.
 * ModuleMonkey adds opening, closing and relaunching of a module window around the subject's own
 * actions.
 */
#include "support/monkey.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

namespace {

// Log keeps only this many lines, so a failure report shows the actions leading up to it rather
// than the whole walk.
constexpr int kRememberedActions = 20;
constexpr qsizetype kEditMaxLength = 32767;  // QLineEdit's default limit

// The Qt message handler is a plain function, so it reaches the current run through this pointer,
// which MonkeyRun's constructor sets and its destructor clears.
MonkeyRun* g_activeRun = nullptr;

QString Quoted(const QString& text) {
  QString shown = text;
  // Longer texts are cut to 40 characters plus the full length, so a 5001-character paste shows
  // its first 40 characters and "(5001 characters)".
  if (shown.size() > 60)
    shown = shown.left(40) + QStringLiteral("…(%1 characters)").arg(text.size());
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString Quoted(const QStringList& texts) {
  QStringList quoted;
  for (const QString& text : texts) quoted << Quoted(text);
  return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Whichever of '.' and ',' is not the current decimal separator; slips and DecimalAround use it to
// write the wrong one.
QChar OtherSeparator() { return DecimalSeparator() == '.' ? QLatin1Char(',') : QLatin1Char('.'); }

// The texts that break conversions: signs, separators, exponents, blanks, the limits of the
// 16- and 32-bit integers, of float, double and extended, words that spell infinity.
const QStringList& Oddities() {
  // Built once on first use and shared by every later call.
  static const QStringList texts = [] {
    QStringList list = {
        "1e400",       "-1e400",      "99999999999", "1e4932",  "1.1e4932",   "1.2e4932",
        "1e5000",      "-1e5000",     "1e-5000",     "1e-400",  "1e38",       "3.4e38",
        "3.5e38",      "-3.5e38",     "1e308",       "1.8e308", "2147483647", "2147483648",
        "-2147483648", "-2147483649", "4294967296",  "65535",   "65536",      "70000",
        "-5",          "32767",       "32768",       "-32768",  "-32769",     "0",
        "-0",          "+0",          "0.0",         "00",      "007",        ".",
        ",",           "-.",          "+.",          "+",       "-",          "--1",
        "+-1",         "e",           "E",           "1e",      "1e+",        "1e-",
        "E5",          "e5",          ".e1",         "1.e1",    "$2D",        "$",
        "x10",         "X7f",         "0x1F",        "0x",      "$FFFFFFFF",  "$7FFFFFFF",
        "1 000",       "1,000",       "1.000",       " 5",      "5 ",         " 5 ",
        " ",           "   ",         "inf",         "-inf",    "INF",        "nan",
        "NaN",         "Infinity",    "0,5",         "0.5",     ",5",         "5,",
        "5.",          "4,5",         "1.2.3",       "1,2,3",   "1e1.5",      "12e",
        "1/2",         "1e-45",       "1e-46",       "1e+2",    "1E2",        "1e02",
        "0.000001"};
    list << QString::fromUtf8("½") << QString::fromUtf8("²") << QString::fromUtf8("µg")
         << QString::fromUtf8("37°") << QString::fromUtf8("é") << QString::fromUtf8("àçù")
         << QString::fromUtf8("5é") << QStringLiteral("cinq") << QString::fromUtf8("Ñ")
         << QString::fromUtf8("ÿ") << QString::fromUtf8("×2") << QString::fromUtf8("±5")
         << QString(QChar(0xA0))
         << QStringLiteral("5") + QChar(0xA0) + QStringLiteral("000")
         // Beyond Latin-1: other digits, the minus sign, the French thousands separator.
         << QString::fromUtf8("١٢") << QString::fromUtf8("１２") << QString::fromUtf8("−5")
         << QString::fromUtf8("5\u202F000") << QString::fromUtf8("3€") << QString::fromUtf8("ﬁ");
    return list;
  }();
  return texts;
}

QString RandomCharacters(MonkeyRandom& random, int length) {
  // Digits are repeated so they dominate the draw; the rest are signs, separators, exponent
  // letters, blanks, a few letters and a no-break space.
  static const QString alphabet =
      QString::fromUtf8("0123456789012345678901234567890123456789..,,--++eE $xXaé ") + QChar(0xA0);
  QString text;
  for (int i = 0; i < length; ++i) text += alphabet.at(random.Below(alphabet.size()));
  return text;
}

// A typing slip: one character inserted, dropped or doubled, the other separator, a sign.
QString Slip(MonkeyRandom& random, QString text) {
  // at ranges over 0..size, so an insertion can go after the last character; removing and doubling
  // clamp it to the last character.
  const int at = text.isEmpty() ? 0 : random.Below(text.size() + 1);
  switch (random.Below(7)) {
    case 0:
      text.insert(at, RandomCharacters(random, 1));
      break;
    case 1:
      if (!text.isEmpty()) text.remove(std::min<int>(at, text.size() - 1), 1);
      break;
    case 2:
      if (!text.isEmpty()) text.insert(at, text.at(std::min<int>(at, text.size() - 1)));
      break;
    case 3:
      // Every occurrence of the current separator becomes the other one.
      text.replace(DecimalSeparator(), OtherSeparator());
      break;
    case 4:
      text.prepend(random.Chance(50) ? QLatin1Char('-') : QLatin1Char('+'));
      break;
    case 5:
      text.append(random.Chance(50) ? QLatin1Char(' ') : QLatin1Char('e'));
      break;
    default:
      text.prepend(QLatin1Char(' '));
      break;
  }
  return text;
}

QString Digits(MonkeyRandom& random, int count) {
  QString digits;
  for (int i = 0; i < count; ++i) digits += QChar(u'0' + random.Below(10));
  return digits;
}

// Only for pasting: long digit strings, numbers written out beyond every range, a text longer
// than an edit takes, a character outside the basic plane.
QString LongText(MonkeyRandom& random) {
  // One of six kinds, each equally likely: "1" with 20 to 5000 zeros, a tiny decimal, long digit
  // runs on both sides of the separator, digits with a large exponent, a run of sevens longer than
  // the edit keeps, or a character outside the basic plane.
  switch (random.Below(6)) {
    case 5:
      return QString::fromUtf8("4\U0001F600") + Digits(random, random.Between(0, 3));
    case 0:
      return QStringLiteral("1") + QString(random.Between(20, 5000), QLatin1Char('0'));
    case 1:
      return QStringLiteral("0") + DecimalSeparator() +
             QString(random.Between(20, 5000), QLatin1Char('0')) + QStringLiteral("1");
    case 2:
      return Digits(random, random.Between(40, 400)) + DecimalSeparator() +
             Digits(random, random.Between(1, 400));
    case 3:
      return Digits(random, random.Between(1, 30)) + QStringLiteral("e") +
             QString::number(random.Between(-9000, 9000));
    default:
      return QString(static_cast<int>(kEditMaxLength) + random.Between(1, 100), QLatin1Char('7'));
  }
}

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// sendEvent delivers press and release at once, so the shadow can be compared right after without
// a turn of the event loop.
void SendKey(QWidget* widget, int key, const QString& text = QString(),
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

// The key a character comes from; QLineEdit inserts the event's text whatever the code.
int KeyOf(QChar c) {
  // ASCII characters map to their upper-case code, which matches Qt's key codes for letters and
  // digits; every other character is sent as Key_unknown with itself as the event text.
  if (c.unicode() < 0x80) return c.toUpper().unicode();
  return Qt::Key_unknown;
}

QString Describe(const QLineEdit* edit) { return edit->objectName(); }

// Qt's own warnings that say nothing about the program.
bool Harmless(const QString& message) {
  return message.contains(QLatin1String("propagateSizeHints")) ||
         message.contains(QLatin1String("XDG_RUNTIME_DIR"));
}

}  // namespace

// ---- Settings and randomness ----

MonkeySettings MonkeySettings::FromEnvironment(int defaultSteps, std::uint64_t defaultSeed) {
  // Each variable replaces its default only when it parses; an unset or unparsable value, or a
  // negative step count, keeps the default, and 0 steps is accepted.
  MonkeySettings settings{defaultSteps, defaultSeed};
  bool ok = false;
  const int steps = qEnvironmentVariable("PULSARIS_MONKEY_STEPS").toInt(&ok);
  if (ok && steps >= 0) settings.steps = steps;
  const qulonglong seed = qEnvironmentVariable("PULSARIS_MONKEY_SEED").toULongLong(&ok);
  if (ok) settings.seed = seed;
  return settings;
}

int MonkeyRandom::Below(int count) {
  // A count of zero or less yields 0 instead of taking a modulo by zero.
  return count <= 0 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(count));
}

// Inclusive at both ends: Between(2, 12) is 2 + Below(11), so 2 to 12.
int MonkeyRandom::Between(int low, int high) { return low + Below(high - low + 1); }

bool MonkeyRandom::Chance(int percent) { return Below(100) < percent; }

QString MonkeyRandom::OneOf(const QStringList& texts) {
  return texts.at(Below(static_cast<int>(texts.size())));
}

QString RandomText(MonkeyRandom& random, const TextSource& typical) {
  // One roll of 0–99 picks the kind: 45 typical, 5 empty, 13 oddity, 10 slipped typical, 8 random
  // characters, 5 whole number, 4 long digit run, 6 exponent form, 4 typical followed by an
  // oddity.
  const int roll = random.Below(100);
  if (roll < 45) return typical(random);
  if (roll < 50) return QString();
  if (roll < 63) return random.OneOf(Oddities());
  if (roll < 73) return Slip(random, typical(random));
  if (roll < 81) return RandomCharacters(random, random.Between(1, 8));
  if (roll < 86) return QString::number(random.Between(-100000, 100000));
  if (roll < 90) return Digits(random, random.Between(10, 30));
  if (roll < 96) {
    return (random.Chance(20) ? QStringLiteral("-") : QString()) +
           QString::number(random.Between(1, 9)) + QStringLiteral("e") +
           QString::number(random.Between(-5000, 5000));
  }
  return typical(random) + random.OneOf(Oddities());
}

QString WholeNumberAround(MonkeyRandom& random, int min, int max) {
  // 85 rolls land in range, 7 at or below min (down to min−20, not below 0) and 8 at or above max
  // (up to max+20), so both bounds get tested.
  const int roll = random.Below(100);
  if (roll < 85) return QString::number(random.Between(min, max));
  if (roll < 92) return QString::number(random.Between(std::max(0, min - 20), min));
  return QString::number(random.Between(max, max + 20));
}

QString DecimalAround(MonkeyRandom& random, double low, double high, int decimals) {
  const int places = random.Between(0, decimals);
  int scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  // With low 0.5, high 2 and two places, scale is 100 and units fall in 50..200: 137 writes
  // "1.37", and 5 writes "0.05" because the fraction is zero-padded to places digits.
  const int units = random.Between(static_cast<int>(low * scale), static_cast<int>(high * scale));
  QString text = QString::number(units / scale);
  if (places > 0) {
    // One time in ten the other separator is used, so inputs in the wrong regional form appear.
    text += random.Chance(90) ? QChar(QLatin1Char(DecimalSeparator())) : OtherSeparator();
    text += QStringLiteral("%1").arg(units % scale, places, 10, QLatin1Char('0'));
  }
  return text;
}

// ---- Shadow controls ----

void ShadowEdit::SetText(const QString& newText) {
  // Setting the text the shadow already holds raises no change; WriteNotifying always does.
  if (newText == text) return;
  WriteNotifying(newText);
}

void ShadowEdit::WriteNotifying(const QString& newText) {
  text = newText;
  if (onChange) onChange();
}

// The position and the last known value start equal, so a first SetPosition to the same value does
// nothing.
void ShadowSpinBox::Initialize(ShadowEdit* edit, int min, int max, int position) {
  edit_ = edit;
  min_ = min;
  max_ = max;
  position_ = position;
  lastKnown_ = position;
}

int ShadowSpinBox::Limited(int value) const {
  // A max below min collapses the range to min, which keeps std::clamp's bounds in order.
  return std::clamp(value, min_, std::max(min_, max_));
}

// The text without the regional thousands separators; empty reads as 0; otherwise blanks
// around, an optional sign and decimal digits make a whole number, which must lie in range.
std::optional<int> ShadowSpinBox::TextReading() const {
  QString text = edit_->text;
  const QString thousands = UpDown::ThousandsSeparator();
  if (!thousands.isEmpty()) text.remove(thousands);
  std::optional<long long> value;
  if (text.isEmpty()) {
    value = 0;
  } else {
    auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && blank(text[i])) ++i;
    while (end > i && blank(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    long long magnitude = 0;
    const qsizetype first = i;
    // Digits stop being taken once the magnitude reaches 10^11, so a longer run leaves i short of
    // end and reads as nothing; this also keeps the long long from overflowing.
    while (i < end && IsAsciiDigit(text[i]) && magnitude < 100000000000LL) {
      magnitude = magnitude * 10 + (text[i].unicode() - u'0');
      ++i;
    }
    // At least one digit is required: a lone sign or only blanks read as nothing, while the empty
    // text reads as 0.
    if (i > first && i == end) value = negative ? -magnitude : magnitude;
  }
  // A reading outside min..max counts as no reading: with range 1..10, both "0" and the empty text
  // give nothing.
  if (value && *value >= min_ && *value <= max_) return static_cast<int>(*value);
  return std::nullopt;
}

int ShadowSpinBox::Reading() const {
  // An unreadable text falls back to the stored position, clamped to the range.
  if (const auto reading = TextReading()) return *reading;
  return Limited(position_);
}

int ShadowSpinBox::Read() {
  position_ = Reading();
  // An explicit read also becomes the last known value, so a following SetPosition with it is
  // ignored.
  lastKnown_ = position_;
  return position_;
}

void ShadowSpinBox::Step(int delta) {
  // Steps from what the text reads now, not from the stored position. With range 0..10 and text
  // "7", +1 writes "8"; at 10, a further +1 writes nothing and raises no click.
  const int current = Reading();
  position_ = current;
  const int next = Limited(current + delta);
  if (next == current) return;
  position_ = next;
  edit_->WriteNotifying(PositionText(next));
  // onClick runs only when the new position differs from the last one reported.
  if (position_ != lastKnown_) {
    lastKnown_ = position_;
    if (onClick) onClick();
  }
}

void ShadowSpinBox::SetPosition(int value) {
  // A value equal to the last one set is ignored even if the text has moved since; any other value
  // is remembered unclamped, and the edit is rewritten only when the clamped value moves the
  // position.
  if (value == lastKnown_) return;
  lastKnown_ = value;
  const int limited = Limited(value);
  if (limited == position_) return;
  position_ = limited;
  edit_->WriteNotifying(PositionText(limited));
}

void ShadowSpinBox::WriteOnShow() { edit_->WriteNotifying(PositionText(position_)); }

// Groups digits by three from the right with the regional thousands separator: 1234567 becomes
// "1,234,567" and -1000 becomes "-1,000".
QString ShadowSpinBox::PositionText(int position) const {
  QString digits = QString::number(std::abs(position));
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
    digits.insert(at, UpDown::ThousandsSeparator());
  }
  return position < 0 ? QStringLiteral("-") + digits : digits;
}

// ---- The run ----

MonkeyRun::MonkeyRun(MonkeySettings settings, RecordingDialogs& dialogs)
    : settings_(settings), random_(settings.seed), dialogs_(dialogs) {
  // Boxes already recorded before the run are skipped, so only the ones shown during it are
  // compared.
  errorsSeen_ = dialogs_.errors.size();
  informationsSeen_ = dialogs_.informations.size();
  g_activeRun = this;
  // The previous handler is kept and still called, so messages also reach the test framework's
  // output.
  previousHandler_ = qInstallMessageHandler(&MonkeyRun::MessageHandler);
  previousSearchInterval_ = QApplication::keyboardInputInterval();
  // Typed letters on a list join into one search only within this interval; TypeOnList sleeps past
  // it, so each letter starts a new search.
  QApplication::setKeyboardInputInterval(kKeyboardSearchInterval);
}

MonkeyRun::~MonkeyRun() {
  QApplication::setKeyboardInputInterval(previousSearchInterval_);
  qInstallMessageHandler(previousHandler_);
  g_activeRun = nullptr;
}

void MonkeyRun::MessageHandler(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
  MonkeyRun* run = g_activeRun;
  // Debug, info and known harmless messages are ignored; any other message becomes a difference at
  // the next Checkpoint. A fatal one also prints the report at once, because qFatal ends the
  // process after the handlers run.
  if (run && type != QtDebugMsg && type != QtInfoMsg && !Harmless(message)) {
    if (type == QtWarningMsg) ++run->figures_.warnings;
    run->messages_ << QStringLiteral("Qt message (type %1): %2").arg(type).arg(message);
    if (type == QtFatalMsg) {
      std::fprintf(stderr, "%s\n", qPrintable(run->Report(run->messages_)));
    }
  }
  if (run && run->previousHandler_) run->previousHandler_(type, context, message);
}

void MonkeyRun::Log(const QString& action) {
  log_.push_back(QStringLiteral("step %1: %2").arg(figures_.steps).arg(action));
  if (log_.size() > kRememberedActions) log_.pop_front();
}

// An AppError from an oracle handler stands for an error box the program must show, so its text,
// formatted by ErrorBoxText, joins the expected errors for the next Checkpoint. Any other
// exception goes on to Walk.
void MonkeyRun::Dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const AppError& error) {
    expectedErrors_ << ErrorBoxText(error.what());
  }
}

void MonkeyRun::ExpectInformation(const QString& beginning) { expectedInformations_ << beginning; }

void MonkeyRun::Checkpoint() {
  ++figures_.events;
  ++eventInStep_;
  // Order of checks: the subject's own comparison, error boxes (exact texts, in order),
  // information boxes (by prefix), then collected Qt messages.
  QStringList differences = subject_ ? subject_->Differences() : QStringList();

  const QStringList shownErrors = dialogs_.errors.mid(errorsSeen_);
  if (shownErrors != expectedErrors_) {
    differences << QStringLiteral("error boxes shown %1, expected %2")
                       .arg(Quoted(shownErrors), Quoted(expectedErrors_));
  }
  const QStringList shownInformations = dialogs_.informations.mid(informationsSeen_);
  bool informationsAgree = shownInformations.size() == expectedInformations_.size();
  for (qsizetype i = 0; informationsAgree && i < shownInformations.size(); ++i) {
    // Matched pairwise in order; each shown box need only begin with its expected text.
    informationsAgree = shownInformations[i].startsWith(expectedInformations_[i]);
  }
  if (!informationsAgree) {
    differences << QStringLiteral("information boxes shown %1, expected ones beginning %2")
                       .arg(Quoted(shownInformations), Quoted(expectedInformations_));
  }
  differences << messages_;

  // Counters and expectations are reset before any throw, so each checkpoint judges only the
  // events since the previous one.
  figures_.errorBoxes += static_cast<int>(shownErrors.size());
  figures_.aboutBoxes += static_cast<int>(shownInformations.size());
  errorsSeen_ = dialogs_.errors.size();
  informationsSeen_ = dialogs_.informations.size();
  expectedErrors_.clear();
  expectedInformations_.clear();
  messages_.clear();
  if (!differences.isEmpty()) Fail(differences);
}

void MonkeyRun::Fail(const QStringList& differences) { throw MonkeyFailure{Report(differences)}; }

QString MonkeyRun::Report(const QStringList& differences) const {
  QStringList lines;
  lines << QStringLiteral(
               "Monkey walk of %1 failed at step %2 (event %3 of that step) of %4, seed %5.")
               .arg(subject_ ? subject_->Name() : QStringLiteral("?"))
               .arg(figures_.steps)
               .arg(eventInStep_)
               .arg(settings_.steps)
               .arg(settings_.seed);
  // The replay line gives the current step as the step count, so the same seed walks only up to
  // the failing step.
  lines << QStringLiteral("Replay: PULSARIS_MONKEY_SEED=%1 PULSARIS_MONKEY_STEPS=%2 tst_monkey %3")
               .arg(settings_.seed)
               .arg(figures_.steps)
               .arg(subject_ ? subject_->Name() : QString());
  lines << QStringLiteral("Last actions:");
  for (const QString& action : log_) lines << QStringLiteral("  ") + action;
  lines << QStringLiteral("Differences:");
  for (const QString& difference : differences) lines << QStringLiteral("  ") + difference;
  return lines.join(QLatin1Char('\n'));
}

QString MonkeyRun::Walk(MonkeySubject& subject) {
  // Returns an empty report when every step passes; the subject pointer is set only for the
  // duration of the walk.
  subject_ = &subject;
  QElapsedTimer timer;
  timer.start();
  QString report;
  try {
    figures_.steps = 0;
    eventInStep_ = 0;
    Log(QStringLiteral("open the window"));
    // Opening counts as step 0, so a failure there reports step 0.
    subject.Open(*this);
    for (int step = 1; step <= settings_.steps; ++step) {
      figures_.steps = step;
      eventInStep_ = 0;
      subject.Act(*this);
    }
  } catch (const MonkeyFailure& failure) {
    report = failure.what;
  } catch (const std::exception& error) {
    // Exceptions other than MonkeyFailure that escape from a step are reported with the same
    // header and replay line.
    report =
        Report({QStringLiteral("the test itself threw: %1").arg(QString::fromUtf8(error.what()))});
  }
  // The time is measured whatever the outcome.
  figures_.seconds = static_cast<double>(timer.elapsed()) / 1000.0;
  subject_ = nullptr;
  return report;
}

// ---- Gestures ----

namespace {

// A user reaches only visible, enabled controls; anything else is no action at all.
bool Reachable(MonkeyRun& run, QWidget* control) {
  // An unreachable control still counts as an event and runs a checkpoint, so any boxes or
  // messages pending from earlier are still judged.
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
  // Each character goes out as its own key event followed by a checkpoint. The shadow takes a
  // character only if it is printable, is an ASCII digit where the edit is digitsOnly, and fits
  // under the length limit, unless it replaces a selection.
  edit->setFocus();
  bool selected = false;
  if (typing == Typing::OverSelection) {
    edit->selectAll();
    // A selection counts only when there was text to replace; an empty edit just receives
    // characters, and Delete on it raises no change.
    selected = shadow && !shadow->text.isEmpty();
  } else {
    edit->end(false);
  }
  if (text.isEmpty()) {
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
    const bool accepted = shadow && c.isPrint() && !(shadow->digitsOnly && !IsAsciiDigit(c)) &&
                          (selected || shadow->text.size() < kEditMaxLength);
    if (accepted) {
      // The first accepted character replaces the whole selection: shadow "12" with digitsOnly,
      // typing "5a" gives "5", and the 'a' is refused.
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
    // One Backspace per checkpoint; an empty shadow raises no change.
    SendKey(edit, Qt::Key_Backspace);
    if (shadow && !shadow->text.isEmpty()) {
      // A character outside the basic plane goes as a whole.
      const qsizetype size = shadow->text.size();
      // A surrogate pair counts as one character and is removed whole.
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
  QApplication::clipboard()->setText(text);
  edit->setFocus();
  edit->selectAll();
  SendKey(edit, Qt::Key_V, QString(), Qt::ControlModifier);
  // Pasting empty text over an empty edit raises no change; any other paste rewrites the shadow
  // and runs onChange, even when the text stays the same.
  if (shadow && !(text.isEmpty() && shadow->text.isEmpty())) {
    // A one-line edit takes the first line.
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
    // The text is cut to the length limit first, then taken up to its first line break: "12\r\n34"
    // becomes "12".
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
  SendKey(edit, Qt::Key_X, QString(), Qt::ControlModifier);
  // Cutting an empty edit raises no change.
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
  // Every button with the wanted arrow is clicked; the shadow then takes exactly one step of
  // delta.
  for (QToolButton* button : upDown->findChildren<QToolButton*>()) {
    if (button->arrowType() == arrow) QTest::mouseClick(button, Qt::LeftButton);
  }
  run.Dispatch([&shadow, delta] { shadow.Step(delta); });
  run.Checkpoint();
}

void PressArrowKey(MonkeyRun& run, QLineEdit* edit, ShadowSpinBox* shadow, int delta) {
  if (!Reachable(run, edit)) return;
  run.Log(QStringLiteral("press %1 in %2")
              .arg(delta > 0 ? QStringLiteral("Up") : QStringLiteral("Down"), Describe(edit)));
  edit->setFocus();
  SendKey(edit, delta > 0 ? Qt::Key_Up : Qt::Key_Down);
  // Without a spin box shadow the key changes no model, and only the checkpoint runs.
  if (shadow) run.Dispatch([shadow, delta] { shadow->Step(delta); });
  run.Checkpoint();
}

void PickItem(MonkeyRun& run, DropDownList* list, int& shadowIndex, int index,
              const std::function<void()>& handler) {
  if (!Reachable(run, list)) return;
  run.Log(QStringLiteral("pick item %1 of %2").arg(index).arg(list->objectName()));
  // Like a pick in the open list, activated is emitted and the handler runs even when the index
  // stays the same.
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
      return QStringLiteral("key %1").arg(key);
  }
}

// The list's pick by the keyboard: the item reached, with its click event when it is another.
void PickByKeyboard(MonkeyRun& run, int& shadowIndex, int reached,
                    const std::function<void()>& handler) {
  // The keyboard raises the list's event only when it reaches another item.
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
  // Any key other than Up counts as Down and is clamped to 0..last, so Down on the last item keeps
  // it and raises nothing; ChooseItem sends only Up, Down, Home and End.
  const int last = list->count() - 1;
  switch (key) {
    case Qt::Key_Home:
      PickByKeyboard(run, shadowIndex, 0, handler);
      break;
    case Qt::Key_End:
      PickByKeyboard(run, shadowIndex, last, handler);
      break;
    default:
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
  // Sleeps past the search interval so this letter starts a fresh search rather than extending the
  // last one.
  QTest::qSleep(kKeyboardSearchInterval + 2);
  SendKey(list, KeyOf(letter), QString(letter));
  const int count = list->count();
  // Searches from the item after the current one, wrapping around, for the first text beginning
  // with the letter in either case. With "Alpha", "Beta", "Avg" at 0, 'a' reaches 2. If only the
  // current item matches, the search ends on it and nothing is raised.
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
  // One notch: a positive delta sends a negative angle, which scrolls the list down by one item;
  // the shadow moves without wrapping and stays put at either end.
  QWheelEvent wheel(centre, list->mapToGlobal(centre), QPoint(), QPoint(0, delta > 0 ? -120 : 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list, &wheel);
  const int next = shadowIndex + delta;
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
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }
  // Both gestures toggle the shadow, and the handler runs every time.
  shadowChecked = !shadowChecked;
  run.Dispatch(handler);
  run.Checkpoint();
}

void ClickRadioButton(MonkeyRun& run, RadioButton* button, const std::function<void()>& oracle) {
  if (!Reachable(run, button)) return;
  run.Log(QStringLiteral("click %1").arg(button->objectName()));
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  // The oracle alone decides what the click changes in the shadow state.
  run.Dispatch(oracle);
  run.Checkpoint();
}

void PressKeyOnRadioButton(MonkeyRun& run, RadioButton* button, Qt::Key key,
                           const std::function<void()>& oracle) {
  if (!Reachable(run, button)) return;
  run.Log(QStringLiteral("press %1 on %2").arg(KeyName(key), button->objectName()));
  button->setFocus();
  SendKey(button, key, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
  run.Dispatch(oracle);
  run.Checkpoint();
}

void TriggerMenuEntry(MonkeyRun& run, ModuleWindow* window, const QString& caption,
                      const std::function<void()>& oracle) {
  run.Log(QStringLiteral("choose %1 in the window's menu").arg(caption));
  QAction* entry = nullptr;
  for (QAction* action : window->ModuleMenu()->actions()) {
    // The last action whose text matches wins; with no match, runtime_error reaches Walk and is
    // reported as the test itself throwing.
    if (action->text() == caption) entry = action;
  }
  if (!entry) throw std::runtime_error("no menu entry " + caption.toStdString());
  entry->trigger();
  run.Dispatch(oracle);
  run.Checkpoint();
}

// ---- Module windows ----

void ModuleMonkey::Launch(MonkeyRun& run) {
  // Each of the three ways to open the module is equally likely.
  switch (run.Random().Below(3)) {
    case 0:
      run.Log(QStringLiteral("open through the main window's launch handler"));
      (form_.*ways_.launch)();
      break;
    case 1:
      run.Log(QStringLiteral("open through the menu entry %1").arg(ways_.menuEntry));
      form_.findChild<QAction*>(QLatin1String(ways_.menuEntry))->trigger();
      break;
    default:
      run.Log(QStringLiteral("open through the side-bar button %1").arg(ways_.sideBarButton));
      QTest::mouseClick(form_.findChild<QToolButton*>(QLatin1String(ways_.sideBarButton)),
                        Qt::LeftButton);
      break;
  }
}

void ModuleMonkey::Open(MonkeyRun& run) {
  BeforeOpening(run);
  Launch(run);
  QMdiSubWindow* child = form_.ModuleReference(ways_.module);
  window_ = child ? qobject_cast<ModuleWindow*>(child->widget()) : nullptr;
  // Fail throws, so Bind never receives a null window.
  if (!window_) run.Fail({QStringLiteral("the window did not open")});
  Bind(window_);
  StartOracle(run);
  run.Checkpoint();
}

void ModuleMonkey::Close(MonkeyRun& run) {
  QMdiSubWindow* child = form_.ModuleReference(ways_.module);
  const QPointer<ModuleWindow> closing = window_;
  if (run.Random().Chance(50)) {
    run.Log(QStringLiteral("close the window by its close box"));
    child->close();
  } else {
    run.Log(QStringLiteral("close the window by Fenêtre / Fermer"));
    form_.findChild<QAction*>(QStringLiteral("WindowClose1"))->trigger();
  }
  // A closed window may be deleted later, so posted deferred deletes are flushed now; the QPointer
  // then shows whether the window is really gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QStringList differences;
  if (form_.ModuleReference(ways_.module)) differences << QStringLiteral("the reference stays set");
  if (closing) differences << QStringLiteral("the closed window was not destroyed");
  if (!differences.isEmpty()) run.Fail(differences);
  window_ = nullptr;
}

void ModuleMonkey::Act(MonkeyRun& run) {
  // Out of 1000: 4 close and reopen, 4 relaunch the open module, 8 choose Infos, and 984 go to the
  // subject's own actions.
  const int roll = run.Random().Below(1000);
  if (roll < 4) {
    Close(run);
    run.CountReopening();
    Open(run);
  } else if (roll < 8) {
    QMdiSubWindow* before = form_.ModuleReference(ways_.module);
    Launch(run);
    // Launching an open module must bring back the same sub-window.
    if (form_.ModuleReference(ways_.module) != before) {
      run.Fail({QStringLiteral("launching an open module made a new window")});
    }
    run.Checkpoint();
  } else if (roll < 16) {
    TriggerMenuEntry(run, window_, QStringLiteral("&Infos"),
                     [&run, this] { run.ExpectInformation(ways_.aboutBeginning); });
  } else {
    ActOnWindow(run);
  }
}

// Checks only while a window is open: read-only edits showing non-finite words, a lost module
// reference, and then the subject's own differences.
QStringList ModuleMonkey::Differences() const {
  if (!window_) return {};
  Comparison differences;
  differences.NoNonFiniteText(window_);
  QStringList list = differences.List();
  QMdiSubWindow* child = form_.ModuleReference(ways_.module);
  if (!child || child->widget() != window_)
    list << QStringLiteral("the module's reference is lost");
  return list + WindowDifferences();
}

void EditText(MonkeyRun& run, QLineEdit* edit, ShadowEdit* shadow, const TextSource& typical) {
  MonkeyRandom& random = run.Random();
  // Out of 100: 50 type over the text, 12 append up to four characters, 10 press Backspace, 20
  // paste, 2 paste two lines, 3 cut all, 3 paste a long text.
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
    PasteText(run, edit, shadow, LongText(random));
  }
}

void StepSpinBox(MonkeyRun& run, UpDown* upDown, QLineEdit* edit, ShadowSpinBox& shadow) {
  const int delta = run.Random().Chance(50) ? 1 : -1;
  // Most of the time one step; otherwise 2 to 12 steps, all in the same direction with the same
  // device.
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
  // Out of 12: 6 direct picks, 2 list keys, 2 typed letters, 2 wheel turns; among the keys, Up and
  // Down are listed twice so they come twice as often as Home and End.
  const int roll = random.Below(12);
  if (roll < 6) {
    PickItem(run, list, shadowIndex, random.Below(list->count()), handler);
  } else if (roll < 8) {
    static const Qt::Key keys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Up,
                                   Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    PressListKey(run, list, shadowIndex, keys[random.Below(6)], handler);
  } else if (roll < 10) {
    // Mostly the first letter of an item, in either case; now and then one that begins none.
    QChar letter = random.Chance(85) ? list->itemText(random.Below(list->count())).front()
                                     : QChar(u'a' + random.Below(26));
    letter = random.Chance(50) ? letter.toLower() : letter.toUpper();
    TypeOnList(run, list, shadowIndex, letter, handler);
  } else {
    TurnWheelOnList(run, list, shadowIndex, random.Chance(50) ? 1 : -1, handler);
  }
}

// ---- Comparing ----

void Comparison::Text(const QString& what, const QString& shown, const QString& expected) {
  // Each mismatch adds a line rather than throwing; the subject hands the list to Checkpoint.
  if (shown != expected) {
    list_ << QStringLiteral("%1 shows %2, expected %3").arg(what, Quoted(shown), Quoted(expected));
  }
}

void Comparison::Value(const QString& what, long long shown, long long expected) {
  if (shown != expected) {
    list_ << QStringLiteral("%1 is %2, expected %3").arg(what).arg(shown).arg(expected);
  }
}

void Comparison::Pattern(const QString& what, const QString& shown,
                         const QRegularExpression& pattern) {
  if (!pattern.match(shown).hasMatch()) {
    list_ << QStringLiteral("%1 shows %2, which is not of the form %3")
                 .arg(what, Quoted(shown), pattern.pattern());
  }
}

void Comparison::NoNonFiniteText(QWidget* window) {
  // Only read-only edits are searched, matching whole words case-insensitively, so an input edit
  // holding a typed "inf" is not reported.
  static const QRegularExpression nonFinite(
      QStringLiteral("\\b(nan|inf|infinity)\\b"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    if (edit->isReadOnly() && nonFinite.match(edit->text()).hasMatch()) {
      list_ << QStringLiteral("%1 shows %2").arg(edit->objectName(), Quoted(edit->text()));
    }
  }
}

// %sep becomes the escaped current decimal separator and the whole text is anchored:
// "\d+%sep\d{2}" with '.' matches "3.14" but not "3,14" or "x3.14".
QRegularExpression ResultPattern(const QString& pattern) {
  QString expanded = pattern;
  expanded.replace(QStringLiteral("%sep"),
                   QRegularExpression::escape(QString(QLatin1Char(DecimalSeparator()))));
  return QRegularExpression(QStringLiteral("^(?:") + expanded + QStringLiteral(")$"),
                            QRegularExpression::UseUnicodePropertiesOption);
}

QString ErrorBoxText(const char* message) {
  QString text = QString::fromUtf8(message);
  // A period is added unless the last character's code is '.' or below it: "Bad value" becomes
  // "Bad value.", "Stop!" stays, and an empty message becomes ".".
  if (text.isEmpty() || text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  return text;
}

char DrawRegionalSettings(MonkeyRun& run) {
  const bool french = run.Random().Chance(50);
  // Half the runs use the French form, with "," as decimal separator and a no-break space for
  // thousands; the other half use "." and ",".
  SetDecimalSeparator(french ? ',' : '.');
  UpDown::SetThousandsSeparator(french ? QString(QChar(0xA0)) : QStringLiteral(","));
  run.Log(french ? QStringLiteral("regional settings: decimal \",\", thousands no-break space")
                 : QStringLiteral("regional settings: decimal \".\", thousands \",\""));
  return DecimalSeparator();
}

}  // namespace pulsaris::testing
