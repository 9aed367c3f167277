/*
 * Checks PlaceInside, which fits a client area and its frame margins into a screen's available
 * rectangle. It centres them when they fit, and otherwise shrinks the client so the framed window
 * fills the space.
 */
#include <QTest>

#include "support/gui_test_support.h"
#include "widgets/window_placement.h"

using namespace pulsaris;

class TestWindowPlacement : public QObject {
  Q_OBJECT

 private slots:
  // Screens in logical pixels: a physical size divided by the scale, less a task bar.
  void placeInside_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QSize start(725, 508);
    const QMargins windowsFrame(8, 31, 8, 8);
    // clang-format off
    QTest::newRow("fits, centred") << start << windowsFrame << QRect(0, 0, 1280, 984) << QRect(277, 249, 725, 508);
    // The client gets 640 - 16 = 624 by 492 - 39 = 453, placed at the frame margins (8, 31).
    QTest::newRow("1280x1024 at 200 %") << start << windowsFrame << QRect(0, 0, 640, 492) << QRect(8, 31, 624, 453);
    QTest::newRow("1366x768 at 150 %") << start << windowsFrame << QRect(0, 0, 910, 485) << QRect(92, 31, 725, 446);
    QTest::newRow("task bar on the left") << start << windowsFrame << QRect(60, 0, 580, 512) << QRect(68, 31, 564, 473);
    QTest::newRow("second screen") << start << windowsFrame << QRect(1280, -200, 1024, 738) << QRect(1429, -74, 725, 508);
    QTest::newRow("no frame known") << start << QMargins() << QRect(0, 0, 640, 512) << QRect(0, 2, 640, 508);
    QTest::newRow("exactly fits") << start << windowsFrame << QRect(0, 0, 741, 547) << QRect(8, 31, 725, 508);
    // clang-format on
  }
  void placeInside() {
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QRect placed = PlaceInside(client, frame, available);
    QCOMPARE(placed, expected);
    // Whatever the case, the client plus its frame must lie within the available area.
    QVERIFY(available.contains(placed.marginsAdded(frame)));
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
