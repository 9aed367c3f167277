/*
 * Times the walk-test arithmetic for every age from 40 to 80 and the building of the printed
 * report lines from a fixed set of fields.
 */
#include <QTest>

#include "core/numeric_text.h"
#include "walk_test/walk_model.h"
#include "walk_test/walk_report.h"

using namespace pulsaris;

class BenchWalkModel : public QObject {
  Q_OBJECT

 private slots:
  // init runs before each test function, so both start with '.' as the separator.
  void init() { SetDecimalSeparator('.'); }

  // One recalculation's arithmetic: both predictions and the per cent.
  void predictionAndPercent() {
    long double sum = 0;
    QBENCHMARK {
      for (int age = 40; age <= 80; ++age) {
        const long double man = PredictedWalkDistance(TSex::Man, 160, 60, age);
        sum += PredictedWalkDistance(TSex::Woman, 160, 60, age);
        // The man's prediction enters the sum only through this per cent of a 500 m walk; the
        // woman's is added directly.
        sum += WalkPercentOfPredicted(500, man);
      }
    }
    QVERIFY(sum > 0);
  }

  void printLines() {
    const TWalkReportFields fields{"homme", "50",     "160",
                                   "60",    "545.60", "450",
                                   "82.5%", "98",     {"97", "96", "95", "95", "94", "94"}};
    std::size_t lines = 0;
    QBENCHMARK { lines += BuildPrintLines(fields, "03/02/2025").size(); }
    QVERIFY(lines >= 22);
  }
};

QTEST_APPLESS_MAIN(BenchWalkModel)
#include "bench_walk_model.moc"
