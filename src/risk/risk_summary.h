#pragma once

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

// Each summary: the module and its model, one line of inputs, one line per result; every
// line ends with CR LF.
std::string BuildScoreSummary(const TScoreSummaryFields& fields);
std::string BuildRcv1Summary(const TRcv1SummaryFields& fields);
std::string BuildRcv2Summary(const TRcv2SummaryFields& fields);

}  // namespace pulsaris
