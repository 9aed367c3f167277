/*
 * Builds the ESC SCORE2 and SCORE2-OP risk chart for one patient, and the texts that name its
 * cells. Score2ChartFor fills every cell with Score2ChartRisk at each band's centre, for two
 * smoking columns by 10 age, 4 systolic and 4 non-HDL bands, keeping the patient's sex, region and
 * HDL. It then locates the patient's own cell, clamping an out-of-range value to the nearest band
 * and recording which axes were outside. The centres, band texts and banding all use the same
 * first values and widths below.
 */
#include "risk/score2_chart.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "core/numeric_text.h"

// The charts' bands: 2021 ESC Guidelines on cardiovascular disease prevention in clinical
// practice, figures of SCORE2 and SCORE2-OP risk charts.

namespace pulsaris {

namespace {

constexpr int kFirstAge = 40, kAgeWidth = 5;
constexpr int kFirstSystolic = 100, kSystolicWidth = 20;
// Non-HDL cholesterol in hundredths of mmol/L: bands of one mmol/L from 3.0.
constexpr int kFirstNonHdl = 300, kNonHdlWidth = 100;

// A band index, and whether the value lay outside every band and was clamped.
struct TBanded {
  int band;
  bool outside;
};

// The band a value lies in, bands of `width` from `first` on; the nearest one outside them.
TBanded Banded(long double value, long double first, long double width, int count) {
  // Below the first band the value clamps to band 0, at or past the last band to count - 1. Age 92
  // gives floor(52 / 5) = 10, hence band 9, outside.
  if (value < first) return {0, true};
  const long double band = std::floor((value - first) / width);
  if (band >= count) return {count - 1, true};
  return {static_cast<int>(band), false};
}

// The whole per cent FormatNumber shows. Only a risk within a hair of a half needs its digits.
int ShownWholePercent(long double risk) {
  // This tests the distance of the fractional part from 0.5. 7.3 simply rounds to 7, while for 7.5
  // the distance is 0 and ShownUnits decides.
  if (std::fabs(std::fabs(risk - std::trunc(risk)) - 0.5L) > 1e-12L) {
    return static_cast<int>(std::round(risk));
  }
  return static_cast<int>(ShownUnits(risk, 0));
}

// ChartTitle indexes this by static_cast<int> of the region.
constexpr const char* kRegionTexts[] = {"faible", "modéré", "élevé", "très élevé"};

}  // namespace

// NonHdl, and any value outside the three named axes, falls through to the non-HDL count.
int ChartBandCount(TScore2ChartAxis axis) {
  switch (axis) {
    case TScore2ChartAxis::Age:
      return kChartAgeBands;
    case TScore2ChartAxis::Systolic:
      return kChartSystolicBands;
    case TScore2ChartAxis::NonHdl:
      break;
  }
  return kChartNonHdlBands;
}

// The integer half width gives centre 42 for band 0 and 87 for band 9.
int ChartAgeCentre(int band) { return kFirstAge + kAgeWidth * band + kAgeWidth / 2; }

int ChartSystolicCentre(int band) {
  return kFirstSystolic + kSystolicWidth * band + kSystolicWidth / 2;
}

long double ChartNonHdlCentre(int band) {
  // Computed in hundredths, then divided: band 2 gives (300 + 200 + 50) / 100 = 5.5 mmol/L.
  return (kFirstNonHdl + kNonHdlWidth * band + kNonHdlWidth / 2) / 100.0L;
}

std::string ChartBandText(TScore2ChartAxis axis, int band) {
  switch (axis) {
    case TScore2ChartAxis::Age: {
      const int low = kFirstAge + kAgeWidth * band;
      return IntegerText(low) + "-" + IntegerText(low + kAgeWidth - 1);
    }
    case TScore2ChartAxis::Systolic: {
      const int low = kFirstSystolic + kSystolicWidth * band;
      return IntegerText(low) + "-" + IntegerText(low + kSystolicWidth - 1);
    }
    case TScore2ChartAxis::NonHdl:
      break;
  }
  // Printed to the tenth: 3.0-3.9.
  const int low = (kFirstNonHdl + kNonHdlWidth * band) / 10;
  return FormatNumber("0.0", low / 10.0L) + "-" + FormatNumber("0.0", (low + 9) / 10.0L);
}

std::optional<TScore2Chart> Score2ChartFor(const TScore2Inputs& patient) {
  // Returns before any cell is computed.
  if (patient.diabetes) return std::nullopt;
  TScore2Chart chart{};
  for (int smoker = 0; smoker < 2; ++smoker) {
    // Only the smoking flag differs between the two columns. Age, pressure and non-HDL come from
    // each band's centre.
    TScore2Inputs person = patient;
    person.smoker = smoker;
    for (int age = 0; age < kChartAgeBands; ++age) {
      const int centre = ChartAgeCentre(age);
      for (int systolic = 0; systolic < kChartSystolicBands; ++systolic) {
        for (int nonHdl = 0; nonHdl < kChartNonHdlBands; ++nonHdl) {
          const int percent = ShownWholePercent(Score2ChartRisk(
              person, centre, ChartSystolicCentre(systolic), ChartNonHdlCentre(nonHdl)));
          // The category is judged on the shown whole percent at the band's centre age.
          chart.cells[smoker][age][systolic][nonHdl] = {percent, Score2Category(centre, percent)};
        }
      }
    }
  }
  // Non-HDL cholesterol read to the hundredth, as the window shows it: 5.3 - 1.3 falls in
  // 4.0-4.9 wherever the binary difference lands.
  const long double nonHdl =
      std::round(NonHdlCholesterol(patient.totalCholesterol, patient.hdl) * 100.0L);
  // Non-HDL is banded in hundredths: 4.00 lands in band 1, while 2.99 clamps to band 0 as outside.
  const TBanded age = Banded(patient.age, kFirstAge, kAgeWidth, kChartAgeBands);
  const TBanded systolic =
      Banded(patient.systolic, kFirstSystolic, kSystolicWidth, kChartSystolicBands);
  const TBanded cholesterol = Banded(nonHdl, kFirstNonHdl, kNonHdlWidth, kChartNonHdlBands);
  // The patient's cell takes their own smoking column; both columns are filled regardless.
  chart.patient = {patient.smoker ? 1 : 0, age.band, systolic.band, cholesterol.band};
  chart.ageOutside = age.outside;
  chart.systolicOutside = systolic.outside;
  chart.nonHdlOutside = cholesterol.outside;
  return chart;
}

std::string ChartTitle(const TScore2Inputs& patient) {
  // Sex 0 reads as a man, any other value as a woman.
  return std::string(patient.sex == 0 ? "Homme" : "Femme") + ", pays à risque " +
         kRegionTexts[static_cast<int>(patient.region)] +
         " : SCORE2 de 40 à 69 ans, SCORE2-OP de 70 à 89 ans";
}

std::string ChartCellName(const TScore2ChartCell& cell) { return IntegerText(cell.percent) + " %"; }

std::string ChartRowText(int age, int systolic) {
  return ChartBandText(TScore2ChartAxis::Age, age) + " ans, PAS " +
         ChartBandText(TScore2ChartAxis::Systolic, systolic) + " mmHg";
}

std::string ChartColumnText(int smoker, int nonHdl) {
  return "non-HDL " + ChartBandText(TScore2ChartAxis::NonHdl, nonHdl) + " mmol/L, " +
         (smoker ? "fumeur" : "non-fumeur");
}

std::string ChartCellDescription(const TScore2Chart& chart, const TScore2ChartPlace& place) {
  std::string text =
      ChartRowText(place.age, place.systolic) + ", " + ChartColumnText(place.smoker, place.nonHdl);
  // The defaulted == compares all four indices.
  if (place == chart.patient) {
    text += chart.PatientOutside() ? ", patient (case la plus proche)" : ", patient";
  }
  return text;
}

std::string ChartOutsideNote(const TScore2Chart& chart) {
  std::vector<std::string> values;
  if (chart.ageOutside) values.emplace_back("l'âge");
  if (chart.systolicOutside) values.emplace_back("la PAS");
  if (chart.nonHdlOutside) values.emplace_back("le cholestérol non-HDL");
  if (values.empty()) return {};
  std::string subject = values.front();
  for (std::size_t i = 1; i < values.size(); ++i) {
    // Commas go between items and " et " before the last, so three values give "l'âge, la PAS et
    // le cholestérol non-HDL".
    subject += (i + 1 == values.size() ? " et " : ", ") + values[i];
  }
  // Capitalises by single byte; every subject here begins with an ASCII 'l'.
  subject[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(subject[0])));
  // The verb agrees with the count: "est" for one value, "sont" for two or three.
  return subject + " du patient " + (values.size() == 1 ? "est" : "sont") +
         " hors des tranches du tableau : la case la plus proche est entourée.";
}

}  // namespace pulsaris
