/*
 * Checks the SCORE2 family of risk functions against expectations built by hand: the calibrated
 * and uncalibrated risk, the choice between SCORE2, SCORE2-OP and SCORE2-Diabetes, the risk
 * categories and their wording, the input usability checks, the HbA1c unit conversion and the
 * floating-point errors raised on impossible values. Most checks are QTest data-driven pairs: each
 * name_data slot fills a table, and the slot of the same name runs once per row, reading it with
 * QFETCH. Inputs come from the Person and Diabetic helpers. init resets the decimal separator
 * before every test function, so formatted numbers compare with the '.'-written expectations.
 */
#include <QTest>
#include <cmath>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "risk/hba1c_units.h"
#include "risk/score2_model.h"
#include "score2_people.h"

using namespace pulsaris;
using namespace pulsaris::testing;

// Registering these types with Qt's meta-type system lets QTest::addColumn and QFETCH carry them
// in a test table; without it those columns would not compile.
Q_DECLARE_METATYPE(TScore2Region)
Q_DECLARE_METATYPE(TScore2Model)
Q_DECLARE_METATYPE(TScore2Category)
Q_DECLARE_METATYPE(TScore2Inputs)

namespace {

// The eGFR at which SCORE2-Diabetes' centred ln eGFR is 0.
constexpr double kCentredEgfr = 90.017131300521813;  // e^4.5

}  // namespace

