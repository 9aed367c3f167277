#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lipids/lipid_model.h"

namespace pulsaris {

// The items of the therapy list, in TLipidTherapy's order.
std::string_view LipidTherapyName(TLipidTherapy therapy);

// What the Lipides window writes in its results (UTF-8), one line each; numbers with the process's
// decimal separator, levels in the unit of the LDL-C.
struct TLipidTexts {
  std::vector<std::string> risk;       // the category and what decided it, SCORE2's use
  std::vector<std::string> goal;       // the goal, the untreated LDL-C, what is left to reach
  std::vector<std::string> treatment;  // Table 4, the indication, the steps, the advice
  // The line of `treatment` shown greyed: below very high risk, the step that would add a PCSK9
  // inhibitor, under the line that reserves it.
  std::optional<std::size_t> greyedLine;
};
// From one evaluation of the model (EvaluateLipids).
TLipidTexts LipidTexts(const TLipidInputs& inputs);

// Always beside the results: every expected value is an average.
inline constexpr char kLipidAveragesNote[] =
    "Valeurs attendues : moyennes ; la réponse varie d'un patient à l'autre ; contrôler le LDL-C "
    "4 à 6 semaines après chaque changement";

}  // namespace pulsaris
