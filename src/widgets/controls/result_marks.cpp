/*
 * Draws two marks over widgets: a pink tint with a red frame on invalid inputs, and a washed-out
 * grey on stale results. Each widget's accessible description is kept in step with its marks. Both
 * marks live in one graphics effect per widget, which is also where they are read back from.
 * ResultMarks records a window's inputs and results, together with what each input showed when a
 * result was written. Each Refresh or Written call reads every input once, then marks the inputs
 * not taken and the results whose inputs changed or are not taken. Each live ResultMarks sits in a
 * list that RefreshAllMarks walks after each dispatched handler.
 */
#include "widgets/controls/result_marks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGraphicsEffect>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"

namespace pulsaris {

namespace {

// Holds the description the widget had before any mark, kept while a mark is on so the mark's
// sentence can be taken off again. It is cleared when no mark is left, so a later change to the
// widget's own description is picked up the next time a mark goes on.
constexpr char kBaseDescriptionProperty[] = "pulsarisBaseDescription";

const QString kInvalidDescription =
    QStringLiteral("Valeur non prise en compte : le calcul ne l'utilise pas.");
const QString kStaleDescription =
    QStringLiteral("Résultat périmé : il ne correspond pas aux valeurs affichées.");

// Draws the field, then the marks over it. A widget has one effect at most, so both marks
// share this one; it is removed when neither is left, and the field draws as before. It is also
// where a field's marks are kept: every recalculation asks for them, and a named property would
// be looked up by its name each time.
class FieldMarkEffect : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;

  bool Invalid() const { return invalid_; }
  bool Stale() const { return stale_; }

  void Set(bool invalid, bool stale) {
    invalid_ = invalid;
    stale_ = stale;
    update();
  }

 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    // Offset receives where the widget's pixels go in the painter; the marks are drawn at the same
    // place.
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    if (stale_) {
      painter->drawImage(offset, WashedOut(source.toImage()));
    } else {
      painter->drawPixmap(offset, source);
    }
    if (invalid_) {
      const QRectF area(offset, source.deviceIndependentSize());
      painter->save();
      painter->fillRect(area, QColor(255, 0, 0, 40));
      painter->setPen(QPen(QColor(220, 0, 0), 2));
      painter->setBrush(Qt::NoBrush);
      // Inset by one pixel so the 2-pixel pen, centred on the rectangle's edge, stays inside the
      // field.
      painter->drawRect(area.adjusted(1, 1, -1, -1));
      painter->restore();
    }
  }

 private:
  // Grey, and two thirds of the way to white: any text colour, frame or bar reads as dimmed.
  static QImage WashedOut(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const int grey = qGray(line[x]);
        // A black pixel (grey 0) becomes 0 + 255 * 2 / 3 = 170, a grey of 120 becomes 120 + 135 *
        // 2 / 3 = 210, and white stays 255. Alpha is kept, so transparent parts stay transparent.
        const int light = grey + (255 - grey) * 2 / 3;
        line[x] = qRgba(light, light, light, qAlpha(line[x]));
      }
    }
    return image;
  }

  bool invalid_ = false;
  bool stale_ = false;
};

void UpdateDescription(QWidget* widget, bool invalid, bool stale) {
  QVariant base = widget->property(kBaseDescriptionProperty);
  // First mark on this widget: the description it has now is remembered as its own.
  if (!base.isValid()) {
    base = widget->accessibleDescription();
    widget->setProperty(kBaseDescriptionProperty, base);
  }
  QStringList parts;
  if (!base.toString().isEmpty()) parts << base.toString();
  if (invalid) parts << kInvalidDescription;
  if (stale) parts << kStaleDescription;
  widget->setAccessibleDescription(parts.join(u' '));
  if (!invalid && !stale) widget->setProperty(kBaseDescriptionProperty, QVariant());
}

const FieldMarkEffect* MarksOf(const QWidget* widget) {
  return widget ? dynamic_cast<const FieldMarkEffect*>(widget->graphicsEffect()) : nullptr;
}

void Apply(QWidget* widget, bool invalid, bool stale) {
  UpdateDescription(widget, invalid, stale);
  if (!invalid && !stale) {
    widget->setGraphicsEffect(nullptr);  // deletes the effect
    return;
  }
  // Reuses the effect already on the widget, so changing one mark keeps the other as it was.
  auto* effect = dynamic_cast<FieldMarkEffect*>(widget->graphicsEffect());
  if (!effect) {
    effect = new FieldMarkEffect(widget);
    widget->setGraphicsEffect(effect);
  }
  effect->Set(invalid, stale);
}

}  // namespace

void MarkInvalidInput(QWidget* input, bool invalid) {
  // Acts only on a change, so the description and effect are left alone when the mark already
  // matches. The stale mark is carried over as it stands.
  if (input && IsInvalidInput(input) != invalid) Apply(input, invalid, IsStale(input));
}

bool IsInvalidInput(const QWidget* input) {
  const FieldMarkEffect* marks = MarksOf(input);
  return marks && marks->Invalid();
}

