/*
 * Times ScoreRisk on one fixed set of inputs and FormatNumber on a percentage pattern.
 */
#include <QTest>

#include "core/numeric_text.h"
#include "risk/score_model.h"

using namespace pulsaris;

class BenchScore : public QObject {
  Q_OBJECT

 private slots:
  void scoreRisk() {
    const TScoreInputs inputs{1, 0, 60, 160, 7.0, 1};
    double sink = 0;
    // Accumulating into sink keeps each call's result in use; the check needs it positive.
    QBENCHMARK { sink += ScoreRisk(inputs); }
    QVERIFY(sink > 0);
  }

  void formatNumber() {
    std::size_t sink = 0;
    QBENCHMARK { sink += FormatNumber("0.0 %", 21.0345L).size(); }
    QVERIFY(sink > 0);
  }
};

QTEST_APPLESS_MAIN(BenchScore)
#include "bench_score.moc"
