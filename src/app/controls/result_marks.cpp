/*
 * Marks a widget as invalid input or as a stale result by storing each flag as a dynamic property,
 * then rebuilding its accessible description and its drawing from both flags together. Apply is
 * the single path. It ignores a null widget or an unchanged flag, reads both flags back, rewrites
 * the description, then removes, creates or updates the one FieldMarkEffect. The description the
 * widget had before its first mark is kept in a third property and restored once neither mark is
 * left.
 */
#include "app/controls/result_marks.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace pulsaris {

namespace {

constexpr char kInvalidProperty[] = "pulsarisInvalidInput";
constexpr char kStaleProperty[] = "pulsarisStale";
// Holds the description as it was before the first mark; an unset QVariant means no mark is on.
constexpr char kBaseDescriptionProperty[] = "pulsarisBaseDescription";

const QString kInvalidDescription =
    QStringLiteral("Valeur non prise en compte : le calcul ne l'utilise pas.");
const QString kStaleDescription =
    QStringLiteral("Résultat périmé : il ne correspond pas aux valeurs affichées.");

// Draws the field, then the marks over it. A widget has one effect at most, so both marks
// share this one; it is removed when neither is left, and the field draws as before.
class FieldMarkEffect : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;

  void Set(bool invalid, bool stale) {
    invalid_ = invalid;
    stale_ = stale;
    update();
  }

 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    // With NoPad the pixmap covers only the widget's own area, and offset receives where it must
    // be drawn back.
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
      // The 2-pixel pen is centred on its path, so insetting by one keeps the whole stroke inside
      // the field.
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
        // Integer steps, multiplied before dividing: grey 90 gives 90 + 165 * 2 / 3 = 200, black
        // gives 170, and white stays 255.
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
  if (!base.isValid()) {
    base = widget->accessibleDescription();
    widget->setProperty(kBaseDescriptionProperty, base);
  }
  QStringList parts;
  if (!base.toString().isEmpty()) parts << base.toString();
  if (invalid) parts << kInvalidDescription;
  if (stale) parts << kStaleDescription;
  widget->setAccessibleDescription(parts.join(u' '));
  // Dropping the saved base once both marks are gone lets the next mark pick up any description
  // set meanwhile.
  if (!invalid && !stale) widget->setProperty(kBaseDescriptionProperty, QVariant());
}

void Apply(QWidget* widget, const char* property, bool on) {
  if (!widget || widget->property(property).toBool() == on) return;
  widget->setProperty(property, on);
  const bool invalid = IsInvalidInput(widget);
  const bool stale = IsStale(widget);
  UpdateDescription(widget, invalid, stale);
  if (!invalid && !stale) {
    widget->setGraphicsEffect(nullptr);  // deletes the effect
    return;
  }
  // An effect of any other kind is replaced by a new FieldMarkEffect, which the widget then owns.
  auto* effect = dynamic_cast<FieldMarkEffect*>(widget->graphicsEffect());
  if (!effect) {
    effect = new FieldMarkEffect(widget);
    widget->setGraphicsEffect(effect);
  }
  effect->Set(invalid, stale);
}

}  // namespace

void MarkInvalidInput(QWidget* input, bool invalid) { Apply(input, kInvalidProperty, invalid); }

bool IsInvalidInput(const QWidget* input) {
  return input && input->property(kInvalidProperty).toBool();
}

void MarkStale(QWidget* result, bool stale) { Apply(result, kStaleProperty, stale); }

bool IsStale(const QWidget* result) { return result && result->property(kStaleProperty).toBool(); }

}  // namespace pulsaris
