#include <QTest>
#include <cmath>

#include "app/float_checks.h"
#include "app/numeric_text.h"
#include "risk/score2_model.h"

using namespace pulsaris;

Q_DECLARE_METATYPE(TScore2Region)
Q_DECLARE_METATYPE(TScore2Model)
Q_DECLARE_METATYPE(TScore2Category)

namespace {

constexpr int kMan = 0;
constexpr int kWoman = 1;

TScore2Inputs Person(int sex, int age, int smoker, int systolic, long double total, long double hdl,
                     TScore2Region region = TScore2Region::Low) {
  return {sex, age, smoker, systolic, total, hdl, region};
}

}  // namespace

class TestScore2Model : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetDecimalSeparator('.'); }

  // The papers' worked examples: a smoker of 50, 140 mmHg, total 5.5 and HDL 1.3 mmol/L.
  void publishedExamples_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<TScore2Region>("region");
    QTest::addColumn<QString>("expected");
    QTest::newRow("man, low-risk region") << kMan << TScore2Region::Low << "5.9 %";
    QTest::newRow("man, very high-risk region") << kMan << TScore2Region::VeryHigh << "14.0 %";
    QTest::newRow("woman, low-risk region") << kWoman << TScore2Region::Low << "4.2 %";
    QTest::newRow("woman, very high-risk region") << kWoman << TScore2Region::VeryHigh << "13.7 %";
  }
  void publishedExamples() {
    QFETCH(int, sex);
    QFETCH(TScore2Region, region);
    QFETCH(QString, expected);
    const TScore2Result result = Score2Risk(Person(sex, 50, 1, 140, 5.5L, 1.3L, region));
    QCOMPARE(QString::fromStdString(FormatNumber("0.0 %", result.risk)), expected);
    QCOMPARE(result.model, TScore2Model::Score2);
  }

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
    const TScore2Inputs inputs = Person(sex, age, 0, systolic, 6.0L, hdl, region);
    const double uncalibrated = 1.0 - std::pow(survival, std::exp(-mean));
    const double calibrated =
        1.0 - std::exp(-std::exp(scale1 + scale2 * std::log(-std::log(1.0 - uncalibrated))));
    QVERIFY(std::fabs(static_cast<double>(Score2UncalibratedRisk(inputs)) - uncalibrated) < 1e-9);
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
    const long double risk = Score2UncalibratedRisk(Person(sex, age, smoker, systolic, total, hdl));
    QVERIFY2(std::fabs(static_cast<double>(risk) -
                       (1.0 - std::pow(survival, std::exp(predictor)))) < 1e-9,
             qPrintable(QString::number(static_cast<double>(risk), 'g', 12)));
  }

  void modelByAge_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<TScore2Model>("model");
    QTest::newRow("40, youngest") << 40 << TScore2Model::Score2;
    QTest::newRow("69, last of SCORE2") << 69 << TScore2Model::Score2;
    QTest::newRow("70, first of SCORE2-OP") << 70 << TScore2Model::Score2OlderPersons;
    QTest::newRow("89, oldest") << 89 << TScore2Model::Score2OlderPersons;
  }
  void modelByAge() {
    QFETCH(int, age);
    QFETCH(TScore2Model, model);
    QCOMPARE(Score2Risk(Person(kMan, age, 0, 140, 5.5L, 1.3L)).model, model);
  }

  // The 2021 ESC thresholds by age band, judged on the shown one-decimal value.
  void category_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("risk");
    QTest::addColumn<TScore2Category>("category");
    const auto low = TScore2Category::LowToModerate;
    const auto high = TScore2Category::High;
    const auto veryHigh = TScore2Category::VeryHigh;
    // clang-format off
    QTest::newRow("40, 2.4 %")                  << 40 << 2.4    << low;
    QTest::newRow("49, 2.4499 shows 2.4 %")     << 49 << 2.4499 << low;
    QTest::newRow("49, 2.45 shows 2.5 %")       << 49 << 2.45   << high;
    QTest::newRow("49, 7.4 %")                  << 49 << 7.4    << high;
    QTest::newRow("49, 7.5 %")                  << 49 << 7.5    << veryHigh;
    QTest::newRow("50, 4.9 %")                  << 50 << 4.9    << low;
    QTest::newRow("50, 4.95 shows 5.0 %")       << 50 << 4.95   << high;
    QTest::newRow("50, 9.94 shows 9.9 %")       << 50 << 9.94   << high;
    QTest::newRow("69, 10.0 %")                 << 69 << 10.0   << veryHigh;
    QTest::newRow("69, 4.9 %")                  << 69 << 4.9    << low;
    QTest::newRow("70, 7.4 %")                  << 70 << 7.4    << low;
    QTest::newRow("70, 7.45 shows 7.5 %")       << 70 << 7.45   << high;
    QTest::newRow("89, 14.9 %")                 << 89 << 14.9   << high;
    QTest::newRow("89, 14.951 shows 15.0 %")    << 89 << 14.951 << veryHigh;
    QTest::newRow("3 % is high at 49")          << 49 << 3.0    << high;
    QTest::newRow("3 % is low at 50")           << 50 << 3.0    << low;
    QTest::newRow("8 % is very high at 49")     << 49 << 8.0    << veryHigh;
    QTest::newRow("12 % is very high at 69")    << 69 << 12.0   << veryHigh;
    QTest::newRow("12 % is high at 70")         << 70 << 12.0   << high;
    QTest::newRow("a sure event, 100 %")        << 80 << 100.0  << veryHigh;
    // clang-format on
  }
  void category() {
    QFETCH(int, age);
    QFETCH(double, risk);
    QFETCH(TScore2Category, category);
    QCOMPARE(Score2Category(age, risk), category);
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
    QCOMPARE(Score2ModelName(TScore2Model::Score2), "SCORE2");
    QCOMPARE(Score2ModelName(TScore2Model::Score2OlderPersons), "SCORE2-OP");
    QCOMPARE(Score2CategoryText(TScore2Category::LowToModerate), "Risque faible à modéré");
    QCOMPARE(Score2CategoryText(TScore2Category::High), "Risque élevé");
    QCOMPARE(Score2CategoryText(TScore2Category::VeryHigh), "Risque très élevé");
  }

  // HDL is part of the total: a pair with HDL at or above it, or a value not above 0, is no
  // measurement.
  void cholesterolsUsable_data() {
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("hdl");
    QTest::addColumn<bool>("usable");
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
      Score2Risk(Person(kMan, 50, 0, 140, total, hdl));
      QFAIL("no error raised");
    } catch (const FloatingPointError& error) {
      QCOMPARE(QString::fromUtf8(error.what()), message);
    }
  }
};

QTEST_APPLESS_MAIN(TestScore2Model)
#include "tst_score2_model.moc"
