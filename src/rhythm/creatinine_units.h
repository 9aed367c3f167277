#pragma once

#include "core/unit_text.h"

namespace pulsaris {

// µmol/L per mg/L, used in both directions.
inline constexpr long double kCreatinineMicromolPerMilligram = 8.84L;

// Both throw FloatingPointError when the result leaves the extended range.
long double MgPerLitreToMicromol(long double milligrams);
long double MicromolToMgPerLitre(long double micromoles);

// The windows' µmol/L / mg/L switch, items µmol/L then mg/L. A µmol/L text keeps at least the
// one decimal the creatinine thresholds are judged at, and the switch keeps the value on the same
// side of each at that decimal, so that it never moves a value across one (22,62 mg/L is 200,0
// µmol/L, where 22,6 would read 199,8; 14,994 mg/L reads 132,5 µmol/L, and 132,55 would read
// 132,6).
inline constexpr TUnitConversion kCreatinineConversions[2] = {{MgPerLitreToMicromol, 1, 3, 1},
                                                              {MicromolToMgPerLitre, 0, 4}};

}  // namespace pulsaris
