/*
 * Times Score2Risk for a patient of 50 and one of 75, the rows named SCORE2 and SCORE2-OP, and the
 * building of the risk chart for one patient.
 */
#include <QTest>

#include "risk/score2_chart.h"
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

  // The 320 cells of a patient's risk chart, computed each time the chart is drawn anew.
  void chart() {
    const TScore2Inputs inputs{0, 50, 1, 140, 5.5L, 1.3L, TScore2Region::VeryHigh};
    int sink = 0;
    // Reading patient.age from each chart built keeps its construction in use.
    QBENCHMARK { sink += Score2ChartFor(inputs)->patient.age; }
    QVERIFY(sink > 0);
  }
};

QTEST_APPLESS_MAIN(BenchScore2)
#include "bench_score2.moc"
