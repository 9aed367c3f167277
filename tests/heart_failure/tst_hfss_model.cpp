/*
 * Checks the pure HFSS computation. EvaluateHfss returns either a THfssResult or the list of
 * missing fields, and its result is compared with its own steps: MeanArterialPressure,
 * HfssNonInvasive, HfssInvasive and ClassifyRisk. Other slots cover how whole-number text is
 * parsed and reduced modulo 65536, which measurements count as missing and in what order, and the
 * risk thresholds at 8.1 and 7.2. Expected texts are written with a dot as the decimal separator,
 * which init sets before every slot.
 */
#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

#include "core/numeric_text.h"
#include "heart_failure/hfss_model.h"
#include "widgets/qt_text.h"

using namespace pulsaris;

namespace {

// Ischaemic, heart rate, LVEF, systolic, diastolic, conduction delay, peak VO2, sodium, wedge.
THfssInput Patient(int ischaemic, int heartRate, int lvef, int systolic, int diastolic,
                   int conductionDelay, int peakVO2, int sodium, int wedgePressure) {
  // Every measurement is filled, so a patient built here misses nothing. The 16-bit casts would
  // wrap any int outside 0 to 65535, while Ischaemic and ConductionDelay are assigned without a
  // cast.
  THfssInput input;
  input.Ischaemic = ischaemic;
  input.HeartRate = static_cast<std::uint16_t>(heartRate);
  input.Lvef = static_cast<std::uint16_t>(lvef);
  input.Systolic = static_cast<std::uint16_t>(systolic);
  input.Diastolic = static_cast<std::uint16_t>(diastolic);
  input.ConductionDelay = conductionDelay;
  input.PeakVO2 = static_cast<std::uint16_t>(peakVO2);
  input.Sodium = static_cast<std::uint16_t>(sodium);
  input.WedgePressure = static_cast<std::uint16_t>(wedgePressure);
  return input;
}

// These start values give 66.7, 7.40, 7.26 and "Risque moyen", the same results the window test
// expects when the window opens.
THfssInput InitialWindowInputs() { return Patient(1, 50, 20, 80, 60, 1, 13, 137, 12); }

// Names used to build the compared strings; "?" comes back only for a value that none of the cases
// names.
const char* FieldName(THfssField field) {
  switch (field) {
    case THfssField::Systolic:
      return "Systolic";
    case THfssField::Diastolic:
      return "Diastolic";
    case THfssField::HeartRate:
      return "HeartRate";
    case THfssField::Lvef:
      return "Lvef";
    case THfssField::Sodium:
      return "Sodium";
    case THfssField::WedgePressure:
      return "WedgePressure";
    case THfssField::PeakVO2:
      return "PeakVO2";
  }
  return "?";
}

// Names are joined with single spaces, so the order of the fields shows in the compared string; an
// empty list gives an empty string.
QString FieldNames(const std::vector<THfssField>& fields) {
  QStringList names;
  for (THfssField field : fields) names << FieldName(field);
  return names.join(' ');
}

}  // namespace

class TestHfssModel : public QObject {
  Q_OBJECT

 private slots:
  // FormatNumber output follows the decimal separator, and the expected texts assume a dot.
  void init() { SetDecimalSeparator('.'); }

