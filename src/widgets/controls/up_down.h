#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QToolButton;

namespace pulsaris {

class Edit;

// The up-down control joined to an edit: its position is a 16-bit whole number within
// Min..Max that follows the edit's text while that text is a whole number in range.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  explicit UpDown(QWidget* parent = nullptr);

  // Fires after an arrow step only when the new position differs from the one the
  // program last read or set.
  std::function<void()> OnClick;

  // The layout's settings: joined edit, range and position; writes nothing, raises nothing.
  void Initialize(Edit* edit, int min, int max, int position);
  void Associate(Edit* edit);
  Edit* Partner() const { return edit_; }
  void SetRange(int min, int max);
  void SetMin(int min);  // leaves the text and the stored position as they are
  int Min() const { return min_; }
  int Max() const { return max_; }

  // Reads the position from the edit's text first.
  int Position();
  // What a reading would give now, without reading: the position the calculation takes.
  int PendingPosition() const { return TextPosition(); }
  // Whether the edit's text reads as a position, so that what it shows is what is taken.
  bool TextIsPosition() const;
  // The edit's text when it reads as the position, else the position as the arrows write it.
  QString TakenText() const;
  void SetPosition(int position);
  // The write as the window becomes visible: always raises the edit's change event.
  void WriteOnShow();
  // One arrow click or arrow key: +1 up, -1 down.
  void Step(int delta);

  // The regional thousands separator used in the text from 1000 up.
  static QString ThousandsSeparator();
  static void SetThousandsSeparator(const QString& separator);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void NameAfterField();
  std::optional<int> TextReading() const;  // the edit's text when it reads as a position
  int TextPosition() const;                // the position the edit's text gives, or the stored one
  QString PositionText(int position) const;
  void Write(int position);

  Edit* edit_ = nullptr;
  QToolButton* up_;
  QToolButton* down_;
  std::int16_t min_ = 0;
  std::int16_t max_ = 100;
  std::int16_t position_ = 0;
  std::int16_t lastKnown_ = 0;  // the position the program last read or set
};

}  // namespace pulsaris
