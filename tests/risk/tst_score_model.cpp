/*
 * Checks the risk calculation directly, without a window: each data row builds the six inputs,
 * passes them to ScoreRisk and compares the result formatted as one decimal with a percent sign.
 * init resets the decimal separator to a point before every test, so the formatted text does not
 * depend on an earlier test. Cholesterol values far outside any real range must raise
 * FloatingPointError whose message equals the matching message constant.
 */
#include <QTest>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "risk/cholesterol_units.h"
#include "risk/score_model.h"

using namespace pulsaris;

class TestScoreModel : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetDecimalSeparator('.'); }

  void risk_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("systolic");
    QTest::addColumn<double>("cholesterol");
    QTest::addColumn<int>("smoker");
    QTest::addColumn<QString>("expected");
    QTest::newRow("defaults") << 0 << 0 << 40 << 120 << 5.0 << 0 << "0.2 %";
    QTest::newRow("high risk man, every factor") << 1 << 0 << 65 << 180 << 8.0 << 1 << "49.1 %";
    QTest::newRow("low risk woman, every factor") << 0 << 1 << 65 << 180 << 8.0 << 1 << "14.9 %";
    QTest::newRow("low risk man smoker at 60") << 0 << 0 << 60 << 140 << 6.0 << 1 << "6.7 %";
    QTest::newRow("high risk man smoker at 60") << 1 << 0 << 60 << 160 << 7.0 << 1 << "21.0 %";
    // Converting 2.00 g/L must land close enough to the 5.16 mmol/L of the next row that both
    // round to the same 1.9 %.
    QTest::newRow("2.00 g/L converted")
        << 0 << 0 << 55 << 140 << static_cast<double>(GramsToMmol(2.0L)) << 0 << "1.9 %";
    QTest::newRow("5.16 mmol/L") << 0 << 0 << 55 << 140 << 5.16 << 0 << "1.9 %";
    // Region 7 gives the same 49.1 % as region 1, so the model only tells zero from non-zero.
    QTest::newRow("any non-zero region is high risk")
        << 7 << 0 << 65 << 180 << 8.0 << 1 << "49.1 %";
    // The result is not clamped: 40 mmol/L pushes the risk to 119.0 %.
    QTest::newRow("tens of mmol/L exceed 100 %") << 1 << 0 << 65 << 180 << 40.0 << 1 << "119.0 %";
  }
  void risk() {
    QFETCH(int, region);
    QFETCH(int, sex);
    QFETCH(int, age);
    QFETCH(int, systolic);
    QFETCH(double, cholesterol);
    QFETCH(int, smoker);
    QFETCH(QString, expected);
    const TScoreInputs inputs{region, sex, age, systolic, cholesterol, smoker};
    QCOMPARE(QString::fromStdString(FormatNumber("0.0 %", ScoreRisk(inputs))), expected);
  }

  void causesOfTheDefaults() {
    // Coronary 0.153 % and non-coronary 0.048 % make the 0.2 % of the defaults.
    const double total = ScoreRisk({0, 0, 40, 120, 5.0, 0});
    // The 0.001 tolerance around 0.201 pins the unrounded value behind the "0.2 %" of the defaults
    // row.
    QVERIFY(qAbs(total - 0.201) < 0.001);
  }

  void absurdCholesterolRaises_data() {
    QTest::addColumn<double>("cholesterol");
    QTest::addColumn<QString>("message");
    QTest::newRow("survivals vanish: 0 / 0")
        << 300.0 << QString::fromUtf8(kInvalidOperationMessage.data());
    QTest::newRow("relative hazard beyond range")
        << 1e6 << QString::fromUtf8(kOverflowMessage.data());
  }
  void absurdCholesterolRaises() {
    QFETCH(double, cholesterol);
    QFETCH(QString, message);
    try {
      ScoreRisk({0, 0, 40, 120, cholesterol, 0});
      // Reached only if ScoreRisk returns normally; an exception of another type is not caught
      // here and leaves the test.
      QFAIL("no error raised");
    } catch (const FloatingPointError& error) {
      QCOMPARE(QString::fromUtf8(error.what()), message);
    }
  }
};

QTEST_APPLESS_MAIN(TestScoreModel)
#include "tst_score_model.moc"
