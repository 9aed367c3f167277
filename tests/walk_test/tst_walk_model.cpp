/*
 * Checks the walk-distance model against whole-cent integer arithmetic. The text of
 * PredictedWalkDistance formatted by FormatNumber("0.00") must equal the cent value computed in
 * long integers. WalkPercentOfPredicted must turn the shown prediction, parsed back by ParseNumber
 * under the current decimal separator, into the expected per cent, or throw FloatingPointError.
 * Some rows change the separator, so init sets '.' again before every test function. Runs without
 * a QApplication.
 */
#include <QTest>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "walk_test/walk_model.h"

using namespace pulsaris;

// Registered so that TSex can be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(pulsaris::TSex)

namespace {

// The exact prediction in centimetres, written with two decimals: whole inputs
// make every prediction a whole number of centimetres.
std::string ExactCentsText(TSex sex, int height, int weight, int age) {
  // Works in whole cents so that no floating rounding enters the reference: a man of 160 cm, 60 kg
  // and 50 y gives 121120 - 10560 - 25100 - 30900 = 54560, shown as "545.60".
  const long cents = sex == TSex::Man ? 757L * height - 176L * weight - 502L * age - 30900L
                                      : 211L * height - 229L * weight - 578L * age + 66700L;
  // Digits come from the magnitude and the sign is written separately, so -40 cents gives "-0.40";
  // the integer part alone would drop that sign, and % on a negative value would give negative
  // digits.
  const long magnitude = std::labs(cents);
  std::string text = cents < 0 ? "-" : "";
  text += std::to_string(magnitude / 100) + '.';
  // Tens, then units of the cents: 27040 gives "270." then '4' and '0'.
  text += static_cast<char>('0' + magnitude % 100 / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

// Text of the model's prediction at two decimals, using whatever separator SetDecimalSeparator
// last set.
QString ShownPrediction(TSex sex, int height, int weight, int age) {
  return QString::fromStdString(
      FormatNumber("0.00", PredictedWalkDistance(sex, height, weight, age)));
}

}  // namespace

class TestWalkModel : public QObject {
  Q_OBJECT

 private slots:
  // Sets '.' again before each test, since some percentOfShownPrediction rows switch to ','.
  void init() { SetDecimalSeparator('.'); }

  void predictedDistance_data() {
    QTest::addColumn<TSex>("sex");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("shown");
    QTest::newRow("man defaults") << TSex::Man << 160 << 60 << 50 << "545.60";
    QTest::newRow("woman defaults") << TSex::Woman << 160 << 60 << 50 << "578.20";
    QTest::newRow("man highest") << TSex::Man << 200 << 30 << 40 << "951.40";
    // For 100 cm, 180 kg and 80 y a man gets 75700 - 31680 - 40160 - 30900 = -27040 cents, while
    // the woman's formula gives 340, her lowest.
    QTest::newRow("man lowest, negative") << TSex::Man << 100 << 180 << 80 << "-270.40";
    QTest::newRow("man at zero") << TSex::Man << 100 << 72 << 64 << "0.00";
    QTest::newRow("woman lowest") << TSex::Woman << 100 << 180 << 80 << "3.40";
    QTest::newRow("woman highest") << TSex::Woman << 200 << 30 << 45 << "760.20";
  }
  void predictedDistance() {
    QFETCH(TSex, sex);
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(int, age);
    QFETCH(QString, shown);
    QCOMPARE(ShownPrediction(sex, height, weight, age), shown);
  }

  // Every input combination of the window, both sexes: the shown text is the exact
  // prediction, and only seven men reach zero.
  void everyPredictionShowsExactly() {
    // Men whose shown text is "0.00", collected in loop order, so the expected list runs by
    // height, then weight, then age.
    std::vector<std::array<int, 3>> menAtZero;
    std::string womanLowest;
    // Starts far above any woman's prediction, so the first woman replaces it.
    long double womanLowestValue = 1e9L;
    for (TSex sex : {TSex::Man, TSex::Woman}) {
      // Ages start at 40 for men and 45 for women, which makes 101 × 151 × 41 combinations for men
      // and 101 × 151 × 36 for women.
      const int youngest = sex == TSex::Man ? 40 : 45;
      for (int height = 100; height <= 200; ++height) {
        for (int weight = 30; weight <= 180; ++weight) {
          for (int age = youngest; age <= 80; ++age) {
            const long double predicted = PredictedWalkDistance(sex, height, weight, age);
            const std::string shown = FormatNumber("0.00", predicted);
            // Any rounding in the long double prediction that moves the second decimal shows up as
            // a mismatch, and the first such case fails the test with its inputs.
            if (shown != ExactCentsText(sex, height, weight, age)) {
              QFAIL(qPrintable(QString("%1 cm %2 kg %3 y: %4")
                                   .arg(height)
                                   .arg(weight)
                                   .arg(age)
                                   .arg(QString::fromStdString(shown))));
            }
            if (sex == TSex::Man && shown == "0.00") menAtZero.push_back({height, weight, age});
            if (sex == TSex::Woman && predicted < womanLowestValue) {
              womanLowestValue = predicted;
              womanLowest = shown;
            }
          }
        }
      }
    }
    // Each of these gives exactly zero cents, e.g. 106, 152, 45: 80242 - 26752 - 22590 - 30900 =
    // 0.
    const std::vector<std::array<int, 3>> expected = {
        {100, 72, 64},  {106, 152, 45}, {108, 95, 68}, {114, 175, 49},
        {116, 118, 72}, {124, 141, 76}, {132, 164, 80}};
    QCOMPARE(menAtZero, expected);
    QCOMPARE(womanLowest, std::string("3.40"));
  }

  // The caller passes the prediction as shown, read back with the separator in force.
  void percentOfShownPrediction_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<TSex>("sex");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("measured");
    QTest::addColumn<QString>("shownPrediction");
    QTest::addColumn<QString>("percent");
    QTest::newRow("defaults, nothing walked")
        << '.' << TSex::Man << 160 << 60 << 50 << 0 << "545.60"
        << "0.0%";
    // 500 over 545.60 is 0.9164, shown as "91.6%"; the same 500 over the woman's 578.20 gives
    // 86.5%.
    QTest::newRow("defaults, 500 m") << '.' << TSex::Man << 160 << 60 << 50 << 500 << "545.60"
                                     << "91.6%";
    QTest::newRow("woman, 500 m") << '.' << TSex::Woman << 160 << 60 << 50 << 500 << "578.20"
                                  << "86.5%";
    // A negative prediction gives a negative per cent: 100 / -270.40 = -0.370, while 0 walked
    // still gives "0.0%".
    QTest::newRow("negative prediction") << '.' << TSex::Man << 100 << 180 << 80 << 100 << "-270.40"
                                         << "-37.0%";
    QTest::newRow("negative prediction, nothing walked")
        << '.' << TSex::Man << 100 << 180 << 80 << 0 << "-270.40"
        << "0.0%";
    // 10000 over the lowest woman's 3.40 is 2941.18, shown as 294117.6%.
    QTest::newRow("longest walk, lowest woman")
        << '.' << TSex::Woman << 100 << 180 << 80 << 10000 << "3.40"
        << "294117.6%";
    QTest::newRow("comma, defaults, 500 m")
        << ',' << TSex::Man << 160 << 60 << 50 << 500 << "545,60"
        << "91,6%";
    QTest::newRow("comma, woman, 500 m") << ',' << TSex::Woman << 160 << 60 << 50 << 500 << "578,20"
                                         << "86,5%";
  }
  void percentOfShownPrediction() {
    QFETCH(char, separator);
    QFETCH(TSex, sex);
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(int, age);
    QFETCH(int, measured);
    QFETCH(QString, shownPrediction);
    QFETCH(QString, percent);
    // Set before formatting, so that the shown text carries this separator and ParseNumber reads
    // it back with the same one.
    SetDecimalSeparator(separator);
    const QString shown = ShownPrediction(sex, height, weight, age);
    QCOMPARE(shown, shownPrediction);
    // The per cent is computed from the parsed text, not from the raw prediction.
    const long double predicted = ParseNumber(shown.toStdString());
    QCOMPARE(
        QString::fromStdString(FormatNumber("0.0%", WalkPercentOfPredicted(measured, predicted))),
        percent);
  }

  // A man shown at "0.00" reads back as 0, whatever bits the prediction had.
  void percentOfShownZero_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("measured");
    QTest::addColumn<QString>("message");
    // The messages are compared as exact UTF-8 text, accents included.
    const QString division = QString::fromUtf8("Division par zéro en virgule flottante");
    const QString invalid = QString::fromUtf8("Opération en virgule flottante incorrecte");
    // A positive distance over a zero prediction reports division by zero, while 0 over 0 reports
    // an invalid operation.
    QTest::newRow("walked, first combination") << 100 << 72 << 64 << 500 << division;
    QTest::newRow("walked 1 m, last combination") << 132 << 164 << 80 << 1 << division;
    QTest::newRow("nothing walked") << 100 << 72 << 64 << 0 << invalid;
    QTest::newRow("nothing walked, another combination") << 116 << 118 << 72 << 0 << invalid;
  }
  void percentOfShownZero() {
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(int, age);
    QFETCH(int, measured);
    QFETCH(QString, message);
    // The round trip through "0.00" turns a near-zero prediction into exactly 0 before the
    // division.
    const long double predicted =
        ParseNumber(FormatNumber("0.00", PredictedWalkDistance(TSex::Man, height, weight, age)));
    try {
      WalkPercentOfPredicted(measured, predicted);
      // Reached only if WalkPercentOfPredicted returned instead of throwing.
      QFAIL("no error raised");
    } catch (const FloatingPointError& error) {
      QCOMPARE(QString::fromUtf8(error.what()), message);
    }
  }

  // The same inputs with "femme" give a normal per cent from the woman's prediction.
  void womanAtZeroCombinationComputes() {
    // For 100 cm, 72 kg and 64 y: 21100 - 16488 - 36992 + 66700 = 34320 cents, and 500 / 343.20 =
    // 1.457.
    const long double predicted =
        ParseNumber(FormatNumber("0.00", PredictedWalkDistance(TSex::Woman, 100, 72, 64)));
    QCOMPARE(FormatNumber("0.00", predicted), std::string("343.20"));
    QCOMPARE(FormatNumber("0.0%", WalkPercentOfPredicted(500, predicted)), std::string("145.7%"));
  }
};

QTEST_APPLESS_MAIN(TestWalkModel)
#include "tst_walk_model.moc"
