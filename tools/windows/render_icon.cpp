// Draws an SVG picture as square PNG images of the given sizes, for a Windows icon file.
// Usage: render_icon <picture.svg> <output folder> <size>...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc < 4) return 2;
  QSvgRenderer picture{QString::fromLocal8Bit(argv[1])};
  if (!picture.isValid()) return 1;
  for (int i = 3; i < argc; ++i) {
    const int size = QByteArray(argv[i]).toInt();
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    painter.end();
    if (!image.save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(size)))
      return 1;
  }
  return 0;
}
