/*
 * Converts creatinine between mg/L and µmol/L by one factor, multiplying one way and dividing the
 * other, with each result checked.
 */
#include "rhythm/creatinine_units.h"

#include "core/float_checks.h"

namespace pulsaris {

long double MgPerLitreToMicromol(long double milligrams) {
  return CheckedResult(milligrams * kCreatinineMicromolPerMilligram);
}

long double MicromolToMgPerLitre(long double micromoles) {
  return CheckedDivide(micromoles, kCreatinineMicromolPerMilligram);
}

}  // namespace pulsaris