void MarkStale(QWidget* result, bool stale) {
  if (result && IsStale(result) != stale) Apply(result, IsInvalidInput(result), stale);
}

bool IsStale(const QWidget* result) {
  const FieldMarkEffect* marks = MarksOf(result);
  return marks && marks->Stale();
}

namespace {

std::vector<ResultMarks*>& LiveMarks() {
  static std::vector<ResultMarks*> marks;
  return marks;
}

// A widget of any other type, such as a progress bar, counts as not empty and so can be marked
// stale.
bool IsEmptyResult(const QWidget* result) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(result)) return edit->text().isEmpty();
  if (const auto* text = qobject_cast<const QPlainTextEdit*>(result)) {
    return text->document()->isEmpty();
  }
  const auto* label = qobject_cast<const QLabel*>(result);
  return label && label->text().isEmpty();
}

}  // namespace

ResultMarks::ResultMarks() { LiveMarks().push_back(this); }

// Unregisters the instance, so RefreshAllMarks never reaches a destroyed one.
ResultMarks::~ResultMarks() { std::erase(LiveMarks(), this); }

void ResultMarks::AddSpinBox(UpDown* spinBox) {
  AddSpinBox(spinBox, [] { return true; });
}

void ResultMarks::AddSpinBox(UpDown* spinBox, std::function<bool()> usable) {
  Edit* edit = spinBox->Partner();
  // The input is keyed by the spin box's edit, as AddResult expects. Its shown text is the raw
  // edit text, so any change to the string, including a change of separators, counts as a change.
  inputs_.push_back(
      {edit,
       [spinBox, usable = std::move(usable)] { return spinBox->TextIsPosition() && usable(); },
       [edit] { return edit->text(); }});
}

void ResultMarks::AddText(Edit* edit, std::function<bool(const std::string&)> taken) {
  inputs_.push_back({edit, [edit, taken = std::move(taken)] { return taken(edit->Text()); },
                     [edit] { return edit->text(); }});
}

void ResultMarks::AddChoice(QWidget* choice) {
  inputs_.push_back({choice, [] { return true; },
                     [choice] {
                       if (const auto* list = qobject_cast<const QComboBox*>(choice)) {
                         return QString::number(list->currentIndex());
                       }
                       // Lists compare by index and buttons by checked state. Any other widget
                       // type always shows 0 and so never makes a result stale by changing.
                       const auto* button = qobject_cast<const QAbstractButton*>(choice);
                       return QString::number(button && button->isChecked() ? 1 : 0);
                     }});
}

void ResultMarks::AddResult(QWidget* result, std::vector<QWidget*> inputs) {
  Result entry{result, {}, {}};
  for (QWidget* widget : inputs) {
    const Input* input = FindInput(widget);
    // An input not declared before the result that uses it aborts the program. writtenFrom starts
    // from what each input shows now, so a result added to a filled window starts in line with
    // those texts.
    if (!input) qFatal("ResultMarks: %s is no declared input", qPrintable(widget->objectName()));
    entry.inputs.push_back(input);
    entry.writtenFrom.push_back(input->shown());
  }
  results_.push_back(std::move(entry));
}

// Returns a pointer into inputs_. The pointer stays valid because a deque keeps its elements in
// place when more are pushed at the back.
const ResultMarks::Input* ResultMarks::FindInput(const QWidget* widget) const {
  for (const Input& input : inputs_) {
    if (input.widget == widget) return &input;
  }
  return nullptr;
}

void ResultMarks::Written(std::span<QWidget* const> results) {
  ReadInputs();
  for (Result& result : results_) {
    // Results not listed keep their old snapshot, so they turn stale when their inputs differ from
    // it.
    if (std::find(results.begin(), results.end(), result.widget) == results.end()) continue;
    for (std::size_t i = 0; i < result.inputs.size(); ++i) {
      result.writtenFrom[i] = result.inputs[i]->shownNow;
    }
  }
  DrawMarks();
}

void ResultMarks::Refresh() {
  ReadInputs();
  DrawMarks();
}

void ResultMarks::ReadInputs() {
  for (Input& input : inputs_) {
    // Each input is read once here, so DrawMarks compares every result against the same reading.
    input.takenNow = input.taken();
    input.shownNow = input.shown();
  }
}

void ResultMarks::DrawMarks() {
  for (const Input& input : inputs_) MarkInvalidInput(input.widget, !input.takenNow);
  for (const Result& result : results_) {
    bool stale = false;
    for (std::size_t i = 0; i < result.inputs.size() && !stale; ++i) {
      const Input& input = *result.inputs[i];
      // A result written from "12" stays current while its input shows "12" and is taken. It turns
      // stale if the input shows "12 " or is not taken. The loop stops at the first input that
      // makes it stale.
      stale = !input.takenNow || input.shownNow != result.writtenFrom[i];
    }
    MarkStale(result.widget, stale && !IsEmptyResult(result.widget));
  }
}

void RefreshAllMarks() {
  // Refresh must neither create nor destroy a ResultMarks, as that would change the vector being
  // walked.
  for (ResultMarks* marks : LiveMarks()) marks->Refresh();
}

}  // namespace pulsaris
