#include <QTest>

#include "risk/score2_model.h"

using namespace pulsaris;

class BenchScore2 : public QObject {
  Q_OBJECT

 private slots:
  void score2Risk_data() {
    QTest::addColumn<int>("age");
    QTest::newRow("SCORE2") << 50;
    QTest::newRow("SCORE2-OP") << 75;
  }
  void score2Risk() {
    QFETCH(int, age);
    const TScore2Inputs inputs{0, age, 1, 140, 5.5L, 1.3L, TScore2Region::VeryHigh};
    long double sink = 0;
    QBENCHMARK { sink += Score2Risk(inputs).risk; }
    QVERIFY(sink > 0);
  }
};

QTEST_APPLESS_MAIN(BenchScore2)
#include "bench_score2.moc"
