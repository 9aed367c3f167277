/*
 * A spin control made of two arrow buttons tied to an Edit. Its position is a 16-bit integer
 * bounded by min and max, and the edit's text is where the position is read from and written to.
 * Arrow clicks, and Up or Down keys in the edit, step from the text's reading. Each step writes
 * the new position through the edit's change event and raises OnClick when the position differs
 * from the last one the window knew. position_ holds the last position read or written, while
 * lastKnown_ holds the last one the window read or set.
 */
#include "widgets/controls/up_down.h"

#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "widgets/controls/dispatch.h"
#include "widgets/controls/edit.h"

namespace pulsaris {

namespace {

QString& StoredThousandsSeparator() {
  // Read from the system locale once; SetThousandsSeparator replaces it for every UpDown, for
  // reading and writing alike.
  static QString separator = QLocale::system().groupSeparator();
  return separator;
}

std::int16_t Clamp(int value, int min, int max) {
  // std::max(min, max) keeps std::clamp's precondition when max is below min; the value then lands
  // on min, so Clamp(5, 10, 3) gives 10.
  return static_cast<std::int16_t>(std::clamp(value, min, std::max(min, max)));
}

}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  for (auto [button, arrow, delta] :
       {std::tuple{up_, Qt::UpArrow, 1}, {down_, Qt::DownArrow, -1}}) {
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The arrows never take focus, so the keyboard stays in the edit.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, button = button, delta = delta] {
      Dispatch([this, button, delta] {
        try {
          Step(delta);
        } catch (...) {
          // A held arrow stops at an error, or it would go on stepping behind the error box.
          button->setDown(false);
          throw;
        }
      });
    });
  }
  setFocusPolicy(Qt::NoFocus);
}

QString UpDown::ThousandsSeparator() { return StoredThousandsSeparator(); }

void UpDown::SetThousandsSeparator(const QString& separator) {
  StoredThousandsSeparator() = separator;
}

void UpDown::Initialize(Edit* edit, int min, int max, int position) {
  Associate(edit);
  SetRange(min, max);
  // lastKnown_ matches the clamped start, so a later SetPosition with that same value writes
  // nothing.
  position_ = Clamp(position, min_, max_);
  lastKnown_ = position_;
}

void UpDown::Associate(Edit* edit) {
  // Moves the key filter from the previous edit to the new one.
  if (edit_) edit_->removeEventFilter(this);
  edit_ = edit;
  if (edit_) edit_->installEventFilter(this);
  NameAfterField();
}

// A screen reader says which field an arrow steps; the arrows have no text of their own.
void UpDown::NameAfterField() {
  const QString field = edit_ ? edit_->accessibleName() : QString();
  setAccessibleName(field);
  up_->setAccessibleName(field.isEmpty() ? QString() : QStringLiteral("Augmenter ") + field);
  down_->setAccessibleName(field.isEmpty() ? QString() : QStringLiteral("Diminuer ") + field);
}

void UpDown::SetRange(int min, int max) {
  // The position is not clamped again here; it follows the new range at the next read or step.
  min_ = static_cast<std::int16_t>(min);
  max_ = static_cast<std::int16_t>(max);
}

void UpDown::SetMin(int min) { min_ = static_cast<std::int16_t>(min); }

std::optional<int> UpDown::TextReading() const {
  if (!edit_) return std::nullopt;
  QString text = edit_->text();
  const QString separator = ThousandsSeparator();
  if (!separator.isEmpty()) text.remove(separator);
  bool ok = true;
  // An empty text reads as 0. With the separator " ", "1 234" reads as 1234 when that lies within
  // [min, max]; a value outside the range counts as no reading.
  const int value = text.isEmpty() ? 0 : text.toInt(&ok);
  // toInt accepts surrounding blanks and a sign, as the platform's reading did.
  if (ok && value >= min_ && value <= max_) return value;
  return std::nullopt;
}

int UpDown::TextPosition() const {
  if (const auto reading = TextReading()) return *reading;
  // An unreadable text falls back to the stored position, clamped to the current range.
  return Clamp(position_, min_, max_);
}

bool UpDown::TextIsPosition() const { return TextReading().has_value(); }

QString UpDown::TakenText() const {
  if (TextIsPosition()) return edit_->text();
  // An unreadable text is given as the text of the position it would be taken as.
  return PositionText(TextPosition());
}

int UpDown::Position() {
  position_ = static_cast<std::int16_t>(TextPosition());
  lastKnown_ = position_;
  return position_;
}

void UpDown::SetPosition(int position) {
  // The raw request is compared before clamping, so asking again for the same out-of-range number
  // writes nothing.
  if (position == lastKnown_) return;
  lastKnown_ = static_cast<std::int16_t>(position);
  const std::int16_t limited = Clamp(position, min_, max_);
  // A request that clamps to the current position writes nothing, even when the edit shows another
  // text.
  if (limited == position_) return;
  position_ = limited;
  Write(position_);
}

void UpDown::WriteOnShow() { Write(position_); }

void UpDown::Step(int delta) {
  const int current = TextPosition();
  const std::int16_t next = Clamp(current + delta, min_, max_);
  // position_ first takes the text's reading, so a step refused at a bound still leaves it in line
  // with the text.
  position_ = static_cast<std::int16_t>(current);
  if (next == current) return;
  position_ = next;
  Write(position_);
  // OnClick fires only for a position the window has not yet seen; Write has already raised the
  // edit's change event either way.
  if (position_ != lastKnown_) {
    lastKnown_ = position_;
    Notify(OnClick);
  }
}

QString UpDown::PositionText(int position) const {
  QString digits = QString::number(std::abs(position));
  // Inserts the separator every three digits from the right: 12345 becomes "12", separator, "345".
  // The sign is added afterwards, so it is never separated from the digits.
  for (int at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, ThousandsSeparator());
  return position < 0 ? QStringLiteral("-") + digits : digits;
}

void UpDown::Write(int position) {
  if (edit_) edit_->WriteNotifying(PositionText(position));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Dispatch([this, key] { Step(key == Qt::Key_Up ? 1 : -1); });
      // The key is consumed, so the edit does not also handle it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // An odd height gives the extra pixel to the lower arrow: a height of 21 splits into 10 and 11.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace pulsaris
