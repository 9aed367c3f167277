/*
 * Converts cholesterol between g/L and mmol/L by one factor, multiplying one way and dividing the
 * other.
 */
#include "risk/cholesterol_units.h"

#include "core/float_checks.h"

namespace pulsaris {

long double GramsToMmol(long double grams) {
  return CheckedResult(grams * kCholesterolMmolPerGram);
}

long double MmolToGrams(long double mmol) { return CheckedDivide(mmol, kCholesterolMmolPerGram); }

}  // namespace pulsaris
