/*
 * Opens the main window placed by PlaceOnScreen and checks that the rectangle the X server gives
 * it lies wholly inside the screen, with both measured in server pixels. ServerGeometry asks the
 * external xdotool for that rectangle and reads its KEY=value output. An empty rectangle means
 * xdotool failed or timed out, which the test reports apart from a window that is merely
 * misplaced.
 */
#include <QMap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "shell/main_window.h"
#include "support/desktop_test_support.h"
#include "widgets/window_placement.h"

using namespace pulsaris;
using namespace pulsaris::testing;

// Where the X server puts the main window, at the scale the test runs with (QT_SCALE_FACTOR).
class TestDesktopPlacement : public QObject {
  Q_OBJECT

 private:
  // The window's rectangle as the X server holds it, in its pixels.
  static QRect ServerGeometry(const QWidget& window) {
    // xdotool prints lines such as "X=10" and "WIDTH=800". Lines that do not split into exactly
    // two parts are skipped, and a missing key reads as 0 through QMap::value. If the process runs
    // past 5 s, an empty QRect is returned.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                   QString::number(window.winId())});
    if (!xdotool.waitForFinished(5000)) return {};
    QMap<QString, int> values;
    for (const QString& line : QString::fromUtf8(xdotool.readAllStandardOutput()).split('\n')) {
      const QStringList pair = line.split('=');
      if (pair.size() == 2) values[pair[0]] = pair[1].toInt();
    }
    return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"),
                 values.value("HEIGHT"));
  }

 private slots:
  void initTestCase() { PrepareDesktopTest(); }

  void mainWindowOpensWhollyOnTheScreen() {
    TForm1 form;
    PlaceOnScreen(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The screen is measured in device pixels, its logical size times the ratio, to match
    // xdotool's figures: 1280x800 at a factor of 1.5 gives 1920x1200.
    const QRect screen(QPoint(0, 0), form.screen()->size() * form.devicePixelRatio());
    const QRect placed = ServerGeometry(form);
    QVERIFY2(!placed.isEmpty(), "xdotool did not read the window");
    // On failure the message gives both rectangles, so an overhang can be read from the log.
    QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("window %1,%2 %3x%4 on %5x%6")
                                                     .arg(placed.x())
                                                     .arg(placed.y())
                                                     .arg(placed.width())
                                                     .arg(placed.height())
                                                     .arg(screen.width())
                                                     .arg(screen.height())));
  }
};

PULSARIS_DESKTOP_TEST_MAIN(TestDesktopPlacement)
#include "tst_desktop_placement.moc"
