#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace pulsaris {

class Edit;
class UpDown;

// Marks a window draws over its fields when what they show and what the calculation took
// part ways. Neither mark changes a text, a value, a size or a position: each is drawn over
// the field as it is, so it reads the same under any style, palette or style sheet.

// An input whose shown text is not the value the calculation uses: a red frame over a pink
// tint, and an accessible description saying the value is not taken into account.
void MarkInvalidInput(QWidget* input, bool invalid);
bool IsInvalidInput(const QWidget* input);

// A result that belongs to other inputs than those shown: drawn washed out and grey (text,
// frame and bar alike), and its accessible description says so.
void MarkStale(QWidget* result, bool stale);
bool IsStale(const QWidget* result);

// A window's statement of which inputs feed which results, and the marks that follow from it.
// An input is invalid when the calculation does not take its text as shown. A result is stale
// when an input it is computed from is invalid or has changed since the result was written: it
// then shows the result of other inputs than those on screen. An empty result (a field or a note
// without text) carries no mark.
class ResultMarks {
 public:
  ResultMarks();
  ~ResultMarks();
  ResultMarks(const ResultMarks&) = delete;
  ResultMarks& operator=(const ResultMarks&) = delete;

  // The calculation reads the spin box's position: its edit's text is taken when it reads as
  // that position.
  void AddSpinBox(UpDown* spinBox);
  // The same, when the position must also pass `usable` (a bound set by another field).
  void AddSpinBox(UpDown* spinBox, std::function<bool()> usable);
  // The calculation converts the edit's text; `taken` tells whether it takes it as shown.
  void AddText(Edit* edit, std::function<bool(const std::string&)> taken);
  // A list, check box or radio button: always taken as shown.
  void AddChoice(QWidget* choice);
  // A result and the inputs (spin boxes by their edits) it is computed from.
  void AddResult(QWidget* result, std::vector<QWidget*> inputs);

  // The window has just written these results from the inputs as they stand.
  void Written(std::span<QWidget* const> results);
  void Written(std::initializer_list<QWidget*> results) {
    Written({results.begin(), results.end()});
  }
  // Brings every mark in line with the inputs and results as they stand.
  void Refresh();

 private:
  struct Input {
    QWidget* widget;
    std::function<bool()> taken;
    std::function<QString()> shown;
    // As last read: each input is read once per refresh, however many results it feeds.
    bool takenNow = true;
    QString shownNow = {};
  };
  struct Result {
    QWidget* widget;
    std::vector<const Input*> inputs;
    std::vector<QString> writtenFrom;  // what the inputs showed when the result was written
  };

  const Input* FindInput(const QWidget* widget) const;
  void ReadInputs();
  void DrawMarks();

  std::deque<Input> inputs_;  // results point into it
  std::vector<Result> results_;
};

// Every user action ends here, so each open window's marks follow what the action did.
void RefreshAllMarks();

}  // namespace pulsaris
