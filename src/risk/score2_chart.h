#pragma once

#include <optional>
#include <string>

#include "risk/score2_model.h"

namespace pulsaris {

// The risk chart of the 2021 ESC guidelines, laid out as they print it (SCORE2 from 40 to 69
// years, SCORE2-OP from 70 to 89; age, systolic pressure and non-HDL cholesterol in bands;
// non-smokers and smokers), but computed for one patient: their sex, region and HDL.

enum class TScore2ChartAxis { Age, Systolic, NonHdl };

inline constexpr int kChartAgeBands = 10;      // 40-44 to 85-89
inline constexpr int kChartSystolicBands = 4;  // 100-119 to 160-179 mmHg
inline constexpr int kChartNonHdlBands = 4;    // 3.0-3.9 to 6.0-6.9 mmol/L

int ChartBandCount(TScore2ChartAxis axis);

// A cell: its smoking column and its band on each axis, 0 the lowest.
struct TScore2ChartPlace {
  int smoker = 0;  // 0 = non-smokers, 1 = smokers
  int age = 0;
  int systolic = 0;
  int nonHdl = 0;
  bool operator==(const TScore2ChartPlace&) const = default;
};

struct TScore2ChartCell {
  int percent;               // the risk as shown: whole per cent, half away from zero
  TScore2Category category;  // of that shown number, at the band's age
};

struct TScore2Chart {
  TScore2ChartCell cells[2][kChartAgeBands][kChartSystolicBands][kChartNonHdlBands];
  TScore2ChartPlace patient;  // the patient's cell; the nearest one for a value outside
  // The patient's value lies outside every band of that axis.
  bool ageOutside = false, systolicOutside = false, nonHdlOutside = false;

  const TScore2ChartCell& Cell(const TScore2ChartPlace& place) const {
    return cells[place.smoker][place.age][place.systolic][place.nonHdl];
  }
  bool PatientOutside() const { return ageOutside || systolicOutside || nonHdlOutside; }
};

// The value a band's cells are computed at: its centre (ages 42 to 87, 110 to 170 mmHg, 3.5 to
// 6.5 mmol/L).
int ChartAgeCentre(int band);
int ChartSystolicCentre(int band);
long double ChartNonHdlCentre(int band);

// The band as the charts print it: "40-44", "100-119", "3.0-3.9" (the process's separator).
std::string ChartBandText(TScore2ChartAxis axis, int band);

// The chart for this patient; none with diabetes, as the guideline's charts are for people
// without it. Throws FloatingPointError where the patient's values push a cell out of range.
std::optional<TScore2Chart> Score2ChartFor(const TScore2Inputs& patient);

// "Homme, pays à risque faible : SCORE2 de 40 à 69 ans, SCORE2-OP de 70 à 89 ans"
std::string ChartTitle(const TScore2Inputs& patient);
// A cell as a screen reader says it: its value "8 %", and where it stands, "70-74 ans, PAS
// 140-159 mmHg, non-HDL 4.0-4.9 mmol/L, non-fumeur", with ", patient" for the patient's cell.
std::string ChartCellName(const TScore2ChartCell& cell);
std::string ChartCellDescription(const TScore2Chart& chart, const TScore2ChartPlace& place);
// The two halves of that description: "70-74 ans, PAS 140-159 mmHg" for a row of cells,
// "non-HDL 4.0-4.9 mmol/L, non-fumeur" for a column.
std::string ChartRowText(int age, int systolic);
std::string ChartColumnText(int smoker, int nonHdl);
// Which of the patient's values lie outside every band, said in a sentence; empty when none.
std::string ChartOutsideNote(const TScore2Chart& chart);

}  // namespace pulsaris
