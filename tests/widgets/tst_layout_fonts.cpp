#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "shell/startup.h"
#include "support/gui_test_support.h"

using namespace pulsaris;

// The faces the layouts name, as the platform's own font database resolves them: a scalable
// face with Arial's metrics, never a bitmap face that cannot follow the screen's scale.
class TestLayoutFonts : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyRegionalSettings(); }

  void layoutFacesResolveToArialMetrics_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("application font") << QStringLiteral("MS Sans Serif") << 8;
    QTest::newRow("captions") << QStringLiteral("Arial") << 8;
    QTest::newRow("printed page") << QStringLiteral("MS Sans Serif") << 12;
  }
  void layoutFacesResolveToArialMetrics() {
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    const QFont font(family, pointSize);
    const QFontInfo info(font);
    QVERIFY2(QStringList({"Arial", "Liberation Sans"}).contains(info.family()),
             qPrintable(info.family()));
    QVERIFY(QFontDatabase::isScalable(info.family(), info.styleName()));
    // Arial's advance widths, in 2048ths of the em: "W" 1933, "i" 455, "0" 1139.
    QFont large(family);
    large.setPixelSize(2048);
    const QFontMetrics metrics(large);
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('W')), 1933);
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), 455);
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('0')), 1139);
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestLayoutFonts)

#include "tst_layout_fonts.moc"
