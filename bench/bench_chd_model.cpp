/*
 * Times ChdRisk for a man and a woman, checking only that each risk lies strictly between 0 and
 * 100.
 */
#include <QTest>

#include "risk/chd_model.h"

using namespace pulsaris;

// Registers TChdProfile so the data table can hold it as a column.
Q_DECLARE_METATYPE(pulsaris::TChdProfile)

class BenchChdModel : public QObject {
  Q_OBJECT

 private slots:
  void chdRisk_data() {
    QTest::addColumn<TChdProfile>("profile");
    QTest::newRow("man") << TChdProfile{1, 50, 150, 90, 5.934, 1.29, 0, 0, 0, 10};
    QTest::newRow("woman") << TChdProfile{0, 60, 140, 85, 6.0, 1.3, 1, 0, 0, 10};
  }
  void chdRisk() {
    QFETCH(TChdProfile, profile);
    double risk = 0.0;
    QBENCHMARK { risk = ChdRisk(profile); }
    QVERIFY(risk > 0.0 && risk < 100.0);
  }
};

QTEST_APPLESS_MAIN(BenchChdModel)
#include "bench_chd_model.moc"
