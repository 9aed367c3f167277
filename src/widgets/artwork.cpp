/*
 * Makes the shell's icons and background tile from SVG resources. ModuleIconEngine renders, for
 * each requested size, either a small variant or the full picture into a pixmap of device pixels.
 * It keeps the result in QPixmapCache and lets the application style derive the looks of the other
 * icon modes. ModuleWindowIcon uses the "-16" variant when the resource exists, while PictureIcon
 * draws one picture at every size.
 */
#include "widgets/artwork.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <algorithm>
#include <utility>

namespace pulsaris {

namespace {

// Up to this size in logical pixels an icon is drawn from its small picture.
constexpr int kLargestSmallIcon = 20;

// Draws the picture that suits the size asked for, sharp at any screen scale.
class ModuleIconEngine final : public QIconEngine {
 public:
  ModuleIconEngine(QString picture, QString smallPicture)
      : picture_(std::move(picture)), smallPicture_(std::move(smallPicture)) {}

  QIconEngine* clone() const override { return new ModuleIconEngine(picture_, smallPicture_); }
  QString key() const override { return QStringLiteral("pulsaris-module"); }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // As QIcon asks: `pixels` in device pixels, for a screen of the given scale.
  QPixmap scaledPixmap(const QSize& pixels, QIcon::Mode mode, QIcon::State, qreal scale) override {
    // The small picture is chosen by logical size. At scale 2, a request of 32×32 device pixels is
    // 16 logical pixels and uses the small picture; at scale 1 it is 32 and uses the full one.
    const qreal logical = std::min(pixels.width(), pixels.height()) / scale;
    const QString& source = logical <= kLargestSmallIcon ? smallPicture_ : picture_;
    // The key holds the source, the device size, the scale and the mode, so each combination is
    // cached apart. The state is left out because the drawing ignores it.
    const QString cacheKey = QStringLiteral("pulsaris-icon:%1:%2x%3@%4:%5")
                                 .arg(source)
                                 .arg(pixels.width())
                                 .arg(pixels.height())
                                 .arg(scale)
                                 .arg(int(mode));
    QPixmap result;
    if (QPixmapCache::find(cacheKey, &result)) return result;
    result = QPixmap(pixels);
    result.fill(Qt::transparent);
    {
      QPainter painter(&result);
      QSvgRenderer(source).render(&painter);
    }
    // The scale is attached after rendering, so the picture covers the whole device-pixel area.
    result.setDevicePixelRatio(scale);
    if (mode != QIcon::Normal) {
      QStyleOption option;
      option.palette = QApplication::palette();
      result = QApplication::style()->generatedIconPixmap(mode, result, &option);
    }
    QPixmapCache::insert(cacheKey, result);
    return result;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // Without a device, the scale falls back to 1.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect,
                        scaledPixmap((QSizeF(rect.size()) * scale).toSize(), mode, state, scale));
  }

 private:
  QString picture_;
  QString smallPicture_;
};

}  // namespace

QPixmap BackgroundTile() {
  QSvgRenderer renderer(QStringLiteral(":/tile.svg"));
  QPixmap tile(100, 100);
  // The fill shows wherever the tile picture is transparent.
  tile.fill(QColor(224, 224, 128));
  QPainter painter(&tile);
  renderer.render(&painter);
  return tile;
}

QIcon ModuleWindowIcon(const QString& picture) {
  // The small variant's name comes from the picture's base name: ":/sidebar/marche.svg" gives
  // ":/icons/marche-16.svg".
  const QString smallPicture =
      QStringLiteral(":/icons/%1-16.svg").arg(QFileInfo(picture).completeBaseName());
  return QIcon(new ModuleIconEngine(picture, QFile::exists(smallPicture) ? smallPicture : picture));
}

QIcon PictureIcon(const QString& picture) { return QIcon(new ModuleIconEngine(picture, picture)); }

}  // namespace pulsaris
