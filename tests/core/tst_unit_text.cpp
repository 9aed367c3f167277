#include <QTest>

#include "core/numeric_text.h"
#include "core/unit_text.h"
#include "risk/cholesterol_units.h"
#include "risk/hba1c_units.h"

using namespace pulsaris;

namespace {

constexpr TUnitConversion kToPercent{HbA1cMmolToPercent, 3, 4};
constexpr TUnitConversion kToMmolPerMol{HbA1cPercentToMmol, 2, 3};

// Two units, one worth three of the other, both written with up to two decimals. Thresholds
// compare a value in the small unit at whole units (2.5 reads 3, 2.49 reads 2), or nowhere.
long double Third(long double value) { return value / 3; }
long double Triple(long double value) { return value * 3; }
constexpr TUnitConversion kToLarge{Third, 0, 2};
constexpr TUnitConversion kToSmall{Triple, 0, 2, 0};
constexpr TUnitConversion kToSmallNoThreshold{Triple, 0, 2};

}  // namespace

class TestUnitText : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetDecimalSeparator('.'); }

  // Expected texts from the master equation in exact decimals: 50 / 10.929 + 2.15 = 6.72498...,
  // (7.2 - 2.15) x 10.929 = 55.19145.
  void convert_data() {
    QTest::addColumn<bool>("toPercent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");
    // clang-format off
    QTest::newRow("50 mmol/mol: three decimals come back as 50.00")   << true  << "50"     << "6.725";
    QTest::newRow("53 mmol/mol: 6.999 would come back as 52.99")      << true  << "53"     << "6.9995";
    QTest::newRow("53.00 mmol/mol, the same")                         << true  << "53.00"  << "6.9995";
    QTest::newRow("7.2 %: 55.19 comes back as 7.200")                 << false << "7.2"    << "55.19";
    QTest::newRow("6.9995 %: 53.00 comes back as 6.9995")             << false << "6.9995" << "53.00";
    QTest::newRow("6.99951 %: no count up to the maximum does")       << false << "6.99951" << "53.000";
    // clang-format on
  }
  void convert() {
    QFETCH(bool, toPercent);
    QFETCH(QString, text);
    QFETCH(QString, converted);
    const auto result = toPercent ? ConvertUnitText(text.toStdString(), kToPercent, kToMmolPerMol)
                                  : ConvertUnitText(text.toStdString(), kToMmolPerMol, kToPercent);
    QVERIFY(result);
    QCOMPARE(QString::fromStdString(*result), converted);
  }

  // A text read with either separator is converted as the same text with the process's one, its
  // decimals counted after whichever it holds: 50.123 mmol/mol is 6.736238 %, where 6.736 comes
  // back as 50.120 and 6.7362 as 50.123 (at two decimals, 6.736 would do). Written with the
  // process's separator.
  void convertEitherSeparator_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("eitherSeparator");
    QTest::addColumn<bool>("toPercent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");  // empty: no number
    // clang-format off
    QTest::newRow("comma under a point")            << '.' << true  << true  << "50,123" << "6.7362";
    QTest::newRow("point under a comma")            << ',' << true  << true  << "50.123" << "6,7362";
    QTest::newRow("separator in force")             << ',' << true  << true  << "50,123" << "6,7362";
    QTest::newRow("per cent with a comma")          << '.' << true  << false << "7,2"    << "55.19";
    QTest::newRow("process rule: a comma is none")  << '.' << false << false << "7,2"    << "";
    QTest::newRow("two separators are none")        << '.' << true  << false << "7,2.1"  << "";
    // clang-format on
  }
  void convertEitherSeparator() {
    QFETCH(char, separator);
    QFETCH(bool, eitherSeparator);
    QFETCH(bool, toPercent);
    QFETCH(QString, text);
    QFETCH(QString, converted);
    SetDecimalSeparator(separator);
    const TDecimalReading reading =
        eitherSeparator ? TDecimalReading::EitherSeparator : TDecimalReading::ProcessSeparator;
    const auto result =
        toPercent ? ConvertUnitText(text.toStdString(), kToPercent, kToMmolPerMol, reading)
                  : ConvertUnitText(text.toStdString(), kToMmolPerMol, kToPercent, reading);
    QCOMPARE(result.has_value(), !converted.isEmpty());
    if (result) QCOMPARE(QString::fromStdString(*result), converted);
  }

  // A fixed count, as the cholesterol switch has it, writes that count whatever comes back.
  void fixedDecimals() {
    QCOMPARE(ConvertUnitText("2.00", kCholesterolConversions[0], kCholesterolConversions[1]),
             std::optional<std::string>("5.16"));
    QCOMPARE(ConvertUnitText("5.5", kCholesterolConversions[1], kCholesterolConversions[0]),
             std::optional<std::string>("2.13"));
  }

  // A value stays on its side of every threshold, in the unit written and, converted back, in the
  // unit left, even where the nearest text would cross one; without the threshold, the nearest
  // text that comes back is written. Worked out by hand, one count of decimals after the other:
  // - 2.5 small reads 3. 0.83 large comes back as 2.49, which reads 2; its neighbour 0.84 comes
  //   back as 2.52, which reads 3 and, at one decimal, 2.5.
  // - 1.49 small reads 1. 0.50 comes back as 1.50, which reads 2; 0.49 comes back as 1.47: no
  //   text of two decimals comes back as 1.49 on its side, and the side wins.
  // - 0.83 large is 2.49 small, which reads 2: 2.5 would read 3; 2.49 comes back whole.
  void thresholdSides_data() {
    QTest::addColumn<bool>("thresholds");
    QTest::addColumn<bool>("toLarge");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");
    // clang-format off
    QTest::newRow("2.5 small, at the threshold: the neighbour above") << true  << true  << "2.5"  << "0.84";
    QTest::newRow("2.5 small, no threshold")                          << false << true  << "2.5"  << "0.83";
    QTest::newRow("1.49 small, below it: the neighbour below")        << true  << true  << "1.49" << "0.49";
    QTest::newRow("1.49 small, no threshold")                         << false << true  << "1.49" << "0.50";
    QTest::newRow("0.83 large, below it in the unit written")         << true  << false << "0.83" << "2.49";
    QTest::newRow("0.83 large, no threshold")                         << false << false << "0.83" << "2.5";
    // clang-format on
  }
  void thresholdSides() {
    QFETCH(bool, thresholds);
    QFETCH(bool, toLarge);
    QFETCH(QString, text);
    QFETCH(QString, converted);
    const TUnitConversion& toSmall = thresholds ? kToSmall : kToSmallNoThreshold;
    const auto result = toLarge ? ConvertUnitText(text.toStdString(), kToLarge, toSmall)
                                : ConvertUnitText(text.toStdString(), toSmall, kToLarge);
    QVERIFY(result);
    QCOMPARE(QString::fromStdString(*result), converted);
  }

  void noNumberNoText() {
    QCOMPARE(ConvertUnitText("sept", kToPercent, kToMmolPerMol), std::nullopt);
    QCOMPARE(ConvertUnitText("", kToPercent, kToMmolPerMol), std::nullopt);
  }
};

QTEST_APPLESS_MAIN(TestUnitText)
#include "tst_unit_text.moc"
