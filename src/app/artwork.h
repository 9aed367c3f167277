#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace pulsaris {

// The 100 x 100 tile that covers the MDI client area.
QPixmap BackgroundTile();

// A module window's icon: its side-bar picture, except at title-bar sizes, where a detailed
// 32-pixel picture would blur into its background: there the module's own 16-pixel drawing
// (icons/<name>-16.svg beside the side-bar picture's name) stands in when it exists.
QIcon ModuleWindowIcon(const QString& picture);

}  // namespace pulsaris
