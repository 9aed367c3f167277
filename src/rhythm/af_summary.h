#pragma once

#include <array>
#include <string>

#include "rhythm/af_model.h"

namespace pulsaris {

// One DOAC's line as the window shows it.
struct TAfDoacSummary {
  std::string dose, reason;
};

// The texts the FA window shows when the user copies its results (UTF-8, as shown; a result
// that is out of date or empty comes in empty).
struct TAfSummaryFields {
  std::string sex, age, weight, creatinine, creatinineUnit;  // as typed, the unit as listed
  TAfInputs boxes;  // the boxes ticked, the stroke and cirrhosis lists; its numbers are not read
  std::string cha2ds2va, cha2ds2vaAdvice, cha2ds2vasc, hasBled, hasBledText, clearance;
  std::array<TAfDoacSummary, 4> doacs;  // in TDoac's order
};

// The module, the patient, the ticked items by score, one line per result and per DOAC, and the
// note on the other interactions; every line ends with CR LF.
std::string BuildAfSummary(const TAfSummaryFields& fields);

}  // namespace pulsaris
