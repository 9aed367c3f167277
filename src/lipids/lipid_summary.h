#pragma once

#include <optional>
#include <string>

#include "lipids/lipid_model.h"

namespace pulsaris {

// The texts the Lipides window shows when the user copies its results (UTF-8, as shown; a result
// that is out of date or empty comes in empty).
struct TLipidSummaryFields {
  std::string ldl, ldlUnit, therapy;  // as typed, the unit and the therapy as listed
  // Greyed fields (not used) are left out; an empty text keeps its place.
  std::optional<std::string> untreatedLdl = std::nullopt;
  std::string diabetes;
  std::optional<std::string> diabetesType = std::nullopt;
  std::string egfr, familialHypercholesterolaemia, score2;
  TLipidInputs boxes;                     // the boxes ticked; its numbers and lists are not read
  bool score2BeforeTherapyInUse = false;  // its box is greyed with no therapy
  // Each result as its field shows it, lines separated by "\n".
  std::string risk, goal, treatment;
};

// The module, the LDL-C and the therapy, the situations, then each result under its title and
// the note on averages; every line ends with CR LF.
std::string BuildLipidSummary(const TLipidSummaryFields& fields);

}  // namespace pulsaris
