#include "widgets/app_style.h"

#include <algorithm>

#include <qdrawutil.h>
#include <QPainter>
#include <QStyleOptionGroupBox>

namespace pulsaris {

namespace {

// Where the caption's text starts, from the group box's edge, and the gap left on either side of
// it in the frame's top line.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;
// An etched line is two pixels thick: a shadow and a light line.
constexpr int kFrameThickness = 2;

const QStyleOptionGroupBox* PlainGroupBox(QStyle::ComplexControl control,
                                          const QStyleOptionComplex* option) {
  if (control != QStyle::CC_GroupBox) return nullptr;
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (!box || (box->subControls & QStyle::SC_GroupBoxCheckBox)) return nullptr;
  return box;
}

}  // namespace

AppStyle::AppStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QRect AppStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                               SubControl subControl, const QWidget* widget) const {
  const QStyleOptionGroupBox* box = PlainGroupBox(control, option);
  if (!box) return QProxyStyle::subControlRect(control, option, subControl, widget);

  const QRect& whole = box->rect;
  const int textHeight = box->fontMetrics.height();
  // The top line runs at half the caption's height, also when there is no caption, as in the
  // layouts' own toolkit.
  const QRect frame = whole.adjusted(0, textHeight / 2, 0, 0);
  const int textWidth = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width();
  const int labelWidth = std::min(textWidth + 2 * kCaptionGap, whole.width());
  const int room = whole.width() - labelWidth;
  int labelLeft = kCaptionIndent - kCaptionGap;
  if (box->textAlignment & Qt::AlignHCenter) {
    labelLeft = room / 2;
  } else if (box->textAlignment & Qt::AlignRight) {
    labelLeft = room - labelLeft;
  }
  // A caption too long for its place moves towards the left edge before it is cut.
  labelLeft = std::clamp(labelLeft, 0, std::max(0, room - kFrameThickness));
  const QRect label =
      box->text.isEmpty()
          ? QRect()
          : visualRect(box->direction, whole,
                       QRect(whole.left() + labelLeft, whole.top(), labelWidth, textHeight));
  switch (subControl) {
    case SC_GroupBoxFrame:
      return frame;
    case SC_GroupBoxLabel:
      return label;
    case SC_GroupBoxContents: {
      const int inset = kFrameThickness + 1;
      QRect contents = frame.adjusted(inset, inset, -inset, -inset);
      if (!label.isNull()) contents.setTop(std::max(contents.top(), label.bottom() + 1));
      return contents;
    }
    default:
      return QProxyStyle::subControlRect(control, option, subControl, widget);
  }
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const {
  const QStyleOptionGroupBox* box = PlainGroupBox(control, option);
  if (!box) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QRect label = subControlRect(control, box, SC_GroupBoxLabel, widget);
  if (box->subControls & SC_GroupBoxFrame) {
    painter->save();
    const QRect frame = subControlRect(control, box, SC_GroupBoxFrame, widget);
    // The caption interrupts the top line.
    QRegion around(box->rect);
    if (!label.isNull()) around -= label;
    painter->setClipRegion(around, Qt::IntersectClip);
    if (box->features & QStyleOptionFrame::Flat) {
      qDrawShadeLine(painter, frame.left(), frame.top(), frame.right(), frame.top(), box->palette,
                     true, 1, 0);
    } else {
      qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
    }
    painter->restore();
  }
  if ((box->subControls & SC_GroupBoxLabel) && !label.isNull()) {
    int flags = QStyle::visualAlignment(box->direction, Qt::AlignLeft) | Qt::AlignVCenter |
                Qt::TextShowMnemonic;
    if (!styleHint(SH_UnderlineShortcut, box, widget)) flags |= Qt::TextHideMnemonic;
    drawItemText(painter, label.adjusted(kCaptionGap, 0, -kCaptionGap, 0), flags, box->palette,
                 box->state & State_Enabled, box->text, QPalette::WindowText);
  }
}

}  // namespace pulsaris
