/*
 * Checks the CHD risk functions directly, without the window. A table of profiles goes through
 * ProfilePlausible, ChdRisk, EvaluateAbsoluteRisk and then EvaluateIdealRisk, and the ideal step
 * is given the absolute risk that the previous step returned. Further tables pin the plausibility
 * bounds, the errors raised when the arithmetic breaks, and how a risk becomes the whole percent
 * on the progress bar. Each test starts with '.' as the decimal separator, which the expected
 * texts assume.
 */
#include <QTest>

#include <string>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "risk/chd_model.h"

using namespace pulsaris;

// Registers the profile type so that a data row can carry it in a column.
Q_DECLARE_METATYPE(pulsaris::TChdProfile)

namespace {

// Man, 50 years, 150/90 mmHg, 2.30 and 0.50 g/L, no other factor, 10 years: the window's start.
constexpr TChdProfile kDefaults{1, 50, 150, 90, 5.934, 1.29, 0, 0, 0, 10};

// Takes the profile by value and sets one double member through a member pointer, so a row can
// change kDefaults in one field while the constant stays untouched; With(kDefaults,
// &TChdProfile::horizon, 5) is the defaults over 5 years.
TChdProfile With(TChdProfile profile, double TChdProfile::*field, double value) {
  profile.*field = value;
  return profile;
}

// The texts and the bar position that the window shows for one profile.
struct ShownResults {
  // Absolute risk text as formatted, with a space before the percent sign.
  const char* absolute;
  // The whole percent expected on the bar, rounded half to even as progressValue checks.
  int progress;
  // Ideal risk text, relative risk as a bare ratio, and excess risk in percent points, written
  // with no space before '%'.
  const char *ideal, *relative, *excess;
};

// Pushes the values in the order that results_data declares its columns; changing one order
// without the other breaks the fetch.
void AddResultRow(const char* name, const TChdProfile& profile, double risk,
                  const ShownResults& shown) {
  QTest::newRow(name) << profile << risk << QString(shown.absolute) << shown.progress
                      << QString(shown.ideal) << QString(shown.relative) << QString(shown.excess);
}

}  // namespace

