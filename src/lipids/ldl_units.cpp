/*
 * Forwards both LDL-C conversions to the shared cholesterol unit conversions.
 */
#include "lipids/ldl_units.h"

#include "risk/cholesterol_units.h"

namespace pulsaris {

long double LdlGramsToMmol(long double grams) { return GramsToMmol(grams); }

long double LdlMmolToGrams(long double mmol) { return MmolToGrams(mmol); }

}  // namespace pulsaris