  void evaluate_data() {
    QTest::addColumn<int>("ischaemic");
    QTest::addColumn<int>("heartRate");
    QTest::addColumn<int>("lvef");
    QTest::addColumn<int>("systolic");
    QTest::addColumn<int>("diastolic");
    QTest::addColumn<int>("conductionDelay");
    QTest::addColumn<int>("peakVO2");
    QTest::addColumn<int>("sodium");
    QTest::addColumn<int>("wedgePressure");
    QTest::addColumn<double>("meanPressure");
    QTest::addColumn<double>("nonInvasive");
    QTest::addColumn<double>("invasive");
    QTest::addColumn<QString>("meanText");
    QTest::addColumn<QString>("nonInvasiveText");
    QTest::addColumn<QString>("invasiveText");
    QTest::addColumn<QString>("riskText");
    // The mean pressure is (systolic + 2 × diastolic) / 3, here (80 + 120) / 3 = 200/3, which is
    // shown as 66.7.
    QTest::newRow("window initial inputs") << 1 << 50 << 20 << 80 << 60 << 1 << 13 << 137 << 12
                                           << 200.0 / 3 << 7.3954 << 108973.0 / 15000 << "66.7"
                                           << "7.40"
                                           << "7.26"
                                           << "Risque moyen";
    QTest::newRow("both answers no") << 0 << 50 << 20 << 80 << 60 << 0 << 13 << 137 << 12
                                     << 200.0 / 3 << 8.6968 << 252701.0 / 30000 << "66.7"
                                     << "8.70"
                                     << "8.42"
                                     << "Risque faible";
    // Mean pressure (100 + 120) / 3 = 220/3, shown as 73.3; a non-invasive score of 5.98 is below
    // 7.2, so the risk is high.
    QTest::newRow("high risk") << 1 << 90 << 15 << 100 << 60 << 1 << 10 << 130 << 25 << 220.0 / 3
                               << 5.9766 << 8261.0 / 1500 << "73.3"
                               << "5.98"
                               << "5.51"
                               << "Risque fort";
    // Shown rounded up to the low-risk threshold, yet classed on the unrounded score.
    QTest::newRow("8.0964 shown 8.10 stays medium")
        << 0 << 59 << 10 << 110 << 70 << 0 << 8 << 135 << 15 << 250.0 / 3 << 8.0964
        << 234733.0 / 30000 << "83.3"
        << "8.10"
        << "7.82"
        << "Risque moyen";
    // With the heart rate at the 16-bit top and every other value zero, both scores come out large
    // and positive and are classed as low risk.
    QTest::newRow("positive signed sum kept as it is")
        << 1 << 65535 << 0 << 0 << 0 << 1 << 0 << 0 << 0 << 0.0 << 1416.8574 << 1429.8215 << "0.0"
        << "1416.86"
        << "1429.82"
        << "Risque faible";
    // Scores of exactly 0.0 fall below 7.2, so an all-zero patient is classed as high risk.
    QTest::newRow("all zero") << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0.0 << 0.0 << 0.0
                              << "0.0"
                              << "0.00"
                              << "0.00"
                              << "Risque fort";
  }
  void evaluate() {
    QFETCH(int, ischaemic);
    QFETCH(int, heartRate);
    QFETCH(int, lvef);
    QFETCH(int, systolic);
    QFETCH(int, diastolic);
    QFETCH(int, conductionDelay);
    QFETCH(int, peakVO2);
    QFETCH(int, sodium);
    QFETCH(int, wedgePressure);
    QFETCH(double, meanPressure);
    QFETCH(double, nonInvasive);
    QFETCH(double, invasive);
    QFETCH(QString, meanText);
    QFETCH(QString, nonInvasiveText);
    QFETCH(QString, invasiveText);
    QFETCH(QString, riskText);

    const auto outcome = EvaluateHfss(Patient(ischaemic, heartRate, lvef, systolic, diastolic,
                                              conductionDelay, peakVO2, sodium, wedgePressure));
    // Complete inputs must give the result alternative, not a list of missing fields.
    QVERIFY(std::holds_alternative<THfssResult>(outcome));
    const THfssResult& result = std::get<THfssResult>(outcome);
    // QCOMPARE on doubles is a fuzzy compare. The scores are instead held to 1e-9, and on failure
    // they are printed to 17 significant digits.
    QCOMPARE(result.MeanPressure, meanPressure);
    QVERIFY2(std::abs(result.ScoreNonInvasive - nonInvasive) < 1e-9,
             qPrintable(QString::number(result.ScoreNonInvasive, 'g', 17)));
    QVERIFY2(std::abs(result.ScoreInvasive - invasive) < 1e-9,
             qPrintable(QString::number(result.ScoreInvasive, 'g', 17)));
    // One decimal place for the mean pressure and two for the scores; the risk text comes from the
    // risk class, not from the formatted score.
    QCOMPARE(Text(FormatNumber("0.0", result.MeanPressure)), meanText);
    QCOMPARE(Text(FormatNumber("0.00", result.ScoreNonInvasive)), nonInvasiveText);
    QCOMPARE(Text(FormatNumber("0.00", result.ScoreInvasive)), invasiveText);
    QCOMPARE(Text(MortalityRiskText(result.Risk)), riskText);
  }

  // EvaluateHfss must equal composing its steps, with the risk class taken from the unrounded
  // non-invasive score.
  void evaluateMatchesTheSteps() {
    const THfssInput input = Patient(1, 90, 15, 100, 60, 1, 10, 130, 25);
    const double mean = MeanArterialPressure(100, 60);
    const double nonInvasive = HfssNonInvasive(input, mean);
    const THfssResult result = std::get<THfssResult>(EvaluateHfss(input));
    QCOMPARE(result.MeanPressure, mean);
    QCOMPARE(result.ScoreNonInvasive, nonInvasive);
    QCOMPARE(result.ScoreInvasive, HfssInvasive(input, mean));
    QCOMPARE(result.Risk, ClassifyRisk(nonInvasive));
  }

