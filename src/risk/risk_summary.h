#pragma once

#include <optional>
#include <string>

namespace pulsaris {

// The texts the risk windows show when the user copies their results (UTF-8, as shown; a
// result that is out of date or empty comes in empty).

struct TScoreSummaryFields {
  std::string region, sex, age, systolic, cholesterol, cholesterolUnit, smoker;
  std::string risk;
};

struct TRcv1SummaryFields {
  std::string sex, age, cholesterol, hdl, systolic, treatment, smoker, horizon;
  std::string risk;
};

struct TRcv2SummaryFields {
  std::string sex, age, systolic, diastolic, cholesterol, hdl, cholesterolUnit, horizon;
  bool smoker = false, diabetes = false, hypertrophy = false;
  std::string absoluteRisk, idealRisk, relativeRisk, excessRisk;
};

struct TScore2SummaryFields {
  std::string region, sex, age, smoker, systolic, total, hdl, cholesterolUnit;
  std::string model, risk, category, nonHdl;
  std::string diabetes = "Non";
  // Greyed fields (not used by the model in force) are left out; an empty text keeps its place.
  std::optional<std::string> diagnosis = std::nullopt, hba1c = std::nullopt, egfr = std::nullopt;
  std::string hba1cUnit = {};
  // The change asked about, each part only when entered (a greyed "stop" is none); LDL-C in the
  // cholesterol's unit.
  bool stopSmoking = false;
  std::optional<std::string> ldlReduction = std::nullopt, systolicReduction = std::nullopt;
  std::string changedRisk = {}, absoluteReduction = {}, numberNeededToTreat = {}, ldlNote = {};
};

// Each summary: the module and its model, one line of inputs, one line per result; every
// line ends with CR LF.
std::string BuildScoreSummary(const TScoreSummaryFields& fields);
std::string BuildRcv1Summary(const TRcv1SummaryFields& fields);
std::string BuildRcv2Summary(const TRcv2SummaryFields& fields);
// The model goes in the first line, left out when its field is stale or empty; the diabetes
// line holds the fields in use. A change entered adds its line, its results and the note on it
// when there is one.
std::string BuildScore2Summary(const TScore2SummaryFields& fields);

}  // namespace pulsaris
