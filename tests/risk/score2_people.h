#pragma once

#include <QString>

#include "core/numeric_text.h"
#include "risk/score2_model.h"

// The patients of the Score2 model and benefit tests, and a risk as the window shows it.
namespace pulsaris::testing {

constexpr int kMan = 0;
constexpr int kWoman = 1;

inline TScore2Inputs Person(int sex, int age, int smoker, int systolic, long double total,
                            long double hdl, TScore2Region region = TScore2Region::Low) {
  return {sex, age, smoker, systolic, total, hdl, region};
}

inline TScore2Inputs Diabetic(int sex, int age, int diagnosis, long double hba1c, long double egfr,
                              TScore2Region region = TScore2Region::Moderate) {
  TScore2Inputs inputs = Person(sex, age, 0, 140, 5.5L, 1.3L, region);
  inputs.diabetes = true;
  inputs.ageAtDiagnosis = diagnosis;
  inputs.hba1c = hba1c;
  inputs.egfr = egfr;
  return inputs;
}

inline QString Shown(long double risk) {
  return QString::fromStdString(FormatNumber("0.0 %", risk));
}

}  // namespace pulsaris::testing
