/*
 * Supplies the random choices of a walk and the texts it types. Every draw goes through
 * MonkeyRandom::Below, and Between, Chance and OneOf build on it. RandomText mixes a field's
 * typical text, supplied by the caller, with a fixed list of odd inputs, typing slips, random
 * characters and numbers. WholeNumberAround, DecimalAround and LongText give values near a range
 * or beyond the edit's length limit. MonkeySettings lets the environment override the step count
 * and the seed.
 */
#include "support/monkey_random.h"

#include <algorithm>

#include "core/numeric_text.h"

namespace pulsaris::testing {

namespace {

// The separator not in force now, used to type the wrong one on purpose.
QChar OtherSeparator() { return DecimalSeparator() == '.' ? QLatin1Char(',') : QLatin1Char('.'); }

// The texts that break conversions: signs, separators, exponents, blanks, the limits of the
// 16- and 32-bit integers, of float, double and extended, words that spell infinity.
const QStringList& Oddities() {
  // The list is built once, on first use, and shared afterwards.
  static const QStringList texts = [] {
    QStringList list = {
        "1e400",       "-1e400",      "99999999999", "1e4932",  "1.1e4932",   "1.2e4932",
        "1e5000",      "-1e5000",     "1e-5000",     "1e-400",  "1e38",       "3.4e38",
        "3.5e38",      "-3.5e38",     "1e308",       "1.8e308", "2147483647", "2147483648",
        "-2147483648", "-2147483649", "4294967296",  "65535",   "65536",      "70000",
        "-5",          "32767",       "32768",       "-32768",  "-32769",     "0",
        "-0",          "+0",          "0.0",         "00",      "007",        ".",
        ",",           "-.",          "+.",          "+",       "-",          "--1",
        "+-1",         "e",           "E",           "1e",      "1e+",        "1e-",
        "E5",          "e5",          ".e1",         "1.e1",    "$2D",        "$",
        "x10",         "X7f",         "0x1F",        "0x",      "$FFFFFFFF",  "$7FFFFFFF",
        "1 000",       "1,000",       "1.000",       " 5",      "5 ",         " 5 ",
        " ",           "   ",         "inf",         "-inf",    "INF",        "nan",
        "NaN",         "Infinity",    "0,5",         "0.5",     ",5",         "5,",
        "5.",          "4,5",         "1.2.3",       "1,2,3",   "1e1.5",      "12e",
        "1/2",         "1e-45",       "1e-46",       "1e+2",    "1E2",        "1e02",
        "0.000001"};
    list << QString::fromUtf8("½") << QString::fromUtf8("²") << QString::fromUtf8("µg")
         << QString::fromUtf8("37°") << QString::fromUtf8("é") << QString::fromUtf8("àçù")
         << QString::fromUtf8("5é") << QStringLiteral("cinq") << QString::fromUtf8("Ñ")
         << QString::fromUtf8("ÿ") << QString::fromUtf8("×2") << QString::fromUtf8("±5")
         << QString(QChar(0xA0))
         << QStringLiteral("5") + QChar(0xA0) + QStringLiteral("000")
         // Beyond Latin-1: other digits, the minus sign, the French thousands separator.
         << QString::fromUtf8("١٢") << QString::fromUtf8("１２") << QString::fromUtf8("−5")
         << QString::fromUtf8("5\u202F000") << QString::fromUtf8("3€") << QString::fromUtf8("ﬁ");
    return list;
  }();
  return texts;
}

QString RandomCharacters(MonkeyRandom& random, int length) {
  static const QString alphabet =
      QString::fromUtf8("0123456789012345678901234567890123456789..,,--++eE $xXaé ") + QChar(0xA0);
  QString text;
  for (int i = 0; i < length; ++i) text += alphabet.at(random.Below(alphabet.size()));
  return text;
}

// A typing slip: one character inserted, dropped or doubled, the other separator, a sign.
QString Slip(MonkeyRandom& random, QString text) {
  // The position may equal the size, meaning the end of the text.
  const int at = text.isEmpty() ? 0 : random.Below(text.size() + 1);
  switch (random.Below(7)) {
    case 0:
      text.insert(at, RandomCharacters(random, 1));
      break;
    case 1:
      // The position is clamped to the last character: "12" with position 2 loses its "2".
      if (!text.isEmpty()) text.remove(std::min<int>(at, text.size() - 1), 1);
      break;
    case 2:
      if (!text.isEmpty()) text.insert(at, text.at(std::min<int>(at, text.size() - 1)));
      break;
    case 3:
      // Every decimal separator in force is swapped for the other one.
      text.replace(DecimalSeparator(), OtherSeparator());
      break;
    case 4:
      text.prepend(random.Chance(50) ? QLatin1Char('-') : QLatin1Char('+'));
      break;
    case 5:
      text.append(random.Chance(50) ? QLatin1Char(' ') : QLatin1Char('e'));
      break;
    default:
      text.prepend(QLatin1Char(' '));
      break;
  }
  return text;
}

QString Digits(MonkeyRandom& random, int count) {
  QString digits;
  for (int i = 0; i < count; ++i) digits += QChar(u'0' + random.Below(10));
  return digits;
}

}  // namespace

MonkeySettings MonkeySettings::FromEnvironment(int defaultSteps, std::uint64_t defaultSeed) {
  MonkeySettings settings{defaultSteps, defaultSeed};
  bool ok = false;
  const int steps = qEnvironmentVariable("PULSARIS_MONKEY_STEPS").toInt(&ok);
  // Negative or unparsable step counts keep the default; zero is allowed.
  if (ok && steps >= 0) settings.steps = steps;
  const qulonglong seed = qEnvironmentVariable("PULSARIS_MONKEY_SEED").toULongLong(&ok);
  // An unparsable seed keeps the default.
  if (ok) settings.seed = seed;
  return settings;
}

int MonkeyRandom::Below(int count) {
  // A count of zero or less gives 0 without drawing; otherwise the result lies in 0..count-1.
  return count <= 0 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(count));
}

