#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <random>

namespace pulsaris::testing {

struct MonkeySettings {
  int steps = 0;
  std::uint64_t seed = 0;
  // PULSARIS_MONKEY_STEPS and PULSARIS_MONKEY_SEED replace the defaults when set.
  static MonkeySettings FromEnvironment(int defaultSteps, std::uint64_t defaultSeed);
};

// The same seed gives the same walk on every machine: no distribution of the library is used.
class MonkeyRandom {
 public:
  explicit MonkeyRandom(std::uint64_t seed) : engine_(seed) {}
  int Below(int count);
  int Between(int low, int high);  // both ends included
  bool Chance(int percent);
  QString OneOf(const QStringList& texts);

 private:
  std::mt19937_64 engine_;
};

using TextSource = std::function<QString(MonkeyRandom&)>;

// A text a user may type or paste into a field: mostly what `typical` gives (values that make
// sense there, in and around the field's range), otherwise the empty text, blanks, signs, both
// separators, letters, accents, huge and tiny numbers, long digit strings, or `typical` with a
// slip of the finger. Every character is one key, so every text can be typed key by key.
QString RandomText(MonkeyRandom& random, const TextSource& typical);
// Whole numbers, mostly within [min, max], now and then just outside it.
QString WholeNumberAround(MonkeyRandom& random, int min, int max);
// Decimal numbers between low and high with up to `decimals` decimals, written with the
// separator in force or, now and then, with the other one.
QString DecimalAround(MonkeyRandom& random, double low, double high, int decimals);
// Only for pasting: long digit strings, numbers written out beyond every range, a text longer
// than an edit takes, a character outside the basic plane.
QString LongText(MonkeyRandom& random);

constexpr qsizetype kEditMaxLength = 32767;  // QLineEdit's default limit

}  // namespace pulsaris::testing