class TestScore2Model : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls init before every test function, so each one starts with '.' as the separator
  // whatever an earlier test set; the expected strings such as "5.9 %" are written with it.
  void init() { SetDecimalSeparator('.'); }

  // The papers' worked examples: a smoker of 50, 140 mmHg, total 5.5 and HDL 1.3 mmol/L.
  void publishedExamples_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<TScore2Region>("region");
    QTest::addColumn<QString>("expected");
    // Each expected value is the calibrated risk printed to one decimal and compared as text, so a
    // rounding difference in the last shown digit fails the row.
    QTest::newRow("man, low-risk region") << kMan << TScore2Region::Low << "5.9 %";
    QTest::newRow("man, very high-risk region") << kMan << TScore2Region::VeryHigh << "14.0 %";
    QTest::newRow("woman, low-risk region") << kWoman << TScore2Region::Low << "4.2 %";
    QTest::newRow("woman, very high-risk region") << kWoman << TScore2Region::VeryHigh << "13.7 %";
  }
  void publishedExamples() {
    QFETCH(int, sex);
    QFETCH(TScore2Region, region);
    QFETCH(QString, expected);
    // Age 50 is under 70 and these inputs carry no diabetes, so Score2Risk must pick plain SCORE2;
    // the risk it returns is in percent, which the "0.0 %" format prints as the published figure.
    const TScore2Result result = Score2Risk(Person(sex, 50, 1, 140, 5.5L, 1.3L, region));
    QCOMPARE(QString::fromStdString(FormatNumber("0.0 %", result.risk)), expected);
    QCOMPARE(result.model, TScore2Model::Score2);
  }

  // At 75 the woman falls under SCORE2-OP; the published check here is on the uncalibrated risk to
  // four decimals, before any region scaling, so the region plays no part.
  void publishedOlderPersonExample() {
    const TScore2Inputs woman = Person(kWoman, 75, 1, 140, 5.5L, 1.3L);
    QCOMPARE(QString::fromStdString(FormatNumber("0.0000", Score2UncalibratedRisk(woman))),
             QStringLiteral("0.2442"));
    QCOMPARE(Score2Risk(woman).model, TScore2Model::Score2OlderPersons);
  }

  // At the centring values every variable is 0: the uncalibrated risk is 1 - S0^exp(-mean),
  // and each region's scales alone make the calibrated risk. Catches a wrong constant or a
  // row of one model, sex or region used for another.
  void atTheCentringValues_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("systolic");
    QTest::addColumn<double>("hdl");
    QTest::addColumn<TScore2Region>("region");
    QTest::addColumn<double>("survival");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("scale1");
    QTest::addColumn<double>("scale2");
    // clang-format off
    QTest::newRow("SCORE2 men, low")             << kMan   << 60 << 120 << 1.3 << TScore2Region::Low      << 0.9605 << 0.0    << -0.5699 << 0.7476;
    QTest::newRow("SCORE2 men, moderate")        << kMan   << 60 << 120 << 1.3 << TScore2Region::Moderate << 0.9605 << 0.0    << -0.1565 << 0.8009;
    QTest::newRow("SCORE2 men, high")            << kMan   << 60 << 120 << 1.3 << TScore2Region::High     << 0.9605 << 0.0    << 0.3207  << 0.9360;
    QTest::newRow("SCORE2 men, very high")       << kMan   << 60 << 120 << 1.3 << TScore2Region::VeryHigh << 0.9605 << 0.0    << 0.5836  << 0.8294;
    QTest::newRow("SCORE2 women, low")           << kWoman << 60 << 120 << 1.3 << TScore2Region::Low      << 0.9776 << 0.0    << -0.7380 << 0.7019;
    QTest::newRow("SCORE2 women, moderate")      << kWoman << 60 << 120 << 1.3 << TScore2Region::Moderate << 0.9776 << 0.0    << -0.3143 << 0.7701;
    QTest::newRow("SCORE2 women, high")          << kWoman << 60 << 120 << 1.3 << TScore2Region::High     << 0.9776 << 0.0    << 0.5710  << 0.9369;
    QTest::newRow("SCORE2 women, very high")     << kWoman << 60 << 120 << 1.3 << TScore2Region::VeryHigh << 0.9776 << 0.0    << 0.9412  << 0.8329;
    // SCORE2-OP rows centre at 73 years, 150 mmHg and HDL 1.4 instead, and carry a non-zero mean,
    // so even at the centre the uncalibrated risk is 1 - S0^exp(-mean), e.g. 1 -
    // 0.7576^exp(-0.0929) for men.
    QTest::newRow("SCORE2-OP men, low")          << kMan   << 73 << 150 << 1.4 << TScore2Region::Low      << 0.7576 << 0.0929 << -0.34   << 1.19;
    QTest::newRow("SCORE2-OP men, moderate")     << kMan   << 73 << 150 << 1.4 << TScore2Region::Moderate << 0.7576 << 0.0929 << 0.01    << 1.25;
    QTest::newRow("SCORE2-OP men, high")         << kMan   << 73 << 150 << 1.4 << TScore2Region::High     << 0.7576 << 0.0929 << 0.08    << 1.15;
    QTest::newRow("SCORE2-OP men, very high")    << kMan   << 73 << 150 << 1.4 << TScore2Region::VeryHigh << 0.7576 << 0.0929 << 0.05    << 0.70;
    QTest::newRow("SCORE2-OP women, low")        << kWoman << 73 << 150 << 1.4 << TScore2Region::Low      << 0.8082 << 0.229  << -0.52   << 1.01;
    QTest::newRow("SCORE2-OP women, moderate")   << kWoman << 73 << 150 << 1.4 << TScore2Region::Moderate << 0.8082 << 0.229  << -0.10   << 1.10;
    QTest::newRow("SCORE2-OP women, high")       << kWoman << 73 << 150 << 1.4 << TScore2Region::High     << 0.8082 << 0.229  << 0.38    << 1.09;
    QTest::newRow("SCORE2-OP women, very high")  << kWoman << 73 << 150 << 1.4 << TScore2Region::VeryHigh << 0.8082 << 0.229  << 0.38    << 0.69;
    // clang-format on
  }
  void atTheCentringValues() {
    QFETCH(int, sex);
    QFETCH(int, age);
    QFETCH(int, systolic);
    QFETCH(double, hdl);
    QFETCH(TScore2Region, region);
    QFETCH(double, survival);
    QFETCH(double, mean);
    QFETCH(double, scale1);
    QFETCH(double, scale2);
    // Smoker 0 and a total of 6.0 are fixed for every row, so only the columns that differ between
    // the two models need to be in the table.
    const TScore2Inputs inputs = Person(sex, age, 0, systolic, 6.0L, hdl, region);
    // With a mean of 0, exp(-0) is 1 and this reduces to 1 - survival.
    const double uncalibrated = 1.0 - std::pow(survival, std::exp(-mean));
    const double calibrated =
        1.0 - std::exp(-std::exp(scale1 + scale2 * std::log(-std::log(1.0 - uncalibrated))));
    QVERIFY(std::fabs(static_cast<double>(Score2UncalibratedRisk(inputs)) - uncalibrated) < 1e-9);
    // Score2Risk reports percent, hence the factor 100; the 1e-7 tolerance in percent is the 1e-9
    // of the uncalibrated check scaled by the same 100.
    QVERIFY(std::fabs(static_cast<double>(Score2Risk(inputs).risk) - 100.0 * calibrated) < 1e-7);
  }

  // Each variable and its interaction with age moves the risk the way its coefficient says:
  // one variable away from the centre at a time, at an age away from the centre.
  void eachVariableAndItsAgeInteraction_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("smoker");
    QTest::addColumn<int>("systolic");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("hdl");
    QTest::addColumn<double>("survival");
    QTest::addColumn<double>("predictor");
    // clang-format off
    // SCORE2 men, 45 years: cage -3.
    QTest::newRow("SCORE2 men, age")      << kMan << 45 << 0 << 120 << 6.0 << 1.3 << 0.9605 << 0.3742 * -3;
    QTest::newRow("SCORE2 men, smoker")   << kMan << 45 << 1 << 120 << 6.0 << 1.3 << 0.9605 << 0.3742 * -3 + 0.6012 - 0.0755 * -3;
    // 160 mmHg enters the predictor as 2, so the systolic term is 0.2777 × 2, and its age
    // interaction, -0.0255 × (-3) × 2, adds back 0.153.
    QTest::newRow("SCORE2 men, systolic") << kMan << 45 << 0 << 160 << 6.0 << 1.3 << 0.9605 << 0.3742 * -3 + 0.2777 * 2 - 0.0255 * -3 * 2;
    QTest::newRow("SCORE2 men, total")    << kMan << 45 << 0 << 120 << 7.0 << 1.3 << 0.9605 << 0.3742 * -3 + 0.1458 - 0.0281 * -3;
    QTest::newRow("SCORE2 men, HDL")      << kMan << 45 << 0 << 120 << 6.0 << 1.8 << 0.9605 << 0.3742 * -3 - 0.2698 + 0.0426 * -3;
    // SCORE2 women, 65 years: cage 1.
    QTest::newRow("SCORE2 women, smoker")   << kWoman << 65 << 1 << 120 << 6.0 << 1.3 << 0.9776 << 0.4648 + 0.7744 - 0.1088;
    QTest::newRow("SCORE2 women, systolic") << kWoman << 65 << 0 << 140 << 6.0 << 1.3 << 0.9776 << 0.4648 + 0.3131 - 0.0277;
    QTest::newRow("SCORE2 women, total")    << kWoman << 65 << 0 << 120 << 5.0 << 1.3 << 0.9776 << 0.4648 - 0.1002 + 0.0226;
    QTest::newRow("SCORE2 women, HDL")      << kWoman << 65 << 0 << 120 << 6.0 << 0.8 << 0.9776 << 0.4648 + 0.2606 - 0.0613;
    // SCORE2-OP men, 83 years: cage 10.
    QTest::newRow("SCORE2-OP men, smoker")   << kMan << 83 << 1 << 150 << 6.0 << 1.4 << 0.7576 << 0.634 + 0.3524 - 0.247 - 0.0929;
    QTest::newRow("SCORE2-OP men, systolic") << kMan << 83 << 0 << 170 << 6.0 << 1.4 << 0.7576 << 0.634 + 0.188 - 0.1 - 0.0929;
    QTest::newRow("SCORE2-OP men, total")    << kMan << 83 << 0 << 150 << 7.0 << 1.4 << 0.7576 << 0.634 + 0.085 + 0.073 - 0.0929;
    QTest::newRow("SCORE2-OP men, HDL")      << kMan << 83 << 0 << 150 << 6.0 << 2.4 << 0.7576 << 0.634 - 0.3564 + 0.091 - 0.0929;
    // SCORE2-OP women, 70 years: cage -3.
    QTest::newRow("SCORE2-OP women, smoker")   << kWoman << 70 << 1 << 150 << 6.0 << 1.4 << 0.8082 << -0.2367 + 0.4921 + 0.0765 - 0.229;
    QTest::newRow("SCORE2-OP women, systolic") << kWoman << 70 << 0 << 130 << 6.0 << 1.4 << 0.8082 << -0.2367 - 0.204 - 0.024 - 0.229;
    QTest::newRow("SCORE2-OP women, total")    << kWoman << 70 << 0 << 150 << 8.0 << 1.4 << 0.8082 << -0.2367 + 0.121 + 0.0054 - 0.229;
    QTest::newRow("SCORE2-OP women, HDL")      << kWoman << 70 << 0 << 150 << 6.0 << 1.9 << 0.8082 << -0.2367 - 0.152 - 0.0231 - 0.229;
    // clang-format on
  }
  void eachVariableAndItsAgeInteraction() {
    QFETCH(int, sex);
    QFETCH(int, age);
    QFETCH(int, smoker);
    QFETCH(int, systolic);
    QFETCH(double, total);
    QFETCH(double, hdl);
    QFETCH(double, survival);
    QFETCH(double, predictor);
    // Person is called without a region: the uncalibrated risk is taken before any region scaling,
    // so the region cannot affect it.
    const long double risk = Score2UncalibratedRisk(Person(sex, age, smoker, systolic, total, hdl));
    // On failure, QVERIFY2 prints the computed risk to 12 significant digits, enough to compare
    // with a hand calculation well inside the 1e-9 tolerance.
    QVERIFY2(std::fabs(static_cast<double>(risk) -
                       (1.0 - std::pow(survival, std::exp(predictor)))) < 1e-9,
             qPrintable(QString::number(static_cast<double>(risk), 'g', 12)));
  }

  // SCORE2-Diabetes' worked examples: a non-smoker of 60, 140 mmHg, total 5.5 and HDL 1.3
  // mmol/L, diagnosed at 60 with HbA1c 50 mmol/mol and eGFR 90, unless the row says otherwise.
  void publishedDiabetesExamples_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<TScore2Region>("region");
    QTest::addColumn<int>("diagnosis");
    QTest::addColumn<double>("hba1c");
    QTest::addColumn<double>("egfr");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("man, moderate-risk region")           << kMan   << TScore2Region::Moderate << 60 << 50.0 << 90.0 << "11.0 %";
    QTest::newRow("man, HbA1c 70, eGFR 60, since 50")    << kMan   << TScore2Region::Moderate << 50 << 70.0 << 60.0 << "17.2 %";
    QTest::newRow("man, low-risk region")                << kMan   << TScore2Region::Low      << 60 << 50.0 << 90.0 << "8.4 %";
    QTest::newRow("woman, low-risk region")              << kWoman << TScore2Region::Low      << 60 << 50.0 << 90.0 << "6.1 %";
    QTest::newRow("man, very high-risk region")          << kMan   << TScore2Region::VeryHigh << 60 << 50.0 << 90.0 << "20.3 %";
    QTest::newRow("woman, very high-risk region")        << kWoman << TScore2Region::VeryHigh << 60 << 50.0 << 90.0 << "20.6 %";
    // clang-format on
  }
  void publishedDiabetesExamples() {
    QFETCH(int, sex);
    QFETCH(TScore2Region, region);
    QFETCH(int, diagnosis);
    QFETCH(double, hba1c);
    QFETCH(double, egfr);
    QFETCH(QString, expected);
    // Age is fixed at 60 for every row. Diabetic takes the diagnosis age, HbA1c, eGFR and region
    // from the row, and with diabetes before 70 the model must be SCORE2-Diabetes.
    const TScore2Result result = Score2Risk(Diabetic(sex, 60, diagnosis, hba1c, egfr, region));
    QCOMPARE(Shown(result.risk), expected);
    QCOMPARE(result.model, TScore2Model::Score2Diabetes);
    // Every eGFR here is 60 or 90, at or above 45, so no row may be flagged for severe kidney
    // disease.
    QVERIFY(!result.severeKidneyDisease);
  }

  // One variable away from its centre at a time, at an age away from the centre, the predictor
  // is the printed coefficients' sum; the uncalibrated risk is 1 - S0^exp(predictor). Catches a
  // wrong coefficient, centring or interaction, and a sex's row used for the other.
  void eachDiabetesTerm_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("smoker");
    QTest::addColumn<int>("systolic");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("hdl");
    QTest::addColumn<int>("diagnosis");
    QTest::addColumn<double>("hba1c");
    QTest::addColumn<double>("egfr");
    QTest::addColumn<double>("survival");
    QTest::addColumn<double>("predictor");
    // The centred ln eGFR is (ln eGFR - 4.5) / 0.15, so e^(4.5 + 0.3) lands on 2 and e^(4.5 -
    // 0.15) on -1; building the values this way keeps the expected eGFR terms exact.
    const double egfrUp = std::exp(4.5 + 2 * 0.15);  // clnegfr 2
    const double egfrDown = std::exp(4.5 - 0.15);    // clnegfr -1
    // clang-format off
    // SCORE2-Diabetes men, 45 years: cage -3; the diabetes indicator is 1.
    QTest::newRow("men, diabetes alone")  << kMan << 45 << 0 << 120 << 6.0 << 1.3 << 50 << 31.0  << kCentredEgfr << 0.9605 << -0.5368 * 3 + 0.6457 + 0.0983 * 3;
    QTest::newRow("men, smoker")          << kMan << 45 << 1 << 120 << 6.0 << 1.3 << 50 << 31.0  << kCentredEgfr << 0.9605 << -0.5368 * 3 + 0.6457 + 0.0983 * 3 + 0.4774 + 0.0672 * 3;
    QTest::newRow("men, systolic")        << kMan << 45 << 0 << 160 << 6.0 << 1.3 << 50 << 31.0  << kCentredEgfr << 0.9605 << -0.5368 * 3 + 0.6457 + 0.0983 * 3 + 0.1322 * 2 + 0.0268 * 6;
    QTest::newRow("men, total")           << kMan << 45 << 0 << 120 << 7.0 << 1.3 << 50 << 31.0  << kCentredEgfr << 0.9605 << -0.5368 * 3 + 0.6457 + 0.0983 * 3 + 0.1102 + 0.0181 * 3;
    QTest::newRow("men, HDL")             << kMan << 45 << 0 << 120 << 6.0 << 1.8 << 50 << 31.0  << kCentredEgfr << 0.9605 << -0.5368 * 3 + 0.6457 + 0.0983 * 3 - 0.1087 - 0.0095 * 3;
    // Diagnosis at 40, ten years before the 50 of the other rows, adds 0.0998 × 2; the women's row
    // at 60, ten years after it, adds -0.1180 × 2.
    QTest::newRow("men, diagnosis at 40") << kMan << 45 << 0 << 120 << 6.0 << 1.3 << 40 << 31.0  << kCentredEgfr << 0.9605 << -0.5368 * 3 + 0.6457 + 0.0983 * 3 + 0.0998 * 2;
    // 49.68 mmol/mol enters as 2 and the women's 21.66 as -1: both sit 9.34 per unit from 31.0.
    // The HbA1c term is 0.0955 × 2, and its age interaction brings in 0.0134 × 6.
    QTest::newRow("men, HbA1c")           << kMan << 45 << 0 << 120 << 6.0 << 1.3 << 50 << 49.68 << kCentredEgfr << 0.9605 << -0.5368 * 3 + 0.6457 + 0.0983 * 3 + 0.0955 * 2 + 0.0134 * 6;
    // The eGFR enters three times: linearly (-0.0591 × 2), squared (0.0058 × 2², hence 4) and with
    // age, where -3 × 2 gives the factor 6.
    QTest::newRow("men, eGFR up")         << kMan << 45 << 0 << 120 << 6.0 << 1.3 << 50 << 31.0  << egfrUp       << 0.9605 << -0.5368 * 3 + 0.6457 + 0.0983 * 3 - 0.0591 * 2 + 0.0058 * 4 - 0.0115 * 6;
    QTest::newRow("men, eGFR down")       << kMan << 45 << 0 << 120 << 6.0 << 1.3 << 50 << 31.0  << egfrDown     << 0.9605 << -0.5368 * 3 + 0.6457 + 0.0983 * 3 + 0.0591 + 0.0058 + 0.0115 * 3;
    // SCORE2-Diabetes women, 65 years: cage 1.
    QTest::newRow("women, diabetes alone")  << kWoman << 65 << 0 << 120 << 6.0 << 1.3 << 50 << 31.0  << kCentredEgfr << 0.9776 << 0.6624 + 0.8096 - 0.1272;
    QTest::newRow("women, smoker")          << kWoman << 65 << 1 << 120 << 6.0 << 1.3 << 50 << 31.0  << kCentredEgfr << 0.9776 << 0.6624 + 0.8096 - 0.1272 + 0.6139 - 0.1122;
    QTest::newRow("women, systolic")        << kWoman << 65 << 0 << 140 << 6.0 << 1.3 << 50 << 31.0  << kCentredEgfr << 0.9776 << 0.6624 + 0.8096 - 0.1272 + 0.1421 - 0.0167;
    QTest::newRow("women, total")           << kWoman << 65 << 0 << 120 << 5.0 << 1.3 << 50 << 31.0  << kCentredEgfr << 0.9776 << 0.6624 + 0.8096 - 0.1272 - 0.1127 + 0.0200;
    QTest::newRow("women, HDL")             << kWoman << 65 << 0 << 120 << 6.0 << 0.8 << 50 << 31.0  << kCentredEgfr << 0.9776 << 0.6624 + 0.8096 - 0.1272 + 0.1568 - 0.0186;
    QTest::newRow("women, diagnosis at 60") << kWoman << 65 << 0 << 120 << 6.0 << 1.3 << 60 << 31.0  << kCentredEgfr << 0.9776 << 0.6624 + 0.8096 - 0.1272 - 0.1180 * 2;
    QTest::newRow("women, HbA1c")           << kWoman << 65 << 0 << 120 << 6.0 << 1.3 << 50 << 21.66 << kCentredEgfr << 0.9776 << 0.6624 + 0.8096 - 0.1272 - 0.1173 + 0.0196;
    QTest::newRow("women, eGFR up")         << kWoman << 65 << 0 << 120 << 6.0 << 1.3 << 50 << 31.0  << egfrUp       << 0.9776 << 0.6624 + 0.8096 - 0.1272 - 0.0640 * 2 + 0.0062 * 4 + 0.0169 * 2;
    QTest::newRow("women, eGFR down")       << kWoman << 65 << 0 << 120 << 6.0 << 1.3 << 50 << 31.0  << egfrDown     << 0.9776 << 0.6624 + 0.8096 - 0.1272 + 0.0640 + 0.0062 - 0.0169;
    // SCORE2-OP with diabetes: the indicator not centred, times cage; HbA1c, eGFR and the
    // diagnosis play no part. Men of 83 (cage 10), women of 70 (cage -3).
    QTest::newRow("SCORE2-OP men")   << kMan   << 83 << 0 << 150 << 6.0 << 1.4 << 40 << 90.0 << 30.0 << 0.7576 << 0.634 + 0.4245 - 0.174 - 0.0929;
    QTest::newRow("SCORE2-OP women") << kWoman << 70 << 0 << 150 << 6.0 << 1.4 << 60 << 20.0 << 200.0 << 0.8082 << -0.2367 + 0.6010 + 0.0321 - 0.229;
    // clang-format on
  }
  void eachDiabetesTerm() {
    QFETCH(int, sex);
    QFETCH(int, age);
    QFETCH(int, smoker);
    QFETCH(int, systolic);
    QFETCH(double, total);
    QFETCH(double, hdl);
    QFETCH(int, diagnosis);
    QFETCH(double, hba1c);
    QFETCH(double, egfr);
    QFETCH(double, survival);
    QFETCH(double, predictor);
    // Person builds the base inputs and the four diabetes fields are then set directly, so every
    // row controls them whatever defaults Person leaves.
    TScore2Inputs inputs = Person(sex, age, smoker, systolic, total, hdl);
    inputs.diabetes = true;
    inputs.ageAtDiagnosis = diagnosis;
    inputs.hba1c = hba1c;
    inputs.egfr = egfr;
    // Only the uncalibrated risk is checked, so the region and the calibration play no part in
    // these rows.
    const long double risk = Score2UncalibratedRisk(inputs);
    QVERIFY2(std::fabs(static_cast<double>(risk) -
                       (1.0 - std::pow(survival, std::exp(predictor)))) < 1e-9,
             qPrintable(QString::number(static_cast<double>(risk), 'g', 12)));
  }

  // Without diabetes its fields play no part: the person of the 2021 examples is unchanged.
  void diabetesFieldsIgnoredWithoutDiabetes() {
    // The diabetes fields get values that would matter (diagnosis 45, HbA1c 90, eGFR 20) while
    // diabetes stays as Person left it. The expected 5.9 % equals the low-region published figure,
    // so none of these values may reach the estimate or the kidney flag.
    TScore2Inputs inputs = Person(kMan, 50, 1, 140, 5.5L, 1.3L);
    inputs.ageAtDiagnosis = 45;
    inputs.hba1c = 90;
    inputs.egfr = 20;
    const TScore2Result result = Score2Risk(inputs);
    QCOMPARE(Shown(result.risk), QStringLiteral("5.9 %"));
    QCOMPARE(result.model, TScore2Model::Score2);
    // 5.9 % at 50 falls in the band from 5 % up to 10 %, which the category table marks high.
    QCOMPARE(result.category, TScore2Category::High);
    QVERIFY(!result.severeKidneyDisease);
  }

  void modelByAgeAndDiabetes_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("diabetes");
    QTest::addColumn<TScore2Model>("model");
    // clang-format off
    QTest::newRow("40 with diabetes")           << 40 << true  << TScore2Model::Score2Diabetes;
    QTest::newRow("69 with diabetes")           << 69 << true  << TScore2Model::Score2Diabetes;
    QTest::newRow("70 with diabetes")           << 70 << true  << TScore2Model::Score2OlderPersons;
    QTest::newRow("89 with diabetes")           << 89 << true  << TScore2Model::Score2OlderPersons;
    QTest::newRow("40, youngest")               << 40 << false << TScore2Model::Score2;
    QTest::newRow("69, last of SCORE2")         << 69 << false << TScore2Model::Score2;
    QTest::newRow("70, first of SCORE2-OP")     << 70 << false << TScore2Model::Score2OlderPersons;
    QTest::newRow("89, oldest")                 << 89 << false << TScore2Model::Score2OlderPersons;
    // clang-format on
  }
  void modelByAgeAndDiabetes() {
    QFETCH(int, age);
    QFETCH(bool, diabetes);
    QFETCH(TScore2Model, model);
    // Building one diabetic person and toggling only diabetes keeps every other input equal, so
    // the model depends on age and the flag alone; the same expectation is checked on
    // Score2ModelFor and on the model Score2Risk reports.
    TScore2Inputs inputs = Diabetic(kMan, age, 40, 50.0L, 90.0L);
    inputs.diabetes = diabetes;
    QCOMPARE(Score2ModelFor(age, diabetes), model);
    QCOMPARE(Score2Risk(inputs).model, model);
  }

  // From 70 on, diabetes adds SCORE2-OP's term to the risk of the same person without it; the
  // HbA1c and the diagnosis no longer count.
  void olderDiabeticUsesTheDiabetesTermAlone() {
    const TScore2Inputs diabetic = Diabetic(kWoman, 70, 40, 50.0L, 90.0L);
    TScore2Inputs without = diabetic;
    without.diabetes = false;
    TScore2Inputs otherDetails = diabetic;
    otherDetails.ageAtDiagnosis = 69;
    otherDetails.hba1c = 100;
    otherDetails.egfr = 50;
    // With p = 1 - S0^exp(lp), ln(1 - p) = exp(lp) × ln S0, so the ratio of the two logarithms is
    // exp(lp_diabetic - lp_without), its logarithm is the predictor gap, and S0 cancels. At 70 the
    // women's centred age is -3, giving 0.6010 + 0.0107 × 3.
    const long double predictorGap = std::log(std::log(1.0L - Score2UncalibratedRisk(diabetic)) /
                                              std::log(1.0L - Score2UncalibratedRisk(without)));
    QVERIFY(std::fabs(static_cast<double>(predictorGap) - (0.6010 + 0.0107 * 3)) < 1e-12);
    // HbA1c, diagnosis and an eGFR still at or above 45 have all changed, yet the calibrated risk
    // must be identical, compared exactly rather than within a tolerance.
    QCOMPARE(Score2Risk(otherDetails).risk, Score2Risk(diabetic).risk);
  }

  // An eGFR below 45 makes a diabetic very high whatever the estimate, and the result says why;
  // 45 itself does not. Without diabetes the eGFR plays no part.
  void severeKidneyDisease_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("diabetes");
    QTest::addColumn<double>("egfr");
    QTest::addColumn<QString>("wording");
    // clang-format off
    QTest::newRow("45, eGFR 44")                  << 45 << true  << 44.0   << "Risque très élevé (atteinte rénale sévère)";
    QTest::newRow("45, eGFR 44.99")               << 45 << true  << 44.99  << "Risque très élevé (atteinte rénale sévère)";
    QTest::newRow("45, eGFR 45")                  << 45 << true  << 45.0   << "Risque faible";
    QTest::newRow("70, eGFR 44")                  << 70 << true  << 44.0   << "Risque très élevé (atteinte rénale sévère)";
    QTest::newRow("70, eGFR 45")                  << 70 << true  << 45.0   << "Risque élevé";
    QTest::newRow("45 without diabetes, eGFR 20") << 45 << false << 20.0   << "Risque faible à modéré";
    // clang-format on
  }
  void severeKidneyDisease() {
    QFETCH(int, age);
    QFETCH(bool, diabetes);
    QFETCH(double, egfr);
    QFETCH(QString, wording);
    // A non-smoking woman, low-risk region, diagnosed at 44, HbA1c 40: 4.0 % at 45 years (low),
    // 12.4 % at 70 (high); 1.6 % at 45 without diabetes.
    TScore2Inputs inputs = Diabetic(kWoman, age, 44, 40.0L, egfr, TScore2Region::Low);
    inputs.diabetes = diabetes;
    const TScore2Result result = Score2Risk(inputs);
    QCOMPARE(QString::fromStdString(Score2CategoryWording(result)), wording);
    // The flag on the result must be set exactly when the wording carries the kidney note, so flag
    // and text agree on every row.
    QCOMPARE(result.severeKidneyDisease, wording.contains(QStringLiteral("rénale")));
  }

  // Diabetes is not diagnosed after today's age; an HbA1c or eGFR is a measurement above 0.
  void diabetesInputsUsable_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("diagnosis");
    QTest::addColumn<bool>("usable");
    // The rows bound the diagnosis age: equal to the current age is accepted, one year more is
    // refused, and 0 is refused.
    QTest::newRow("diagnosed this year") << 60 << 60 << true;
    QTest::newRow("diagnosed a year after today") << 60 << 61 << false;
    QTest::newRow("diagnosed at 18, now 40") << 40 << 18 << true;
    QTest::newRow("diagnosed at 0") << 60 << 0 << false;
  }
  void diabetesInputsUsable() {
    QFETCH(int, age);
    QFETCH(int, diagnosis);
    QFETCH(bool, usable);
    QCOMPARE(DiagnosisAgeUsable(age, diagnosis), usable);
  }

  void measurementUsable() {
    // Zero is refused as well as negatives, so the check is strictly above 0; 0.1 shows that a
    // small positive value passes.
    QVERIFY(MeasurementUsable(0.1L));
    QVERIFY(!MeasurementUsable(0.0L));
    QVERIFY(!MeasurementUsable(-50.0L));
  }

  // The master equation: mmol/mol = (% - 2.15) x 10.929, exact in decimals.
  void hba1cUnits_data() {
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("mmol");
    // (6.5 - 2.15) × 10.929 = 4.35 × 10.929 = 47.54115. At 2.15 % the result is exactly 0, and the
    // last row runs the equation backwards from 50 mmol/mol.
    QTest::newRow("6.5 %") << 6.5 << 47.54115;
    QTest::newRow("2.15 %, nothing") << 2.15 << 0.0;
    QTest::newRow("10 %") << 10.0 << 85.79265;
    QTest::newRow("50 mmol/mol") << 50.0 / 10.929 + 2.15 << 50.0;
  }
  void hba1cUnits() {
    QFETCH(double, percent);
    QFETCH(double, mmol);
    // Both directions are checked on each row, so the two conversions must invert each other to
    // within 1e-9.
    QVERIFY(std::fabs(static_cast<double>(HbA1cPercentToMmol(percent)) - mmol) < 1e-9);
    QVERIFY(std::fabs(static_cast<double>(HbA1cMmolToPercent(mmol)) - percent) < 1e-9);
  }

  // An eGFR that is no measurement cannot reach the logarithm silently.
  void egfrNotAboveZeroRaises_data() {
    QTest::addColumn<double>("egfr");
    QTest::addColumn<QString>("message");
    // The logarithm of 0 raises the IEEE divide-by-zero condition and that of a negative number an
    // invalid operation; each reaches the caller as a FloatingPointError with its own message. At
    // 60 with diabetes, SCORE2-Diabetes and its ln eGFR term are used.
    QTest::newRow("0") << 0.0 << QString::fromUtf8(kDivisionByZeroMessage.data());
    QTest::newRow("negative") << -10.0 << QString::fromUtf8(kInvalidOperationMessage.data());
  }
  void egfrNotAboveZeroRaises() {
    QFETCH(double, egfr);
    QFETCH(QString, message);
    try {
      Score2Risk(Diabetic(kMan, 60, 50, 50.0L, egfr));
      // Reaching this line means Score2Risk returned normally, which counts as a failure.
      QFAIL("no error raised");
    } catch (const FloatingPointError& error) {
      // The message, not only the exception type, tells the two causes apart.
      QCOMPARE(QString::fromUtf8(error.what()), message);
    }
  }

  // The thresholds by age band, judged on the shown one-decimal value: without diabetes those of
  // the 2021 ESC prevention guidelines; with type 2 diabetes the 2023 bands from 40 to 69 and
  // SCORE2-OP's from 70 (the eGFR here well clear of 45).
  void category_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("diabetes");
    QTest::addColumn<double>("risk");
    QTest::addColumn<TScore2Category>("category");
    const auto lowToModerate = TScore2Category::LowToModerate;
    const auto low = TScore2Category::Low;
    const auto moderate = TScore2Category::Moderate;
    const auto high = TScore2Category::High;
    const auto veryHigh = TScore2Category::VeryHigh;
    // clang-format off
    QTest::newRow("40, 2.4 %")                             << 40 << false << 2.4     << lowToModerate;
    QTest::newRow("49, 2.4499 shows 2.4 %")                << 49 << false << 2.4499  << lowToModerate;
    QTest::newRow("49, 2.45 shows 2.5 %")                  << 49 << false << 2.45    << high;
    QTest::newRow("49, 7.4 %")                             << 49 << false << 7.4     << high;
    QTest::newRow("49, 7.5 %")                             << 49 << false << 7.5     << veryHigh;
    QTest::newRow("50, 4.9 %")                             << 50 << false << 4.9     << lowToModerate;
    QTest::newRow("50, 4.95 shows 5.0 %")                  << 50 << false << 4.95    << high;
    QTest::newRow("50, 9.94 shows 9.9 %")                  << 50 << false << 9.94    << high;
    QTest::newRow("69, 10.0 %")                            << 69 << false << 10.0    << veryHigh;
    QTest::newRow("69, 4.9 %")                             << 69 << false << 4.9     << lowToModerate;
    QTest::newRow("70, 7.4 %")                             << 70 << false << 7.4     << lowToModerate;
    QTest::newRow("70, 7.45 shows 7.5 %")                  << 70 << false << 7.45    << high;
    QTest::newRow("89, 14.9 %")                            << 89 << false << 14.9    << high;
    QTest::newRow("89, 14.951 shows 15.0 %")               << 89 << false << 14.951  << veryHigh;
    QTest::newRow("3 % is high at 49")                     << 49 << false << 3.0     << high;
    QTest::newRow("3 % is low at 50")                      << 50 << false << 3.0     << lowToModerate;
    QTest::newRow("8 % is very high at 49")                << 49 << false << 8.0     << veryHigh;
    QTest::newRow("12 % is very high at 69")               << 69 << false << 12.0    << veryHigh;
    QTest::newRow("12 % is high at 70")                    << 70 << false << 12.0    << high;
    QTest::newRow("a sure event, 100 %")                   << 80 << false << 100.0   << veryHigh;
    // With diabetes from 40 to 69 there are four bands: below 5 % low, below 10 % moderate, below
    // 20 % high and from 20 % very high. From 70 the SCORE2-OP limits of 7.5 % and 15 % apply with
    // its labels, so 17 % is high at 69 but very high at 70.
    QTest::newRow("diabetes, 40, 0.1 %")                   << 40 << true  << 0.1     << low;
    QTest::newRow("diabetes, 40, 4.9499 shows 4.9 %")      << 40 << true  << 4.9499  << low;
    QTest::newRow("diabetes, 40, 4.95 shows 5.0 %")        << 40 << true  << 4.95    << moderate;
    QTest::newRow("diabetes, 69, 5.0 %")                   << 69 << true  << 5.0     << moderate;
    QTest::newRow("diabetes, 69, 9.9 %")                   << 69 << true  << 9.9     << moderate;
    QTest::newRow("diabetes, 69, 9.9499 shows 9.9 %")      << 69 << true  << 9.9499  << moderate;
    QTest::newRow("diabetes, 69, 9.9501 shows 10.0 %")     << 69 << true  << 9.9501  << high;
    QTest::newRow("diabetes, 60, 19.94 shows 19.9 %")      << 60 << true  << 19.94   << high;
    QTest::newRow("diabetes, 60, 19.9501 shows 20.0 %")    << 60 << true  << 19.9501 << veryHigh;
    QTest::newRow("diabetes, 60, 20.0 %")                  << 60 << true  << 20.0    << veryHigh;
    QTest::newRow("diabetes, 45, 60 %")                    << 45 << true  << 60.0    << veryHigh;
    QTest::newRow("diabetes, 70, 7.4 % is SCORE2-OP's low") << 70 << true  << 7.4     << lowToModerate;
    QTest::newRow("diabetes, 70, 7.45 shows 7.5 %")        << 70 << true  << 7.45    << high;
    QTest::newRow("diabetes, 89, 14.9 %")                  << 89 << true  << 14.9    << high;
    QTest::newRow("diabetes, 89, 15.0 %")                  << 89 << true  << 15.0    << veryHigh;
    QTest::newRow("diabetes, 12 % is high at 69")          << 69 << true  << 12.0    << high;
    QTest::newRow("diabetes, 12 % is high at 70")          << 70 << true  << 12.0    << high;
    QTest::newRow("diabetes, 17 % is high at 69")          << 69 << true  << 17.0    << high;
    QTest::newRow("diabetes, 17 % is very high at 70")     << 70 << true  << 17.0    << veryHigh;
    // clang-format on
  }
  void category() {
    QFETCH(int, age);
    QFETCH(bool, diabetes);
    QFETCH(double, risk);
    QFETCH(TScore2Category, category);
    // Diagnosis at 40, HbA1c 50 and eGFR 90 keep the kidney rule out of play, so only age,
    // diabetes and the risk decide the category.
    TScore2Inputs inputs = Diabetic(kMan, age, 40, 50.0L, 90.0L);
    inputs.diabetes = diabetes;
    QCOMPARE(Score2Category(inputs, risk), category);
    // The overload taking an age alone has no diabetes input, so it is compared only on the rows
    // without diabetes.
    if (!diabetes) QCOMPARE(Score2Category(age, risk), category);
  }

  void categoryOfAResultMatchesItsShownRisk() {
    // The published man of 50, very high-risk region: 14.0 %, very high from 10 % at 50.
    const TScore2Result result =
        Score2Risk(Person(kMan, 50, 1, 140, 5.5L, 1.3L, TScore2Region::VeryHigh));
    QCOMPARE(result.category, TScore2Category::VeryHigh);
    // The woman of 50, low-risk region: 4.2 %, below 5 %.
    QCOMPARE(Score2Risk(Person(kWoman, 50, 1, 140, 5.5L, 1.3L)).category,
             TScore2Category::LowToModerate);
  }

  void texts() {
    // Model names and category texts are compared as exact strings, accents included. The
    // guideline label follows the model: SCORE2-OP shares the SCORE2 label, while SCORE2-Diabetes
    // has its own.
    QCOMPARE(Score2ModelName(TScore2Model::Score2), "SCORE2");
    QCOMPARE(Score2ModelName(TScore2Model::Score2OlderPersons), "SCORE2-OP");
    QCOMPARE(Score2CategoryText(TScore2Category::LowToModerate), "Risque faible à modéré");
    QCOMPARE(Score2CategoryText(TScore2Category::High), "Risque élevé");
    QCOMPARE(Score2CategoryText(TScore2Category::VeryHigh), "Risque très élevé");
    QCOMPARE(Score2ModelName(TScore2Model::Score2Diabetes), "SCORE2-Diabète");
    QCOMPARE(Score2CategoryText(TScore2Category::Low), "Risque faible");
    QCOMPARE(Score2CategoryText(TScore2Category::Moderate), "Risque modéré");
    QCOMPARE(Score2CategoryGuideline(TScore2Model::Score2), "ESC 2021");
    QCOMPARE(Score2CategoryGuideline(TScore2Model::Score2OlderPersons), "ESC 2021");
    QCOMPARE(Score2CategoryGuideline(TScore2Model::Score2Diabetes), "ESC 2023");
  }

  // HDL is part of the total: a pair with HDL at or above it, or a value not above 0, is no
  // measurement.
  void cholesterolsUsable_data() {
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("hdl");
    QTest::addColumn<bool>("usable");
    // The rows show that the limits are strict: an HDL 0.01 below the total passes, an equal HDL
    // fails, and an HDL of 0 fails even with a positive total.
    QTest::newRow("5.5 and 1.3") << 5.5 << 1.3 << true;
    QTest::newRow("HDL just below the total") << 1.31 << 1.3 << true;
    QTest::newRow("HDL equal to the total") << 1.3 << 1.3 << false;
    QTest::newRow("HDL above the total") << 1.3 << 5.5 << false;
    QTest::newRow("HDL of 0") << 5.5 << 0.0 << false;
    QTest::newRow("negative HDL") << 5.5 << -1.0 << false;
    QTest::newRow("negative total") << -1.0 << -2.0 << false;
  }
  void cholesterolsUsable() {
    QFETCH(double, total);
    QFETCH(double, hdl);
    QFETCH(bool, usable);
    QCOMPARE(CholesterolsUsable(total, hdl), usable);
  }

  void absurdValuesRaise_data() {
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("hdl");
    QTest::addColumn<QString>("message");
    // These inputs go straight to Score2Risk, and the HDL row would be refused by
    // CholesterolsUsable, so the test shows the estimate itself raises rather than returning a
    // meaningless number.
    QTest::newRow("HDL so high that no event is left: log of 0")
        << 5.5 << 1e5 << QString::fromUtf8(kDivisionByZeroMessage.data());
    QTest::newRow("total so high that the hazard overflows")
        << 1e6 << 1.3 << QString::fromUtf8(kOverflowMessage.data());
  }
  void absurdValuesRaise() {
    QFETCH(double, total);
    QFETCH(double, hdl);
    QFETCH(QString, message);
    try {
      // A non-smoking man of 50 keeps the model on SCORE2, so only the cholesterol values in the
      // row differ between the two cases.
      Score2Risk(Person(kMan, 50, 0, 140, total, hdl));
      QFAIL("no error raised");
    } catch (const FloatingPointError& error) {
      QCOMPARE(QString::fromUtf8(error.what()), message);
    }
  }
};

// QTEST_APPLESS_MAIN builds a main that runs every private slot without creating an application
// object, which these tests do not use.
QTEST_APPLESS_MAIN(TestScore2Model)
#include "tst_score2_model.moc"
