#pragma once

#include <QProxyStyle>

namespace pulsaris {

// Fusion, with the group boxes the layouts were drawn for: the caption sits on the frame's top
// line, which runs through the middle of the caption's text height, so controls placed near a
// group's top stand below the line. Checkable group boxes keep Fusion's own look.
class AppStyle : public QProxyStyle {
  Q_OBJECT

 public:
  AppStyle();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

}  // namespace pulsaris
