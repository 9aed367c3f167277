#pragma once

#include <QChar>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace pulsaris::testing {

// ---- The oracle's copies of the controls, with the events the product defines ----

// An edit: a change by code fires its change event only when the text differs.
struct ShadowEdit {
  QString text;
  bool digitsOnly = false;  // typed keys other than digits are refused; pasting is not
  std::function<void()> onChange;

  void SetText(const QString& newText);
  void WriteNotifying(const QString& newText);
  // Whether a typed character goes in: a printable one, a digit where only digits do.
  bool TakesKey(QChar c) const;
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

}  // namespace pulsaris::testing
