#include "walk_test/walk_model.h"

#include "core/float_checks.h"

namespace pulsaris {

namespace {

struct TWalkCoefficients {
  long double perCm;
  long double perKg;
  long double perYear;
  long double constant;
};

constexpr TWalkCoefficients kMan{7.57L, 1.76L, 5.02L, -309.0L};
constexpr TWalkCoefficients kWoman{2.11L, 2.29L, 5.78L, 667.0L};

}  // namespace

long double PredictedWalkDistance(TSex sex, int height, int weight, int age) {
  const TWalkCoefficients& c = sex == TSex::Man ? kMan : kWoman;
  // The order is part of the result: every step rounds to the 64-bit mantissa.
  long double distance = c.perCm * height;
  distance -= c.perKg * weight;
  distance -= c.perYear * age;
  distance += c.constant;
  return distance;
}

long double WalkPercentOfPredicted(int measured, long double predicted) {
  return CheckedResult(CheckedDivide(measured, predicted) * 100.0L);
}

}  // namespace pulsaris
