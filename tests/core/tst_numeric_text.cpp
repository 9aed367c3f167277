/*
 * Checks the core's numeric text functions. It covers pattern formatting with half-away-from-zero
 * rounding and the general form from 10^18 up, and the errors raised for non-finite values. It
 * covers parsing by the separator in force or by either separator, and checks that parsing is
 * independent of the C library's locale. It also covers whole-number parsing with hex prefixes,
 * messages ending in a period, ShownUnits and IntegerText. Each data-driven test pairs a _data
 * slot of named rows with a slot that fetches them.
 */
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

#include "core/float_checks.h"
#include "core/numeric_text.h"

using namespace pulsaris;

class TestNumericText : public QObject {
  Q_OBJECT

 private slots:
  // QTest runs init before every test function, so a test that switches to a comma does not carry
  // it into the next one.
  void init() { SetDecimalSeparator('.'); }

  void formatNumber_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("four decimals") << "0.0000" << 1.25L << "1.2500";
    QTest::newRow("two decimals") << "0.00" << 578.2L << "578.20";
    // 0.25 is an exact tie, and it rounds up to 0.3.
    QTest::newRow("half up one decimal") << "0.0" << 0.25L << "0.3";
    QTest::newRow("space percent") << "0.0 %" << 12.34L << "12.3 %";
    QTest::newRow("percent") << "0.0%" << 83.456L << "83.5%";
    QTest::newRow("whole percent half") << "0%" << 2.5L << "3%";
    // A negative value that rounds to zero is shown without a minus sign, as are the tiny,
    // subnormal and negative-zero rows below.
    QTest::newRow("negative rounding to zero") << "0.0" << -0.04L << "0.0";
    QTest::newRow("negative") << "0.00" << -3.456L << "-3.46";
    QTest::newRow("no grouping") << "0.00" << 1234.5L << "1234.50";
    // Together with the next row, this shows that rounding follows the stored value's decimal
    // digits. 1.005L gives 1.01, while the same constant taken through double, just below the tie,
    // gives 1.00.
    QTest::newRow("tie judged on decimal digits") << "0.00" << 1.005L << "1.01";
    QTest::newRow("double just below the tie") << "0.00" << (long double)1.005 << "1.00";
    QTest::newRow("negative half away from zero") << "0%" << -2.5L << "-3%";
    QTest::newRow("below half") << "0%" << 0.49L << "0%";
    QTest::newRow("tiny") << "0.0000" << 1e-30L << "0.0000";
    QTest::newRow("tiny negative") << "0.0000" << -1e-30L << "0.0000";
    QTest::newRow("subnormal") << "0.00" << -1e-4940L << "0.00";
    QTest::newRow("negative zero") << "0.0" << -0.0L << "0.0";
    QTest::newRow("zero") << "0%" << 0.0L << "0%";
    QTest::newRow("carry into new digit") << "0.0" << 99.96L << "100.0";
    QTest::newRow("first dropped digit is the leading one") << "0%" << 0.5L << "1%";
    // Up to just below 10^18 the pattern's fixed form is used. From 10^18 on, the text switches to
    // a general form with E. The pattern's decimals and even its percent sign are dropped there,
    // as in 1E18 and -2.5E20.
    QTest::newRow("just below 10^18") << "0%" << 999999999999999999.0L << "999999999999999999%";
    QTest::newRow("general form from 10^18") << "0.00" << 1e18L << "1E18";
    QTest::newRow("general form fraction") << "0.0 %" << -2.5e20L << "-2.5E20";
  }
  void formatNumber() {
    QFETCH(QString, pattern);
    QFETCH(long double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatNumber(pattern.toStdString(), value)), expected);
  }

  void formatNumberUsesCurrentSeparator() {
    // The separator changes only the character written; the digits and the percent suffix stay the
    // same.
    SetDecimalSeparator(',');
    QCOMPARE(FormatNumber("0.00", 545.6L), std::string("545,60"));
    QCOMPARE(FormatNumber("0.0 %", 0.2L), std::string("0,2 %"));
  }

  void formatNumberRefusesNonFinite_data() {
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("message");
    // NaN raises the invalid-operation message and infinity the overflow message, both as
    // FloatingPointError.
    QTest::newRow("nan") << std::numeric_limits<long double>::quiet_NaN()
                         << QString::fromUtf8(kInvalidOperationMessage.data());
    QTest::newRow("infinity") << std::numeric_limits<long double>::infinity()
                              << QString::fromUtf8(kOverflowMessage.data());
  }
  void formatNumberRefusesNonFinite() {
    QFETCH(long double, value);
    QFETCH(QString, message);
    try {
      FormatNumber("0.0", value);
      // Reached only when FormatNumber returns instead of throwing.
      QFAIL("no error raised");
    } catch (const FloatingPointError& error) {
      QCOMPARE(QString::fromUtf8(error.what()), message);
    }
  }

  void tryParseNumber_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<long double>("value");
    QTest::newRow("point in force") << '.' << "2.30" << true << 2.3L;
    // A reading through double would give 1.3000000000000000444.
    QTest::newRow("nearest extended value") << '.' << "1.30" << true << 1.30L;
    // Digits beyond double precision are kept to long double precision.
    QTest::newRow("digits beyond a double's")
        << '.' << "0.1000000000000000000271" << true << 0.1000000000000000000271L;
    // By default only the separator in force is accepted; the other one makes the text fail.
    QTest::newRow("point fails under comma") << ',' << "2.30" << false << 0.0L;
    QTest::newRow("comma under comma") << ',' << "2,30" << true << 2.3L;
    QTest::newRow("comma fails under point") << '.' << "2,30" << false << 0.0L;
    QTest::newRow("spaces around") << '.' << " 5 " << true << 5.0L;
    QTest::newRow("exponent") << '.' << "1e2" << true << 100.0L;
    QTest::newRow("signed exponent") << '.' << "-2.5E-1" << true << -0.25L;
    QTest::newRow("plus") << '.' << "+4" << true << 4.0L;
    // A lone separator reads as zero, and a separator may lead or trail the digits.
    QTest::newRow("separator alone") << '.' << "." << true << 0.0L;
    QTest::newRow("leading separator") << '.' << "-.5" << true << -0.5L;
    QTest::newRow("trailing separator") << '.' << "5." << true << 5.0L;
    QTest::newRow("empty") << '.' << "" << false << 0.0L;
    QTest::newRow("blanks only") << '.' << "   " << false << 0.0L;
    QTest::newRow("sign alone") << '.' << "-" << false << 0.0L;
    // The failing rows cover grouping, units and tabs (only spaces are trimmed). They also cover
    // incomplete exponents, doubled or detached signs, hex, and the words inf and nan.
    QTest::newRow("grouped") << '.' << "1 000" << false << 0.0L;
    QTest::newRow("unit") << '.' << "5 kg" << false << 0.0L;
    QTest::newRow("tab") << '.' << "\t5" << false << 0.0L;
    QTest::newRow("exponent without digits") << '.' << "1e" << false << 0.0L;
    QTest::newRow("exponent alone") << '.' << "e5" << false << 0.0L;
    QTest::newRow("two signs") << '.' << "+-1" << false << 0.0L;
    QTest::newRow("sign after blank") << '.' << "- 1" << false << 0.0L;
    QTest::newRow("hexadecimal") << '.' << "0x10" << false << 0.0L;
    QTest::newRow("infinity word") << '.' << "inf" << false << 0.0L;
    QTest::newRow("nan word") << '.' << "nan" << false << 0.0L;
    // Overflow past the long double range fails, while underflow reads as a zero that keeps its
    // sign.
    QTest::newRow("beyond extended range") << '.' << "1e5000" << false << 0.0L;
    QTest::newRow("huge exponent") << '.' << "1e99999999999999999999" << false << 0.0L;
    QTest::newRow("within extended range") << '.' << "1e4000" << true << 1e4000L;
    QTest::newRow("underflow reads as zero") << '.' << "1e-6000" << true << 0.0L;
    // Below the smallest normal value the nearest subnormal one, never a flush to zero.
    QTest::newRow("subnormal") << '.' << "1e-4940" << true << 1e-4940L;
    QTest::newRow("negative subnormal") << '.' << "-1e-4940" << true << -1e-4940L;
    QTest::newRow("subnormal under comma") << ',' << "2,5e-4945" << true << 2.5e-4945L;
    // 0.000000000001e-4935 is 1e-12 × 1e-4935 = 1e-4947, read as a subnormal.
    QTest::newRow("subnormal written out") << '.' << "0.000000000001e-4935" << true << 1e-4947L;
    QTest::newRow("just below the smallest normal") << '.' << "3.3e-4932" << true << 3.3e-4932L;
    QTest::newRow("nearest is the smallest subnormal")
        << '.' << "4e-4951" << true << std::numeric_limits<long double>::denorm_min();
    // Below half the smallest subnormal, the value reads as zero.
    QTest::newRow("below half the smallest subnormal") << '.' << "1e-4952" << true << 0.0L;
    QTest::newRow("negative underflow keeps its sign") << '.' << "-1e-6000" << true << -0.0L;
  }
  void tryParseNumber() {
    QFETCH(char, separator);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(long double, value);
    SetDecimalSeparator(separator);
    const auto parsed = TryParseNumber(text.toStdString());
    QCOMPARE(parsed.has_value(), ok);
    if (ok) {
      QCOMPARE(*parsed, value);
      // QCOMPARE finds -0.0 and 0.0 equal, so the sign is checked on its own; this keeps the
      // negative-underflow row meaningful.
      QCOMPARE(std::signbit(*parsed), std::signbit(value));
    }
  }

  // Where no number holds a thousands separator, "," and "." both are the decimal one, whichever
  // the process writes; a text still holds one at most, as a grouped number does not read.
  void tryParseEitherSeparator_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<long double>("value");
    // clang-format off
    QTest::newRow("comma under point")               << '.' << "62,5"     << true  << 62.5L;
    QTest::newRow("point under point")               << '.' << "62.5"     << true  << 62.5L;
    QTest::newRow("comma under comma")               << ',' << "62,5"     << true  << 62.5L;
    QTest::newRow("point under comma")               << ',' << "62.5"     << true  << 62.5L;
    QTest::newRow("nearest extended value")          << '.' << "1,30"     << true  << 1.30L;
    QTest::newRow("exponent after a comma")          << '.' << "1,5e3"    << true  << 1500.0L;
    QTest::newRow("exponent after a point")          << ',' << "-2.5E-1"  << true  << -0.25L;
    QTest::newRow("leading comma")                   << '.' << ",5"       << true  << 0.5L;
    QTest::newRow("signed leading point")            << ',' << "-.5"      << true  << -0.5L;
    QTest::newRow("trailing comma")                  << '.' << "5,"       << true  << 5.0L;
    QTest::newRow("spaces around")                   << '.' << " 62,5 "   << true  << 62.5L;
    // Failing rows: both a point and a comma, two of either, a separator next to a blank or to
    // another separator, a separator inside the exponent, and an overflowing value.
    QTest::newRow("point then comma")                << '.' << "1.234,5"  << false << 0.0L;
    QTest::newRow("comma then point")                << ',' << "1,234.5"  << false << 0.0L;
    QTest::newRow("two commas")                      << '.' << "1,2,3"    << false << 0.0L;
    QTest::newRow("two points")                      << ',' << "1.2.3"    << false << 0.0L;
    QTest::newRow("comma next to a point")           << '.' << "1,.5"     << false << 0.0L;
    QTest::newRow("space before the comma")          << '.' << "62 ,5"    << false << 0.0L;
    QTest::newRow("space after the comma")           << '.' << "62, 5"    << false << 0.0L;
    QTest::newRow("grouped by a space")              << ',' << "1 000,5"  << false << 0.0L;
    QTest::newRow("comma in the exponent")           << '.' << "1e2,5"    << false << 0.0L;
    QTest::newRow("unit")                            << '.' << "62,5 kg"  << false << 0.0L;
    QTest::newRow("empty")                           << '.' << ""         << false << 0.0L;
    QTest::newRow("beyond extended range")           << '.' << "1,5e5000" << false << 0.0L;
    // clang-format on
  }
  void tryParseEitherSeparator() {
    QFETCH(char, separator);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(long double, value);
    SetDecimalSeparator(separator);
    // EitherSeparator is asked for explicitly; the one-argument calls elsewhere keep the strict
    // reading.
    const auto parsed = TryParseNumber(text.toStdString(), TDecimalReading::EitherSeparator);
    QCOMPARE(parsed.has_value(), ok);
    if (ok) QCOMPARE(*parsed, value);
  }

  // The readings kept for the next call must not lend one reading's answer to the other.
  void readingsKeptApart() {
    SetDecimalSeparator('.');
    // Under a point, "2,5" fails by default, reads as 2.5 either way, and then fails again by
    // default. After the switch to a comma, "2.5" reads either way but not by default.
    QCOMPARE(TryParseNumber("2,5"), std::nullopt);
    QCOMPARE(TryParseNumber("2,5", TDecimalReading::EitherSeparator), 2.5L);
    QCOMPARE(TryParseNumber("2,5"), std::nullopt);
    SetDecimalSeparator(',');
    QCOMPARE(TryParseNumber("2.5", TDecimalReading::EitherSeparator), 2.5L);
    QCOMPARE(TryParseNumber("2.5"), std::nullopt);
  }

  // A C library switched to a comma locale (by Qt on Linux, by a DLL on Windows) changes
  // nothing: the separator in force is the program's own.
  void tryParseNumberUnderACommaLocale_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<long double>("value");
    QTest::newRow("point") << '.' << "1.30" << true << 1.30L;
    QTest::newRow("comma") << ',' << "1,30" << true << 1.30L;
    QTest::newRow("comma under point") << '.' << "1,30" << false << 0.0L;
    QTest::newRow("subnormal") << '.' << "2.5e-4945" << true << 2.5e-4945L;
  }
  void tryParseNumberUnderACommaLocale() {
    QFETCH(char, separator);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(long double, value);
    // The current C locale name is copied so that it can be restored after the test.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* french = nullptr;
    // The names cover the usual spellings on Linux and Windows; the first that setlocale accepts
    // is used.
    for (const char* name : {"fr_FR.UTF-8", "French_France.1252", "fr-FR"}) {
      if (std::setlocale(LC_ALL, name)) {
        french = name;
        break;
      }
    }
    if (!french) QSKIP("no French locale on this machine");
    // decimal_point is copied before the locale is restored. The check below then proves that the
    // C library really used a comma while TryParseNumber ran.
    const std::string point = std::localeconv()->decimal_point;
    SetDecimalSeparator(separator);
    const auto parsed = TryParseNumber(text.toStdString());
    // The locale is restored before any QCOMPARE, because a failing QCOMPARE returns from the
    // function and would leave the French locale for the tests that follow.
    std::setlocale(LC_ALL, before.c_str());
    QCOMPARE(QString::fromStdString(point), QStringLiteral(","));
    QCOMPARE(parsed.has_value(), ok);
    if (ok) QCOMPARE(*parsed, value);
  }

  void parseNumberMessage() {
    try {
      // On a failed reading, ParseNumber throws ConversionError with a French message quoting the
      // text; otherwise it returns the value.
      ParseNumber("5 kg");
      QFAIL("no error raised");
    } catch (const ConversionError& error) {
      QCOMPARE(QString::fromUtf8(error.what()),
               QString::fromUtf8("'5 kg' n'est pas une valeur en virgule flottante correcte"));
    }
    QCOMPARE(ParseNumber("7.25"), 7.25L);
  }

  void parseWholeNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "45" << true << 45;
    QTest::newRow("leading blanks") << " 45" << true << 45;
    QTest::newRow("plus") << "+45" << true << 45;
    // Hex needs a $, x or 0X prefix, with case-insensitive digits and an optional sign before the
    // prefix. Without a prefix, hex digits fail.
    QTest::newRow("dollar hex") << "$2D" << true << 45;
    QTest::newRow("x hex") << "x2d" << true << 45;
    QTest::newRow("0X hex") << "0X2D" << true << 45;
    QTest::newRow("negative hex") << "-$2D" << true << -45;
    QTest::newRow("negative") << "-7" << true << -7;
    // The full 32-bit int range is accepted, and one past it fails.
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // int(-2147483647 - 1) is used because the literal 2147483648 does not fit in an int before
    // the minus is applied.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
    QTest::newRow("far beyond") << "99999999999999999999999" << false << 0;
    // Leading blanks are allowed; a trailing blank is not.
    QTest::newRow("trailing blank") << "45 " << false << 0;
    QTest::newRow("decimals") << "4.5" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("prefix alone") << "$" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("hex digit without prefix") << "2D" << false << 0;
  }
  void parseWholeNumber() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    try {
      // On success the row must be marked ok. On ConversionError it must not be, and the message
      // must quote the text unchanged, including an empty one.
      QCOMPARE(ParseWholeNumber(text.toStdString()), value);
      QVERIFY(ok);
    } catch (const ConversionError& error) {
      QVERIFY(!ok);
      QCOMPARE(QString::fromUtf8(error.what()),
               "'" + text + QString::fromUtf8("' n'est pas une valeur entière correcte"));
    }
  }

  void errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    // The rows show that a period is added after a final letter, accented or not. It is not added
    // after a final period, or after a character that sorts before the period, such as a closing
    // quote.
    QTest::newRow("empty text") << QString::fromUtf8("'' n'est pas une valeur entière correcte")
                                << QString::fromUtf8("'' n'est pas une valeur entière correcte.");
    QTest::newRow("already a period") << "Fin."
                                      << "Fin.";
    QTest::newRow("sorts before the period") << "Fin 'x'"
                                             << "Fin 'x'";
    QTest::newRow("accent at the end") << QString::fromUtf8("Opéré") << QString::fromUtf8("Opéré.");
  }
  void errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(WithFinalPeriod(message.toStdString())), expected);
  }

  // The number FormatNumber shows, as a whole count of its last decimal: the same rounding, the
  // sign kept, whatever the separator.
  void shownUnits_data() {
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<char>("separator");
    QTest::addColumn<long long>("units");
    // clang-format off
    QTest::newRow("one decimal, down")            << 5.9132L  << 1 << '.' << 59LL;
    QTest::newRow("one decimal, a tie goes up")   << 0.25L    << 1 << '.' << 3LL;
    QTest::newRow("tie judged on decimal digits") << 1.005L   << 2 << '.' << 101LL;
    // Taken through double, 0.15 sits just below the tie, so it gives 0.1, that is 1 tenth.
    QTest::newRow("double just below the tie")    << (long double)0.15 << 1 << '.' << 1LL;
    QTest::newRow("near a tie, below it")         << 0.24999L  << 1 << '.' << 2LL;
    // 99.96 shows as 100.0, which is 1000 tenths.
    QTest::newRow("carry into a new digit")       << 99.96L   << 1 << '.' << 1000LL;
    QTest::newRow("negative, away from zero")     << -3.456L  << 2 << '.' << -346LL;
    QTest::newRow("negative rounding to zero")    << -0.04L   << 1 << '.' << 0LL;
    // With no decimals, the units are the whole rounded value: 2.5 gives 3.
    QTest::newRow("whole units")                  << 2.5L     << 0 << '.' << 3LL;
    // The separator in force does not change the count: 12.34 gives 123 tenths under a comma as
    // under a point.
    QTest::newRow("under a comma separator")      << 12.34L   << 1 << ',' << 123LL;
    // clang-format on
  }
  void shownUnits() {
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(char, separator);
    QFETCH(long long, units);
    SetDecimalSeparator(separator);
    QCOMPARE(ShownUnits(value, decimals), units);
  }

  void integerText() {
    // IntegerText writes plain digits with a leading minus and no thousands grouping.
    QCOMPARE(IntegerText(-1234567), std::string("-1234567"));
    QCOMPARE(IntegerText(0), std::string("0"));
  }
};

// The tests run without a QApplication. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_APPLESS_MAIN(TestNumericText)
#include "tst_numeric_text.moc"