class TestChdModel : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test function, so the texts format with '.' whatever an earlier test left.
  void init() { SetDecimalSeparator('.'); }

  // risk: the equations evaluated independently, to catch a coefficient that the texts round away.
  void results_data() {
    QTest::addColumn<TChdProfile>("profile");
    QTest::addColumn<double>("risk");
    QTest::addColumn<QString>("absolute");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("ideal");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("excess");
    // Worked: 10.34 / 6.5 ≈ 1.59 shows as 1.6, and 10.34 − 6.5 ≈ 3.84 shows as 3.8%.
    AddResultRow("defaults, systolic wins", kDefaults, 10.338928,
                 {"10.3 %", 10, "6.5 %", "1.6", "3.8%"});
    AddResultRow("defaults over 5 years", With(kDefaults, &TChdProfile::horizon, 5), 4.493046,
                 {"4.5 %", 4, "2.6 %", "1.7", "1.9%"});
    AddResultRow("diastolic wins", TChdProfile{1, 50, 125, 110, 5.0, 1.2, 0, 0, 0, 10}, 11.234318,
                 {"11.2 %", 11, "6.5 %", "1.7", "4.7%"});
    AddResultRow("woman smoker", TChdProfile{0, 60, 140, 85, 6.0, 1.3, 1, 0, 0, 10}, 14.911105,
                 {"14.9 %", 15, "6.3 %", "2.4", "8.6%"});
    AddResultRow("woman diabetic", TChdProfile{0, 60, 140, 85, 6.0, 1.3, 0, 1, 0, 10}, 18.012397,
                 {"18.0 %", 18, "6.3 %", "2.8", "11.7%"});
    AddResultRow("woman with defaults", With(kDefaults, &TChdProfile::sex, 0), 6.892233,
                 {"6.9 %", 7, "4.1 %", "1.7", "2.8%"});
    AddResultRow("man diabetic", With(kDefaults, &TChdProfile::diabetes, 1), 13.886860,
                 {"13.9 %", 14, "6.5 %", "2.1", "7.4%"});
    AddResultRow("man with hypertrophy", With(kDefaults, &TChdProfile::lvh, 1), 27.109435,
                 {"27.1 %", 27, "6.5 %", "4.2", "20.6%"});
    AddResultRow("man smoker", With(kDefaults, &TChdProfile::smoker, 1), 16.224932,
                 {"16.2 %", 16, "6.5 %", "2.5", "9.7%"});
    // Below the ideal, the ratio falls under 1 and the excess turns negative, and the minus sign
    // stays in the text.
    AddResultRow("below the ideal risk", TChdProfile{1, 50, 100, 70, 5.17, 2.0, 0, 0, 0, 10},
                 2.385360, {"2.4 %", 2, "6.5 %", "0.4", "-4.1%"});
    AddResultRow("every factor at its worst", TChdProfile{1, 74, 250, 90, 12, 0.3, 1, 1, 1, 10},
                 90.216590, {"90.2 %", 90, "17.7 %", "5.1", "72.5%"});
    // About 0.004 % still shows 0.0 % with bar 0, and the ratio is 1.0 because this woman already
    // has every ideal factor, so both risks are equal.
    AddResultRow("woman of 30 at the ideal over 2 years",
                 TChdProfile{0, 30, 120, 70, 5.17, 1.19, 0, 0, 0, 2}, 0.004057,
                 {"0.0 %", 0, "0.0 %", "1.0", "0.0%"});
    // A sex of 2 gives exactly the results of the man's defaults row.
    AddResultRow("sex 2 is a man", With(kDefaults, &TChdProfile::sex, 2), 10.338928,
                 {"10.3 %", 10, "6.5 %", "1.6", "3.8%"});
  }
  void results() {
    QFETCH(TChdProfile, profile);
    QFETCH(double, risk);
    QFETCH(QString, absolute);
    QFETCH(int, progress);
    QFETCH(QString, ideal);
    QFETCH(QString, relative);
    QFETCH(QString, excess);

    // Every result row must lie inside the plausible ranges, so the texts compared below belong to
    // a valid profile.
    QVERIFY(ProfilePlausible(profile));
    // A tolerance of 5e-6 is finer than the six decimals of the expected risks, so a coefficient
    // slip hidden by the one-decimal texts still fails here.
    QVERIFY(qAbs(ChdRisk(profile) - risk) < 5e-6);

    const TChdAbsoluteRisk first = EvaluateAbsoluteRisk(profile);
    // Exact equality: the absolute result must carry ChdRisk's value unchanged.
    QCOMPARE(first.risk, ChdRisk(profile));
    QCOMPARE(QString::fromStdString(first.riskText), absolute);
    QCOMPARE(first.progress, progress);

    // Given the risk just computed; idealRiskUsesTheKeptAbsoluteRisk shows that this argument, not
    // a fresh calculation, drives the ratio and the excess.
    const TChdIdealRisk second = EvaluateIdealRisk(profile, first.risk);
    QCOMPARE(QString::fromStdString(second.idealText), ideal);
    QCOMPARE(QString::fromStdString(second.relativeText), relative);
    QCOMPARE(QString::fromStdString(second.excessText), excess);
  }

  // The relative and excess risks compare with the absolute risk handed in, which the window kept
  // from the same recalculation, not with one computed again.
  void idealRiskUsesTheKeptAbsoluteRisk() {
    // Worked: the ideal stays 6.5 % for this profile, the ratio is 13.0 / 6.5 = 2.0 and the excess
    // is 13.0 − 6.5 = 6.5, unlike the defaults' own 1.6 and 3.8%.
    const TChdIdealRisk result = EvaluateIdealRisk(kDefaults, 13.0);
    QCOMPARE(result.idealText, std::string("6.5 %"));
    QCOMPARE(result.relativeText, std::string("2.0"));
    QCOMPARE(result.excessText, std::string("6.5%"));
  }

  // IdealProfile keeps sex, age and horizon and replaces every other factor with its ideal value,
  // whatever the input holds.
  void idealProfile() {
    const TChdProfile person{0, 63, 180, 100, 7.5, 0.9, 1, 1, 1, 4};
    const TChdProfile ideal = IdealProfile(person);
    QCOMPARE(ideal.sex, 0.0);
    QCOMPARE(ideal.age, 63.0);
    QCOMPARE(ideal.horizon, 4.0);
    QCOMPARE(ideal.systolic, 120.0);
    QCOMPARE(ideal.diastolic, 70.0);
    QCOMPARE(ideal.total, 5.17);
    QCOMPARE(ideal.hdl, 1.19);
    QCOMPARE(ideal.smoker, 0.0);
    QCOMPARE(ideal.diabetes, 0.0);
    QCOMPARE(ideal.lvh, 0.0);
  }

  // The bounds are inclusive: age 30–74, systolic 80–250, diastolic 30–160, total 2–12, HDL 0.3–5
  // and horizon 2–10. Pressures 9.9 apart and cholesterols 0.49 apart still pass; 9.8 and 0.4 are
  // refused.
  void plausible_data() {
    QTest::addColumn<TChdProfile>("profile");
    QTest::addColumn<bool>("plausible");
    QTest::newRow("defaults") << kDefaults << true;
    QTest::newRow("exactly at the lower bounds")
        << TChdProfile{0, 30, 80, 30, 2, 0.3, 0, 0, 0, 2} << true;
    QTest::newRow("exactly at the upper bounds")
        << TChdProfile{1, 74, 250, 160, 12, 5, 0, 0, 0, 10} << true;
    QTest::newRow("total 2, hdl 0.3, pressures 10 apart")
        << TChdProfile{1, 50, 100, 90, 2, 0.3, 0, 0, 0, 10} << true;
    QTest::newRow("pressures 9.9 apart")
        << TChdProfile{1, 50, 100, 90.1, 5, 1, 0, 0, 0, 10} << true;
    QTest::newRow("cholesterols 0.49 apart")
        << TChdProfile{1, 50, 150, 90, 2, 1.51, 0, 0, 0, 10} << true;
    QTest::newRow("pressures 5 apart") << TChdProfile{1, 50, 100, 95, 5, 1, 0, 0, 0, 10} << false;
    QTest::newRow("pressures 9.8 apart")
        << TChdProfile{1, 50, 100, 90.2, 5, 1, 0, 0, 0, 10} << false;
    QTest::newRow("cholesterols 0.4 apart")
        << TChdProfile{1, 50, 150, 90, 2.0, 1.6, 0, 0, 0, 10} << false;
    QTest::newRow("hdl 0.2") << With(kDefaults, &TChdProfile::hdl, 0.2) << false;
    QTest::newRow("total 1.5") << TChdProfile{1, 50, 150, 90, 1.5, 0.5, 0, 0, 0, 10} << false;
    QTest::newRow("negative total") << With(kDefaults, &TChdProfile::total, -2.58) << false;
    QTest::newRow("hdl 0, a text read as 0") << With(kDefaults, &TChdProfile::hdl, 0) << false;
    QTest::newRow("age 29") << With(kDefaults, &TChdProfile::age, 29) << false;
    QTest::newRow("age 75") << With(kDefaults, &TChdProfile::age, 75) << false;
    QTest::newRow("systolic 79") << TChdProfile{1, 50, 79, 60, 5, 1, 0, 0, 0, 10} << false;
    QTest::newRow("systolic 251") << With(kDefaults, &TChdProfile::systolic, 251) << false;
    QTest::newRow("diastolic 29") << With(kDefaults, &TChdProfile::diastolic, 29) << false;
    QTest::newRow("diastolic 161") << TChdProfile{1, 50, 250, 161, 5, 1, 0, 0, 0, 10} << false;
    QTest::newRow("total 12.01") << With(kDefaults, &TChdProfile::total, 12.01) << false;
    QTest::newRow("hdl 5.01") << TChdProfile{1, 50, 150, 90, 12, 5.01, 0, 0, 0, 10} << false;
    QTest::newRow("horizon 1") << With(kDefaults, &TChdProfile::horizon, 1) << false;
    QTest::newRow("horizon 11") << With(kDefaults, &TChdProfile::horizon, 11) << false;
  }
  void plausible() {
    QFETCH(TChdProfile, profile);
    QFETCH(bool, plausible);
    QCOMPARE(ProfilePlausible(profile), plausible);
  }

  // The window shows this constant in place of the absolute risk while a profile is implausible.
  void implausibleText() { QCOMPARE(std::string(kChdImplausibleText), std::string("Erreur")); }

  // Outside the plausible ranges the arithmetic may break; it must fail, not return NaN.
  void brokenArithmeticThrows_data() {
    QTest::addColumn<TChdProfile>("profile");
    QTest::addColumn<QString>("message");
    QTest::newRow("hdl 0") << With(kDefaults, &TChdProfile::hdl, 0)
                           << QString::fromUtf8(kDivisionByZeroMessage.data());
    QTest::newRow("total 0") << With(kDefaults, &TChdProfile::total, 0)
                             << QString::fromUtf8(kDivisionByZeroMessage.data());
    QTest::newRow("negative total") << With(kDefaults, &TChdProfile::total, -2.58)
                                    << QString::fromUtf8(kInvalidOperationMessage.data());
    // Age 0 breaks the arithmetic with a division by zero rather than an invalid operation.
    QTest::newRow("woman of age 0") << TChdProfile{0, 0, 150, 90, 5.934, 1.29, 0, 0, 0, 10}
                                    << QString::fromUtf8(kDivisionByZeroMessage.data());
  }
  // Any return reaches QFAIL, and the catch takes only FloatingPointError, so an exception of
  // another type ends the test function as an error.
  void brokenArithmeticThrows() {
    QFETCH(TChdProfile, profile);
    QFETCH(QString, message);
    try {
      ChdRisk(profile);
      QFAIL("no error raised");
    } catch (const FloatingPointError& error) {
      QCOMPARE(QString::fromUtf8(error.what()), message);
    }
  }

  // Rounding is half to even: 12.5 gives 12, 13.5 gives 14 and 0.5 gives 0, while a value off the
  // half goes to the nearer whole, so 12.500001 gives 13.
  void progressValue_data() {
    QTest::addColumn<double>("risk");
    QTest::addColumn<int>("progress");
    QTest::newRow("half to even below") << 12.5 << 12;
    QTest::newRow("half to even above") << 13.5 << 14;
    QTest::newRow("half of zero") << 0.5 << 0;
    QTest::newRow("half to one hundred") << 99.5 << 100;
    QTest::newRow("just above a half") << 12.500001 << 13;
    QTest::newRow("just below a half") << 13.499999 << 13;
    QTest::newRow("fraction rounds down") << 10.338928 << 10;
    QTest::newRow("fraction rounds up") << 90.6 << 91;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("certain") << 100.0 << 100;
  }
  void progressValue() {
    QFETCH(double, risk);
    QFETCH(int, progress);
    QCOMPARE(ChdProgressValue(risk), progress);
  }
};

// Runs without creating a QApplication, since none of these tests touches widgets.
QTEST_APPLESS_MAIN(TestChdModel)
#include "tst_chd_model.moc"
