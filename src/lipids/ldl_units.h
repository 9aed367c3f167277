#pragma once

#include "core/unit_text.h"

namespace pulsaris {

// g/L <-> mmol/L with the program's cholesterol factor (2.58), so that an LDL-C converts here as
// in every other window. Both throw FloatingPointError when the result leaves the extended range.
long double LdlGramsToMmol(long double grams);
long double LdlMmolToGrams(long double mmol);

// The LDL-C switch, items mmol/L then g/L, two decimals either way. Every verdict reads the g/L
// value at two decimals, so the g/L side declares them: a g/L text typed with more decimals is
// written in mmol/L as the neighbour that keeps its reading (0,5449 g/L reads 0,54 and is written
// 1,40 mmol/L, where 1,41 would read 0,55).
inline constexpr TUnitConversion kLdlConversions[2] = {{LdlGramsToMmol, 2, 2},
                                                       {LdlMmolToGrams, 2, 2, 2}};

}  // namespace pulsaris