  void meanArterialPressure_data() {
    QTest::addColumn<int>("systolic");
    QTest::addColumn<int>("diastolic");
    QTest::addColumn<double>("expected");
    QTest::newRow("80/60") << 80 << 60 << 200.0 / 3;
    // (65535 + 2 × 65535) / 3 = 65535 exactly, which shows that the sum is not kept in 16 bits.
    QTest::newRow("both at the 16-bit top, no wrap") << 65535 << 65535 << 65535.0;
    // (0 + 2 × 65535) / 3 = 43690.
    QTest::newRow("diastolic counts twice") << 0 << 65535 << 43690.0;
    QTest::newRow("one third") << 1 << 0 << 1.0 / 3;
    QTest::newRow("zero") << 0 << 0 << 0.0;
  }
  void meanArterialPressure() {
    QFETCH(int, systolic);
    QFETCH(int, diastolic);
    QFETCH(double, expected);
    QCOMPARE(MeanArterialPressure(static_cast<std::uint16_t>(systolic),
                                  static_cast<std::uint16_t>(diastolic)),
             expected);
  }

  // Each text is parsed as a whole number and then reduced: 70000 − 65536 = 4464, −5 + 65536 =
  // 65531, and the hexadecimal "$10001" (65537) becomes 1.
  void reduceParsedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("70000") << "70000" << 4464;
    QTest::newRow("negative") << "-5" << 65531;
    QTest::newRow("top") << "65535" << 65535;
    QTest::newRow("wraps to zero") << "65536" << 0;
    QTest::newRow("hexadecimal") << "$10001" << 1;
    // 2147483647 leaves 65535 modulo 65536, and −2147483648 is a multiple of 65536, so it leaves
    // 0.
    QTest::newRow("int32 max") << "2147483647" << 65535;
    QTest::newRow("int32 min") << "-2147483648" << 0;
  }
  void reduceParsedText() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int{ReduceModulo65536(ParseWholeNumber(text.toStdString()))}, expected);
  }

  void reducedMeasurementEntersTheScore() {
    THfssInput input = InitialWindowInputs();
    // Sodium 70000 enters the score as 4464, which lifts the non-invasive score to 210.76.
    input.Sodium = ReduceModulo65536(70000);
    const auto result = std::get<THfssResult>(EvaluateHfss(input));
    QCOMPARE(Text(FormatNumber("0.00", result.ScoreNonInvasive)), QString("210.76"));
  }

  void missingInputs_data() {
    QTest::addColumn<bool>("systolic");
    QTest::addColumn<bool>("diastolic");
    QTest::addColumn<bool>("heartRate");
    QTest::addColumn<bool>("lvef");
    QTest::addColumn<bool>("sodium");
    QTest::addColumn<bool>("wedgePressure");
    QTest::addColumn<bool>("peakVO2");
    QTest::addColumn<QString>("expected");
    // Columns say which measurements are present.
    QTest::newRow("systolic") << false << true << true << true << true << true << true
                              << "Systolic";
    QTest::newRow("diastolic") << true << false << true << true << true << true << true
                               << "Diastolic";
    QTest::newRow("heart rate") << true << true << false << true << true << true << true
                                << "HeartRate";
    QTest::newRow("lvef") << true << true << true << false << true << true << true << "Lvef";
    QTest::newRow("sodium") << true << true << true << true << false << true << true << "Sodium";
    // Wedge pressure is not needed by HfssNonInvasive, yet its absence alone still makes
    // EvaluateHfss return the missing list instead of any result.
    QTest::newRow("wedge pressure alone withholds everything")
        << true << true << true << true << true << false << true << "WedgePressure";
    QTest::newRow("peak VO2") << true << true << true << true << true << true << false << "PeakVO2";
    // Missing fields are listed in the fixed order shown in the "all" row, whatever the order in
    // which they were cleared.
    QTest::newRow("three, in the fixed order") << false << true << true << true << true << false
                                               << false << "Systolic WedgePressure PeakVO2";
    QTest::newRow("all") << false << false << false << false << false << false << false
                         << "Systolic Diastolic HeartRate Lvef Sodium WedgePressure PeakVO2";
  }
  void missingInputs() {
    QFETCH(bool, systolic);
    QFETCH(bool, diastolic);
    QFETCH(bool, heartRate);
    QFETCH(bool, lvef);
    QFETCH(bool, sodium);
    QFETCH(bool, wedgePressure);
    QFETCH(bool, peakVO2);
    QFETCH(QString, expected);
    // Starts from complete inputs and clears only the absent measurements; MissingInputs and the
    // second alternative of EvaluateHfss must agree.
    THfssInput input = InitialWindowInputs();
    if (!systolic) input.Systolic.reset();
    if (!diastolic) input.Diastolic.reset();
    if (!heartRate) input.HeartRate.reset();
    if (!lvef) input.Lvef.reset();
    if (!sodium) input.Sodium.reset();
    if (!wedgePressure) input.WedgePressure.reset();
    if (!peakVO2) input.PeakVO2.reset();

    QCOMPARE(FieldNames(MissingInputs(input)), expected);
    const auto outcome = EvaluateHfss(input);
    QVERIFY(std::holds_alternative<std::vector<THfssField>>(outcome));
    QCOMPARE(FieldNames(std::get<std::vector<THfssField>>(outcome)), expected);
  }

  void completeInputsMissNothing() {
    QVERIFY(MissingInputs(InitialWindowInputs()).empty());
    // Zero values count as present, so even the all-zero patient misses nothing.
    QVERIFY(MissingInputs(Patient(0, 0, 0, 0, 0, 0, 0, 0, 0)).empty());
  }

  void scoreRefusesAnAbsentMeasurement() {
    THfssInput input = InitialWindowInputs();
    input.WedgePressure.reset();
    // The step functions do not check presence themselves. The non-invasive score works without
    // wedge pressure, but reading an absent value throws bad_optional_access, so MissingInputs has
    // to be checked first.
    QCOMPARE(Text(FormatNumber("0.00", HfssNonInvasive(input, 200.0 / 3))), QString("7.40"));
    QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, HfssInvasive(input, 200.0 / 3));
    input = InitialWindowInputs();
    input.Sodium.reset();
    QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, HfssNonInvasive(input, 200.0 / 3));
  }

  void classifyRisk_data() {
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("expected");
    // A score of 8.1 or more is low risk, 7.2 up to just below 8.1 is medium, and anything lower
    // is high; nextafter gives the largest double just under each threshold.
    QTest::newRow("low threshold") << 8.1 << "Risque faible";
    QTest::newRow("just below low") << std::nextafter(8.1, 0.0) << "Risque moyen";
    QTest::newRow("8.0964") << 8.0964 << "Risque moyen";
    QTest::newRow("medium threshold") << 7.2 << "Risque moyen";
    QTest::newRow("just below medium") << std::nextafter(7.2, 0.0) << "Risque fort";
    QTest::newRow("zero") << 0.0 << "Risque fort";
    QTest::newRow("large") << 1416.8574 << "Risque faible";
  }
  void classifyRisk() {
    QFETCH(double, score);
    QFETCH(QString, expected);
    QCOMPARE(Text(MortalityRiskText(ClassifyRisk(score))), expected);
  }

  // Scores that are exactly 8.1 or 7.2 in decimal reach their threshold for realistic patients,
  // even when the mean pressure is not a whole number.
  void exactThresholdPatients_data() {
    QTest::addColumn<int>("heartRate");
    QTest::addColumn<int>("lvef");
    QTest::addColumn<int>("systolic");
    QTest::addColumn<int>("diastolic");
    QTest::addColumn<int>("peakVO2");
    QTest::addColumn<int>("sodium");
    QTest::addColumn<QString>("expected");
    // Mean pressure (90 + 118) / 3 = 208/3, which is not a whole number, yet the score still
    // reaches exactly 8.1.
    QTest::newRow("8.1") << 64 << 10 << 90 << 59 << 14 << 138 << "Risque faible";
    QTest::newRow("8.1, other pressures") << 64 << 19 << 90 << 62 << 8 << 135 << "Risque faible";
    // Mean pressure (90 + 136) / 3 = 226/3, and the score reaches exactly 7.2.
    QTest::newRow("7.2") << 78 << 10 << 90 << 68 << 8 << 129 << "Risque moyen";
    QTest::newRow("7.2, other pressures") << 85 << 10 << 90 << 76 << 10 << 127 << "Risque moyen";
  }
  void exactThresholdPatients() {
    QFETCH(int, heartRate);
    QFETCH(int, lvef);
    QFETCH(int, systolic);
    QFETCH(int, diastolic);
    QFETCH(int, peakVO2);
    QFETCH(int, sodium);
    QFETCH(QString, expected);
    // Ischaemic and conduction delay are fixed at 0 and wedge pressure at 12, so only the varied
    // columns move the non-invasive score that decides the class.
    const auto result = std::get<THfssResult>(
        EvaluateHfss(Patient(0, heartRate, lvef, systolic, diastolic, 0, peakVO2, sodium, 12)));
    QCOMPARE(Text(MortalityRiskText(result.Risk)), expected);
  }
};

// Runs without an application object, since only the model functions are called.
QTEST_APPLESS_MAIN(TestHfssModel)
#include "tst_hfss_model.moc"
