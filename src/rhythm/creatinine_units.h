#pragma once

#include "app/unit_text.h"

namespace pulsaris {

// µmol/L per mg/L, used in both directions.
inline constexpr long double kCreatinineMicromolPerMilligram = 8.84L;

// Both throw FloatingPointError when the result leaves the extended range.
long double MgPerLitreToMicromol(long double milligrams);
long double MicromolToMgPerLitre(long double micromoles);

// The windows' µmol/L / mg/L switch, items µmol/L then mg/L. A µmol/L text keeps at least the
// one decimal the creatinine thresholds are judged at, so that a switch never moves a value
// across one (22,62 mg/L is 200,0 µmol/L, where 22,6 would read 199,8).
inline constexpr TUnitConversion kCreatinineConversions[2] = {{MgPerLitreToMicromol, 1, 3},
                                                              {MicromolToMgPerLitre, 0, 4}};

}  // namespace pulsaris
