#pragma once

#include <optional>
#include <string>

namespace pulsaris {

// The texts the HFSS window shows when the user copies its results (UTF-8, as shown; a result
// that is out of date or empty comes in empty). The wedge pressure and the invasive score are
// absent while the window hides them.
struct THfssSummaryFields {
  std::string severeFailure, ischaemic, heartRate, lvef, systolic, diastolic, conductionDelay,
      peakVO2, sodium;
  std::optional<std::string> wedgePressure;
  std::string meanPressure, scoreNonInvasive, mortality;
  std::optional<std::string> scoreInvasive;
};

// The module and its model, one line of inputs, one line per result; every line ends with CR LF.
std::string BuildHfssSummary(const THfssSummaryFields& fields);

}  // namespace pulsaris
