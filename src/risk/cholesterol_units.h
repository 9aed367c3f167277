#pragma once

#include "core/unit_text.h"

namespace pulsaris {

// mmol/L per g/L, used in both directions.
inline constexpr long double kCholesterolMmolPerGram = 2.58L;

// Both throw FloatingPointError when the result leaves the extended range.
long double GramsToMmol(long double grams);
long double MmolToGrams(long double mmol);

// The windows' g/L / mmol/L switch, items mmol/L then g/L: two decimals either way.
inline constexpr TUnitConversion kCholesterolConversions[2] = {{GramsToMmol, 2, 2},
                                                               {MmolToGrams, 2, 2}};

}  // namespace pulsaris
