/*
 * Draws the ":/tile.svg" resource over a 100 by 100 pixmap filled with pale yellow, so any
 * transparent parts of the drawing show that colour.
 */
#include "app/artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pulsaris {

QPixmap BackgroundTile() {
  QSvgRenderer renderer(QStringLiteral(":/tile.svg"));
  QPixmap tile(100, 100);
  tile.fill(QColor(224, 224, 128));
  QPainter painter(&tile);
  renderer.render(&painter);
  return tile;
}

}  // namespace pulsaris
