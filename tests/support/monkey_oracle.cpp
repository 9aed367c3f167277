/*
 * Models what the product's controls should hold and which events they should fire, then collects
 * the differences from the real window. Gestures first send real input, then update ShadowEdit and
 * ShadowSpinBox the way the product should react; their change and click callbacks carry the
 * oracle's further expectations. A ShadowSpinBox writes through the ShadowEdit given to
 * Initialize, which must be called before any other member. Comparison gathers one sentence per
 * mismatch, and ResultPattern and ErrorBoxText build the expected forms of results and error
 * messages.
 */
#include "support/monkey_oracle.h"

#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "core/numeric_text.h"
#include "support/monkey_report.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

namespace {

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// ---- Shadow controls ----

void ShadowEdit::SetText(const QString& newText) {
  if (newText == text) return;
  WriteNotifying(newText);
}

void ShadowEdit::WriteNotifying(const QString& newText) {
  text = newText;
  // Fires even when the text is unchanged; only SetText skips equal text.
  if (onChange) onChange();
}

bool ShadowEdit::TakesKey(QChar c) const {
  // Example: with digitsOnly set, '7' goes in but '-' and '.' are refused; control characters
  // never go in.
  return c.isPrint() && !(digitsOnly && !IsAsciiDigit(c));
}

void ShadowSpinBox::Initialize(ShadowEdit* edit, int min, int max, int position) {
  edit_ = edit;
  min_ = min;
  max_ = max;
  // lastKnown_ starts at the opening position, so stepping back to it later fires no click event.
  position_ = position;
  lastKnown_ = position;
}

int ShadowSpinBox::Limited(int value) const {
  // When max is below min the range collapses to min: with min 5 and max 3, any value gives 5.
  return std::clamp(value, min_, std::max(min_, max_));
}

// The text without the regional thousands separators; empty reads as 0; otherwise blanks
// around, an optional sign and decimal digits make a whole number, which must lie in range.
std::optional<int> ShadowSpinBox::TextReading() const {
  QString text = edit_->text;
  const QString thousands = UpDown::ThousandsSeparator();
  // Example: with "," as the thousands separator, "1,234" reads as 1234, and with a no-break space
  // "1 234" does too.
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
    // Digits stop once the magnitude reaches 1e11, leaving i short of end, so a longer number
    // reads as nothing instead of overflowing. Such values lie far outside int range anyway.
    while (i < end && IsAsciiDigit(text[i]) && magnitude < 100000000000LL) {
      magnitude = magnitude * 10 + (text[i].unicode() - u'0');
      ++i;
    }
    // At least one digit, and nothing but trailing blanks after them: " -12 " gives -12, while
    // "12a", "+" and "1.5" give nothing.
    if (i > first && i == end) value = negative ? -magnitude : magnitude;
  }
  if (value && *value >= min_ && *value <= max_) return static_cast<int>(*value);
  return std::nullopt;
}

int ShadowSpinBox::Reading() const {
  if (const auto reading = TextReading()) return *reading;
  // Text that does not read as a position falls back to the last position, clamped to the range.
  return Limited(position_);
}

int ShadowSpinBox::Read() {
  position_ = Reading();
  lastKnown_ = position_;
  return position_;
}

void ShadowSpinBox::Step(int delta) {
  const int current = Reading();
  position_ = current;
  const int next = Limited(current + delta);
  // At a limit nothing is written and no event fires: with max 10 and text "10", Step(+1) changes
  // nothing.
  if (next == current) return;
  position_ = next;
  edit_->WriteNotifying(PositionText(next));
  // The click event fires only when the new position differs from the last one read or set. The
  // change event has already fired above.
  if (position_ != lastKnown_) {
    lastKnown_ = position_;
    if (onClick) onClick();
  }
}

void ShadowSpinBox::SetPosition(int value) {
  // The raw value is compared before limiting, so setting the same out-of-range value twice does
  // nothing the second time.
  if (value == lastKnown_) return;
  lastKnown_ = value;
  const int limited = Limited(value);
  if (limited == position_) return;
  position_ = limited;
  // A position set by code rewrites the text but raises no click event.
  edit_->WriteNotifying(PositionText(limited));
}

void ShadowSpinBox::WriteOnShow() { edit_->WriteNotifying(PositionText(position_)); }

QString ShadowSpinBox::PositionText(int position) const {
  QString digits = QString::number(std::abs(position));
  // Separators are inserted from the right every three digits: 1234567 gives "1234,567" then
  // "1,234,567".
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
    digits.insert(at, UpDown::ThousandsSeparator());
  }
  return position < 0 ? QStringLiteral("-") + digits : digits;
}

// ---- Comparing ----

void Comparison::Text(const QString& what, const QString& shown, const QString& expected) {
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
  static const QRegularExpression nonFinite(
      QStringLiteral("\\b(nan|inf|infinity)\\b"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    // Only read-only edits are checked, and only whole words: "inf" and "-NaN" match, "infinite"
    // and "banana" do not.
    if (edit->isReadOnly() && nonFinite.match(edit->text()).hasMatch()) {
      list_ << QStringLiteral("%1 shows %2").arg(edit->objectName(), Quoted(edit->text()));
    }
  }
}

QRegularExpression ResultPattern(const QString& pattern) {
  QString expanded = pattern;
  expanded.replace(QStringLiteral("%sep"),
                   QRegularExpression::escape(QString(QLatin1Char(DecimalSeparator()))));
  // The non-capturing group keeps alternatives in the pattern under both anchors: "1|2" becomes
  // "^(?:1|2)$", not "^1|2$".
  return QRegularExpression(QStringLiteral("^(?:") + expanded + QStringLiteral(")$"),
                            QRegularExpression::UseUnicodePropertiesOption);
}

QString ErrorBoxText(const char* message) {
  QString text = QString::fromUtf8(message);
  // Example: "Value too large" gains a ".", while a message ending in ")" or "!", which sort
  // before ".", is left alone. An empty message becomes ".".
  if (text.isEmpty() || text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  return text;
}

}  // namespace pulsaris::testing
