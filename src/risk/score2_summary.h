#pragma once

#include <optional>
#include <string>

namespace pulsaris {

// The texts the Score2 window shows when the user copies its results (UTF-8, as shown; a result
// that is out of date or empty comes in empty).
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

// The model goes in the first line, left out when its field is stale or empty; the diabetes
// line holds the fields in use. A change entered adds its line, its results and the note on it
// when there is one.
std::string BuildScore2Summary(const TScore2SummaryFields& fields);

}  // namespace pulsaris
