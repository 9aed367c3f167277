/*
 * Times EvaluateHfss on one fixed patient, summing the invasive score over every iteration.
 */
#include <QTest>

#include <variant>

#include "heart_failure/hfss_model.h"

using namespace pulsaris;

class BenchHfssModel : public QObject {
  Q_OBJECT

 private slots:
  void evaluateHfss() {
    THfssInput input;
    input.Ischaemic = 1;
    input.ConductionDelay = 1;
    input.HeartRate = 50;
    input.Lvef = 20;
    input.Systolic = 80;
    input.Diastolic = 60;
    input.PeakVO2 = 13;
    input.Sodium = 137;
    input.WedgePressure = 12;
    double total = 0;
    // std::get throws std::bad_variant_access unless the outcome holds a THfssResult, so an input
    // the model rejects ends the run.
    QBENCHMARK {
      const auto outcome = EvaluateHfss(input);
      total += std::get<THfssResult>(outcome).ScoreInvasive;
    }
    QVERIFY(total > 0);
  }
};

QTEST_APPLESS_MAIN(BenchHfssModel)
#include "bench_hfss_model.moc"
