#pragma once

namespace pulsaris {

enum class TSex { Man, Woman };

// Predicted six-minute walk distance in metres of a healthy adult (height in cm,
// weight in kg, age in years). Checks no range: the window's spin boxes hold them.
long double PredictedWalkDistance(TSex sex, int height, int weight, int age);

// Measured distance as a per cent of the predicted one. The caller passes the
// predicted distance as shown (two decimals), so a shown "0.00" divides by zero.
// Throws FloatingPointError.
long double WalkPercentOfPredicted(int measured, long double predicted);

}  // namespace pulsaris