// Both bounds are included: Between(1, 3) is 1 + Below(3), so 1, 2 or 3.
int MonkeyRandom::Between(int low, int high) { return low + Below(high - low + 1); }

// Example: Chance(80) holds when the draw falls in 0..79, four times in five.
bool MonkeyRandom::Chance(int percent) { return Below(100) < percent; }

QString MonkeyRandom::OneOf(const QStringList& texts) {
  return texts.at(Below(static_cast<int>(texts.size())));
}

QString RandomText(MonkeyRandom& random, const TextSource& typical) {
  // Out of 100: 45 typical, 5 empty, 13 odd inputs, 10 slips, 8 random characters, 5 whole
  // numbers, 4 runs of 10 to 30 digits, 6 exponent forms, 2 a typical text with an odd input
  // appended.
  const int roll = random.Below(100);
  if (roll < 45) return typical(random);
  if (roll < 50) return QString();
  if (roll < 63) return random.OneOf(Oddities());
  if (roll < 73) return Slip(random, typical(random));
  if (roll < 81) return RandomCharacters(random, random.Between(1, 8));
  if (roll < 86) return QString::number(random.Between(-100000, 100000));
  if (roll < 90) return Digits(random, random.Between(10, 30));
  if (roll < 96) {
    return (random.Chance(20) ? QStringLiteral("-") : QString()) +
           QString::number(random.Between(1, 9)) + QStringLiteral("e") +
           QString::number(random.Between(-5000, 5000));
  }
  return typical(random) + random.OneOf(Oddities());
}

QString WholeNumberAround(MonkeyRandom& random, int min, int max) {
  const int roll = random.Below(100);
  if (roll < 85) return QString::number(random.Between(min, max));
  // Up to 20 below the minimum but never negative: with min 1 this draws 0 or 1.
  if (roll < 92) return QString::number(random.Between(std::max(0, min - 20), min));
  return QString::number(random.Between(max, max + 20));
}

QString DecimalAround(MonkeyRandom& random, double low, double high, int decimals) {
  const int places = random.Between(0, decimals);
  int scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  // The range is counted in the smallest unit. Example: 0.5 to 2 with 2 places gives a scale of
  // 100 and units from 50 to 200; 137 becomes "1" + separator + "37".
  const int units = random.Between(static_cast<int>(low * scale), static_cast<int>(high * scale));
  QString text = QString::number(units / scale);
  if (places > 0) {
    // One time in ten the wrong separator goes in.
    text += random.Chance(90) ? QChar(QLatin1Char(DecimalSeparator())) : OtherSeparator();
    // The fraction is zero-padded to the drawn places: with 1 place, 5 units give "0" + separator
    // + "5".
    text += QStringLiteral("%1").arg(units % scale, places, 10, QLatin1Char('0'));
  }
  return text;
}

QString LongText(MonkeyRandom& random) {
  switch (random.Below(6)) {
    case 5:
      // A digit followed by a character outside the basic plane, which takes two UTF-16 units.
      return QString::fromUtf8("4\U0001F600") + Digits(random, random.Between(0, 3));
    case 0:
      return QStringLiteral("1") + QString(random.Between(20, 5000), QLatin1Char('0'));
    case 1:
      return QStringLiteral("0") + DecimalSeparator() +
             QString(random.Between(20, 5000), QLatin1Char('0')) + QStringLiteral("1");
    case 2:
      return Digits(random, random.Between(40, 400)) + DecimalSeparator() +
             Digits(random, random.Between(1, 400));
    case 3:
      return Digits(random, random.Between(1, 30)) + QStringLiteral("e") +
             QString::number(random.Between(-9000, 9000));
    default:
      // Always longer than the edit's limit, by 1 to 100 characters.
      return QString(static_cast<int>(kEditMaxLength) + random.Between(1, 100), QLatin1Char('7'));
  }
}

}  // namespace pulsaris::testing
