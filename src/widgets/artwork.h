#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace pulsaris {

// The 100 x 100 tile that covers the MDI client area.
QPixmap BackgroundTile();

// A module window's icon: its side-bar picture, except at title-bar sizes, where a detailed
// 32-pixel picture blurs into the bar: there the module's 16-pixel drawing stands in when it has
// one (":/icons/score-16.svg" for ":/sidebar/score.svg").
QIcon ModuleWindowIcon(const QString& picture);

// An SVG picture as an icon of any size, drawn by the program: Qt's SVG icon plugin would cost
// the start-up its loading.
QIcon PictureIcon(const QString& picture);

}  // namespace pulsaris
