#include <QTest>
#include <cmath>

#include "core/numeric_text.h"
#include "risk/score2_benefit.h"
#include "risk/score2_model.h"
#include "score2_people.h"

using namespace pulsaris;
using namespace pulsaris::testing;

Q_DECLARE_METATYPE(TScore2Region)
Q_DECLARE_METATYPE(TScore2Inputs)

class TestScore2Benefit : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetDecimalSeparator('.'); }

  // The risk after a change, the reduction of the two as shown and the number to treat, by hand
  // from the published equations' risks: HR = 0.78^LDL x 0.80^(PAS / 10) on the risk after the
  // smoking step, r' = 100 (1 - (1 - r / 100)^HR); 100 / the shown reduction, rounded up. The
  // published smoker of 50 (140 mmHg, 5.5 and 1.3 mmol/L) unless the row says otherwise.
  void benefit_data() {
    QTest::addColumn<TScore2Inputs>("inputs");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<double>("ldl");
    QTest::addColumn<double>("systolic");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("nnt");  // 0: none
    const TScore2Inputs smoker = Person(kMan, 50, 1, 140, 5.5L, 1.3L);
    const TScore2Inputs nonSmoker = Person(kWoman, 50, 0, 140, 5.5L, 1.3L);
    const TScore2Inputs young = Person(kWoman, 40, 0, 120, 4.5L, 1.6L);
    const TScore2Inputs diabetic = Diabetic(kMan, 60, 60, 50.0L, 90.0L);
    // clang-format off
    // 5.913 %; as a non-smoker 3.414 %.
    QTest::newRow("the smoker who stops")              << smoker << true  << 0.0 << 0.0  << "5.9 % | 3.4 % | 2.5" << 40;
    // 0.9408674^0.78 = 0.9535691.
    QTest::newRow("LDL-C 1 mmol/L")                    << smoker << false << 1.0 << 0.0  << "5.9 % | 4.6 % | 1.3" << 77;
    // 4.759 %: 1.154 points between the exact risks, 1.1 between the shown ones (91, not 87).
    QTest::newRow("PAS 10 mmHg: the shown reduction")  << smoker << false << 0.0 << 10.0 << "5.9 % | 4.8 % | 1.1" << 91;
    QTest::newRow("stops and LDL-C 1 mmol/L")          << smoker << true  << 1.0 << 0.0  << "5.9 % | 2.7 % | 3.2" << 32;
    // HR 0.78^1.5 x 0.80^2 = 0.4409 on 3.414 %.
    QTest::newRow("all three")                         << smoker << true  << 1.5 << 20.0 << "5.9 % | 1.5 % | 4.4" << 23;
    // 14.049 %, 7.792 % as a non-smoker; 1000 / 109 = 9.2.
    QTest::newRow("all three, very high-risk region")  << Person(kMan, 50, 1, 140, 5.5L, 1.3L, TScore2Region::VeryHigh)
                                                                 << true  << 2.0 << 20.0 << "14.0 % | 3.1 % | 10.9" << 10;
    QTest::newRow("a non-smoker's stop changes nothing") << nonSmoker << true << 0.0 << 0.0 << "2.1 % | 2.1 % | 0.0" << 0;
    QTest::newRow("no change at all")                  << smoker << false << 0.0 << 0.0  << "5.9 % | 5.9 % | 0.0" << 0;
    // 0.599 % to 0.584 %: a reduction too small to show.
    QTest::newRow("a reduction below a tenth")         << young  << false << 0.1 << 0.0  << "0.6 % | 0.6 % | 0.0" << 0;
    QTest::newRow("a tenth of a point: 1000 to treat") << young  << false << 0.0 << 5.0  << "0.6 % | 0.5 % | 0.1" << 1000;
    // SCORE2-Diabetes, 10.956 %.
    QTest::newRow("diabetic, LDL-C 1 mmol/L")          << diabetic << false << 1.0 << 0.0  << "11.0 % | 8.7 % | 2.3" << 44;
    QTest::newRow("diabetic, LDL-C and PAS")           << diabetic << false << 1.0 << 10.0 << "11.0 % | 7.0 % | 4.0" << 25;
    // SCORE2-OP, 15.158 %.
    QTest::newRow("woman of 75, LDL-C 1 mmol/L")       << Person(kWoman, 75, 1, 140, 5.5L, 1.3L)
                                                                 << false << 1.0 << 0.0  << "15.2 % | 12.0 % | 3.2" << 32;
    // SCORE2-OP's smoking term, 0.3524 - 0.0247 (age - 73) for men and 0.4921 - 0.0255 (age - 73)
    // for women, at 140 mmHg, 5.5 and 1.3 mmol/L. Still above 0 at 86 (0.0313): 29.017 % as a
    // smoker, 28.122 % as a non-smoker; and at 87 (0.0066): 30.168 %, 29.971 %.
    QTest::newRow("man of 86 who stops")               << Person(kMan, 86, 1, 140, 5.5L, 1.3L)
                                                                 << true  << 0.0 << 0.0  << "29.0 % | 28.1 % | 0.9" << 112;
    QTest::newRow("man of 87 who stops")               << Person(kMan, 87, 1, 140, 5.5L, 1.3L)
                                                                 << true  << 0.0 << 0.0  << "30.2 % | 30.0 % | 0.2" << 500;
    // Below 0 from 88 (-0.0181, -0.0428), where a non-smoker's risk is higher (31.913 % against
    // 31.353 %, 33.948 % against 32.574 %): stopping does not count.
    QTest::newRow("man of 88 who stops: not counted")  << Person(kMan, 88, 1, 140, 5.5L, 1.3L)
                                                                 << true  << 0.0 << 0.0  << "31.4 % | 31.4 % | 0.0" << 0;
    QTest::newRow("man of 89 who stops: not counted")  << Person(kMan, 89, 1, 140, 5.5L, 1.3L)
                                                                 << true  << 0.0 << 0.0  << "32.6 % | 32.6 % | 0.0" << 0;
    // The LDL-C reduction acts on the smoker's risk: 0.674264^0.78 = 0.735339.
    QTest::newRow("man of 89, stops and LDL-C 1 mmol/L") << Person(kMan, 89, 1, 140, 5.5L, 1.3L)
                                                                 << true  << 1.0 << 0.0  << "32.6 % | 26.5 % | 6.1" << 17;
    // Women's term is 0.0841 at 89: 30.542 % as a smoker, 28.450 % as a non-smoker.
    QTest::newRow("woman of 89 who stops")             << Person(kWoman, 89, 1, 140, 5.5L, 1.3L)
                                                                 << true  << 0.0 << 0.0  << "30.5 % | 28.5 % | 2.0" << 50;
    // clang-format on
  }
  void benefit() {
    QFETCH(TScore2Inputs, inputs);
    QFETCH(bool, stop);
    QFETCH(double, ldl);
    QFETCH(double, systolic);
    QFETCH(QString, shown);
    QFETCH(int, nnt);
    const TScore2Benefit benefit = Score2Benefit(inputs, {stop, ldl, systolic});
    QCOMPARE(Shown(benefit.risk) + " | " + Shown(benefit.changedRisk) + " | " +
                 QString::fromStdString(FormatNumber("0.0", benefit.absoluteReduction)),
             shown);
    QCOMPARE(benefit.risk, Score2Risk(inputs).risk);
    // From the risk the caller has, the same.
    const TScore2Benefit fromRisk = Score2Benefit(inputs, benefit.risk, {stop, ldl, systolic});
    QCOMPARE(fromRisk.changedRisk, benefit.changedRisk);
    QCOMPARE(fromRisk.numberNeededToTreat, benefit.numberNeededToTreat);
    // A whole number of tenths, as near as the type holds it.
    QCOMPARE(FormatNumber("0.000000", benefit.absoluteReduction),
             FormatNumber("0.0", benefit.absoluteReduction) + "00000");
    QCOMPARE(benefit.numberNeededToTreat.value_or(0), nnt);
    // Nothing to change: the risk itself, to the last bit.
    const bool stopCounts = stop && inputs.smoker != 0 && !(inputs.sex == kMan && inputs.age >= 88);
    QCOMPARE(ChangeCounts(inputs, {stop, ldl, systolic}), stopCounts || ldl > 0 || systolic > 0);
    if (!stopCounts && ldl == 0 && systolic == 0) QCOMPARE(benefit.changedRisk, benefit.risk);
  }

  // The sign of each model's smoking term, the coefficient plus its product with the centred age:
  // SCORE2 (age - 60) / 5, SCORE2-OP age - 73.
  void smokingRaisesRisk_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("diabetes");
    QTest::addColumn<bool>("raises");
    // clang-format off
    QTest::newRow("SCORE2 men, 69: 0.6012 - 0.0755 x 1.8")          << kMan   << 69 << false << true;
    QTest::newRow("SCORE2 women, 69: 0.7744 - 0.1088 x 1.8")        << kWoman << 69 << false << true;
    QTest::newRow("SCORE2-Diabetes men, 69: 0.4774 - 0.0672 x 1.8") << kMan   << 69 << true  << true;
    QTest::newRow("SCORE2-OP men, 70: 0.3524 + 0.0247 x 3")         << kMan   << 70 << false << true;
    QTest::newRow("SCORE2-OP men, 87: 0.3524 - 0.0247 x 14")        << kMan   << 87 << false << true;
    QTest::newRow("SCORE2-OP men, 88: 0.3524 - 0.0247 x 15")        << kMan   << 88 << false << false;
    QTest::newRow("SCORE2-OP men with diabetes, 88: the same term") << kMan   << 88 << true  << false;
    QTest::newRow("SCORE2-OP men, 89: 0.3524 - 0.0247 x 16")        << kMan   << 89 << false << false;
    QTest::newRow("SCORE2-OP women, 89: 0.4921 - 0.0255 x 16")      << kWoman << 89 << false << true;
    // clang-format on
  }
  void smokingRaisesRisk() {
    QFETCH(int, sex);
    QFETCH(int, age);
    QFETCH(bool, diabetes);
    QFETCH(bool, raises);
    QCOMPARE(SmokingRaisesRisk(sex, age, diabetes), raises);
    TScore2Inputs smoker = Person(sex, age, 1, 140, 5.5L, 1.3L);
    smoker.diabetes = diabetes;
    smoker.ageAtDiagnosis = 60;
    smoker.hba1c = 50.0L;
    smoker.egfr = 90.0L;
    QCOMPARE(StoppingSmokingCounts(smoker), raises);
    smoker.smoker = 0;
    QVERIFY(!StoppingSmokingCounts(smoker));
  }

  void numberNeededToTreat_data() {
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("nnt");  // 0: none
    // clang-format off
    QTest::newRow("6.7 points: 14.9 rounds up to 15") << 67   << 15;
    QTest::newRow("10.0 points: exactly 10")           << 100  << 10;
    QTest::newRow("0.1 point: 1000")                   << 1    << 1000;
    QTest::newRow("0.3 point: 333.3 rounds up")        << 3    << 334;
    QTest::newRow("99.9 points: 1.001 rounds up to 2") << 999  << 2;
    QTest::newRow("100.0 points: 1")                   << 1000 << 1;
    QTest::newRow("0.0: none")                         << 0    << 0;
    QTest::newRow("a rise of 1.3 points: none")        << -13  << 0;
    // clang-format on
  }
  void numberNeededToTreat() {
    QFETCH(int, tenths);
    QFETCH(int, nnt);
    QCOMPARE(NumberNeededToTreat(tenths).value_or(0), nnt);
  }

  // An LDL-C reduction is part of the non-HDL cholesterol; a systolic one leaves 80 mmHg.
  void reductionsUsable_data() {
    QTest::addColumn<bool>("ldl");
    QTest::addColumn<double>("reduction");
    QTest::addColumn<double>("from");  // the non-HDL cholesterol, or the systolic pressure
    QTest::addColumn<bool>("usable");
    // clang-format off
    QTest::newRow("LDL-C 0")                     << true  << 0.0   << 4.2   << true;
    QTest::newRow("LDL-C just below non-HDL")    << true  << 4.19  << 4.2   << true;
    QTest::newRow("LDL-C equal to non-HDL")      << true  << 4.2   << 4.2   << false;
    QTest::newRow("LDL-C above non-HDL")         << true  << 5.0   << 4.2   << false;
    QTest::newRow("LDL-C negative")              << true  << -0.1  << 4.2   << false;
    QTest::newRow("PAS 0")                       << false << 0.0   << 140.0 << true;
    QTest::newRow("PAS leaving 80 mmHg")         << false << 60.0  << 140.0 << true;
    QTest::newRow("PAS leaving 79.5 mmHg")       << false << 60.5  << 140.0 << false;
    QTest::newRow("PAS of 80, no reduction")     << false << 0.0   << 80.0  << true;
    QTest::newRow("PAS negative")                << false << -5.0  << 140.0 << false;
    // clang-format on
  }
  void reductionsUsable() {
    QFETCH(bool, ldl);
    QFETCH(double, reduction);
    QFETCH(double, from);
    QFETCH(bool, usable);
    QCOMPARE(ldl ? LdlReductionUsable(reduction, from)
                 : SystolicReductionUsable(reduction, static_cast<int>(from)),
             usable);
  }

  void reductionUsable() {
    QVERIFY(ReductionUsable(0.0L));
    QVERIFY(ReductionUsable(2.5L));
    QVERIFY(!ReductionUsable(-0.01L));
  }

  // The note on the trials of LDL lowering: an LDL-C reduction, beyond 75 years.
  void ldlTrialsFew_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("ldl");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("few");
    // clang-format off
    QTest::newRow("75, LDL-C 1")                  << 75 << 1.0 << false << false;
    QTest::newRow("76, LDL-C 1")                  << 76 << 1.0 << false << true;
    QTest::newRow("89, LDL-C 0.01")               << 89 << 0.01 << false << true;
    QTest::newRow("80, no LDL-C change")          << 80 << 0.0 << true  << false;
    // clang-format on
  }
  void ldlTrialsFew() {
    QFETCH(int, age);
    QFETCH(double, ldl);
    QFETCH(bool, stop);
    QFETCH(bool, few);
    QCOMPARE(LdlTrialsFew(age, {stop, ldl, 0.0L}), few);
  }
};

QTEST_APPLESS_MAIN(TestScore2Benefit)
#include "tst_score2_benefit.moc"
