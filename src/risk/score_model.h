#pragma once

namespace pulsaris {

struct TScoreInputs {
  int region;          // 0 = low-risk population, any other value = high-risk
  int sex;             // 0 = man, 1 = woman
  int age;             // years
  int systolic;        // mmHg
  double cholesterol;  // mmol/L
  int smoker;          // 1 = current smoker
};

// Ten-year risk of fatal cardiovascular disease, in per cent.
// Throws FloatingPointError when absurd inputs push the arithmetic out of range.
double ScoreRisk(const TScoreInputs& inputs);

}  // namespace pulsaris
