#pragma once

#include <string_view>

namespace pulsaris {

enum class TScore2Region { Low, Moderate, High, VeryHigh };
enum class TScore2Model { Score2, Score2OlderPersons };
enum class TScore2Category { LowToModerate, High, VeryHigh };

struct TScore2Inputs {
  int sex;                       // 0 = man, 1 = woman
  int age;                       // years, 40 to 89
  int smoker;                    // 1 = current smoker
  int systolic;                  // mmHg
  long double totalCholesterol;  // mmol/L
  long double hdl;               // mmol/L
  TScore2Region region;
};

struct TScore2Result {
  TScore2Model model;
  long double risk;
  TScore2Category category;
};

// Ten-year risk of fatal and non-fatal cardiovascular events, in per cent, for people without
// diabetes or cardiovascular disease: SCORE2 under 70, SCORE2-OP from 70 on. Throws
// FloatingPointError where absurd inputs push the arithmetic out of range.
TScore2Result Score2Risk(const TScore2Inputs& inputs);

// The same model's risk before the regional recalibration, as a fraction (0 to 1).
long double Score2UncalibratedRisk(const TScore2Inputs& inputs);

// The category of a risk (per cent) at an age, judged on the risk shown with one decimal, so
// that the text and the category never disagree.
TScore2Category Score2Category(int age, long double risk);

std::string_view Score2ModelName(TScore2Model model);           // "SCORE2", "SCORE2-OP"
std::string_view Score2CategoryText(TScore2Category category);  // in French

// Total minus HDL cholesterol, in the unit both are given in.
long double NonHdlCholesterol(long double total, long double hdl);

// Both measured (above 0) and HDL below the total it is part of, in one unit.
bool CholesterolsUsable(long double total, long double hdl);

}  // namespace pulsaris
