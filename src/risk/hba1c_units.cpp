/*
 * Converts HbA1c between per cent and mmol/mol; the reverse direction undoes the forward steps in
 * the opposite order, and every intermediate result is checked.
 */
#include "risk/hba1c_units.h"

#include "core/float_checks.h"

namespace pulsaris {

long double HbA1cPercentToMmol(long double percent) {
  return CheckedResult(CheckedResult(percent - kHbA1cNgspOffset) * kHbA1cMmolPerPercent);
}

long double HbA1cMmolToPercent(long double mmolPerMol) {
  return CheckedResult(CheckedDivide(mmolPerMol, kHbA1cMmolPerPercent) + kHbA1cNgspOffset);
}

}  // namespace pulsaris
